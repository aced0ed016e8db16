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
#include <string_view>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {
struct FlaggedEventA;
struct FlaggedEventB;
class PartyUnit;
class EnemyUnit;
class SummonedUnit;
struct DefinitionEntry;
struct UnitSnapshot;
struct WeaponRecord;
}  // namespace Tarv::DataGame

namespace Tarv::Managers {
struct UnitProfile;
}

namespace Tarv::Core {
class AssetCacheSettings;
}

namespace Tarv::Game {

struct SideRecord;
class EffectResolver;
class BattleEventLog;
class TurnTimeline;
class StatusTable;
class BattleSeams;
class BattleUnitView;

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
  // The run identifier becomes the id the battle's reports carry.
  void TakeRunIdentifier(const std::string& id) override { SetReportSessionId(id); }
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
  // The command panel's leader queries (slot 0): the previews and status tests above under
  // the panel's names; without a leader (no battle yet) they answer as the slot's defaults.
  std::int64_t GetLeaderActionCost(std::int64_t baseCost) override;
  bool CanLeaderAfford(std::int64_t cost) override;
  std::shared_ptr<Core::StatusEntry> FindLeaderDebuff(const std::string& key) override;
  bool IsCommandABlocked() override;
  bool IsCommandBBlocked() override;
  bool IsCommandBHeld() override;
  bool IsEquipmentActionEnabled() override;
  bool IsLeaderRestricted() override;
  bool IsLeaderSealed() override;
  bool IsLeaderSkillLocked() override;
  // ExecutePlayerCommand with the skill record as the payload (none: no payload).
  void PerformLeaderAction(const std::string& kind,
                           const std::shared_ptr<Data::SkillRecord>& record) override;

  // ==== sides, units, lookups and speed (BattleTeams.cpp)
  // The text of the follow-up strike's effect prefab (second family) and of the unit's passive
  // definition that gives the strike its amount and its stun chance.
  static constexpr std::string_view FollowUpId = "FollowUpId";

  // Reseeds the battle's one stream (the same object: the resolver and the units keep it); the
  // start then rolls on from it (an unseeded battle starts from a fresh stream).
  void SetRandomSeed(std::int32_t seed);
  Engine::RandomStream& Random() { return *random_; }
  EffectResolver& Resolver();
  BattleEventLog& Reporter();
  // The presentation seams; each stands in null until the scene installs its own.
  BattleSeams& Seams() { return *seams_; }
  const UnitMap& Units() const { return units_; }

  // Engine lifecycle: Setup and RegisterInScene when the component registers, the bus pair
  // with enable and disable, Teardown on destruction.
  void Setup();
  void RegisterInScene();
  // While enabled the controller follows the flagged presentation's two bus events: for the
  // intro's flag key, A shows every standing opponent again and B hides every opponent.
  void SubscribeBusEvents();
  void UnsubscribeBusEvents();
  void OnFlaggedEventA(const DataGame::FlaggedEventA& event);
  void OnFlaggedEventB(const DataGame::FlaggedEventB& event);
  void Teardown();

  // The launcher's order: finish callback, side states, SetPlayerParty, SetOpponents, then
  // StartBattleAsync. Each side call starts a new generation (a new start run).
  void SetPlayerParty(DataGame::BattleUnitList units) override;
  void SetOpponents(DataGame::BattleUnitList units) override;
  void AddUnit(DataGame::BattleUnit& unit, std::int32_t index, std::string_view sideLabel,
               bool opponentSide);
  void ResetBattle();
  std::int32_t Generation() const { return generation_; }

