/*
 * Carries a chosen action from command to presentation. ExecutePlayerCommand checks a leader
 * command, closes the command phase and hands over to one action method. That method fills
 * actionContext_, then stepsExpected_, then announces the action, because the announcement reads
 * the context and an animation may report at once. Attacks and skills park their hit in
 * pendingHit_ until the presentation reports it, and the step reports are counted against
 * stepsExpected_. BuildAttack and SkillBaseAmount work out amounts from the weapon or skill, the
 * profile and the side state, and both can use up the actor's follow-up bonus.
 */
#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "Tarv.DataGame/Figures/ActionCutIn.h"
#include "Tarv.DataGame/Figures/UnitView.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleEventLog.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/DamageFormula.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/UnitPopups.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/scene/Debug.h"

// The leader's commands and the actions every party unit shares: skills with their cost and
// presentation, items, guard, wait, escape and the surrender, plus the numbers of an attack and
// a skill before they hit. Each action sets the context's kind and its expected steps and raises
// the state events; its animation, or the stand-in timers of a missing effect, reports the
// steps, so nothing here waits.

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;

std::string Text(std::string_view view) { return std::string(view); }

// A skill without an id gives the empty key, so lookups and comparisons with it need no check for
// a missing id.
std::string SkillKey(const Data::SkillRecord& skill) { return skill.SkillId().value_or(""); }

}  // namespace

// ---------------------------------------------------------------- the leader's commands

void BattleController::ExecutePlayerCommand(const std::string& commandKey,
                                            const DataGame::BattleCommandPayload& payload) {
  if (finished_) return;
  // A command that arrives once the countdown ran out (or before the leader's turn) would act
  // inside another unit's turn and break its step count.
  if (!commandPhaseOpen_) return;

  // Leader and target are both resolved before the phase closes. A command refused here has
  // changed nothing, and the player can still send another one.
  DataGame::PartyUnit* leader = GetPlayerLeader();
  if (leader == nullptr) {
    Engine::Debug::LogError("BattleController: a leader command '" + commandKey +
                            "' without a player leader; ignored");
    return;
  }
  // The id may be unknown, or its entry may hold a null pointer. Both are refused, because the
  // target is dereferenced below for every command, even wait and guard.
  const auto found = units_.find(selectedTargetId_);
  if (found == units_.end() || found->second == nullptr) {
    Engine::Debug::LogError("BattleController: the command '" + commandKey +
                            "' has no target: no unit with the selected id '" + selectedTargetId_ +
                            "'; ignored");
    return;
  }

  // Wrong payloads are refused before anything changes, so the command phase stays open and
  // the countdown can still end the turn.
  std::shared_ptr<Data::SkillRecord> skill;
  std::shared_ptr<DataGame::BattleItemRecord> item;
  // This list must match the dispatch at the end of the method, where the last branch takes
  // whatever is left as an item. A key added here without a branch there would reach UseItem with
  // a null record.
  const bool known = commandKey == K::AttackCommand || commandKey == K::TargetKindDefault ||
                     commandKey == K::WaitState || commandKey == K::GuardActionKind ||
                     commandKey == K::EscapeKind || commandKey == K::ItemKind;
  if (!known) {
    Engine::Debug::LogError("BattleController: unknown leader command '" + commandKey +
                            "'; ignored");
    return;
  }
  // TargetKindDefault is the key of the skill command. std::get_if yields null when the payload
  // holds another type, so a wrong type and a null record are both caught below.
  if (commandKey == K::TargetKindDefault) {
    const auto* held = std::get_if<std::shared_ptr<Data::SkillRecord>>(&payload);
    if (held == nullptr || *held == nullptr) {
      Engine::Debug::LogError("BattleController: a skill command without a skill record; ignored");
      return;
    }
    skill = *held;
  } else if (commandKey == K::ItemKind) {
    const auto* held = std::get_if<std::shared_ptr<DataGame::BattleItemRecord>>(&payload);
    if (held == nullptr || *held == nullptr) {
      Engine::Debug::LogError(
          "BattleController: an item command without an item record; "
          "ignored");
      return;
    }
    // The local shared pointer keeps the record alive while UseItem works on a plain reference to
    // it.
    item = *held;
  }

  // Escape keeps the phase open: the leader may still cancel it and choose another command.
  if (commandKey != K::EscapeKind) CloseCommandPhase();

  HideAllVisuals();
  // The target is fixed for the action here. UseSkill may still replace it for a skill that picks
  // the front opponent.
  currentTargetId_ = selectedTargetId_;
  DataGame::BattleUnit& target = *found->second;
  // The command's two units play it on their own figures (the attack, the hurt, the guard's
  // flinch): only the bystanders step back until the leader's step ends. A cut-in hides its
  // actor again itself.
  leader->ShowVisual();
  // HideAllVisuals has just hidden everyone, so a defeated target simply stays hidden.
  if (!target.IsDefeated()) target.ShowVisual();
  leader->HideTurnHighlight();
  target.HideTargetHighlight();

  // Escape must leave before StopTurnTimer below: BeginEscape only pauses the timer, and
  // CancelEscape resumes it.
  if (commandKey == K::EscapeKind) {
    BeginEscape();
    ReportLeaderEvent(Text(K::EscapeKind));
    return;
  }
  leader->StopTurnTimer();
  if (commandKey == K::AttackCommand) {
    BasicAttack(*leader, target);
  } else if (commandKey == K::TargetKindDefault) {
    UseSkill(*leader, target, skill);
  } else if (commandKey == K::WaitState) {
    LeaderWait();
    ReportLeaderEvent(Text(K::WaitState));
  } else if (commandKey == K::GuardActionKind) {
    Guard(*leader);
    ReportLeaderEvent(Text(K::GuardActionKind));
  } else {
    // Only the item command can arrive here. Its record was checked for null above, so the
    // dereference holds.
    UseItem(*leader, target, *item);
  }
}

