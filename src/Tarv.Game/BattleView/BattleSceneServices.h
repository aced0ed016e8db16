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
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace Tarv::Game::BattleView {

// The root of the battle field every battle scene shares (the document UI/Battle/BattleField:
// arena, battle controller, turn gauge, floating texts, leave button, effects, transition,
// reward popup), placed in a scene document by a slot. A scene's controller lives in its own
// document and so cannot name the field's parts there; it asks this object for the two it
// needs: the HUD button and the root its stage goes under.
// Owned by: its GameObject (the field's root). Thread: main thread.
class BattleFieldParts final : public Engine::Behaviour {
  ENGINE_COMPONENT(BattleFieldParts, Engine::Behaviour)
  ENGINE_FIELDS(hudButton_, stageRoot_)

 public:
  BattleFieldParts() = default;

  const Engine::Ref<Engine::Button>& HudButton() const { return hudButton_; }
  const Engine::Ref<Engine::Transform>& StageRoot() const { return stageRoot_; }
  void SetHudButton(Engine::Ref<Engine::Button> button) { hudButton_ = std::move(button); }
  void SetStageRoot(Engine::Ref<Engine::Transform> root) { stageRoot_ = std::move(root); }

  // The field that serves `from`: the first below from's root object (the scene document's
  // copy, where its slot placed the field), else the first in the loaded scenes (a field
  // placed by a slot of its own at the scene's top); none when the scene has no field.
  static Engine::Ref<BattleFieldParts> Near(const Engine::Component& from);

 private:
  Engine::Ref<Engine::Button> hudButton_;
  Engine::Ref<Engine::Transform> stageRoot_;
};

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
  // OnHudButton. Without a button of its own the scene takes its battle field's.
  // NullReferenceError without either.
  void BindHudButton();
  // Where the stage goes: `own` when set, else the battle field's stage root, else this
  // object's transform.
  Engine::Ref<Engine::Transform> StageParent(const Engine::Ref<Engine::Transform>& own) const;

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