  // KeyNotFoundError for an id that is not in the battle.
  DataGame::BattleUnit& GetUnit(const std::string& id) const;
  DataGame::BattleUnit& GetCurrentTarget() const;
  bool IsOpponentSide(const std::string& id) const;
  // The first party unit when it is a PartyUnit, else none; IndexOutOfRangeError for an
  // empty party.
  DataGame::PartyUnit* GetPlayerLeader() const;
  // A party whose first unit is a PartyUnit.
  bool HasPlayerLeader() const;
  bool IsPlayerLeaderTurn() const;
  // The standing units of the id's side in list order, then the standing summons of that side.
  DataGame::BattleUnitList GetLivingAllies(const std::string& id) const;
  DataGame::BattleUnitList GetActorAllies() const;
  std::vector<std::string> GetOpponentIdsOfActor() const;
  // IndexOutOfRangeError when none stands.
  std::string GetFirstLivingOpponentIdOfActor() const;
  // The empty text when nobody of the list stands; one candidate draws nothing.
  std::string PickRandomTargetId(const DataGame::BattleUnitList& list);
  std::string PickRandomTargetIdForActor();
  DataGame::BattleUnit* GetFrontOpponent(const std::string& id) const;
  Engine::Ref<Engine::GameObject> GetOpposingFocusObject(const std::string& id);
  DataGame::SideState& GetSideState(const std::string& id);
  // InvalidOperationError naming the key when the asset is missing or destroyed.
  Engine::Ref<Engine::Object> GetLoadedAsset(const std::string& key, bool secondary) const;
  // Stores a loaded effect prefab in its family (false: primary, true: secondary); the start
  // flow's loads end here, and a launcher that loaded its own effects may hand them in.
  void AddLoadedAsset(const std::string& key, bool secondary, Engine::Ref<Engine::Object> asset);
  // The intro's loaded definition (the start flow loads it for the fixed special key); a
  // launcher that loaded it itself may hand it in. None: the leader's turn has no intro.
  void SetIntroState(Engine::Ref<Engine::Object> state) { introState_ = std::move(state); }
  std::int32_t GetActorPosition() const;
  std::int32_t GetTargetPosition() const;
  Engine::Vector2 GetActorLocalPosition() const;
  Engine::Vector2 GetTargetLocalPosition() const;
  std::shared_ptr<Core::StatusEntry> LeaderBuff(const std::string& key);
  bool HasChainEnabler(const std::string& id);
  bool EvaluateSkill(DataGame::BattleUnit& source, DataGame::BattleUnit& target,
                     const Data::SkillRecord* skill);
  // The gauge's speed provider: at least 1; an id not in the battle is 1.
  std::int32_t GetUnitSpeed(const std::string& id);
  const DataGame::BattleUnitList& GetParty() const { return party_; }

  // ==== turn flow (BattleTurns.cpp, TurnStartEffects.cpp)
  // The gauge's ready handler: the turn start of the unit.
  void OnUnitReady(const std::string& id);
  void ApplyRenewalCleanse(DataGame::BattleUnit& unit);
  // Statuses that act at each turn start: heals, pool gains, damage over time, countdowns.
  void ApplyTurnStartEffects(const std::string& id);
  // The action phase of the turn of currentActorId: the leader's command phase, or the
  // automatic actor's target and its pause.
  void ContinueAfterStep();
  // A revival at a defeated party unit's own turn: the leader's highlight, then the action
  // phase after 0.6 s.
  void ScheduleStepEnd();
  void PresentLeaderTurn();
  void ContinueAfterIntro();
  void RunScheduledAction(const std::string& unitId);
  void OnCommandTimeout();
  // From the leader's continuation until a command other than escape, or the timeout; the
  // leader's commands do nothing while it is closed.
  bool IsCommandPhaseOpen() const { return commandPhaseOpen_; }
  void CloseCommandPhase() { commandPhaseOpen_ = false; }
  // One step of the current action finished.
  void CompleteStep(const std::string& id);
  void ResumeTimeline();
  // GameEventHub events 7, 9 and 2.
  void NotifyStateChanged();
  void SelectTarget(DataGame::BattleUnit& unit);
  void SelectNextTarget(DataGame::BattleUnit& downUnit);
  bool ShouldPlayIntro(const std::string& id) const;
  void PlayIntroStep(DataGame::PartyUnit& leader, std::function<void()> onDone);
  static bool IsIncapacitated(const std::string& id);
  static bool IsRestricted(const std::string& id);
  static bool IsTurnSkipped(const std::string& id);
  const std::string& CurrentActorId() const { return currentActorId_; }
  const std::string& CurrentTargetId() const { return currentTargetId_; }
  const std::string& SelectedTargetId() const { return selectedTargetId_; }
  std::int32_t StepsDone() const { return stepsDone_; }
  std::int32_t StepsExpected() const { return stepsExpected_; }
  bool Finished() const { return finished_; }