// Sends the leader's current HP and energy without any hits. It is called after the action has
// started, so the values include what the action changed at once. Without a reporter or a leader
// nothing is sent.
void BattleController::ReportLeaderEvent(const std::string& kind) {
  DataGame::PartyUnit* leader = GetPlayerLeader();
  if (reporter_ == nullptr || leader == nullptr) return;
  reporter_->Send(kind, leader->GetHp(), leader->GetEnergy());
}

// Waiting plays no animation, so the single expected step is completed right here. The count has
// to be set before that call. Without a leader the step is completed for the current actor, so the
// turn still gets its end.
void BattleController::LeaderWait() {
  DataGame::PartyUnit* leader = GetPlayerLeader();
  actionContext_.SetPassAction();
  stepsExpected_ = 1;
  if (leader != nullptr) AnnounceAction(*leader, {});
  CompleteStep(leader != nullptr ? leader->GetId() : currentActorId_);
  NotifyStateChanged();
}

// Serves more than the guard command: BasicAttack also ends up here when the attacker is blocked
// from attacking. The unit can therefore be any battle unit, not just the leader.
void BattleController::Guard(DataGame::BattleUnit& unit) {
  actionContext_.SetFallbackAction();
  // The count is set before the animation starts: a unit that plays nothing reports its step
  // at once.
  stepsExpected_ = 1;
  AnnounceAction(unit, {});
  unit.PlayTurnSkipped();
  resolver_->ApplyGuardReduction(unit);
  resolver_->ApplyGuardStance(unit);
  NotifyStateChanged();
}

// Sets no step count, since the escape is not decided yet. The turn goes on with RequestEscape or
// returns to the choice with CancelEscape.
void BattleController::BeginEscape() {
  actionContext_.SetLeaderCommandAction();
  if (DataGame::PartyUnit* leader = GetPlayerLeader()) leader->PauseTurnTimer();
}

// The flag is raised before observers are notified and before the escape animation starts, so
// whatever reacts to either already sees the request.
void BattleController::RequestEscape() {
  finishRequested_ = true;
  NotifyStateChanged();
  if (DataGame::PartyUnit* leader = GetPlayerLeader()) {
    leader->StopTurnTimer();
    leader->PlayEscape();
  }
}

// Undoes both halves of an escape, the request flag and the paused timer. The timer resumes in any
// case, but its display comes back only when KeepUnitsAlive is off.
void BattleController::CancelEscape() {
  finishRequested_ = false;
  // Back to choosing: the leader sees the whole stage again.
  ShowStandingVisuals();
  DataGame::PartyUnit* leader = GetPlayerLeader();
  if (leader == nullptr) return;
  leader->ResumeTurnTimer();
  if (!Managers::SessionValues::KeepUnitsAlive()) leader->ShowTurnTimer();
}

