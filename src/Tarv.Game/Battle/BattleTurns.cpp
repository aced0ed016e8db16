/*
 * Runs the turns of a battle, from its start through each unit's turn to the resumed timeline. The
 * timeline calls OnUnitReady, which applies the turn-start effects; if the unit can act,
 * ContinueAfterStep later opens the command phase for the leader or picks a target and an
 * automatic action for another unit. Animations report back through CompleteStep, which counts
 * stepsDone_ up to stepsExpected_ before the action ends. currentActorId_ marks whose turn it is,
 * and delayed steps compare it with the id they were scheduled for. selectedTargetId_ holds the
 * player's pick, while currentTargetId_ is the target of the running turn.
 */
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/Battle/BattleBusEvents.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Battle/SummonedUnit.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleEventLog.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/TurnTimeline.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game {

namespace Keys = Config::BattleKeys;

namespace {

// The fixed waits of a turn, in scaled seconds.
constexpr float kStepEndPause = 0.6f;
constexpr float kLostTurnPause = 0.4f;
constexpr float kIntroPause = 0.3f;
// An automatic action waits for a random time between these two bounds.
constexpr float kAutoDelayMin = 0.5f;
constexpr float kAutoDelayMax = 1.0f;

bool HasDebuff(const std::string& id, std::string_view key) {
  return StatusTable::Instance()->FindDebuff(id, std::string(key)) != nullptr;
}

}  // namespace

// ---- turn tests

bool BattleController::IsIncapacitated(const std::string& id) {
  StatusTable& table = *StatusTable::Instance();
  // This debuff incapacitates only at a value of exactly 2; at 1 or 3 the unit can still act
  // unless one of the keys below is present. The float comparison is exact because 2 has an exact
  // representation.
  if (const auto scaled = table.FindDebuff(id, std::string(Keys::HpScaledDebuff))) {
    if (scaled->Value == 2.0f) return true;
  }
  for (const std::string_view key :
       {Keys::PriorityDebuffA, Keys::IncapacitatingDebuffA, Keys::IncapacitatingDebuffB,
        Keys::VulnerabilityA, Keys::VulnerabilityB, Keys::IncapacitatingDebuffC,
        Keys::IncapacitatingDebuffD}) {
    if (HasDebuff(id, key)) return true;
  }
  return false;
}

bool BattleController::IsRestricted(const std::string& id) {
  return HasDebuff(id, Keys::RestrictingDebuff);
}

bool BattleController::IsTurnSkipped(const std::string& id) { return HasDebuff(id, Keys::BaneC); }

// ---- the start of the turns

Engine::Task<void> BattleController::BeginBattleAsync() {
  // The coroutine may resume after the controller is gone, so this reference is tested after the
  // await before any member is touched. The opponents are tested again as well, since they can be
  // replaced while it waits.
  Engine::Ref<BattleController> self(this);
  // The first turn aims at the first opponent: without one there is no battle to run.
  if (opponents_.empty() || opponents_.front() == nullptr) {
    throw Engine::InvalidOperationError(
        "BattleController: a battle needs at least one opponent to start");
  }
  co_await StartBattleAsync();
  if (!self) co_return;
  if (opponents_.empty() || opponents_.front() == nullptr) {
    throw Engine::InvalidOperationError(
        "BattleController: the opponents were taken away while the battle started");
  }
  AddSummonedUnits();
  // The resolver gets the party, the opponents and the placed summons in one list. It is a copy,
  // so adding to it leaves party_ unchanged.
  DataGame::BattleUnitList all = party_;
  all.insert(all.end(), opponents_.begin(), opponents_.end());
  for (DataGame::BattleUnit* summon : Seams().Stage().PlacedSummons()) {
    if (summon != nullptr) all.push_back(summon);
  }
  Resolver().InitUnits(all);
  if (timeline_) timeline_->Resume();
  DataGame::BattleUnit& first = *opponents_.front();
  // OnUnitReady looks up the selected target and throws if it is unknown, so a first pick has to
  // be in place before a unit takes a turn.
  selectedTargetId_ = first.GetId();
  first.ShowTargetMarker();
}

// ---- turn start

void BattleController::OnUnitReady(const std::string& id) {
  // Set before anything else, so waits still pending for the previous actor no longer match and
  // drop their step.
  currentActorId_ = id;
  if (finished_) return;
  // A turn lost to the countdown ended under the command's cover with nothing to take it down.
  ShowStandingVisuals();
  // The down path and the end of a lost turn read the target before any action has chosen
  // one: the turn starts aimed at the player's pick.
  currentTargetId_ = selectedTargetId_;

  const auto found = units_.find(id);
  if (found == units_.end() || found->second == nullptr) {
    throw Engine::KeyNotFoundError("BattleController: the ready unit '" + id +
                                   "' is not in the battle");
  }
  DataGame::BattleUnit& unit = *found->second;
  // A summon takes its automatic turn straight away; the turn hooks, status tick and recovery
  // below are not run for it.
  if (auto* summon = dynamic_cast<DataGame::SummonedUnit*>(&unit)) {
    Seams().Observers().TurnStarted(unit);
    RunAutoTurn(*summon);
    return;
  }

  actionContext_.actorId = id;
  actionContext_.targetId = selectedTargetId_;
  actionContext_.opponentSide = IsOpponentSide(id);

  DataGame::PartyUnit* leader = party_.empty() ? nullptr : GetPlayerLeader();
  const bool isLeader = leader != nullptr && leader->GetId() == id;

  // The leader's turn starts with the command panel closed (the panel opens itself when the
  // command phase is announced).
  const Core::SlotRef<Core::IFeaturePanelSlot> panel = Core::SceneReferenceRegistry::GetSlot12();
  if (isLeader && panel) panel->SetOpen(false);

  // Statuses tick and the guard reduction expires before recovery and healing, so those work on
  // what is left of the effects for this turn. The defeat test comes after all of them, because it
  // has to see their combined result.
  Seams().TurnHooks().RunHooks(id);
  StatusTable::Instance()->TickUnit(id);
  Resolver().ExpireGuardReduction(id);

  DataGame::BattleUnit& target = UnitAt(selectedTargetId_, "selected target");
  unit.OnTurnStart();
  Seams().Observers().TurnStarted(unit);

  Resolver().RollRecovery(unit);
  ApplyRenewalCleanse(unit);
  Resolver().ApplyRegeneration(unit);
  Resolver().ApplyAuraHeal(unit, GetActorAllies());
  ApplyTurnStartEffects(id);
  Seams().Observers().UnitChanged(unit);

  if (unit.IsDefeated()) {
    auto* partyUnit = dynamic_cast<DataGame::PartyUnit*>(&unit);
    // An empty key means no revival, which is also the answer for a unit that is no party unit.
    // With a key the turn is not lost: after the revival ScheduleStepEnd leads on to
    // ContinueAfterStep.
    const std::string reviveKey = partyUnit != nullptr ? ReviveAssetKey(unit) : std::string();
    if (partyUnit != nullptr && !reviveKey.empty()) {
      Core::GameEventHub::RaiseEvent7();
      PlayRevival(unit, &target, reviveKey, [this] { ScheduleStepEnd(); });
      return;
    }
    // The defeat animation reports its end as the one step of this turn.
    stepsExpected_ = 1;
    // The expected count is already 1 here. With it still at 0, CompleteStep would reject the step
    // that the defeat animation reports, and the turn would not go on.
    if (timeline_) timeline_->SetEntryActive(id, false);
    unit.PlayDefeat();
    // Any unit of side 1 (an enemy, or a party unit fighting on that side) hands the
    // player's selection on.
    if (IsOpponentSide(id)) SelectNextTarget(unit);
    CheckBattleEnd();
    return;
  }

  // Any one of the three tests is enough to block the turn. It comes after the recovery and
  // cleansing above, so a debuff removed there no longer costs the unit its turn.
  if (IsIncapacitated(id) || Resolver().HasHoldDebuff(id) || IsRestricted(id)) {
    // A restricted leader may still act when the command panel allows it (the panel asked
    // again now: it may have gone meanwhile); anyone else loses the turn.
    const Core::SlotRef<Core::IFeaturePanelSlot> allowing =
        Core::SceneReferenceRegistry::GetSlot12();
    if (isLeader && allowing && allowing->AllowsRestrictedTurn()) {
      allowing->SetOpen(true);
    } else {
      if (isLeader) Core::GameEventHub::RaiseEvent8();
      // A lost turn does not stop the battle: after 0.4 seconds the timeline resumes, provided
      // this unit is still the actor.
      RunAfterForActor(kLostTurnPause, &BattleController::ResumeTimeline);
      return;
    }
  }

  Resolver().ApplyTurnStartTraits(unit);
  PresentLeaderTurn();

  Engine::Ref<BattleController> self(this);
  if (isLeader && ShouldPlayIntro(id)) {
    // Marked before the intro plays, so a later turn of the same unit does not start it again.
    introShownFor_.insert(id);
    PlayIntroStep(*leader, [self] {
      if (self) self->ContinueAfterIntro();
    });
    return;
  }
  // Both ways lead to ContinueAfterStep: without an intro after 0.6 seconds, with one 0.3 seconds
  // after the intro has ended.
  RunAfterForActor(kStepEndPause, &BattleController::ContinueAfterStep);
}

// The first of the three buffs found triggers the cleanse and ends the loop, so a unit holding two
// of them is cleansed once and shows one popup. The buff itself is not removed here.
void BattleController::ApplyRenewalCleanse(DataGame::BattleUnit& unit) {
  StatusTable& table = *StatusTable::Instance();
  const std::string id = unit.GetId();
  for (const std::string_view key : {Keys::NegationFullA, Keys::NegationFullB, Keys::RenewalBuff}) {
    if (table.FindBuff(id, std::string(key)) == nullptr) continue;
    table.CleanseDebuffs(id);
    unit.ShowPopup(std::string(Keys::CleansedPopupText), std::string(EffectKeys::StyleDefault));
    return;
  }
}

// The battle's waits cannot be cancelled: each runs its step only while the battle goes on
// and the unit that scheduled it still has the turn.
void BattleController::RunAfterForActor(float seconds,
                                        std::function<void(BattleController&)> next) {
  // The id is copied when the wait is scheduled. If unit A schedules a step and unit B becomes the
  // actor before the time is up, the ids differ and the step is dropped.
  const std::string id = currentActorId_;
  Engine::Ref<BattleController> self(this);
  Core::CoroutineHost::RunAfter(
      [self, id, next = std::move(next)] {
        if (!self || self->finished_ || self->currentActorId_ != id) return;
        next(*self);
      },
      seconds);
}

// ---- continuation

void BattleController::ScheduleStepEnd() {
  // The highlight call does nothing unless the leader is the actor, so this can be used for any
  // unit.
  PresentLeaderTurn();
  RunAfterForActor(kStepEndPause, &BattleController::ContinueAfterStep);
}

void BattleController::PresentLeaderTurn() {
  if (party_.empty()) return;
  DataGame::PartyUnit* leader = GetPlayerLeader();
  if (leader == nullptr || leader->GetId() != currentActorId_) return;
  Seams().Highlighter().ShowActor(leader);
}

void BattleController::ContinueAfterIntro() {
  RunAfterForActor(kIntroPause, &BattleController::ContinueAfterStep);
}

// Tests finished_ itself too, as it can be called without going through the guarded wait.
void BattleController::ContinueAfterStep() {
  if (finished_) return;
  const std::string id = currentActorId_;
  DataGame::BattleUnit& actor = UnitAt(id, "current actor");
  DataGame::PartyUnit* leader = party_.empty() ? nullptr : GetPlayerLeader();
  if (leader != nullptr && leader->GetId() == id) {
    StartLeaderCommandPhase(*leader);
    return;
  }

  // The target is drawn at random among the living units of the other side and written to the
  // action context as well, so both name the same unit.
  const DataGame::BattleUnitList& candidates = OpposingSideOf(id);
  const std::string targetId = PickRandomTargetId(candidates);
  currentTargetId_ = targetId;
  actionContext_.targetId = targetId;
  if (targetId.empty()) {
    // Nobody of the other side stands (only units waiting for their revival): the actor
    // takes no action; the end rules decide, else the gauge goes on.
    CheckBattleEnd();
    // finished_ is read again because CheckBattleEnd may have just set it; if it has, the battle
    // is closed here and the timeline is not resumed.
    if (finished_) {
      FinishBattle();
      return;
    }
    RunAfterForActor(kLostTurnPause, &BattleController::ResumeTimeline);
    return;
  }
  (void)actor;
  // The delay comes from the battle stream, so it takes part in the seeded sequence. The action
  // gets the id copied above instead of reading currentActorId_ later.
  const float delay = random_->Range(kAutoDelayMin, kAutoDelayMax);
  RunAfterForActor(delay,
                   [id](BattleController& controller) { controller.RunScheduledAction(id); });
}

void BattleController::StartLeaderCommandPhase(DataGame::PartyUnit& leader) {
  if (Resolver().RollLeaderBonus(leader)) {
    leader.SetFollowUpPending(true);
    leader.ShowPopup(std::string(Keys::EmpoweredPopupText), std::string(EffectKeys::StyleDefault));
  }
  // A plain search instead of UnitAt: if the selected unit is gone, the highlighter gets null and
  // the command phase still opens.
  const auto target = units_.find(selectedTargetId_);
  Seams().Highlighter().ShowTarget(target != units_.end() ? target->second : nullptr);
  // Open before the events: a listener may answer with its command at once.
  commandPhaseOpen_ = true;
  // The serial tells one command phase from the next. If phase 3 is answered inside an event and
  // phase 4 opens before the call returns, 4 differs from 3 and the outer call leaves without
  // starting a timer for the old phase.
  const std::int32_t phase = ++commandPhaseSerial_;
  Core::GameEventHub::RaiseEvent8();
  Core::GameEventHub::RaiseEvent6();
  Core::GameEventHub::RaiseEvent1();
  if (!commandPhaseOpen_ || phase != commandPhaseSerial_) return;  // answered inside event 1
  // With either session value set there is no countdown, and the phase stays open until a command
  // arrives.
  if (Managers::SessionValues::CommandTimerOff() || Managers::SessionValues::KeepUnitsAlive()) {
    leader.StopTurnTimer();
    return;
  }
  Engine::Ref<BattleController> self(this);
  // The timer carries its own phase number, so a timeout from phase 3 that fires during phase 4 is
  // ignored by OnCommandTimeoutOf.
  leader.StartTurnTimer([self, phase] {
    if (self) self->OnCommandTimeoutOf(phase);
  });
}

// The kind of the unit decides, not its side, so a party unit fighting among the opponents takes
// the party unit's action.
void BattleController::RunScheduledAction(const std::string& unitId) {
  DataGame::BattleUnit& unit = UnitAt(unitId, "scheduled actor");
  if (dynamic_cast<DataGame::PartyUnit*>(&unit) != nullptr) {
    RunPartyUnitAction(unit);
    return;
  }
  if (auto* enemy = dynamic_cast<DataGame::EnemyUnit*>(&unit)) {
    RunEnemyUnitTurn(*enemy);
    return;
  }
  // Neither kind has an automatic action of its own: the turn is lost rather than stalled.
  Engine::Debug::LogError("BattleController: the unit '" + unitId +
                          "' has no automatic action; its turn is lost");
  Engine::Ref<BattleController> self(this);
  // Makes the same three tests as RunAfterForActor, but against the id that was passed in.
  Core::CoroutineHost::RunAfter(
      [self, unitId] {
        if (!self || self->finished_ || self->currentActorId_ != unitId) return;
        self->ResumeTimeline();
      },
      kLostTurnPause);
}

void BattleController::OnCommandTimeoutOf(std::int32_t phase) {
  if (finished_ || !commandPhaseOpen_ || phase != commandPhaseSerial_) return;
  OnCommandTimeout();
}

// The phase is closed before the events go out, so listeners already see that no command is
// awaited. The timeline then resumes without an action, and the leader's turn is over.
void BattleController::OnCommandTimeout() {
  commandPhaseOpen_ = false;
  DataGame::PartyUnit* leader = party_.empty() ? nullptr : GetPlayerLeader();
  HideAllVisuals();
  Core::GameEventHub::RaiseEvent8();
  if (leader != nullptr) {
    Reporter().Send(std::string(Keys::CommandTimeoutEvent), leader->GetHp(), leader->GetEnergy());
  }
  NotifyStateChanged();
  if (timeline_) timeline_->Resume();
  if (leader != nullptr) leader->HideTurnHighlight();
  // The selected unit may have left the battle by now, so a missing one is passed over instead of
  // raising an error.
  const auto target = units_.find(selectedTargetId_);
  if (target != units_.end() && target->second != nullptr) target->second->HideTargetHighlight();
}

// ---- step completion

void BattleController::CompleteStep(const std::string& id) {
  // A step that arrives once the end was told (a late animation) belongs to no action.
  if (finishReported_) return;
  // With two steps expected, the first two pass at counts 0 and 1; a third finds 2 >= 2 and is
  // ignored. Once a finish has been requested the test is left out, so the next step ends the
  // battle whatever the counts are.
  if (!finishRequested_ && stepsDone_ >= stepsExpected_) {
    Engine::Debug::LogError("BattleController: a step of '" + id +
                            "' arrived while no step was expected; it is ignored");
    return;
  }
  ++stepsDone_;
  DataGame::BattleUnit& unit = UnitAt(id, "stepping unit");
  Seams().Observers().Step(stepsDone_, stepsExpected_);

  // A requested finish waits for this step. Both flags are set before the observers and the
  // callback run, so a step that arrives during those calls returns at the top.
  if (finishRequested_) {
    finished_ = true;
    finishReported_ = true;
    if (timeline_) timeline_->Pause();
    Seams().Observers().BattleEnded(std::string(Keys::EscapeKind));
    if (finishCallback_) finishCallback_(std::string(Keys::EscapeKind), 0);
    return;
  }
  // The acting unit alone goes back to its place and resets the view; steps from other units leave
  // both as they are.
  if (id == currentActorId_) {
    Seams().Stage().ResetView();
    ShowStandingVisuals();
    unit.ReturnToHome();
    unit.RestoreSortingOrder();
  }
  // A defeated unit keeps its pose unless a revival is pending; any other unit returns to idle.
  const bool out = unit.IsDefeated() && !HasPendingRevival(unit);
  if (!out) unit.ReturnToIdle();
  // Earlier steps end here. Only the last expected one goes on to the follow-up or the end of the
  // action.
  if (stepsDone_ != stepsExpected_) return;

  DataGame::BattleUnit& actor = UnitAt(currentActorId_, "current actor");
  // The target may be missing, since currentTargetId_ can be empty, so it is searched for without
  // an error. The actor, in contrast, must exist.
  const auto targetFound = units_.find(currentTargetId_);
  DataGame::BattleUnit* target = targetFound != units_.end() ? targetFound->second : nullptr;
  actor.HideTurnHighlight();
  if (target != nullptr) target->HideTargetHighlight();

  // A follow-up needs a nonzero peak from the action and a target that still stands; otherwise the
  // action ends at once.
  if (actionContext_.peak != 0 && target != nullptr && !target->IsDefeated()) {
    Engine::Ref<BattleController> self(this);
    const std::string actorId = currentActorId_;
    const std::string targetId = currentTargetId_;
    Core::CoroutineHost::RunAfter(
        [self, actorId, targetId] {
          if (!self || self->finished_ || self->currentActorId_ != actorId) return;
          // Ids are captured instead of pointers, and the units are looked up again after the
          // pause, since units_ can change while it runs.
          DataGame::BattleUnit* followActor = &self->UnitAt(actorId, "current actor");
          DataGame::BattleUnit* followTarget = &self->UnitAt(targetId, "current target");
          self->TryFollowUp(*followActor, *followTarget, [self] {
            if (self) self->EndAction();
          });
        },
        kIntroPause);
    return;
  }
  EndAction();
}

// Setting both counters to 0 closes the action: a step that arrives before the next action sets
// its count is then ignored by CompleteStep.
void BattleController::ResumeTimeline() {
  stepsDone_ = 0;
  stepsExpected_ = 0;
  if (timeline_) timeline_->Resume();
}

void BattleController::NotifyStateChanged() {
  Core::GameEventHub::RaiseEvent7();
  Core::GameEventHub::RaiseEvent9();
  Core::GameEventHub::RaiseEvent2();
}

// ---- targets

void BattleController::SelectTarget(DataGame::BattleUnit& unit) {
  // Clicks arrive here from the callbacks set in WireUnitCallbacks. They count only during the
  // leader's own turn; a defeated unit or the one already selected changes nothing.
  if (!IsPlayerLeaderTurn() || unit.IsDefeated() || unit.GetId() == selectedTargetId_) return;
  const auto old = units_.find(selectedTargetId_);
  if (old != units_.end() && old->second != nullptr) {
    old->second->HideTargetMarker();
    old->second->HideTargetHighlight();
  }
  unit.ShowTargetMarker();
  selectedTargetId_ = unit.GetId();
  // The selection, the current target and the action context move together, so a command given
  // right after the click hits the unit that is marked.
  currentTargetId_ = selectedTargetId_;
  actionContext_.targetId = selectedTargetId_;
  Seams().Highlighter().ShowTarget(&unit);
}

// Takes the first living opponent in list order: with the first two down and the third standing,
// the third is marked. If nobody stands, the selection stays as it is. currentTargetId_ is not
// touched, so the running turn keeps its target.
void BattleController::SelectNextTarget(DataGame::BattleUnit& downUnit) {
  for (DataGame::BattleUnit* unit : opponents_) {
    if (unit == nullptr || unit->IsDefeated()) continue;
    downUnit.HideTargetMarker();
    downUnit.HideTargetHighlight();
    unit->ShowTargetMarker();
    selectedTargetId_ = unit->GetId();
    return;
  }
}

// ---- the leader's one-time intro

bool BattleController::ShouldPlayIntro(const std::string& id) const {
  // The start flow loads the intro's state only for the player's fixed special key, so a
  // loaded state is that test.
  if (party_.empty() || !introState_) return false;
  // introShownFor_ holds unit ids, and AddUnit issues a new id each time, so an entry from an
  // earlier battle does not suppress the intro in the next one.
  const DataGame::PartyUnit* leader = GetPlayerLeader();
  return leader != nullptr && leader->GetId() == id && introShownFor_.count(id) == 0;
}

// The callback is what carries the turn on, so the ways without a playable intro call it at once,
// and the normal way calls it when the effect ends.
void BattleController::PlayIntroStep(DataGame::PartyUnit& leader, std::function<void()> onDone) {
  const auto found = primaryAssets_.find(std::string(Keys::IntroSkillId));
  const Engine::Ref<Engine::GameObject> prefab =
      found != primaryAssets_.end() && found->second
          ? Engine::Ref<Engine::GameObject>(found->second.As<Engine::GameObject>())
          : Engine::Ref<Engine::GameObject>();
  if (!introState_ || !prefab) {
    if (onDone) onDone();
    return;
  }
  // The leader steps out of view while its intro plays, and comes back when the intro ends.
  leader.HideVisual();
  Engine::Ref<BattleController> self(this);
  // The leader may be destroyed while the effect plays, so it is held by a checked reference and
  // shown again only if it still exists.
  Engine::Ref<DataGame::PartyUnit> shown(&leader);
  std::function<void()> finish = [self, shown, onDone = std::move(onDone)] {
    if (!self) return;
    if (shown) shown->ShowVisual();
    if (onDone) onDone();
  };
  const Engine::Ref<Engine::GameObject> root = Seams().Stage().EffectRoot();
  // The effect is placed under the stage's effect root when there is one, and otherwise without a
  // parent.
  const Engine::Ref<Engine::GameObject> spawned =
      root ? Engine::Object::Instantiate(prefab, root->GetTransform())
           : Engine::Object::Instantiate(prefab);
  spawnedEffect_ = Engine::Ref<Engine::Object>(spawned.Get());
  const Engine::Ref<EffectDriver> driver = spawned ? spawned->GetComponent<EffectDriver>() : nullptr;
  if (!driver) {
    // An intro prefab without its player has nothing to wait for.
    finish();
    return;
  }
  // The end callback is set before Play, so an effect that ends immediately still reports its end.
  driver->SetEndCallback(std::move(finish));
  driver->Play(std::string(Keys::IntroSkillId), &leader, &leader, leader.GetSideKey(), root);
}

// ---- bus handlers

namespace {
using FlaggedHandlerA = Core::TypeEventBus::Handler<DataGame::FlaggedEventA>;
using FlaggedHandlerB = Core::TypeEventBus::Handler<DataGame::FlaggedEventB>;
}  // namespace

void BattleController::SubscribeBusEvents() {
  // Once per enable: a second subscription would run each handler twice.
  if (subscribed_) return;
  subscribed_ = true;
  Core::TypeEventBus::Subscribe<DataGame::FlaggedEventA>(
      FlaggedHandlerA::Bind(this, &BattleController::OnFlaggedEventA));
  Core::TypeEventBus::Subscribe<DataGame::FlaggedEventB>(
      FlaggedHandlerB::Bind(this, &BattleController::OnFlaggedEventB));
}

// Unsubscribing builds the handlers anew from the same object and method, so the pairs must match
// those in SubscribeBusEvents. OnDisable and Teardown both call this, and the flag turns the
// second call into a no-op.
void BattleController::UnsubscribeBusEvents() {
  if (!subscribed_) return;
  subscribed_ = false;
  Core::TypeEventBus::Unsubscribe<DataGame::FlaggedEventA>(
      FlaggedHandlerA::Bind(this, &BattleController::OnFlaggedEventA));
  Core::TypeEventBus::Unsubscribe<DataGame::FlaggedEventB>(
      FlaggedHandlerB::Bind(this, &BattleController::OnFlaggedEventB));
}

// Event A shows the opponents and event B hides them, both only for the intro's key and with a
// source present.
void BattleController::OnFlaggedEventA(const DataGame::FlaggedEventA& event) {
  if (event.Source && event.FlagKey == Keys::IntroSkillId) ShowFlaggedVisuals(true);
}

void BattleController::OnFlaggedEventB(const DataGame::FlaggedEventB& event) {
  if (event.Source && event.FlagKey == Keys::IntroSkillId) ShowFlaggedVisuals(false);
}

void BattleController::ShowFlaggedVisuals(bool show) {
  for (DataGame::BattleUnit* unit : opponents_) {
    if (unit == nullptr) continue;
    // Showing skips defeated opponents, so a fallen unit does not reappear after the intro; hiding
    // applies to all that are not null.
    if (show && !unit->IsDefeated()) unit->ShowVisual();
    if (!show) unit->HideVisual();
  }
}

}  // namespace Tarv::Game
