#pragma once
// The scene screen that shows one player's detail: the id a list left in
// ScreenStateStore::PendingIdB (0: none, and the screen goes back to the hub at once) is fetched
// (ActionPanelApi::Post941), its figure, frame, slot icons and picture are shown, and the detail
// button opens the detail panel with the fetched record. Until a record has arrived the detail
// button does nothing. Leave goes back to the hub. The decorations follow the time of day.
// Owned by: its GameObject (the scene's document). Thread: main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord941.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "Tarv.UI/Character/Sheet/PlayerDetailPanel.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tarv::UI::DataScreens {

class PlayerDetailScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(PlayerDetailScreen, Engine::Behaviour)
  ENGINE_FIELDS(dayDecoration_, nightDecoration1_, nightDecoration2_, appearance_, detailButton_,
                leaveButton_, detailPanel_, frameSwitcher_, slotImages_, picture_)

 public:
  PlayerDetailScreen() = default;

  void WireButtons();
  Engine::Task<void> LoadAsync();
  // Opens the panel with the kept record; nothing before the first record arrived.
  void OpenDetail();
  // Overlay, then the hub.
  static void Leave();
  // Slot images past the last one are not touched.
  Engine::Task<void> SetSlotIconAsync(std::int32_t iconId, std::size_t slotIndex);
  Engine::Task<void> SetSlotIconAsync(const Dto::PlayerDetailSlot941& entry, std::size_t slotIndex);

  // ---- read-backs
  const std::optional<Dto::PlayerDetailRecord>& KeptRecord() const { return kept_; }
  const Engine::Ref<PlayerDetailPanel>& DetailPanel() const { return detailPanel_; }
  const std::vector<Engine::Ref<Engine::Image>>& SlotImages() const { return slotImages_; }
  const Engine::Ref<Engine::Image>& Picture() const { return picture_; }
  const Engine::Ref<Engine::Sprite>& Placeholder() const { return placeholder_; }
  const Engine::Ref<ChildSwitcher>& FrameSwitcher() const { return frameSwitcher_; }
  const Engine::Ref<Engine::GameObject>& DayDecoration() const { return dayDecoration_; }
  const Engine::Ref<Engine::GameObject>& NightDecoration(int number) const {
    return number == 1 ? nightDecoration1_ : nightDecoration2_;
  }

 protected:
  void Start() override;

 private:
  Engine::Task<void> ShowRecordAsync(std::shared_ptr<Dto::PlayerDetailRecord> record);
  void StartPicture(const std::optional<std::string>& address);

  Engine::Ref<Engine::GameObject> dayDecoration_;
  Engine::Ref<Engine::GameObject> nightDecoration1_;
  Engine::Ref<Engine::GameObject> nightDecoration2_;
  Engine::Ref<DataGame::CharacterAppearance> appearance_;
  Engine::Ref<Engine::Button> detailButton_;
  Engine::Ref<Engine::Button> leaveButton_;
  Engine::Ref<PlayerDetailPanel> detailPanel_;
  Engine::Ref<ChildSwitcher> frameSwitcher_;
  std::vector<Engine::Ref<Engine::Image>> slotImages_;
  Engine::Ref<Engine::Image> picture_;

  std::optional<Dto::PlayerDetailRecord> kept_;
  Engine::Ref<Engine::Sprite> placeholder_;
};

}  // namespace Tarv::UI::DataScreens
