#pragma once
// A list entry that opens a stage battle: it leaves its stage content's key in
// Managers::BattleSceneKey, where the stage battle scene reads it, and loads that scene (a
// built-in scene, opened by its name). The scene names the stage to the backend itself.
// Owned by: its GameObject (a button of a battles' list). Thread: main thread.

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tarv::UI::DataScreens {

class StageBattleLink final : public Engine::Behaviour {
  ENGINE_COMPONENT(StageBattleLink, Engine::Behaviour)
  ENGINE_FIELDS(contentKey_)
  ENGINE_INVOKABLE(Open)

 public:
  StageBattleLink() = default;

  void SetContentKey(std::string key) { contentKey_ = std::move(key); }
  const std::string& ContentKey() const { return contentKey_; }
  // Stores the key, then opens the stage battle scene.
  void Open();

 private:
  std::string contentKey_;
};

}  // namespace Tarv::UI::DataScreens
