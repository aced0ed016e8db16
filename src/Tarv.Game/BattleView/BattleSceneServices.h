#pragma once
// The object battle screens find in a battle scene: it plays the scene's music, wires the HUD
// button to the scene controller (registry slot 0), and follows four battle events while it
// is enabled: event 2 locks the HUD button, event 1 unlocks it, event 3 (an item used) takes
// one of the item off the inventory, reports the use to the backend without waiting and
// tells the controller, event 4 is passed on to the controller.
// Owned by: its GameObject. Thread: main thread.

#include <string>

#include "Tarv.Data/DataDefinition.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

namespace Tarv::Game::BattleView {

class BattleScene : public Engine::Behaviour {
  ENGINE_COMPONENT(BattleScene, Engine::Behaviour)
  ENGINE_FIELDS(hudButton_, music_)

 public:
  BattleScene() = default;

  // The scene's music on the live audio player, else its default music.
  void PlayMusic();
  static void StopMusic();
  // The playlist when a live audio player exists; nothing otherwise.
  static void ResumePlaylist();
  // Hides the loading overlay of slot 8 when one is there, then makes the HUD button call
  // OnHudButton. NullReferenceError without a button.
  void BindHudButton();

  // The slot-0 controller's HUD operation. NullReferenceError for an empty slot.
  static void OnHudButton();
  // One of the item goes from the stackable inventory, its use is reported (not awaited),
  // then the slot-0 controller shows the item with its fixed text. NullReferenceError for no
  // item or an empty slot.
  static void OnItemUsed(const Engine::Ref<Data::DataDefinition>& item);
  static void OnHubEvent4();
  // Fire and forget: a failure ends only this task (it is logged, nothing else changes).
  static Engine::Task<void> ReportItemUse(std::string id);

  void LockHud();
  void UnlockHud();

  const Engine::Ref<Engine::Button>& HudButton() const { return hudButton_; }
  void SetHudButton(const Engine::Ref<Engine::Button>& button) { hudButton_ = button; }
  void SetMusic(const Engine::Ref<Engine::AudioClip>& music) { music_ = music; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Button> hudButton_;
  Engine::Ref<Engine::AudioClip> music_;
  bool subscribed_ = false;
};

}  // namespace Tarv::Game::BattleView
