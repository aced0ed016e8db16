#pragma once
// Starts a placed battle stage through its stage flow: binds the flow to the stage's unit slots
// (the component of the stage that implements them, if any), makes the flow's finish report the
// outcome, hands the run identifier to the battle controller of slot 0, gives the stage's script
// the opponent table, then advances the flow once and waits until it has set the battle up.
// Kept apart from the battle preparation's headers, whose namespace shares the name of the
// stage flow's preparation interface.
// Owned by: stateless. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::Game {
class BattleStageFlow;
class BattleStageSlots;
}
namespace Tarv::Managers {
struct UnitProfile;
}

namespace Tarv::UI {

// The ids a victory report sends: three item ids (empty for a missing item) and the list.
struct LaunchReportIds {
  std::string itemA;
  std::vector<std::string> itemList;
  std::string itemB;
  std::string itemC;
};

struct StageFlowLaunch {
  std::string runIdentifier;
  std::shared_ptr<DataGame::ChoiceScript::EnemyOverrideMap> opponents;
  std::function<void(const std::string& outcome, std::int64_t value)> onOutcome;
  // Runs right before the first step: the battle is about to start.
  std::function<void()> beforeAdvance;
};

// Gives a stage flow the program's battle preparation: the player's own unit leads, the pick
// list is the team. The preparation is stateless and lives as long as the program. (Its type is
// not named here: a unit that sees the battle preparation's namespace cannot see it.)
void SetProgramStagePrep(Game::BattleStageFlow& flow);
// The program's preparation, but with a leader the scene built before the stage (the
// encounter's preload builds it): the flow binds that profile instead of building another.
// A null profile is the program's own preparation; a stage without a flow is left alone. One
// scene's battle at a time: the next call replaces the leader.
void SetStagePrepWithLeader(const Engine::Ref<Engine::GameObject>& stage,
                            std::shared_ptr<Managers::UnitProfile> leader);

// The one mapping of a placed stage to its unit slots: the first component of the stage (its
// root or below, inactive ones included) that implements them; none for a stage without one.
Game::BattleStageSlots* StageSlotsOf(const Engine::Ref<Engine::GameObject>& stage);

// The program's preparation on the flow, then the flow begun on the stage's slots
// (StageSlotsOf). Every way a battle scene starts a stage goes through here.
void BeginStageFlow(Game::BattleStageFlow& flow, const Engine::Ref<Engine::GameObject>& stage);

// The leader's profile the stage's flow built for its battle: what a won run reports the
// player's equipment from. None for no stage, a stage without a flow, or before the flow has
// built it.
std::shared_ptr<Managers::UnitProfile> StageLeaderOf(const Engine::Ref<Engine::GameObject>& stage);

// What a won battle reports of a leader's equipment: its source C, source A and source B
// definitions' ids (empty for one it lacks) and its skill ids; all empty without a leader.
LaunchReportIds ReportIdsOfLeader(const std::shared_ptr<Managers::UnitProfile>& leader);
// A stage's result ids: the battle data component's when the stage carries one (a stage that
// sets its ids during the battle), otherwise the equipment of the leader its flow built.
LaunchReportIds ReportIdsOfStage(const Engine::Ref<Engine::GameObject>& stage);

// NullReferenceError for a stage without a stage flow or a script (see BattleStageFlow::Begin).
Engine::Task<void> RunStageFlowAsync(Engine::Ref<Engine::GameObject> stage, StageFlowLaunch launch);

}  // namespace Tarv::UI