// Reports the loss with an HP of 0, whatever the leader has left, and finishes with a damage total
// of 0. The report goes out before the callback that ends the battle.
void BattleController::ConcedeBattle() {
  DataGame::PartyUnit* leader = GetPlayerLeader();
  if (reporter_ != nullptr) {
    reporter_->Send(Text(K::LoseReportEvent), 0, leader != nullptr ? leader->GetEnergy() : 0);
  }
  if (finishCallback_) finishCallback_(Text(K::LoseResult), 0);
}

// opponentDamage_ is the running total of HP the opponents lost; BasicHit, for one, adds the real
// loss of each hit to it.
void BattleController::DeclareVictory() {
  if (finishCallback_) finishCallback_(Text(K::WinResult), opponentDamage_);
}

// Hides defeated units too. The flag records that this cover is up, and ShowStandingVisuals does
// nothing without it.
void BattleController::HideAllVisuals() {
  stageCovered_ = true;
  for (DataGame::BattleUnit* unit : opponents_) {
    if (unit != nullptr) unit->HideVisual();
  }
  for (DataGame::BattleUnit* unit : party_) {
    if (unit != nullptr) unit->HideVisual();
  }
}

void BattleController::ShowStandingVisuals() {
  // Only a cover this controller put up is taken down: the intro's flagged presentation and the
  // cut-ins hide and show their own units.
  if (!stageCovered_) return;
  // Cleared first, so a second call before the next cover leaves the figures alone.
  stageCovered_ = false;
  for (DataGame::BattleUnit* unit : opponents_) {
    if (unit != nullptr && !unit->IsDefeated()) unit->ShowVisual();
  }
  for (DataGame::BattleUnit* unit : party_) {
    if (unit != nullptr && !unit->IsDefeated()) unit->ShowVisual();
  }
}

// ---------------------------------------------------------------- items

void BattleController::UseItem(DataGame::BattleUnit& actor, DataGame::BattleUnit& target,
                               const DataGame::BattleItemRecord& item) {
  actionContext_.SetItemAction();
  // One step only, because an item has no separate hit. Attacks and skills expect two, the hit and
  // the end of the actor's step.
  stepsExpected_ = 1;
  AnnounceAction(actor, {target.GetId()});
  auto* party = dynamic_cast<DataGame::PartyUnit*>(&actor);
  // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
  // for a prefix "ab" the id "abc" passes and "xab" does not. Matching items have their effect
  // definitions applied here, and others are left to the party unit.
  if (item.Id.rfind(K::ConsumableIdPrefix, 0) == 0) {
    if (party != nullptr) party->PlayItemUse();
    resolver_->ApplyEffectList(actor, &target,
                               Data::EffectRecord::FromDefinitions(item.EffectDefinitions),
                               Text(K::EmptyText), nullptr);
  } else if (party != nullptr) {
    party->UseItem(item);
  }
  NotifyStateChanged();
}

// ---------------------------------------------------------------- skills

void BattleController::UseSkill(DataGame::BattleUnit& actor, DataGame::BattleUnit& given,
                                std::shared_ptr<Data::SkillRecord> skill) {
  DataGame::BattleUnit* target = &given;
  // Such a skill aims its presentation at the front opponent, whatever was selected, and is
  // announced with all opponents' ids. Without a front opponent the given target stays.
  // currentTargetId_ and the context follow the choice so that later steps agree on it.
  if (skill->IsKind2()) {
    if (DataGame::BattleUnit* front = GetFrontOpponent(actor.GetId())) target = front;
    currentTargetId_ = target->GetId();
    actionContext_.targetId = currentTargetId_;
  }
  actionContext_.SetSkillAction(skill);
  if (!skill->IsUnannouncedSkill()) {
    Core::GameEventHub::RaiseEvent5(skill->Name().value_or(""));
  }
  stepsExpected_ = 2;
  AnnounceAction(actor, skill->IsKind2() ? GetOpponentIdsOfActor()
                                         : std::vector<std::string>{target->GetId()});
  // The order matters. The cost is paid before anything is shown, and the hit is parked before the
  // presentation starts, since an effect may report its hit at once. The sacrifice comes last, so
  // it works on the HP left after any heal from the cost.
  PaySkillCost(actor, *target, *skill);
  SetPendingHit(actor, *target, skill);
  PlaySkillPresentation(actor, *target, skill);
  ApplySacrifice(actor, *skill);
  NotifyStateChanged();
}

