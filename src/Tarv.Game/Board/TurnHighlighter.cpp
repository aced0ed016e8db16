// The battle stage's turn highlights and the clearing of formation slots.

#include "Tarv.Game/Board/TurnHighlighter.h"

#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "Tarv.Game/Board/BoardUnitView.h"

namespace Tarv::Game::Board {
namespace {

// A unit that is an engine object is followed through its life, so a destroyed one is
// never reached again; a plain unit is taken as living.
Engine::Ref<Engine::Object> LifeOf(DataGame::BattleUnit* unit) {
  auto* object = dynamic_cast<Engine::Object*>(unit);
  return object != nullptr ? Engine::Ref<Engine::Object>(object) : Engine::Ref<Engine::Object>();
}

}  // namespace

std::int32_t ClearSlotViews(const Engine::Ref<Engine::GameObject>& slot) {
  if (!slot) return 0;
  std::vector<Engine::Ref<BoardUnitView>> views =
      slot->GetComponentsInChildren<BoardUnitView>(true);
  for (const Engine::Ref<BoardUnitView>& view : views) {
    if (view && !view->KeepInSlot()) view->GetGameObject()->SetActive(false);
  }
  return static_cast<std::int32_t>(views.size());
}

void TurnHighlighter::ShowActor(DataGame::BattleUnit* unit) {
  if (unit == nullptr) return;
  if (actor_ != nullptr && actor_ != unit && Alive(actor_, actorLife_)) actor_->HideTurnHighlight();
  actor_ = unit;
  actorLife_ = LifeOf(unit);
  unit->ShowTurnHighlight();
}

void TurnHighlighter::ShowTarget(DataGame::BattleUnit* unit) {
  if (unit == nullptr) return;
  if (target_ != nullptr && target_ != unit && Alive(target_, targetLife_))
    target_->HideTargetHighlight();
  target_ = unit;
  targetLife_ = LifeOf(unit);
  unit->ShowTargetHighlight();
}

void TurnHighlighter::Clear() {
  if (actor_ != nullptr && Alive(actor_, actorLife_)) actor_->HideTurnHighlight();
  if (target_ != nullptr && Alive(target_, targetLife_)) target_->HideTargetHighlight();
  actor_ = nullptr;
  target_ = nullptr;
  actorLife_.Reset();
  targetLife_.Reset();
}

bool TurnHighlighter::Alive(DataGame::BattleUnit* unit, const Engine::Ref<Engine::Object>& life) {
  return unit != nullptr && (!life.IsAssigned() || static_cast<bool>(life));
}

}  // namespace Tarv::Game::Board
