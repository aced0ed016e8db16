/*
 * Gives callers the stage flow of a placed stage as three separate steps: bind, advance, await.
 * BindLaunchStage has to come first, as it gives the flow its preparation and its finish callback.
 * Each function looks the flow up again, so nothing is kept between the calls.
 */
#include "Tarv.UI/Battle/Launch/LaunchStagePrep.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Game/Battle/BattleStageFlow.h"
#include "Tarv.UI/Battle/Launch/LaunchTexts.h"
#include "Tarv.UI/Battle/Launch/StageFlowLaunch.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::Panels {

void BindLaunchStage(const Engine::Ref<Engine::GameObject>& stage, LaunchFinish onFinish) {
  Engine::Ref<Game::BattleStageFlow> flow =
      stage ? stage->GetComponent<Game::BattleStageFlow>() : Engine::Ref<Game::BattleStageFlow>();
  // A null stage ends here too, since its flow reference stays empty.
  if (!flow) throw Engine::NullReferenceError(std::string(LaunchTexts::kNoStageFlow));
  BeginStageFlow(*flow, stage);
  flow->SetFinishCallback(std::move(onFinish));
}

void AdvanceLaunchStage(const Engine::Ref<Engine::GameObject>& stage) {
  if (!stage) return;
  if (Engine::Ref<Game::BattleStageFlow> flow = stage->GetComponent<Game::BattleStageFlow>())
    flow->Advance();
}

Engine::Task<void> LaunchStageLoading(Engine::Ref<Engine::GameObject> stage) {
  if (!stage) co_return;
  Engine::Ref<Game::BattleStageFlow> flow = stage->GetComponent<Game::BattleStageFlow>();
  if (!flow) co_return;
  co_await flow->BattleTask();
}

}  // namespace Tarv::UI::Panels
