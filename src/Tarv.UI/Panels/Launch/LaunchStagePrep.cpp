/*
 * Connects a launched stage object to the battle flow component on it. BindLaunchStage comes
 * first: it gives the flow its preparation, its slots and the finish callback. AdvanceLaunchStage
 * and LaunchStageLoading then find the same flow again through the stage object, so no state about
 * the stage is kept here.
 */
#include "Tarv.UI/Panels/Launch/LaunchStagePrep.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/Battle/BattleStageFlow.h"
#include "Tarv.Game/BattlePrep/StagePreparation.h"
#include "Tarv.Game/BattleView/BattleSetup.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.UI/Panels/Launch/LaunchTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::Panels {
namespace {

namespace Prep = Game::StagePreparation;

// The same preparation the team battle's stage launch gives its flow; to be replaced by that
// one once it is shared (the team battle keeps it file-local today).
Game::BattleStageSlots* LaunchSlotsOf(const Engine::Ref<Engine::GameObject>& stage) {
  // Expects a live stage; BindLaunchStage has ruled out a null one before calling. The first
  // component that is a BattleStageSlots wins, and null means there is none.
  for (const Engine::Ref<Engine::Component>& component :
       stage->GetComponentsInChildren<Engine::Component>(true)) {
    if (auto* slots = dynamic_cast<Game::BattleStageSlots*>(component.Get())) return slots;
  }
  return nullptr;
}

// Both lambdas hold the stage by reference, so the lookup must not be used after the stage is
// gone.
Prep::SlotLookup LaunchLookupOf(Game::BattleStageSlots& stage) {
  Prep::SlotLookup slots;
  slots.Party = [&stage](std::int32_t number) {
    return dynamic_cast<DataGame::PartyUnit*>(
        stage.GetPartyUnitAt(std::string(Game::BattleStageSlots::kLeaderAnchor), number));
  };
  slots.Team = [&stage](std::int32_t number) -> DataGame::EnemyUnit* {
    auto* setup = dynamic_cast<Game::BattleView::BattleSetup*>(&stage);
    // Extra slots are numbered from 2: number 2 reads index 0 and 3 reads index 1, while 4 gives
    // null when there are two extras. Rejecting smaller numbers also keeps the subtraction below
    // from wrapping to a huge index.
    if (setup == nullptr || number < 2) return nullptr;
    const auto& extra = setup->ExtraPartySlots();
    const auto index = static_cast<std::size_t>(number - 2);
    return index < extra.size() ? extra[index].Get() : nullptr;
  };
  return slots;
}

// Forwards the flow's preparation calls to the shared StagePreparation functions, turning the
// stage into a slot lookup where one is needed. It has no fields of its own.
class LaunchProgramPrep final : public Game::BattlePrep {
 public:
  Engine::Task<std::shared_ptr<Managers::UnitProfile>> BuildOwnedUnitsAsync() override {
    return Prep::BuildLeaderAsync();
  }
  std::vector<std::string> GetTeamList() override { return Prep::TeamList(); }
  Engine::Task<void> ShowPartyAsync(Game::BattleStageSlots& stage) override {
    return Prep::ShowPartyAsync(LaunchLookupOf(stage));
  }
  Engine::Task<void> ShowFixedPartyAsync(Game::BattleStageSlots& stage,
                                         const std::vector<std::string>& unitKeys) override {
    return Prep::ShowFixedPartyAsync(LaunchLookupOf(stage), unitKeys);
  }
  Engine::Task<Core::ContentKeySet> PrepareEncounterAsync(
      const std::vector<std::shared_ptr<Managers::UnitProfile>>& profiles,
      const std::vector<std::string>& teamKeys, const std::vector<std::string>& opponentKeys,
      Engine::CancellationToken cancellation) override {
    return Prep::PrepareEncounterAsync(profiles, teamKeys, opponentKeys, std::move(cancellation));
  }
};

}  // namespace

void BindLaunchStage(const Engine::Ref<Engine::GameObject>& stage, LaunchFinish onFinish) {
  // The flow is handed a plain pointer, so the object must outlive it; being static and without
  // state, one instance serves every stage.
  static LaunchProgramPrep prep;
  // A null stage and a stage without a flow end in the same error below.
  Engine::Ref<Game::BattleStageFlow> flow =
      stage ? stage->GetComponent<Game::BattleStageFlow>() : Engine::Ref<Game::BattleStageFlow>();
  if (!flow) throw Engine::NullReferenceError(std::string(LaunchTexts::kNoStageFlow));
  flow->SetPrep(&prep);
  flow->Begin(LaunchSlotsOf(stage));
  flow->SetFinishCallback(std::move(onFinish));
}

void AdvanceLaunchStage(const Engine::Ref<Engine::GameObject>& stage) {
  // Does nothing for a missing stage or flow, unlike BindLaunchStage, which throws.
  if (!stage) return;
  if (Engine::Ref<Game::BattleStageFlow> flow = stage->GetComponent<Game::BattleStageFlow>())
    flow->Advance();
}

// The stage is taken by value so that the coroutine holds its own reference. Without a stage or
// flow the task completes at once; otherwise it ends when the flow's battle task does and passes
// on its failure.
Engine::Task<void> LaunchStageLoading(Engine::Ref<Engine::GameObject> stage) {
  if (!stage) co_return;
  Engine::Ref<Game::BattleStageFlow> flow = stage->GetComponent<Game::BattleStageFlow>();
  if (!flow) co_return;
  co_await flow->BattleTask();
}

}  // namespace Tarv::UI::Panels