  // ==== end of an action (ActionEnd.cpp)
  // A unit that went down in the current action and will come back.
  struct RevivalEntry {
    DataGame::BattleUnit* unit = nullptr;
    std::string key;
    DataGame::BattleUnit* source = nullptr;
  };
  // What a struck target does after the hit: hurt, or the down bookkeeping.
  void AfterHit(DataGame::BattleUnit& actor, DataGame::BattleUnit& target);
  // True when the unit is out for this action (down and no revival pending).
  bool HandleUnitDown(DataGame::BattleUnit& unit, DataGame::BattleUnit* source, bool notify);
  bool ClearDownState(DataGame::BattleUnit& unit);
  std::string ReviveAssetKey(DataGame::BattleUnit& unit);
  void RunAllRevivals(std::function<void()> onDone);
  void RunRevivalsFrom(std::size_t index, std::function<void()> onDone);
  void PlayRevival(DataGame::BattleUnit& unit, DataGame::BattleUnit* target, const std::string& key,
                   std::function<void()> onDone);
  // The revival effect's hit: back with x % of HP and energy (x = the revival status's value).
  void Revive(DataGame::BattleUnit& unit);
  void CheckBattleEnd();
  bool IsLeaderOut() const;
  bool AreAllOpponentsOut() const;
  bool IsFirstOpponentOut() const;
  bool IsAnyPartyUnitOut() const;
  bool IsOpponentOut(const DataGame::BattleUnit& unit) const;
  bool IsPartyMemberOut(const DataGame::BattleUnit& unit) const;
  bool HasPendingRevival(const DataGame::BattleUnit& unit) const;
  // 0.3 s after the last step when the action hit and the target stands: the follow-up strike
  // of an actor carrying the follow-up buff, then the turn end.
  void TryFollowUp(DataGame::BattleUnit& actor, DataGame::BattleUnit& target,
                   std::function<void()> turnEnd);
  void EndAction();
  void FinishAction();
  void FinishBattle();
  const std::vector<RevivalEntry>& PendingRevivals() const { return pendingRevival_; }
  const DataGame::BattleUnitList& DownedUnits() const { return downedUnits_; }
  const std::string& ResultKey() const { return resultKey_; }
  std::int64_t OpponentDamage() const { return opponentDamage_; }

  // ==== actions, hits and commands (BattleActions.cpp, HitResolution.cpp, BasicAttack.cpp)
  // Every action sets the context's kind, its expected steps and raises the state events; its
  // animation (or the stand-in timers of a missing effect) reports the steps.
  void UseSkill(DataGame::BattleUnit& actor, DataGame::BattleUnit& target,
                std::shared_ptr<Data::SkillRecord> skill);
  void PaySkillCost(DataGame::BattleUnit& actor, DataGame::BattleUnit& target,
                    const Data::SkillRecord& skill);
  void PlaySkillPresentation(DataGame::BattleUnit& actor, DataGame::BattleUnit& target,
                             const std::shared_ptr<Data::SkillRecord>& skill);
  void SetPendingHit(DataGame::BattleUnit& actor, DataGame::BattleUnit& target,
                     std::shared_ptr<Data::SkillRecord> skill);
  void ApplySacrifice(DataGame::BattleUnit& actor, const Data::SkillRecord& skill);
  void UseItem(DataGame::BattleUnit& actor, DataGame::BattleUnit& target,
               const DataGame::BattleItemRecord& item);
  void Guard(DataGame::BattleUnit& unit);
  // Completes its one step inside the call.
  void LeaderWait();
  void BeginEscape();
  void RequestEscape() override;
  void CancelEscape() override;
  // Both call the finish callback directly, without setting the finished state.
  void ConcedeBattle();
  void DeclareVictory();
  // The leader's command covers the stage (every figure hidden); the cover comes down, every
  // standing unit shown again, when the acting unit's step ends or, for a turn lost to the
  // countdown, when the next turn starts. Without that, a hidden figure plays no animation and
  // raises no hit or end: the battle would stop.
  void HideAllVisuals();
  void ShowStandingVisuals();
  // The basic attack's amount before the hit (spread, bonuses, follow-up).
  std::int64_t BuildAttack(DataGame::BattleUnit& actor, DataGame::BattleUnit& target,
                           const DataGame::WeaponRecord* weapon);
  // A skill's amount before the hit.
  std::int64_t SkillBaseAmount(DataGame::BattleUnit& actor, const Data::SkillRecord& skill);
  // The one place where a hit's damage meets its target: returns the number shown, not the HP
  // lost. The actor is always the current actor.
  std::int64_t ApplyDamage(std::int64_t damage, DataGame::BattleUnit& target,
                           const Data::SkillRecord* skill, std::optional<bool> forcedCritical,
                           std::int64_t bonus);
  bool IsNegating(const std::string& unitId);
  // Fire-and-forget: the step completion ends the action.
  void BasicAttack(DataGame::BattleUnit& attacker, DataGame::BattleUnit& target);
  // The attack animation of a weapon kind; an unknown kind plays the first kind's.
  static std::string WeaponAnimationKey(const std::string& weaponKind);
  // The running action as its steps left it (kind, skill, target, peak).
  const ActionContext& CurrentAction() const { return actionContext_; }
  bool HasPendingHit() const { return static_cast<bool>(pendingHit_); }
  bool LastHitCritical() const { return lastHitCritical_; }

