#pragma once
// RequirementCell: one exchange entry of the panel's page: its reward (a RewardCellButton), its
// name, whether it is owned, and each requirement as have/need, green when met and red when
// short (have capped at need). The exchange button shows when every shown requirement is met
// and the entry is not owned; the info button when neither. Every setup raises the generation,
// so a late name or icon load of an earlier entry writes nothing.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Lists/RewardCellButton.h"
#include "Tarv.UI/Shop/Exchange/ExchangeEntry.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// Owned counts by item id.
using OwnedCounts = std::map<std::string, std::int64_t, std::less<>>;

struct RequirementSlot {
  ENGINE_STRUCT_FIELDS(root, image, text)
  Engine::Ref<Engine::GameObject> root;
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> text;
};

class RequirementCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(RequirementCell, Engine::Behaviour)
  ENGINE_FIELDS(tintedGraphic_, normalColour_, ownedColour_, rewardCell_, nameText_,
                requirementSlots_, exchangeButton_, infoButton_, ownedMarker_)

 public:
  using EntryEvent = Engine::Event<ExchangeEntry>;

  RequirementCell() = default;

  // The shared met and short colours.
  static void InitStatics();
  static Engine::Color MetColour();
  static Engine::Color ShortColour();

  // Shows the entry (none hides the cell); the name loads after, not awaited by callers.
  static Engine::Task<void> SetupAsync(Engine::Ref<RequirementCell> cell,
                                       std::optional<ExchangeEntry> entry, OwnedCounts owned);
  // Fills the slots; true when every shown requirement is met. Requirements beyond the slots
  // are logged and neither shown nor counted.
  static bool ShowRequirements(const Engine::Ref<RequirementCell>& cell, const ExchangeEntry& entry,
                               const OwnedCounts& owned);
  static Engine::Task<void> LoadRequirementIconAsync(Engine::Ref<RequirementCell> cell,
                                                     Engine::Ref<Engine::Image> image,
                                                     ExchangeEntry::Requirement requirement);

  EntryEvent& ExchangeClicked() { return exchangeClicked_; }
  EntryEvent& InfoClicked() { return infoClicked_; }

  const std::optional<ExchangeEntry>& CurrentEntry() const { return currentEntry_; }
  const Engine::Ref<RewardCellButton>& RewardCell() const { return rewardCell_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const std::vector<RequirementSlot>& RequirementSlots() const { return requirementSlots_; }
  const Engine::Ref<Engine::Button>& ExchangeButton() const { return exchangeButton_; }
  const Engine::Ref<Engine::Button>& InfoButton() const { return infoButton_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }
  const Engine::Ref<Engine::Graphic>& TintedGraphic() const { return tintedGraphic_; }
  Engine::Color NormalColour() const { return normalColour_; }
  Engine::Color OwnedColour() const { return ownedColour_; }

 protected:
  void OnEnable() override { BindButtons(); }
  void OnDisable() override { UnbindButtons(); }

 private:
  void BindButtons();
  void UnbindButtons();
  void OnExchange();
  void OnInfo();

  Engine::Ref<Engine::Graphic> tintedGraphic_;
  Engine::Color normalColour_ = Engine::Color(1.f, 1.f, 1.f, 1.f);
  Engine::Color ownedColour_ = Engine::Color(0.82f, 0.9f, 0.75f, 1.f);
  Engine::Ref<RewardCellButton> rewardCell_;
  Engine::Ref<Engine::Text> nameText_;
  std::vector<RequirementSlot> requirementSlots_;
  Engine::Ref<Engine::Button> exchangeButton_;
  Engine::Ref<Engine::Button> infoButton_;
  Engine::Ref<Engine::GameObject> ownedMarker_;

  std::optional<ExchangeEntry> currentEntry_;
  std::int32_t generation_ = 0;
  EntryEvent exchangeClicked_;
  EntryEvent infoClicked_;
};

}  // namespace Tarv::UI
