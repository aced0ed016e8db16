#pragma once
// The player character on the loadout editing screen: dressed in the player's own look, then
// wearing each item the player selects. Items load asynchronously and the player may click
// faster than they load, so each request carries a token and only the newest request of an
// item's runtime type may change the character; older answers are dropped. Loads that really
// wait count as pending in a tracker keyed by type, which drives the busy indicator.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Kit/Actions/PendingRequestTracker.h"
#include "Tarv.UI/Kit/Widgets/BusyIndicator.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::DataScreens {

class CharacterPreviewPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(CharacterPreviewPanel, Engine::Behaviour)
  ENGINE_FIELDS(appearance_, busyIndicator_)

 public:
  using Item = Engine::Ref<Data::DataDefinition>;

  CharacterPreviewPanel() = default;

  // The player's own look (profile variant, the equipped parts, the colour code); a failure
  // is the task's.
  Engine::Task<void> LoadAsync();
  // Puts the item's part on the character (started, not awaited); items of no part family
  // change nothing but still supersede an older request of their type.
  void ShowItem(const Item& item);
  void SetColour(const std::string& colourCode);
  // Drops every request in flight, then strips the character.
  void Reset();
  bool IsCurrent(std::type_index key, std::int32_t token) const;

  void SetAppearance(Engine::Ref<DataGame::CharacterAppearance> appearance) {
    appearance_ = std::move(appearance);
  }
  void SetBusyIndicator(Engine::Ref<BusyIndicator> indicator) {
    busyIndicator_ = std::move(indicator);
  }
  const Engine::Ref<DataGame::CharacterAppearance>& Appearance() const { return appearance_; }
  bool IsBusy() const { return tracker_ && tracker_->IsBusy(); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  static Engine::Task<void> ShowItemAsync(Engine::Ref<CharacterPreviewPanel> self, Item item,
                                          std::type_index key, std::int32_t token);
  static Engine::Task<void> LoadItemAsync(Engine::Ref<CharacterPreviewPanel> self, Item item,
                                          std::type_index key, std::int32_t token);
  void Forget();

  Engine::Ref<DataGame::CharacterAppearance> appearance_;
  Engine::Ref<BusyIndicator> busyIndicator_;
  std::optional<PendingRequestTracker<std::type_index>> tracker_;
  std::unordered_map<std::type_index, std::int32_t> latest_;
  std::int32_t counter_ = 0;
};

}  // namespace Tarv::UI::DataScreens