  // ==== automatic actions, filters and summons (UnitActions.cpp, UnitFilters.cpp,
  //      SummonTurns.cpp)
  // A party unit acting by itself (also a party unit on side 1).
  void RunPartyUnitAction(DataGame::BattleUnit& unit);
  // An enemy's turn once it may act: lost, or its chosen action as soon as its view is idle.
  void RunEnemyUnitTurn(DataGame::EnemyUnit& enemy);
  void ChooseEnemyAction(DataGame::EnemyUnit& enemy);
  void EnemyStepDone(DataGame::EnemyUnit& enemy);
  void EnemyHit(DataGame::EnemyUnit& enemy, const DataGame::DefinitionEntry& action);
  // Relays between a unit's animations and the step count.
  void CompleteUnitStep(const std::string& unitId);
  void SelectClickedUnit(DataGame::BattleUnit& unit);
  // Runs pendingHit when one is set; it stays set, so every hit event runs it again.
  void RelayHit();
  void CompleteActorStep();
  void FinishActorStep();
  void PartySkillHit(DataGame::BattleUnit& actor, const std::shared_ptr<Data::SkillRecord>& skill,
                     DataGame::BattleUnit& target);
  DataGame::BattleUnit& UnitOfId(const std::string& unitId) const;
  bool IsUsableAutoAction(const DataGame::BattleUnit& summon, const Data::SkillRecord& skill);
  double EstimateAutoDamage(DataGame::BattleUnit& summon, const Data::SkillRecord& skill,
                            const DataGame::UnitSnapshot& candidate);
  void ApplyDelayedBuff(const std::string& actorId);

  // Filters and selectors over units and records.
  static bool IsLiving(const DataGame::BattleUnit* unit);
  static bool IsSummoned(const DataGame::BattleUnit* unit);
  static bool IsLivingNonSummoned(const DataGame::BattleUnit* unit);
  static bool IsFrontNonSummoned(const DataGame::BattleUnit* unit);
  static std::int32_t PlacementOf(const DataGame::BattleUnit& unit);
  static std::string IdOf(const DataGame::BattleUnit& unit);
  static bool IsRandomPercentEffect(const Data::EffectRecord* effect);
  static bool IsHealEffect(const Data::EffectRecord* effect);
  static bool IsNotHealEffect(const Data::EffectRecord* effect);
  static std::function<bool(const DataGame::BattleUnit*)> IsUnitWithId(std::string unitId);
  static std::function<bool(const std::string& key)> HasActiveBuff(std::string unitId);
  static std::function<bool(const std::string& key)> HasActiveDebuff(std::string unitId);
  static void DoNothing() {}

