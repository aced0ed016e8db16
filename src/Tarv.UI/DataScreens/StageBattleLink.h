#pragma once
// A list entry that opens a stage battle: it leaves its stage content's key in
// ScreenStateStore::BattleSceneKey, where the stage battle scene reads it, and opens the scene
// by its navigator entry. The scene names the stage to the backend itself.
// Owned by: its GameObject (a button of a battles' list). Thread: main thread.

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tarv::UI::DataScreens {

class StageBattleLink final : public Engine::Behaviour {
  ENGINE_COMPONENT(StageBattleLink, Engine::Behaviour)
  ENGINE_FIELDS(contentKey_, entry_)
  ENGINE_INVOKABLE(Open)

 public:
  StageBattleLink() = default;

  void SetContentKey(std::string key) { contentKey_ = std::move(key); }
  void SetEntry(std::string entry) { entry_ = std::move(entry); }
  // Stores the key, then opens the entry's scene; an unknown entry stores nothing.
  void Open();

 private:
  std::string contentKey_;
  std::string entry_;
};

}  // namespace Tarv::UI::DataScreens
