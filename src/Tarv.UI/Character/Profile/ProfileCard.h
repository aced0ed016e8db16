#pragma once
// The player's profile card: the kind badge, the player id, the name in the player's colour,
// the status mark, three keyed slots and the player's figure. A marker sits on the first free
// slot (the third is offered only with status A) and its button opens the content screen
// where slots are filled. Drawn by Redraw (an event target: the card's window calls it when
// it opens); nothing draws without a live player state.
// ProfileCardPopup is the window the hub launcher opens around it.
// Owned by: their GameObjects. Thread: main thread.

#include <array>
#include <cstdint>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "Tarv.UI/Kit/Scenes/SmallPanelLink.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

class ProfileCard final : public Engine::Behaviour {
  ENGINE_COMPONENT(ProfileCard, Engine::Behaviour)
  ENGINE_FIELDS(kindSwitcher_, numberLabel_, nameLabel_, statusObject_, slot1_, slot2_, slot3_,
                marker_, appearanceTarget_)
  ENGINE_INVOKABLE(Redraw)

 public:
  ProfileCard() = default;

  void Redraw() { Refresh(); }
  void Refresh();
  // The content screen where the slots are filled.
  static void OpenSlotScreen();

  // The slot the marker sits on (1..3), 0 when it is hidden.
  std::int32_t MarkedSlot() const { return markedSlot_; }
  // The figure's dressing of the latest Refresh (done at once without a target).
  const Engine::Task<void>& Dressing() const { return dressing_; }

 protected:
  void Start() override;

 private:
  Engine::Task<void> DressAsync();
  void PutMarkerOn(std::int32_t slot);

  Engine::Ref<ChildSwitcher> kindSwitcher_;
  Engine::Ref<Engine::Text> numberLabel_;
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::GameObject> statusObject_;
  Engine::Ref<Engine::GameObject> slot1_;
  Engine::Ref<Engine::GameObject> slot2_;
  Engine::Ref<Engine::GameObject> slot3_;
  Engine::Ref<Engine::GameObject> marker_;
  Engine::Ref<DataGame::CharacterAppearance> appearanceTarget_;

  std::int32_t markedSlot_ = 0;
  Engine::Task<void> dressing_;
};

// Placed hidden in Home; opening it shows the window and redraws the card; its close button
// hides it again.
class ProfileCardPopup final : public PopupScreen, public SmallPanelTarget {
  ENGINE_COMPONENT(ProfileCardPopup, PopupScreen)

 public:
  ProfileCardPopup() = default;
  void Open() override;

 protected:
  void Awake() override;
};

}  // namespace Tarv::UI::Panels