  // Summons: taken in from the stage's list, their turns, their dismissal.
  void AddSummonedUnits();
  void RunAutoTurn(DataGame::SummonedUnit& summon);
  void ExpireSummons();
  std::shared_ptr<DataGame::UnitSnapshot> SnapshotUnit(const DataGame::BattleUnit* unit);

  // ==== start flow (BattleStartFlow.cpp)
  // The default trim budget of the asset cache after the preloads, without cache settings.
  static constexpr std::int64_t kDefaultTrimBudgetBytes = 67108864;
  // One run of the start flow per generation: every call within it answers the same task;
  // setting a side starts a new generation, and the next call a new run.
  Engine::Task<void> StartBattleAsync();
  // The start flow without the cache: content, visuals, views, effect prefabs. Ends with an
  // OperationCanceledError when the controller goes or the sides are set again meanwhile.
  Engine::Task<void> RunBattleFlowAsync();
  // The party units' effect prefabs of both families (and the intro's definition for the
  // fixed special key), then the asset cache trimmed to its budget.
  Engine::Task<void> PreloadBattleAssetsAsync();
  // One effect prefab into the first (primary) or second (secondary) family; a key already
  // there is not loaded again. InvalidOperationError naming the key when it is missing.
  Engine::Task<void> LoadEffectAssetAsync(std::string key, bool secondary);
  // The intro's definition (introState_); InvalidOperationError when it is missing.
  Engine::Task<void> LoadIntroAsync();
  // The prefab keys of the party units' profiles, as the battle content registers them.
  void CollectUnitKeys(const DataGame::BattleUnitList& units, std::set<std::string>& primary,
                       std::set<std::string>& secondary);
  // The scene's optional asset cache settings (budget of the trim).
  void SetAssetCacheSettings(Engine::Ref<Core::AssetCacheSettings> settings);
  // The player's special key (the intro plays for the fixed one): the one set here, else the
  // special key of the player state's profile record; empty: none.
  void SetPlayerSpecialKey(std::string key) { playerSpecialKey_ = std::move(key); }
  std::string PlayerSpecialKey() const;
  // The loaded party unit views the start flow showed, in party order.
  const std::vector<std::shared_ptr<BattleUnitView>>& UnitViews() const { return unitViews_; }
  // The view loader's warning callback.
  void LogViewWarning(const std::string& message);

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
  // HideAllVisuals ran and no step end or turn start has shown the standing units since.
  bool stageCovered_ = false;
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
  // Set by SetRandomSeed: a battle given its seed rolls on from it through the start.
  bool seeded_ = false;
  std::vector<RevivalEntry> pendingRevival_;
  std::unique_ptr<BattleSeams> seams_;
  // The leader may give a command (see IsCommandPhaseOpen).
  bool commandPhaseOpen_ = false;

  // ==== private state and helpers of each group below, in its own section

  // ---- sides, units, lookups and speed
  void OnRegistered() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // A fresh version-4 id from the battle stream, mixed with the process-wide battle count.
  std::string NewUnitId();
  void WireUnitCallbacks(DataGame::BattleUnit& unit, bool opponentSide);
  DataGame::BattleUnit& UnitAt(const std::string& id, const char* what) const;
  const DataGame::BattleUnitList& SideOf(const std::string& id) const;
  const DataGame::BattleUnitList& OpposingSideOf(const std::string& id) const;
  // The summons added to the battle, in the order they came (they are in neither side list).
  DataGame::BattleUnitList summons_;
  bool setUp_ = false;
  bool subscribed_ = false;
  // The process-wide count of battles this controller's ids were drawn for.
  std::uint64_t idBattle_ = 0;
  // The status table whose changes the observers hear (installed with the first unit).
  Engine::Ref<StatusTable> statusTable_;
  void ListenToStatuses();

  // ---- turn flow
  // Runs next after the wait unless the battle finished or another unit took the turn.
  void RunAfterForActor(float seconds, std::function<void(BattleController&)> next);
  // The leader's command countdown ran out; ignored unless it belongs to the open phase.
  void OnCommandTimeoutOf(std::int32_t phase);
  void StartLeaderCommandPhase(DataGame::PartyUnit& leader);
  void ShowFlaggedVisuals(bool show);
  // Counts command phases, so a countdown of an older phase never ends a newer one.
  std::int32_t commandPhaseSerial_ = 0;
  std::int32_t busToken_ = 0;

