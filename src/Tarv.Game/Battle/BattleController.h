#pragma once
// BattleController: the scene component that owns one battle at a time: the two sides, every
// unit by id, the acting unit and its targets, the step counters, the finish state and the
// callbacks to whoever started the battle. The turn timeline names the next actor; the
// controller runs that unit's turn through callbacks (no loop): turn start, the action choice,
// the action's steps, the end of the action, then the timeline again.
// Its operations are grouped by file:
//   BattleTeams.cpp       sides, units, lookups, speed, leader queries
//   BattleTurns.cpp       turn start, continuation, command phase, step completion, targets
//   TurnStartEffects.cpp  statuses that act at each turn start
//   ActionEnd.cpp         follow-up, downs, revivals, the end rules and the finish
//   BattleActions.cpp     leader commands, skills, items, guard, wait, escape, concede
//   HitResolution.cpp     damage on a target and what follows a hit
//   BasicAttack.cpp       the basic attack's numbers, presentation and hit
//   UnitActions.cpp       enemy, party and summoned units' automatic actions
//   UnitFilters.cpp       living units, filters and target selectors
//   SummonTurns.cpp       summons in battle
//   BattleStartFlow.cpp   the start flow: preparation, content, views, effect assets
// Owned by: its GameObject (a single-instance component); units are held by plain pointers
// for one battle. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {
class PartyUnit;
class EnemyUnit;
class SummonedUnit;
}  // namespace Tarv::DataGame

namespace Tarv::Game {

class EffectResolver;
class BattleEventLog;
class TurnTimeline;

class BattleController final : public Core::SingletonBehaviour<BattleController>,
                               public DataGame::BattleHost {
  ENGINE_COMPONENT(BattleController, Core::SingletonBehaviour<BattleController>)

 public:
  using UnitMap = std::map<std::string, DataGame::BattleUnit*>;

  BattleController();
  ~BattleController() override;

  // ==== BattleHost (slot 0)
  const DataGame::BattleUnitList& GetOpponents() const override;
  DataGame::SideState& GetPartySideState() override;
  DataGame::SideState& GetOpponentSideState() override;
  void SetAnyPartyLossLoses() override;
  void SetFirstOpponentDecides() override;
  void SetFinishCallback(FinishCallback callback) override;
  void SetReportSessionId(const std::string& id) override;
  Engine::Task<void> BeginBattleAsync() override;
  std::int64_t PreviewUnitIncoming(const std::string& unitId, std::int64_t amount) override;
  std::int64_t PreviewLeaderIncoming(std::int64_t amount) override;
  bool HasBlockingDebuff(const std::string& unitId) override;
  bool LeaderCanAfford(std::int64_t amount) override;
  bool LeaderHasChainEnabler() override;
  bool LeaderIsConfused() override;
  bool LeaderHasEnergyDrain() override;
  bool LeaderTurnSkipped() override;
  bool LeaderIsHeld() override;
  bool LeaderHasValueTurnsBuff() override;
  bool LeaderHasSelfDebuff() override;
  std::shared_ptr<Core::StatusEntry> LeaderDebuff(const std::string& key) override;
  void PauseLeaderTimer() override;
  void ResumeLeaderTimer() override;
  void ExecutePlayerCommand(const std::string& commandKey,
                            const DataGame::BattleCommandPayload& payload) override;

  // ==== sides, units, lookups and speed (BattleTeams.cpp)

  // ==== turn flow (BattleTurns.cpp, TurnStartEffects.cpp)

  // ==== end of an action (ActionEnd.cpp)

  // ==== actions, hits and commands (BattleActions.cpp, HitResolution.cpp, BasicAttack.cpp)

  // ==== automatic actions, filters and summons (UnitActions.cpp, UnitFilters.cpp,
  //      SummonTurns.cpp)

  // ==== start flow (BattleStartFlow.cpp)

 private:
  // ---- battle state (every group of operations reads these)
  std::int32_t generation_ = 0;
  std::optional<Engine::Task<void>> startTask_;
  std::int32_t stepsDone_ = 0;
  std::int32_t stepsExpected_ = 0;
  std::unique_ptr<BattleEventLog> reporter_;
  std::unique_ptr<EffectResolver> resolver_;
  std::string reportSessionId_;
  std::function<void()> pendingHit_;
  bool lastHitCritical_ = false;
  bool finished_ = false;
  DataGame::BattleUnitList downedUnits_;
  UnitMap units_;
  std::string resultKey_;
  bool finishRequested_ = false;
  ActionContext actionContext_;
  std::set<std::string> introShownFor_;
  std::string selectedTargetId_;
  std::int64_t opponentDamage_ = 0;
  std::string currentTargetId_;
  std::string currentActorId_;
  bool anyPartyLossLoses_ = false;
  bool firstOpponentDecides_ = false;
  FinishCallback finishCallback_;
  DataGame::BattleUnitList party_;
  DataGame::BattleUnitList opponents_;
  DataGame::SideState partySideState_;
  DataGame::SideState opponentSideState_;
  std::set<DataGame::SummonedUnit*> dismissedSummons_;
  std::map<std::string, Engine::Ref<Engine::Object>> primaryAssets_;
  std::map<std::string, Engine::Ref<Engine::Object>> secondaryAssets_;
  Engine::Ref<Engine::Object> introState_;
  Engine::Ref<TurnTimeline> timeline_;
  // The battle's one random stream: every roll of the rules draws from it, so one seed
  // replays one battle.
  std::unique_ptr<Engine::RandomStream> random_;

  // ==== private state and helpers of each group below, in its own section

  // ---- sides, units, lookups and speed

  // ---- turn flow

  // ---- end of an action

  // ---- actions, hits and commands

  // ---- automatic actions, filters and summons

  // ---- start flow
};

}  // namespace Tarv::Game
