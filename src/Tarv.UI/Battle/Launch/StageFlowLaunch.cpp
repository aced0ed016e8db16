/*
 * Connects a placed stage to its battle flow. RunStageFlowAsync is the full run: it gives the flow
 * a preparation, begins it on the stage's slots, sets the outcome callback, the run identifier and
 * the opponent table, and only then advances and waits. The preparations are static objects that
 * the flows point to, so they are shared by all stages. The ids for the result are read back
 * later, from the stage's own report data or else from the flow's leader.
 */
#include "Tarv.UI/Battle/Launch/StageFlowLaunch.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/Battle/BattleStageFlow.h"
#include "Tarv.Game/BattlePrep/StagePreparation.h"
#include "Tarv.Game/BattleView/BattleSetup.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI {
namespace {

// OnKey compares the flow's outcome with the won key, so if the two texts differed a finished
// battle would never be submitted; the build stops instead.
static_assert(Config::KeyTexts::kBattleOutcomeWon == Game::BattleStageFlow::kCompletionText,
              "the won outcome is the stage flow's completion text");

namespace Prep = Game::StagePreparation;

// The stage's party slots from the leader's anchor, its team slots (2 and 3) from the first
// side's extra slots of the battle stage.
Prep::SlotLookup LookupOf(Game::BattleStageSlots& stage) {
  // Both lookups hold the stage by reference and must not be used after it is gone.
  Prep::SlotLookup slots;
  slots.Party = [&stage](std::int32_t number) {
    return dynamic_cast<DataGame::PartyUnit*>(
        stage.GetPartyUnitAt(std::string(Game::BattleStageSlots::kLeaderAnchor), number));
  };
  slots.Team = [&stage](std::int32_t number) -> DataGame::EnemyUnit* {
    auto* setup = dynamic_cast<Game::BattleView::BattleSetup*>(&stage);
    // Numbers below 2 are refused before the subtraction, because a negative difference cast to
    // size_t would become a huge index. Number 2 maps to index 0 and number 3 to index 1; past the
    // end the answer is null.
    if (setup == nullptr || number < 2) return nullptr;
    const auto& extra = setup->ExtraPartySlots();
    const auto index = static_cast<std::size_t>(number - 2);
    return index < extra.size() ? extra[index].Get() : nullptr;
  };
  return slots;
}

// The program's battle preparation for the stage flow: the player's own unit leads, the pick
// list is the team. Stateless, so one lives as long as any stage.
class ProgramPrep : public Game::BattlePrep {
 public:
  Engine::Task<std::shared_ptr<Managers::UnitProfile>> BuildOwnedUnitsAsync() override {
    return Prep::BuildLeaderAsync();
  }
  std::vector<std::string> GetTeamList() override { return Prep::TeamList(); }
  Engine::Task<void> ShowPartyAsync(Game::BattleStageSlots& stage) override {
    return Prep::ShowPartyAsync(LookupOf(stage));
  }
  Engine::Task<void> ShowFixedPartyAsync(Game::BattleStageSlots& stage,
                                         const std::vector<std::string>& unitKeys) override {
    return Prep::ShowFixedPartyAsync(LookupOf(stage), unitKeys);
  }
  Engine::Task<Core::ContentKeySet> PrepareEncounterAsync(
      const std::vector<std::shared_ptr<Managers::UnitProfile>>& profiles,
      const std::vector<std::string>& teamKeys, const std::vector<std::string>& opponentKeys,
      Engine::CancellationToken cancellation) override {
    return Prep::PrepareEncounterAsync(profiles, teamKeys, opponentKeys, std::move(cancellation));
  }
};

// The same preparation with a leader built beforehand.
class LeaderPrep final : public ProgramPrep {
 public:
  Engine::Task<std::shared_ptr<Managers::UnitProfile>> BuildOwnedUnitsAsync() override {
    // Returns a copy of the pointer, so the leader stays in place for a further call.
    co_return leader;
  }
  std::shared_ptr<Managers::UnitProfile> leader;
};

}  // namespace

void SetProgramStagePrep(Game::BattleStageFlow& flow) {
  // Static because the flow is given only its address, which has to stay valid after this function
  // returns.
  static ProgramPrep prep;
  flow.SetPrep(&prep);
}

