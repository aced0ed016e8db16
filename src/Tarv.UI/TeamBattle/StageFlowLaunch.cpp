/*
 * RunStageFlowAsync prepares a battle stage's flow from one launch, advances it and finishes when
 * the flow's battle task does. A stage without a flow throws; a missing controller or choice
 * script is skipped.
 */
#include "Tarv.UI/TeamBattle/StageFlowLaunch.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Battle/BattleStageFlow.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI {
namespace {

// The two texts are defined apart, so the build stops if only one of them changes.
static_assert(Config::KeyTexts::kBattleOutcomeWon == Game::BattleStageFlow::kCompletionText,
              "the won outcome is the stage flow's completion text");

// The first component that is also a BattleStageSlots wins; with none, Begin receives null.
Game::BattleStageSlots* StageSlotsOf(const Engine::Ref<Engine::GameObject>& stage) {
  for (const Engine::Ref<Engine::Component>& component :
       stage->GetComponentsInChildren<Engine::Component>(true)) {
    if (auto* slots = dynamic_cast<Game::BattleStageSlots*>(component.Get())) return slots;
  }
  return nullptr;
}

}  // namespace

Engine::Task<void> RunStageFlowAsync(Engine::Ref<Engine::GameObject> stage,
                                     StageFlowLaunch launch) {
  Engine::Ref<Game::BattleStageFlow> flow = stage->GetComponent<Game::BattleStageFlow>();
  if (!flow) throw Engine::NullReferenceError("the battle's stage has no stage flow");
  flow->Begin(StageSlotsOf(stage));
  flow->SetFinishCallback(std::move(launch.onOutcome));
  if (Core::IBattleControllerSlot* controller = Core::SceneReferenceRegistry::GetSlot0().Get()) {
    controller->TakeRunIdentifier(launch.runIdentifier);
  }
  if (auto script = stage->GetComponent<DataGame::ChoiceScript>()) {
    script->EnemyOverrides = std::move(launch.opponents);
  }
  // Runs last before Advance, so the hook finds the callback, identifier and opponents already
  // handed over.
  if (launch.beforeAdvance) launch.beforeAdvance();
  flow->Advance();
  co_await flow->BattleTask();
}

}  // namespace Tarv::UI