void BattleController::PaySkillCost(DataGame::BattleUnit& actor, DataGame::BattleUnit& target,
                                    const Data::SkillRecord& skill) {
  (void)target;
  // The nominal cost first passes through IncomingDamage, and DrainPoolAll returns what was really
  // taken. The popup and the heal below use that figure, not the skill's printed cost.
  if (skill.Cost() > 0) {
    const std::int64_t cost = resolver_->IncomingDamage(actor, skill.Cost(), true);
    const std::int64_t taken = resolver_->DrainPoolAll(actor, cost);
    UnitPopups::Show(actor, EffectKeys::PoolChangePopup(Engine::ClampToInt32(-taken)));
    const std::shared_ptr<Data::EffectRecord> heal = actor.FindEffect(K::CostHealTrait);
    if (heal != nullptr && !resolver_->HasBlockingDebuff(actor.GetId())) {
      // The trait returns a percentage of the amount taken, cut to a whole number: with a value of
      // 25 and 30 taken, 7.5 becomes 7. CappedGain then gets the maximum and current HP to limit
      // it.
      const float amount = std::trunc(heal->Value / 100.0f * static_cast<float>(taken));
      const std::int32_t gain =
          EffectMath::CappedGain(K::FlatMode, amount, actor.GetMaxHp(), actor.GetHp());
      if (gain > 0) {
        actor.AddHp(gain);
        UnitPopups::Show(actor, EffectKeys::HpChangePopup(gain));
      }
    }
  }
  // Stands outside the cost check, so skills with a cost of zero pass through here as well.
  resolver_->DrainPoolForGroupSkill(actor, skill);
  StatusTable& table = *StatusTable::Instance();
  const std::string actorId = actor.GetId();
  // Under this buff, skills of one type queue a delayed buff for a later turn hook. The skill that
  // shares the buff's key is excluded. The hook captures the id rather than the unit, as it runs
  // after this call has ended.
  if (table.HasUnit(actorId) && table.FindBuff(actorId, Text(K::CleansingGuard)) &&
      skill.TypeKey() == Text(K::SkillTypeF) && SkillKey(skill) != K::CleansingGuard) {
    seams_->TurnHooks().AddHook(actorId, [this, actorId] { ApplyDelayedBuff(actorId); });
  }
}

void BattleController::SetPendingHit(DataGame::BattleUnit& actor, DataGame::BattleUnit& target,
                                     std::shared_ptr<Data::SkillRecord> skill) {
  // The closure outlives this call, so it holds plain pointers to the units, which must stay alive
  // until the hit, and shares ownership of the skill. Unlike the basic attack it stores no amount;
  // PartySkillHit has to obtain it when the hit lands.
  DataGame::BattleUnit* actorPtr = &actor;
  DataGame::BattleUnit* targetPtr = &target;
  pendingHit_ = [this, actorPtr, targetPtr, skill = std::move(skill)] {
    PartySkillHit(*actorPtr, skill, *targetPtr);
  };
}

void BattleController::PlaySkillPresentation(DataGame::BattleUnit& actor,
                                             DataGame::BattleUnit& target,
                                             const std::shared_ptr<Data::SkillRecord>& skill) {
  const std::string actorId = actor.GetId();
  const Engine::Ref<Engine::GameObject> prefab =
      FindLoadedAsset(SkillKey(*skill), !skill->IsTargetKindDefault());
  if (!prefab) {
    ScheduleMissingEffect(actorId);
    return;
  }
  BattleStagePresenter& stage = seams_->Stage();
  const std::string presentation = skill->PresentationKey().value_or("");
  actor.HideVisual();
  stage.ShowAction(presentation, actor.GetSideKey(), actor.GetGameObject(), target.GetGameObject(),
                   false);
  if (skill->IsKind2()) stage.PlaceActor(GetOpposingFocusObject(actorId));

  DataGame::BattleUnit* actorPtr = &actor;
  const auto finish = [this, actorPtr, actorId] {
    // An effect may end after the battle is over or the turn has passed on. Completing a step then
    // would count against another unit's action.
    if (finished_ || currentActorId_ != actorId) return;
    actorPtr->ShowVisual();
    CompleteStep(actorId);
  };
  if (!PlayEffect(prefab, presentation, &actor, &target, finish)) ScheduleMissingEffect(actorId);
}

