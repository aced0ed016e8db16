/*
 * Starts and resolves the actions of enemies and of party units that choose for themselves. An
 * enemy turn passes through several callbacks: RunEnemyUnitTurn waits until the enemy is idle,
 * ChooseEnemyAction stores the hit in pendingHit_ and starts the animation, RelayHit runs
 * EnemyHit, and the animation's end counts a step. Party skills resolve in PartySkillHit. The
 * stages share currentActorId_, actionSerial_, pendingHit_ and stepsExpected_, so the pending hit
 * and the step count must be in place before an animation starts.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/LevelScaling.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.DataGame/Battle/AutoTurnContext.h"
#include "Tarv.DataGame/Battle/DefinitionEntry.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/Battle/ActionKeys.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleEventLog.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/DamageFormula.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/UnitPopups.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/scene/Debug.h"

// How units that act by themselves act: a party unit other than the leader (its own skill
// choice, or the confusion roll), an enemy (its action set, one of three resolutions by the
// action's kind), and the party skill's hit; plus the relays between a unit's animation and
// the step count. Every relay that a late animation may still call checks that its unit is
// the current actor, so a stale callback never counts a step of another turn.

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;
namespace A = ActionKeys;

const std::string kEmpty;

// Builds one new record per line, in the same order, in the form the resolver takes. An action
// without lines gives an empty list, so callers can loop over it without a check.
Data::EffectRecordList EffectsOfLines(const DataGame::DefinitionEntry& action) {
  Data::EffectRecordList effects;
  if (!action.Effects) return effects;
  for (const DataGame::EntryRequirement& line : *action.Effects) {
    effects.push_back(std::make_shared<Data::EffectRecord>(line.Key, line.Turns, line.Value,
                                                           line.Chance, line.ExtraA, line.ExtraB,
                                                           line.Params, line.Tag));
  }
  return effects;
}

// The static empty list gives a skill without effects something to refer to after the call
// returns.
const Data::EffectRecordList& EffectsOf(const Data::SkillRecord& skill) {
  static const Data::EffectRecordList none;
  return skill.Effects() ? *skill.Effects() : none;
}

}  // namespace

// ---------------------------------------------------------------- relays

void BattleController::CompleteUnitStep(const std::string& unitId) { CompleteStep(unitId); }

void BattleController::SelectClickedUnit(DataGame::BattleUnit& unit) { SelectTarget(unit); }

// Runs the stored hit when its moment is reported. With no hit stored, or once the battle is
// finished, the call does nothing.
void BattleController::RelayHit() {
  if (finished_ || !pendingHit_) return;
  // A copy: the hit may start what replaces it.
  const std::function<void()> hit = pendingHit_;
  hit();
}

// Takes no id: the step goes to whoever is the actor at the time of the call, and with no current
// actor nothing is counted.
void BattleController::CompleteActorStep() {
  if (currentActorId_.empty()) return;
  CompleteStep(currentActorId_);
}

// Like CompleteActorStep, but a party unit gets its appearance shown first. An actor that is an
// enemy, or is no longer in units_, still has its step counted, so the turn does not wait for it.
void BattleController::FinishActorStep() {
  if (currentActorId_.empty()) return;
  const auto found = units_.find(currentActorId_);
  if (found != units_.end()) {
    if (auto* party = dynamic_cast<DataGame::PartyUnit*>(found->second)) party->ShowAppearance();
  }
  CompleteStep(currentActorId_);
}

// Drives the action by timers in place of animation callbacks: the hit after 0.5 seconds, the
// closing step after 1.0, so the damage lands before the step is counted. The actor id alone would
// not tell two actions of the same unit apart, hence the serial: a timer that captured 7 does
// nothing once a new action has raised it to 8.
void BattleController::ScheduleMissingEffect(const std::string& actorId) {
  // Both waits outlive nothing they can cancel: each checks that its action still runs.
  const std::int32_t serial = actionSerial_;
  Core::CoroutineHost::RunAfter(
      [this, actorId, serial] {
        if (finished_ || currentActorId_ != actorId || serial != actionSerial_) return;
        RelayHit();
      },
      0.5f);
  Core::CoroutineHost::RunAfter(
      [this, actorId, serial] {
        if (finished_ || currentActorId_ != actorId || serial != actionSerial_) return;
        FinishActorStep();
      },
      1.0f);
}

// ---------------------------------------------------------------- party units

void BattleController::RunPartyUnitAction(DataGame::BattleUnit& unit) {
  const std::string id = unit.GetId();
  const bool confused = resolver_->IsConfused(id);
  DataGame::BattleUnit& target = GetUnit(currentTargetId_);
  // The order of the checks decides. A skipped turn or an energy drain debuff forces the basic
  // attack even on a confused unit, so the confusion roll below is reached only without them.
  if (IsTurnSkipped(id) || resolver_->HasEnergyDrainDebuff(id)) {
    BasicAttack(unit, target);
    return;
  }
  if (confused) {
    // A 70 percent roll picks the basic attack, a failed one the guard. The unit's own choice is
    // not asked in either case, and the target stays the current one.
    if (Libs::RandomUtil::RollPercentInt(*random_, 70)) {
      BasicAttack(unit, target);
    } else {
      Guard(unit);
    }
    return;
  }
  auto* party = dynamic_cast<DataGame::PartyUnit*>(&unit);
  if (party == nullptr) {
    // Only a party unit has a skill choice; anything else attacks.
    BasicAttack(unit, target);
    return;
  }
  // The skill kind counts only together with a skill. That kind with a null skill falls through to
  // the last branch, which logs and guards.
  const DataGame::AutoSkillChoice choice = party->ChooseAction(target);
  if (choice.first == K::AttackActionKind) {
    BasicAttack(unit, target);
  } else if (choice.first == K::TargetKindDefault && choice.second != nullptr) {
    UseSkill(unit, target, choice.second);
  } else if (choice.first == K::GuardActionKind) {
    Guard(unit);
  } else {
    // The choice answers only the three kinds; anything else would leave the turn without a
    // step, so it guards instead.
    Engine::Debug::LogError("BattleController: the automatic choice of '" + id +
                            "' answered the kind '" + choice.first + "'; it guards");
    Guard(unit);
  }
}

// Takes one of three routes: effects only, support (mode 1), or hits on one or more targets (modes
// 0 and 2, treated alike here). Any other mode only runs AfterSkill, which closes every route.
void BattleController::PartySkillHit(DataGame::BattleUnit& actor,
                                     const std::shared_ptr<Data::SkillRecord>& skillPtr,
                                     DataGame::BattleUnit& target) {
  const Data::SkillRecord& skill = *skillPtr;
  const Data::EffectRecordList& effects = EffectsOf(skill);
  const std::string actorId = actor.GetId();
  const std::string skillId = skill.SkillId().value_or("");
  DataGame::PartyUnit* leader = GetPlayerLeader();

  // Sends the leader's HP and energy even when another unit acted. Both are read at the moment of
  // the call, so it must follow the effects it should show; the self cost further down comes after
  // it and is not included.
  const auto report = [&](std::optional<std::vector<Dto::BattleEventEntry>> hits) {
    if (reporter_ == nullptr || leader == nullptr) return;
    reporter_->Send(std::string(K::TargetKindDefault), leader->GetHp(), leader->GetEnergy(),
                    std::move(hits), skillId);
  };

  if (resolver_->IsEffectOnlySkill(actor, target, skill)) {
    // No target takes a hit on this route, so only the actor's own step is awaited.
    stepsExpected_ = 1;
    const DataGame::BattleUnitList allies = GetLivingAllies(actorId);
    resolver_->ApplyEffectList(actor, &target, effects, kEmpty, &allies);
    report(std::nullopt);
    resolver_->AfterSkill(actor, target, skill);
    return;
  }

  const std::int64_t mode = skill.TargetCount();
  if (mode == 1) {
    stepsExpected_ = 1;
    // The actor is the only recipient unless the skill is of kind 3, which takes the living
    // allies. Each recipient is passed as both source and target of its effects.
    DataGame::BattleUnitList recipients{&actor};
    if (skill.IsKind3()) recipients = GetLivingAllies(actorId);
    for (DataGame::BattleUnit* recipient : recipients) {
      resolver_->ApplyEffectList(*recipient, recipient, effects, kEmpty, nullptr);
    }
    resolver_->ApplySupportEffects(actor, effects);
    report(std::nullopt);
    resolver_->AfterSkill(actor, target, skill);
    return;
  }
  if (mode != 0 && mode != 2) {
    resolver_->AfterSkill(actor, target, skill);
    return;
  }

  std::vector<std::string> targetIds{target.GetId()};
  if (skill.IsKind2()) targetIds = GetOpponentIdsOfActor();
  std::vector<Dto::BattleEventEntry> hits;
  // With the flag set there is no critical roll, the base amount stays 0 and EvaluateSkill is not
  // asked for any target. A payload is still taken.
  const bool flagged = actionContext_.HasSkillFlag();
  const bool powered = skill.Power() >= 1;
  bool critical = false;
  // Rolled once for the whole skill, so all targets share the result.
  if (!flagged && powered) critical = resolver_->RollCritical(actor, &skill);
  std::int64_t base = 0;
  if (powered && !flagged) base = SkillBaseAmount(actor, skill);
  StatusTable& table = *StatusTable::Instance();
  std::int64_t payload = 0;
  if ((powered || flagged) && table.HasUnit(actorId)) payload = table.TakePayload(actorId);
  // One step per target plus one for the actor: three targets make 4. Targets that EvaluateSkill
  // takes out of the loop below are still part of the count.
  stepsExpected_ = static_cast<std::int32_t>(targetIds.size()) + 1;
  std::int64_t total = 0;

  for (const std::string& id : targetIds) {
    DataGame::BattleUnit& unit = UnitOfId(id);
    if (!flagged && resolver_->EvaluateSkill(actor, unit, &skill)) {
      // The payload goes only with the first target's hit.
      payload = 0;
      continue;
    }
    std::int64_t amount = 0;
    if (skill.IsFixedDamageSkill()) {
      // An actor that is not a party unit has no power value, so its share is worked out from 0.
      auto* party = dynamic_cast<DataGame::PartyUnit*>(&actor);
      const std::int64_t power = party != nullptr ? party->GetPowerValue() : 0;
      // The share is a loss (negative); the hit's amount is its magnitude.
      amount = Engine::SaturatingNegate(
          Core::LevelScaling::ShareOfAmountB(power, unit.GetHp(), unit.GetMaxHp()));
    } else if (powered) {
      // Each target starts again from the base, so one target's modifiers never carry over to the
      // next.
      amount = base;
      if (!skill.HasEffectKey(K::SacrificeEffect)) {
        const DataGame::BattleUnitList allies = GetLivingAllies(id);
        amount = DamageFormula::ComputeDamage(amount, actor, unit, &allies, false);
      }
      // Only a hit count of exactly 2 doubles, and it does so after the formula: 90 left by the
      // formula becomes 180. Fixed damage is not doubled.
      if (skill.HitCount() == 2) amount = Engine::SaturatingMul(amount, 2);
    }
    // HP lost to effects is measured in two windows around the main damage. If HP goes from 500 to
    // 470 in OnSkillHit, to 370 by ApplyDamage, then to 350 through the status effects, the losses
    // are 30 and 20, so loss is 50 and the 100 stays out of it. A window in which the unit gains
    // HP counts as 0. Moving a call across these reads changes what is reported.
    const std::int64_t h0 = unit.GetHp();
    resolver_->OnSkillHit(actor, unit, effects);
    const std::int64_t loss1 = std::max<std::int64_t>(0, Engine::SaturatingSub(h0, unit.GetHp()));
    const std::int64_t dealt = ApplyDamage(amount, unit, &skill, critical, payload);
    payload = 0;
    // A negative result counts as 0: hits of 100, -20 and 50 give a total of 150.
    total = Engine::SaturatingAdd(total, std::max<std::int64_t>(0, dealt));
    resolver_->ApplySkillDamageEffects(actor, unit, skill, &actionContext_);
    const std::int64_t h1 = unit.GetHp();
    resolver_->ApplySkillStatusEffects(actor, unit, skill, &actionContext_);
    resolver_->ApplySkillExtraEffects(actor, unit, skill);
    const std::int64_t loss2 = std::max<std::int64_t>(0, Engine::SaturatingSub(h1, unit.GetHp()));
    const std::int64_t loss = Engine::SaturatingAdd(loss1, loss2);
    if (IsOpponentSide(id)) opponentDamage_ = Engine::SaturatingAdd(opponentDamage_, loss);
    // HP is read here, so changes made by the effect calls below do not show in this entry.
    hits.push_back(Dto::BattleEventEntry{id, dealt, lastHitCritical_, unit.GetHp(), loss});
    resolver_->ApplyEffectAmounts(actor, unit, effects, &actionContext_);
    resolver_->ApplyDamageEffects(actor, unit, effects, dealt, &actionContext_);
    resolver_->ApplyHitEffects(actor, unit, effects, skillId, nullptr, &actionContext_);
    resolver_->AfterSkillHit(actor, unit, skill);
    resolver_->AfterHitHook(actor, target, &actionContext_);
    AfterHit(actor, unit);
    actionContext_.RaisePeak(dealt);
  }
  resolver_->ApplyTotalEffects(actor, effects, total);
  // If EvaluateSkill took out every target there are no entries, and no report is sent.
  if (!hits.empty()) report(std::move(hits));

  if (skill.TypeKey() == std::string(A::SelfCostCategory)) {
    // The cost is 5 percent of maximum HP, cut to a whole number: 1230 gives 61. A ward of 50
    // takes off 30.5, cut to 30, so 31 is lost. It is paid even when no target was hit, and it can
    // defeat the actor, which is why the check follows AddHp.
    const auto fivePercent = Engine::SaturatingCast<std::int32_t>(
        std::trunc(static_cast<double>(actor.GetMaxHp()) * 0.05));
    std::int32_t loss = fivePercent;
    if (table.HasUnit(actorId)) {
      if (const auto ward = table.FindThird(actorId, std::string(K::Third05))) {
        loss = loss - Engine::SaturatingCast<std::int32_t>(
                          std::trunc(ward->Value / 100.0f * static_cast<float>(loss)));
      }
    }
    actor.AddHp(-static_cast<std::int64_t>(loss));
    if (actor.IsDefeated()) {
      if (auto* party = dynamic_cast<DataGame::PartyUnit*>(&actor)) party->SetFallenAgain(true);
    }
    UnitPopups::Show(actor, EffectKeys::HpLossPopupA(-loss));
  }
  resolver_->ApplySelfEffects(actor, &target, effects);
  resolver_->AfterSkill(actor, target, skill);
}

// Works from an id, so the caller need not keep the unit itself. A unit that is not in the status
// table when this runs gets no buff.
void BattleController::ApplyDelayedBuff(const std::string& actorId) {
  StatusTable& table = *StatusTable::Instance();
  if (!table.HasUnit(actorId)) return;
  table.ApplyBuff(actorId, std::string(K::Buff71), 1, 0.0f, actorId, std::nullopt, kEmpty, kEmpty);
}

// ---------------------------------------------------------------- enemies

void BattleController::RunEnemyUnitTurn(DataGame::EnemyUnit& enemy) {
  enemy.HideTargetMarker();
  const std::string id = enemy.GetId();
  StatusTable& table = *StatusTable::Instance();
  const bool disabled =
      table.HasUnit(id) && table.FindDebuff(id, std::string(K::DisablingDebuffA)) != nullptr;
  // A turn lost here plays no animation and counts no step; the timeline simply resumes after 0.4
  // seconds, provided this enemy is still the actor.
  if (IsTurnSkipped(id) || resolver_->HasEnergyDrainDebuff(id) || disabled) {
    Core::CoroutineHost::RunAfter(
        [this, id] {
          if (finished_ || currentActorId_ != id) return;
          ResumeTimeline();
        },
        0.4f);
    return;
  }
  DataGame::EnemyUnit* enemyPtr = &enemy;
  // The wait can outlast the turn, so the pointer is used only after the check that the battle
  // goes on and this enemy is still the actor.
  enemy.RunWhenIdle([this, enemyPtr, id] {
    if (finished_ || currentActorId_ != id) return;
    ChooseEnemyAction(*enemyPtr);
  });
}

void BattleController::ChooseEnemyAction(DataGame::EnemyUnit& enemy) {
  const std::string id = enemy.GetId();
  const bool basicOnly = resolver_->HasControlDebuff(id);
  std::shared_ptr<DataGame::DefinitionEntry> action = enemy.ChooseAction(basicOnly);
  // No action to take ends the turn like a skipped one, through the timeline and not through
  // steps.
  if (action == nullptr) {
    Core::CoroutineHost::RunAfter(
        [this, id] {
          if (finished_ || currentActorId_ != id) return;
          ResumeTimeline();
        },
        0.4f);
    return;
  }
  actionContext_.SetEnemyAction();
  const bool support = action->KindKey == A::SupportKind;
  const bool allTargets = action->TagKey == A::AllTargetsScope;
  if (support) {
    if (!party_.empty() && party_.front() != nullptr) currentTargetId_ = party_.front()->GetId();
  } else if (allTargets) {
    // The front opponent stands in as the one target the animation needs. EnemyHit asks for the
    // full list itself when the hit lands.
    if (DataGame::BattleUnit* front = GetFrontOpponent(id)) {
      currentTargetId_ = front->GetId();
      actionContext_.targetId = currentTargetId_;
    }
  }
  // A non-null action marks the next end callback as the end of this action. EnemyStepDone clears
  // it, and later ends then go to CompleteUnitStep.
  currentEnemyAction_ = action;
  DataGame::BattleUnit& target = GetUnit(currentTargetId_);
  BattleStagePresenter& stage = seams_->Stage();
  stage.PlayMove(action->AnimKey, enemy.GetSideKey(), enemy.GetGameObject(), target.GetGameObject(),
                 support);
  if (allTargets) stage.PlaceActor(GetOpposingFocusObject(id));
  stage.EndMove(enemy.GetBehaviourObject(), true);
  DataGame::EnemyUnit* enemyPtr = &enemy;
  // The lambda holds the shared pointer, so the action stays alive until the hit has used it. Hit,
  // step count and serial are all set before PlayAction, because the callbacks depend on them.
  pendingHit_ = [this, enemyPtr, action] { EnemyHit(*enemyPtr, *action); };
  // A first value, for the enemy and one target. EnemyHit replaces it: 1 for self and support
  // actions, the number of targets plus one for an attack.
  stepsExpected_ = 2;
  // Makes timers still waiting from an earlier action, see ScheduleMissingEffect, return without
  // effect.
  ++actionSerial_;
  AnnounceAction(enemy,
                 allTargets ? GetOpponentIdsOfActor() : std::vector<std::string>{currentTargetId_});
  // The enemy keeps this one end callback for every animation after it, so a later end is
  // the end of one of its reactions (hurt, evade, defeat): a step of that action. That
  // includes its defeat at a later turn start, which may already have decided the battle:
  // that step is the one the finish waits for, so it is counted (the step completion itself
  // ignores whatever comes after the finish was told).
  Engine::Ref<BattleController> self(this);
  enemy.PlayAction([self, enemyPtr, id] {
    if (!self) return;
    if (!self->finished_ && self->currentActorId_ == id && self->currentEnemyAction_ != nullptr) {
      self->EnemyStepDone(*enemyPtr);
    } else {
      self->CompleteUnitStep(id);
    }
  });
}

// The action is cleared before the step is counted, so nothing that CompleteStep sets off can be
// wiped by a clear that comes after it.
void BattleController::EnemyStepDone(DataGame::EnemyUnit& enemy) {
  currentEnemyAction_ = nullptr;
  const std::string id = enemy.GetId();
  CompleteStep(id);
  if (id == selectedTargetId_) enemy.ShowSelectionMark();
}

void BattleController::EnemyHit(DataGame::EnemyUnit& enemy,
                                const DataGame::DefinitionEntry& action) {
  const Data::EffectRecordList effects = EffectsOfLines(action);
  const std::string enemyId = enemy.GetId();

  if (action.KindKey == A::SelfKind) {
    // Set before the scope check, so that an action that does nothing still needs just the enemy's
    // own step.
    stepsExpected_ = 1;
    if (action.TagKey != A::HealScope) {
      Engine::Debug::LogWarning(
          "BattleController: the self action '" + action.NameKey + "' of the unit kind '" +
          (enemy.GetDefinition() ? enemy.GetDefinition()->Key : kEmpty) + "' has the scope '" +
          action.TagKey + "', not the heal scope; it does nothing");
      return;
    }
    const auto definition = enemy.GetDefinition();
    const bool boosted = definition != nullptr && definition->Key == A::LowHpHealKind;
    for (const DataGame::EntryRequirement& line :
         action.Effects.value_or(std::vector<DataGame::EntryRequirement>{})) {
      if (line.Key == K::HealEffect && !resolver_->HasBlockingDebuff(enemyId)) {
        std::int64_t amount = action.Value;
        // The stronger heal needs HP strictly below a quarter: with a maximum of 1000, 249 gets it
        // and 250 does not. It uses the upper value if there is one, otherwise 1.4 times the
        // normal value, so 300 becomes 420.
        if (boosted &&
            static_cast<double>(enemy.GetHp()) < static_cast<double>(enemy.GetMaxHp()) * 0.25) {
          amount = action.UpperValue ? *action.UpperValue
                                     : Engine::SaturatingCast<std::int64_t>(
                                           std::trunc(static_cast<float>(action.Value) * 1.4f));
        }
        // A heal stops at maximum HP: at 900 of 1000, 300 becomes 100. The lower bound of 0 keeps
        // a heal from ever taking HP, and the popup shows the amount after both limits.
        amount = std::min(amount, Engine::Headroom(enemy.GetMaxHp(), enemy.GetHp()));
        amount = std::max<std::int64_t>(0, amount);
        enemy.AddHp(amount);
        UnitPopups::Show(enemy, EffectKeys::HealPopup(Engine::ClampToInt32(amount)));
      } else {
        resolver_->ApplyEffectList(enemy, &GetUnit(currentTargetId_), effects, kEmpty, nullptr);
      }
    }
    return;
  }
  if (action.KindKey == A::SupportKind) {
    stepsExpected_ = 1;
    DataGame::BattleUnit& target = GetUnit(currentTargetId_);
    // The target is also passed as the source, so the enemy itself takes no part in the effects.
    resolver_->ApplyEffectList(target, &target, effects, kEmpty, nullptr);
    return;
  }

  std::vector<std::string> targetIds{currentTargetId_};
  if (action.TagKey == A::AllTargetsScope) targetIds = GetOpponentIdsOfActor();
  std::int64_t base = action.Value;
  // An upper value turns the fixed amount into a range. The roll, the variation and the critical
  // below are made once, so all targets start from the same amount and differ only by their own
  // modifiers.
  if (action.UpperValue) {
    base = Libs::RandomUtil::RangeLong(*random_, action.Value, *action.UpperValue);
  }
  const std::int64_t amount = DamageFormula::Vary(base, *random_);
  const bool critical = amount >= 1 && resolver_->RollCritical(enemy, nullptr);
  StatusTable& table = *StatusTable::Instance();
  std::int64_t payload = 0;
  if (base >= 1 && table.HasUnit(enemyId)) payload = table.TakePayload(enemyId);
  stepsExpected_ = static_cast<std::int32_t>(targetIds.size()) + 1;
  std::int64_t total = 0;
  // Taken once before the loop, so every target gets the same side bonus whatever the earlier hits
  // change.
  const SideRecord side = SideRecordOf(enemyId);

  for (const std::string& id : targetIds) {
    DataGame::BattleUnit& target = UnitOfId(id);
    if (resolver_->EvaluateSkill(enemy, target, nullptr)) {
      // The payload is lost, not passed on: with 40 taken and the first target left out here, the
      // second target's hit carries 0.
      payload = 0;
      continue;
    }
    const DataGame::BattleUnitList allies = GetLivingAllies(id);
    // Each stage works on the result of the one before: formula, attacker category, side bonus,
    // then the critical and payload in ApplyDamage. Changing the order can change the numbers.
    std::int64_t dealt = DamageFormula::ComputeDamage(amount, enemy, target, &allies, false);
    dealt = DamageFormula::ApplyAttackerCategoryModifiers(enemy, &target, nullptr, dealt, false);
    dealt = DamageFormula::ApplySideBonus(dealt, side);
    dealt = ApplyDamage(dealt, target, nullptr, critical, payload);
    payload = 0;
    total = Engine::SaturatingAdd(total, std::max<std::int64_t>(0, dealt));
    resolver_->OnEnemyHit(enemy, target);
    resolver_->ApplyEffectList(enemy, &target, effects, kEmpty, nullptr);
    resolver_->ApplyHitEffects(enemy, target, effects, kEmpty, nullptr, nullptr);
    actionContext_.RaisePeak(dealt);
    resolver_->AfterHitHook(enemy, target, &actionContext_);
    AfterHit(enemy, target);
  }
  resolver_->ApplyTotalEffects(enemy, effects, total);
  // Self effects come after the loop, so they apply once however many targets there were. Each
  // goes in a list of its own, which keeps the action's other effects out of ApplySelfEffects.
  for (const auto& effect : effects) {
    if (effect != nullptr && effect->Key == A::SelfEffectKey) {
      resolver_->ApplySelfEffects(enemy, &enemy, Data::EffectRecordList{effect});
    }
  }
}

}  // namespace Tarv::Game
