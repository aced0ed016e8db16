#pragma once
// The player's party as the player-state manager holds it (the pick list and the unit
// profiles), saved when a battle mode installs a party of its own and put back exactly once:
// by the mode (its finish keys, a failed set-up) or, failing that, when the mode's scene
// unloads. Nothing re-arms a snapshot: each mode run makes a new one. Dropping an armed
// snapshot only stops it listening (a mode that replaces it leaves the party as it is).
// The copies are shallow: new lists over the same profiles.
// Owned by: the battle-mode controller of one run. Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace Tarv::UI::BattleModes {

class PlayerStateSnapshot {
 public:
  // Takes the snapshot from the live manager (none: a snapshot that restores nothing) and
  // listens for the scene's unloading.
  explicit PlayerStateSnapshot(Engine::Scene scene);
  ~PlayerStateSnapshot();
  PlayerStateSnapshot(const PlayerStateSnapshot&) = delete;
  PlayerStateSnapshot& operator=(const PlayerStateSnapshot&) = delete;

  // The first call writes the saved list and profiles back and publishes the pick list's
  // change; later calls, and a manager destroyed meanwhile, do nothing more.
  void Restore();
  // The unload of the saved scene restores; other scenes are ignored.
  void OnSceneUnloaded(Engine::Scene scene);

  bool Restored() const { return restored_; }

 private:
  void StopListening();

  Engine::Ref<Managers::PlayerStateManager> manager_;
  std::optional<std::vector<std::int64_t>> savedList_;
  std::optional<Managers::PlayerStateManager::Profiles> savedUnits_;
  Engine::Scene scene_;
  bool restored_ = false;
  bool listening_ = false;
  Engine::EventToken unloadToken_{};
  std::shared_ptr<PlayerStateSnapshot*> self_;
};

}  // namespace Tarv::UI::BattleModes
