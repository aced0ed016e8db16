/*
 * Begins a placed stage's flow on the scene's battle setup and suspends until the opening step of
 * the stage's script calls back. Separately, it announces the player's two maxima as events on the
 * type event bus.
 */
#include "Tarv.UI/Battle/Modes/BattleModeStage.h"

#include <string>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Game/Battle/BattleStageFlow.h"
#include "Tarv.UI/Battle/Launch/BattleModeController.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::BattleModes {

Engine::Task<void> RunStageIntroAsync(Engine::Ref<Engine::GameObject> stage,
                                      Game::BattleView::BattleSetup& setup) {
  // A null stage gives an empty flow reference, so it fails with the same error as a stage without
  // a flow.
  Engine::Ref<Game::BattleStageFlow> flow =
      stage ? stage->GetComponent<Game::BattleStageFlow>() : Engine::Ref<Game::BattleStageFlow>();
  if (!flow) throw Engine::NullReferenceError("battle mode: the stage has no stage flow");
  flow->Begin(&setup);
  Engine::Ref<DataGame::ChoiceScript> script = stage->GetComponent<DataGame::ChoiceScript>();
  Engine::TaskCompletionSource<> opened;
  // The callback holds its own copy of the completion source, which completes the task awaited
  // below; the Try form tolerates a repeated call.
  Panels::LaunchSteps::AnnounceThen(script.Get(), Panels::LaunchSteps::kOpening,
                                    [opened] { opened.TrySetResult(); });
  co_await opened.GetTask();
}

void PublishPlayerMaxima(std::int64_t maxHp, std::int64_t maxPool) {
  Core::TypeEventBus::Publish(Game::StageLeaderValueA{maxHp});
  Core::TypeEventBus::Publish(Game::StageLeaderValueB{maxPool});
}

}  // namespace Tarv::UI::BattleModes