  // ---- end of an action
  // The revivals being played, as the pending list was when they began.
  std::vector<RevivalEntry> revivalQueue_;
  // The finish callback heard this battle's end (it hears each end once).
  bool finishReported_ = false;
  void FollowUpHit(DataGame::BattleUnit& actor, DataGame::BattleUnit& target);

  // ---- actions, hits and commands
  // The effect of the running action, kept until the next one replaces it.
  Engine::Ref<Engine::Object> spawnedEffect_;
  // Bumped by every action that starts an effect; a late prefab load of an older action is
  // dropped.
  std::int32_t actionSerial_ = 0;
  // The weapon's own effect: loaded, then played; a failed or missing load plays the
  // stand-ins.
  Engine::Task<void> BasicAttackAsync(DataGame::BattleUnit* attacker, DataGame::BattleUnit* target,
                                      std::string contentKey, std::string presentationKey,
                                      std::int32_t serial);
  void BasicHit(DataGame::BattleUnit& attacker, DataGame::BattleUnit& target, std::int64_t amount);
  // Stand-ins for an action whose effect is missing: hit after 0.5 s, end after 1.0 s.
  void ScheduleMissingEffect(const std::string& actorId);
  // The observers hear that an action starts: its kind and skill as the context holds them.
  void AnnounceAction(const DataGame::BattleUnit& actor, const std::vector<std::string>& targetIds);
  void ReportLeaderEvent(const std::string& kind);
  // The loaded effect prefab of the key, or empty: an action plays its stand-ins instead of
  // failing (revivals keep the throwing lookup).
  Engine::Ref<Engine::GameObject> FindLoadedAsset(const std::string& key, bool secondary) const;
  // Instantiates the prefab under the stage's effect root and starts whichever effect player
  // it carries, with the hit relay and `onEnd`; false when it carries none.
  bool PlayEffect(const Engine::Ref<Engine::GameObject>& prefab, const std::string& presentation,
                  DataGame::BattleUnit* actor, DataGame::BattleUnit* target,
                  std::function<void()> onEnd);
  // A party unit's profile (NullReferenceError for a party unit without one); none for any
  // other unit, whose attacks have no profile bonus.
  static const Managers::UnitProfile* ProfileOfUnit(const DataGame::BattleUnit& unit);
  SideRecord SideRecordOf(const std::string& unitId);
  // The follow-up bonus of the actor's next attack or skill, spent once.
  static std::int64_t ApplyFollowUpBonus(DataGame::BattleUnit& actor, std::int64_t amount);

  // ---- automatic actions, filters and summons
  // The enemy action running between its start and its animation's end.
  std::shared_ptr<DataGame::DefinitionEntry> currentEnemyAction_;
  // One record per summon turn: its hit runs once.
  struct SummonTurn;
  std::shared_ptr<SummonTurn> summonTurn_;
  void SummonedHit(const std::shared_ptr<SummonTurn>& turn);
  void SummonedFinish(const std::shared_ptr<SummonTurn>& turn);
  // The summon view's two moments, installed once when the summon joins.
  void SummonViewHit(const std::string& summonId);
  void SummonViewFinished(const std::string& summonId);
  bool IsDismissedSummon(const std::string& summonId) const;

  // ---- start flow
  // The run of the generation startGeneration_; its task is handed to every caller.
  std::optional<Engine::TaskCompletionSource<void>> startSource_;
  std::int32_t startGeneration_ = -1;
  std::vector<std::shared_ptr<BattleUnitView>> unitViews_;
  Engine::Ref<Core::AssetCacheSettings> cacheSettings_;
  std::optional<std::string> playerSpecialKey_;
  // OperationCanceledError (naming the check point) when the controller is gone or the
  // sides were set again since the run began.
  void CheckStartFlow(const Engine::Ref<BattleController>& self, std::int32_t generation,
                      const char* checkPoint) const;
};

}  // namespace Tarv::Game
