#pragma once
// The stage content a stage battle scene shows: left by the list entry that opens the scene,
// read by the scene's battle and emptied when that battle ends. A screen-state value like those
// of ScreenStateStore, whose Reset (the sign-out) empties it too; kept in a header of its own
// because only the stage battle and its list entries read it. Not ScreenStateStore::StageKey:
// the mode run reads that one, falling back on its default, which an ended stage battle would
// empty under it.
// Owned by: static state, emptied by ScreenStateStore's resets. Thread: main thread.

#include <string>

namespace Tarv::Managers {

struct BattleSceneKey {
  BattleSceneKey() = delete;
  static inline std::string Value;
};

}  // namespace Tarv::Managers
