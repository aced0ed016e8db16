#pragma once
// The hub's shortcut menu: twelve buttons, each opening one screen, popup or scene (settings,
// player stats, records, loadout editor, roster, mailbox, candidates, the unlock scene, daily,
// follow-up, the realtime chat panel, ranking), and a badge that follows the player state's
// flag each time the menu is enabled. It keeps nothing: every target is fetched at the click.
// Owned by: its GameObject (Home/Shortcuts). Thread: main thread only.

#include <array>

#include "Tarv.UI/Kit/Scenes/BuiltinPrefabSlot.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class ShortcutMenuPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShortcutMenuPanel, Engine::Behaviour)
  ENGINE_FIELDS(button1_, button2_, button3_, button4_, button5_, button6_, button7_, button8_,
                button9_, button10_, button11_, button12_, badge_, slidePanel_)

 public:
  static constexpr std::size_t kButtonCount = 12;

  ShortcutMenuPanel() = default;

  // The badge shows exactly when the player state's flag is set (no player state: hidden).
  void RefreshBadge();
  // Button 3's body: the overlay at once, the screen fetched after the next frame.

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::array<Engine::Ref<Engine::Button>*, kButtonCount> Buttons();

  Engine::Ref<Engine::Button> button1_, button2_, button3_, button4_, button5_, button6_,
      button7_, button8_, button9_, button10_, button11_, button12_;
  Engine::Ref<Engine::GameObject> badge_;
  // The slot that places the realtime chat panel in the hub; the panel is its placed copy.
  Engine::Ref<BuiltinPrefabSlot> slidePanel_;
};

}  // namespace Tarv::UI