void BattleController::ApplySacrifice(DataGame::BattleUnit& actor, const Data::SkillRecord& skill) {
  if (!skill.HasEffectKey(K::SacrificeEffect)) return;
  StatusTable& table = *StatusTable::Instance();
  if (table.HasUnit(actor.GetId())) table.CleanseDebuffs(actor.GetId());
  // The change that leaves exactly 1 HP: 500 HP gives -499, and 1 HP gives 0. Debuffs are cleansed
  // before it is applied.
  const std::int64_t change = Engine::SaturatingSub(1, actor.GetHp());
  actor.AddHp(change);
  UnitPopups::Show(actor, EffectKeys::HpChangePopup(Engine::ClampToInt32(change)));
  UnitPopups::ShowDefault(actor, Text(K::CleansedPopupText));
}

// ---------------------------------------------------------------- the numbers

std::int64_t BattleController::BuildAttack(DataGame::BattleUnit& actor,
                                           DataGame::BattleUnit& target,
                                           const DataGame::WeaponRecord* weapon) {
  // An attack without a weapon starts from a base of 0 and still runs through every step below.
  std::int64_t base = weapon != nullptr ? weapon->BaseDamage : 0;
  // Only level-scaled weapons held below their required level are reduced; a wielder exactly at
  // that level keeps the full base.
  if (weapon != nullptr && weapon->LevelScaled && actor.GetLevel() < weapon->RequiredLevel) {
    base = DataGame::StatFormulas::ProportionOf(weapon->RequiredLevel, base, actor.GetLevel());
  }
  // Each step takes the previous step's result, so moving one changes the final amount. The random
  // variation comes first, and all bonuses build on the varied value.
  std::int64_t v = DamageFormula::Vary(base, *random_);
  if (const Managers::UnitProfile* profile = ProfileOfUnit(actor)) {
    v = DamageFormula::ApplyProfileBonus(*profile, v);
  }
  v = DamageFormula::ApplyAttackerCategoryModifiers(actor, &target, nullptr, v, false);
  v = DamageFormula::ApplySideBonus(v, SideRecordOf(actor.GetId()));
  v = DamageFormula::ApplyEffectListBonus(v, actor);
  // These are the target's allies, not the attacker's.
  const DataGame::BattleUnitList allies = GetLivingAllies(target.GetId());
  std::int64_t result = DamageFormula::ComputeDamage(v, actor, target, &allies, false);
  return ApplyFollowUpBonus(actor, result);
}

std::int64_t BattleController::SkillBaseAmount(DataGame::BattleUnit& actor,
                                               const Data::SkillRecord& skill) {
  // The first random-percent effect decides the amount alone. The method returns at once, so
  // power, profile and side bonuses are skipped and a pending follow-up bonus is not used up.
  if (skill.Effects()) {
    for (const auto& effect : *skill.Effects()) {
      if (!IsRandomPercentEffect(effect.get())) continue;
      const double r = random_->NextDouble();
      // Scales linearly from 100 upwards: for a value of 3, a roll of 0 gives 100 and a roll of
      // 0.5 gives (0.5 * 2 + 1) * 100 = 200.
      const float spanBase = effect->Value - 1.0f;
      return Engine::SaturatingCast<std::int64_t>(
          std::trunc((r * static_cast<double>(spanBase) + 1.0) * 100.0));
    }
  }
  const Managers::UnitProfile* profile = ProfileOfUnit(actor);
  std::int64_t v = DamageFormula::Vary(skill.Power(), *random_);
  if (profile != nullptr) {
    v = DamageFormula::ApplyCategoryBonus(*profile, skill, v);
    v = DamageFormula::ApplyProfileBonus(*profile, v);
  }
  // No target is passed, because this amount is worked out before any target is considered. Unlike
  // BuildAttack, the method therefore does not call ComputeDamage.
  v = DamageFormula::ApplyAttackerCategoryModifiers(actor, nullptr, &skill, v, false);
  v = DamageFormula::ApplySideBonus(v, SideRecordOf(actor.GetId()));
  StatusTable& table = *StatusTable::Instance();
  if (skill.HasEffectKey(K::LockGroup7) && table.HasUnit(actor.GetId()) &&
      table.FindBuff(actor.GetId(), Text(K::CleansingStance))) {
    // Adds a fifth and drops the fraction, so 101 becomes 121.
    v = Engine::SaturatingCast<std::int64_t>(std::trunc(static_cast<float>(v) * 1.2f));
  }
  return ApplyFollowUpBonus(actor, v);
}

