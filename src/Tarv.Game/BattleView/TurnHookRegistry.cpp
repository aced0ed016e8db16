#include "Tarv.Game/BattleView/TurnHookRegistry.h"

#include <utility>

namespace Tarv::Game::BattleView {

void TurnHookRegistry::AddHook(const std::string& unitId, Action action) {
  if (!action) return;
  hooks_[unitId].push_back(std::move(action));
}

void TurnHookRegistry::RunHooks(const std::string& unitId) {
  auto found = hooks_.find(unitId);
  if (found == hooks_.end()) return;
  // Taken out before any runs: a hook added meanwhile is kept for the unit's next turn
  // instead of being dropped with the list, and a throwing hook cannot make the ones that
  // already ran run again.
  std::vector<Action> actions = std::move(found->second);
  hooks_.erase(found);
  for (Action& action : actions) action();
}

std::size_t TurnHookRegistry::PendingCount(const std::string& unitId) const {
  auto found = hooks_.find(unitId);
  return found == hooks_.end() ? 0 : found->second.size();
}

}  // namespace Tarv::Game::BattleView
