#pragma once
// One-shot actions kept by unit id that the battle rules run when that unit's turn comes. The
// rules reach it through ITurnHookRegistry (Battle/BattleSeams.h), so they never include this
// header; a scene installs the live instance on the battle's seams.
// Owned by: its GameObject (single instance). Thread: main thread.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Game/Battle/BattleSeams.h"

namespace Tarv::Game::BattleView {

class TurnHookRegistry final : public Core::SingletonBehaviour<TurnHookRegistry>,
                               public ITurnHookRegistry {
  ENGINE_COMPONENT(TurnHookRegistry, Core::SingletonBehaviour<TurnHookRegistry>)

 public:
  TurnHookRegistry() = default;

  // Appends the action to the unit's list (made when missing). An empty action is ignored.
  void AddHook(const std::string& unitId, Action action) override;
  // Runs the unit's actions once each, in the order added, and forgets them. Actions added
  // while they run wait for the unit's next turn. A throwing action stops the run and passes
  // its error on; the actions already taken out do not run again.
  void RunHooks(const std::string& unitId) override;
  std::size_t PendingCount(const std::string& unitId) const override;
  void ClearHooks() override { hooks_.clear(); }

 private:
  std::map<std::string, std::vector<Action>> hooks_;
};

}  // namespace Tarv::Game::BattleView
