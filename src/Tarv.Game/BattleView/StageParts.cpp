#include "Tarv.Game/BattleView/StageParts.h"

namespace Tarv::Game::BattleView {

Engine::Task<void> UnitVisual::SetUpAsync(const std::string& definitionKey,
                                          const std::shared_ptr<const void>& stats) {
  (void)stats;
  definitionKey_ = definitionKey;
  return Engine::CompletedTask();
}

}  // namespace Tarv::Game::BattleView