void SetStagePrepWithLeader(const Engine::Ref<Engine::GameObject>& stage,
                            std::shared_ptr<Managers::UnitProfile> leader) {
  Engine::Ref<Game::BattleStageFlow> flow =
      stage ? stage->GetComponent<Game::BattleStageFlow>() : Engine::Ref<Game::BattleStageFlow>();
  if (!flow) return;
  // Without a leader the flow falls back to the preparation that builds one itself.
  if (!leader) {
    SetProgramStagePrep(*flow);
    return;
  }
  static LeaderPrep prep;
  // The one instance serves every stage, so the leader set last is the one it hands out.
  prep.leader = std::move(leader);
  flow->SetPrep(&prep);
}

Game::BattleStageSlots* StageSlotsOf(const Engine::Ref<Engine::GameObject>& stage) {
  if (!stage) return nullptr;
  for (const Engine::Ref<Engine::Component>& component :
       stage->GetComponentsInChildren<Engine::Component>(true)) {
    // The slots are an interface that some component implements, hence the cast on each one. The
    // first match wins, and the pointer stays owned by that component.
    if (auto* slots = dynamic_cast<Game::BattleStageSlots*>(component.Get())) return slots;
  }
  return nullptr;
}

void BeginStageFlow(Game::BattleStageFlow& flow, const Engine::Ref<Engine::GameObject>& stage) {
  // The preparation has to be there before Begin. This also replaces one set earlier by
  // SetStagePrepWithLeader, so a prepared leader must be set after this call.
  SetProgramStagePrep(flow);
  flow.Begin(StageSlotsOf(stage));
}

std::shared_ptr<Managers::UnitProfile> StageLeaderOf(const Engine::Ref<Engine::GameObject>& stage) {
  Engine::Ref<Game::BattleStageFlow> flow =
      stage ? stage->GetComponent<Game::BattleStageFlow>() : Engine::Ref<Game::BattleStageFlow>();
  return flow ? flow->LeaderProfile() : nullptr;
}

LaunchReportIds ReportIdsOfLeader(const std::shared_ptr<Managers::UnitProfile>& leader) {
  auto idOf = [](const Managers::UnitProfile::Item& item) {
    return item && item->Id ? *item->Id : std::string();
  };
  LaunchReportIds ids;
  // No leader gives empty ids, not an error.
  if (!leader) return ids;
  // The five definitions load in the order 10056, 10050, 10052, 10051, 10049 into the
  // profile's sources C, A, the body item, the base visual and source B.
  ids.itemA = idOf(leader->SourceC());
  // The letters do not line up: itemA comes from source C, itemB from source A and itemC from
  // source B.
  ids.itemB = idOf(leader->SourceA());
  ids.itemC = idOf(leader->SourceB());
  if (leader->SkillIds) ids.itemList = *leader->SkillIds;
  return ids;
}

LaunchReportIds ReportIdsOfStage(const Engine::Ref<Engine::GameObject>& stage) {
  if (!stage) return {};
  // Report data on the stage wins as a whole, even when some of its ids are empty; the leader is
  // asked only when there is no such component.
  if (Engine::Ref<BattleReportData> data = stage->GetComponentInChildren<BattleReportData>(true)) {
    return {data->FirstId(), data->Texts(), data->SecondId(), data->ThirdId()};
  }
  return ReportIdsOfLeader(StageLeaderOf(stage));
}

// The stage must not be null, as it is used without a test. The launch is taken by value, so it
// lives in the coroutine until the flow's task ends.
Engine::Task<void> RunStageFlowAsync(Engine::Ref<Engine::GameObject> stage,
                                     StageFlowLaunch launch) {
  Engine::Ref<Game::BattleStageFlow> flow = stage->GetComponent<Game::BattleStageFlow>();
  if (!flow) throw Engine::NullReferenceError("the battle's stage has no stage flow");
  BeginStageFlow(*flow, stage);
  flow->SetFinishCallback(std::move(launch.onOutcome));
  // An empty slot is passed over, and the run identifier is then not handed on.
  if (Core::IBattleControllerSlot* controller = Core::SceneReferenceRegistry::GetSlot0().Get()) {
    controller->TakeRunIdentifier(launch.runIdentifier);
  }
  if (auto script = stage->GetComponent<DataGame::ChoiceScript>()) {
    // Set before Advance, so the table is in place when the flow takes its next step. A null table
    // also replaces what the script held.
    script->EnemyOverrides = std::move(launch.opponents);
  }
  if (launch.beforeAdvance) launch.beforeAdvance();
  flow->Advance();
  co_await flow->BattleTask();
}

}  // namespace Tarv::UI
