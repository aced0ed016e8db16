/*
 * Supplies the base visual's behaviour: set-up stores the definition key and finishes within the
 * call, while a restart works on the animator alone.
 */
#include "Tarv.Game/BattleView/StageParts.h"

#include "Tarv.Config/BattleKeys.h"
#include "engine/anim/Animator.h"

namespace Tarv::Game::BattleView {

Engine::Task<void> UnitVisual::SetUpAsync(const std::string& definitionKey,
                                          const std::shared_ptr<const void>& stats) {
  (void)stats;
  // The stats are ignored here; a derived visual that needs them overrides this method.
  definitionKey_ = definitionKey;
  return Engine::CompletedTask();
}

void UnitVisual::Restart() {
  const Engine::Ref<Engine::Animator> animator = GetComponent<Engine::Animator>();
  if (!animator) return;
  // Rebinding comes first, because it returns the animator to its default state and would undo an
  // idle state started earlier.
  animator->Rebind();
  // Only a controller that has the state is asked: another would log a warning per figure.
  if (animator->HasState(0, Engine::Animator::StringToHash(Config::BattleKeys::IdleState))) {
    animator->Play(Config::BattleKeys::IdleState, 0, 0.0f);
  }
}

}  // namespace Tarv::Game::BattleView

ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::SlotAnchor)
ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::StageHolder)
ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::KindTaggedUnit)
ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::SpawnedUnitView)