// ---------------------------------------------------------------- shared helpers

void BattleController::AnnounceAction(const DataGame::BattleUnit& actor,
                                      const std::vector<std::string>& targetIds) {
  // Kind and skill come from actionContext_, so callers must have set the context for this action
  // first. An action without a skill is announced with an empty key.
  const std::string skillKey =
      actionContext_.skill != nullptr ? SkillKey(*actionContext_.skill) : std::string();
  seams_->Observers().ActionStarted(actor, actionContext_.kind, skillKey, targetIds);
}

Engine::Ref<Engine::GameObject> BattleController::FindLoadedAsset(const std::string& key,
                                                                  bool secondary) const {
  const auto& assets = secondary ? secondaryAssets_ : primaryAssets_;
  const auto found = assets.find(key);
  // A key that is absent and an entry with an empty reference look the same to the caller: both
  // give null.
  if (found == assets.end() || !found->second) return nullptr;
  return found->second.As<Engine::GameObject>();
}

// Returns true once a player component has taken over the callbacks. On false onEnd is never
// called, so the caller must arrange the steps itself, as the callers do with
// ScheduleMissingEffect.
bool BattleController::PlayEffect(const Engine::Ref<Engine::GameObject>& prefab,
                                  const std::string& presentation, DataGame::BattleUnit* actor,
                                  DataGame::BattleUnit* target, std::function<void()> onEnd) {
  BattleStagePresenter& stage = seams_->Stage();
  const Engine::Ref<Engine::GameObject> root = stage.EffectRoot();
  const Engine::Ref<Engine::GameObject> effect =
      root ? Engine::Object::Instantiate(prefab, root->GetTransform())
           : Engine::Object::Instantiate(prefab);
  if (!effect) return false;
  spawnedEffect_ = effect;
  // Callbacks are set before the start call here and in the driver branch, so an effect that
  // reports immediately is still heard. A prefab carrying both components is played by the cut-in
  // alone.
  if (const auto cutIn = effect->GetComponent<DataGame::ActionCutIn>()) {
    cutIn->SetOnReached([this] { RelayHit(); });
    cutIn->SetOnFinished(std::move(onEnd));
    // The casts give null for a unit that is not a UnitView.
    cutIn->Show(presentation, dynamic_cast<DataGame::UnitView*>(actor),
                dynamic_cast<DataGame::UnitView*>(target), std::string(), root);
    return true;
  }
  if (const auto driver = effect->GetComponent<EffectDriver>()) {
    driver->SetHitCallback([this] { RelayHit(); });
    driver->SetEndCallback(std::move(onEnd));
    driver->Play(presentation, actor, target, actor != nullptr ? actor->GetSideKey() : "", root);
    return true;
  }
  Engine::Debug::LogWarning("BattleController: the effect '" + prefab->Name() +
                            "' carries no effect player; the action plays without it");
  return false;
}

// Null means the unit is no party unit, and callers then skip the profile bonuses. A party unit
// without a profile throws instead, so a setup error does not pass as a missing bonus. The
// returned pointer is borrowed from the unit.
const Managers::UnitProfile* BattleController::ProfileOfUnit(const DataGame::BattleUnit& unit) {
  const auto* party = dynamic_cast<const DataGame::PartyUnit*>(&unit);
  if (party == nullptr) return nullptr;
  if (party->Profile() == nullptr) {
    throw Engine::NullReferenceError("BattleController: the party unit '" + unit.GetId() +
                                     "' has no unit profile for the damage formulas");
  }
  return party->Profile().get();
}

SideRecord BattleController::SideRecordOf(const std::string& unitId) {
  return SideRecord{GetSideState(unitId).attackPercent};
}

// The bonus works once: the flag is cleared as it is applied. BuildAttack and SkillBaseAmount both
// end here, so calling either just to preview a number would spend the bonus.
std::int64_t BattleController::ApplyFollowUpBonus(DataGame::BattleUnit& actor,
                                                  std::int64_t amount) {
  auto* party = dynamic_cast<DataGame::PartyUnit*>(&actor);
  if (party == nullptr || !party->GetFollowUpPending()) return amount;
  party->SetFollowUpPending(false);
  return DamageFormula::Boost130(amount);
}

}  // namespace Tarv::Game
