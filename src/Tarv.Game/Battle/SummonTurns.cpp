/*
 * Brings the summons placed on the stage into a battle, plays their turns and sends defeated ones
 * away. AddSummonedUnits gives an accepted summon an id built from its owner's and ties its view's
 * callbacks to that id. On a turn, RunAutoTurn applies the turn-start effects, lets the behaviour
 * choose from snapshots and keeps the choice in a shared SummonTurn. The view's animation then
 * calls back through SummonViewHit and SummonViewFinished, which find the turn in summonTurn_ and
 * pass it to SummonedHit and SummonedFinish. The hit has to come before the finish, because it
 * sets how many steps the turn waits for.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.DataGame/Battle/AutoTurnContext.h"
#include "Tarv.DataGame/Battle/SummonActionView.h"
#include "Tarv.DataGame/Battle/SummonBehaviour.h"
#include "Tarv.DataGame/Battle/SummonSkillRecord.h"
#include "Tarv.DataGame/Battle/SummonState.h"
#include "Tarv.DataGame/Battle/SummonedUnit.h"
#include "Tarv.Game/Battle/ActionKeys.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/DamageFormula.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/TurnTimeline.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/scene/Debug.h"

// A summon fights beside its owner: its own gauge entry and turns, its owner's side, but no
// place in either side list, and its own behaviour object chooses what it does. Its view's
// callbacks are the controller's: between turns they report the summon's reactions as steps,
// during its turn they are the turn's hit and end.

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;
namespace A = ActionKeys;

const std::string kEmpty;

// Gives null both for a unit of another type and for a null pointer, so entries of units_ can be
// passed in unchecked.
DataGame::SummonedUnit* AsSummon(DataGame::BattleUnit* unit) {
  return dynamic_cast<DataGame::SummonedUnit*>(unit);
}

// A summon without a state yields an empty id, which callers look up like any other.
std::string OwnerIdOf(const DataGame::SummonedUnit& summon) {
  return summon.State() != nullptr ? summon.State()->OwnerId : std::string();
}

// Splits skills the same way for the estimate (heals count as 0 damage) and for the hit (heal
// branch or damage branch), so both must keep using this test.
bool IsHealingSkill(const Data::SkillRecord& skill) {
  return skill.IsKind20() || skill.IsGroupHealSkill();
}

// A summon skill's amount before the spread: the summon's attack scaled by the skill's
// multiplier. A summon skill record carries no power of its own (the summon's strength is its
// attack), so a record of another kind falls back to its power.
std::int64_t SummonSkillAmount(const DataGame::BattleUnit& summon, const Data::SkillRecord& skill) {
  const auto* summoned = dynamic_cast<const DataGame::SummonedUnit*>(&summon);
  // A unit that is not a summon counts as attack 0 here; that matters only for a summon skill
  // record, since the fallback below ignores the attack.
  const std::int64_t attack = summoned != nullptr ? summoned->GetAttack() : 0;
  const auto* summonSkill = dynamic_cast<const DataGame::SummonSkillRecord*>(&skill);
  return summonSkill != nullptr ? summonSkill->ScaleValue(attack) : skill.Power();
}

}  // namespace

// What one summon action needs between the moment it is chosen and the moment its animation ends.
// It is held by shared_ptr because the view's callbacks arrive after RunAutoTurn has returned.
struct BattleController::SummonTurn {
  DataGame::SummonedUnit* summon = nullptr;
  std::string summonId;
  // Set by the first accepted hit, so a view that reports several hits in one animation still
  // strikes once.
  bool hitDone = false;
  std::shared_ptr<DataGame::SummonSkillRecord> skill;
  // Ids rather than pointers: the hit looks the live units up again.
  std::vector<std::string> targetIds;
  // The unit the action is aimed at. For a kind 2 skill this is the front opponent, which need not
  // be among targetIds.
  DataGame::BattleUnit* defaultTarget = nullptr;
};

// Owners must already be in units_, because a summon is matched to its owner by id and takes over
// the owner's slot index.
void BattleController::AddSummonedUnits() {
  for (DataGame::BattleUnit* placed : seams_->Stage().PlacedSummons()) {
    DataGame::SummonedUnit* summon = AsSummon(placed);
    if (summon == nullptr) continue;
    // A summon that already joined carries an id found in units_, so a repeated call passes over
    // it without a warning.
    if (!summon->GetId().empty() && units_.count(summon->GetId()) != 0) continue;
    const std::string ownerId = OwnerIdOf(*summon);
    const auto owner = units_.find(ownerId);
    if (owner == units_.end() || owner->second == nullptr) {
      Engine::Debug::LogError("BattleController: a summon whose owner '" + ownerId +
                              "' is not in the battle; left out");
      continue;
    }
    const std::string id = std::string(K::SummonIdPrefix) + ownerId;
    if (units_.count(id) != 0) {
      // One summon per owner: a second would take the first one's id.
      Engine::Debug::LogWarning("BattleController: the owner '" + ownerId +
                                "' already has a summon in the battle; the second is left out");
      continue;
    }
    // The new id has to be set before the registrations below: units_, the status table, the
    // callbacks and the timeline entry are all keyed by it.
    summon->SetId(id);
    summon->SetSlotIndex(owner->second->GetSlotIndex());
    units_[id] = summon;
    // The summons of the battle, in the order they joined (the living-allies query walks it).
    summons_.push_back(summon);
    StatusTable::Instance()->InitUnit(id);
    if (const Engine::Ref<DataGame::SummonActionView> view = summon->View()) {
      // Its choices draw from a stream of the battle's own, so one seed replays them too.
      if (summon->State() != nullptr) {
        // Seeding the summon's stream takes one draw from random_, so adding, dropping or
        // reordering these binds shifts the battle's later draws.
        view->Bind(summon->State(), std::make_shared<Engine::RandomStream>(
                                        random_->Next(std::numeric_limits<std::int32_t>::max())));
      }
      // Installed once: between its turns the summon's reactions are steps, during its turn
      // the view's moments are the turn's hit and end. (Reassigning a callback from inside
      // itself would destroy the running closure.)
      view->OnHit = [this, id] { SummonViewHit(id); };
      view->OnFinished = [this, id] { SummonViewFinished(id); };
    }
    timeline_->SpawnEntry(id, summon->GetSpeed(), std::string(K::SummonKind),
                          summon->GetGameObject(), false);
    if (summon->IsDefeated()) timeline_->SetEntryActive(id, false);
  }
}

// Copies the values a behaviour may look at, so it decides without touching the live unit. Null in
// gives null out. Status keys go into sets as stored, and entries without a key are left out.
std::shared_ptr<DataGame::UnitSnapshot> BattleController::SnapshotUnit(
    const DataGame::BattleUnit* unit) {
  if (unit == nullptr) return nullptr;
  auto snapshot = std::make_shared<DataGame::UnitSnapshot>();
  snapshot->Id = unit->GetId();
  snapshot->Hp = unit->GetHp();
  snapshot->MaxHp = unit->GetMaxHp();
  snapshot->IsSummoned = IsSummoned(unit);
  StatusTable& table = *StatusTable::Instance();
  // A unit the status table does not hold gets empty status sets instead of being queried.
  if (table.HasUnit(snapshot->Id)) {
    for (const auto& entry : table.ActiveBuffs(snapshot->Id)) {
      if (entry && entry->Key) snapshot->ActiveBuffs.insert(*entry->Key);
    }
    for (const auto& entry : table.ActiveDebuffs(snapshot->Id)) {
      if (entry && entry->Key) snapshot->ActiveDebuffs.insert(*entry->Key);
    }
  }
  return snapshot;
}

// The filter handed to the behaviour. Without a control debuff every skill passes; with one, just
// the two restricted kinds are refused.
bool BattleController::IsUsableAutoAction(const DataGame::BattleUnit& summon,
                                          const Data::SkillRecord& skill) {
  if (!resolver_->HasControlDebuff(summon.GetId())) return true;
  return skill.Kind != A::RestrictedKindA && skill.Kind != A::RestrictedKindB;
}

// Runs the same damage formula as SummonedHit but without the Vary step, so the behaviour compares
// targets by their amount before the spread. Heals and candidates no longer in units_ rate 0.
double BattleController::EstimateAutoDamage(DataGame::BattleUnit& summon,
                                            const Data::SkillRecord& skill,
                                            const DataGame::UnitSnapshot& candidate) {
  if (IsHealingSkill(skill)) return 0.0;
  const auto found = units_.find(candidate.Id);
  if (found == units_.end() || found->second == nullptr) return 0.0;
  const std::int64_t base = SummonSkillAmount(summon, skill);
  const DataGame::BattleUnitList allies = GetLivingAllies(candidate.Id);
  return static_cast<double>(
      DamageFormula::ComputeDamage(base, summon, *found->second, &allies, true));
}

// Runs a summon's whole turn up to the start of its animation. The order matters: cooldowns,
// hooks, status ticks and turn-start effects come first, then the checks that may pass the turn,
// then the choice. A passed turn still calls CompleteStep, as the turn would otherwise keep
// waiting for its one expected step.
void BattleController::RunAutoTurn(DataGame::SummonedUnit& summon) {
  const std::string id = summon.GetId();
  actionContext_.Reset();
  actionContext_.actorId = id;
  actionContext_.opponentSide = IsOpponentSide(id);
  stepsDone_ = 0;
  // One step is enough for a passed turn or a heal; SummonedHit raises the number when targets are
  // struck.
  stepsExpected_ = 1;
  NotifyStateChanged();

  const Engine::Ref<DataGame::SummonActionView> view = summon.View();
  const std::shared_ptr<DataGame::SummonBehaviour> behaviour =
      view ? view->GetBehaviour() : nullptr;
  if (behaviour) behaviour->TickCooldowns();
  seams_->TurnHooks().RunHooks(id);
  StatusTable::Instance()->TickUnit(id);
  // Must run before the checks below, since damage over time can defeat the summon at this point
  // and it then may not act.
  ApplyTurnStartEffects(id);

  DataGame::BattleUnit& owner = GetUnit(OwnerIdOf(summon));
  std::vector<DataGame::BattleUnit*> candidates;
  for (DataGame::BattleUnit* unit : IsOpponentSide(id) ? party_ : opponents_) {
    if (IsLivingNonSummoned(unit)) candidates.push_back(unit);
  }
  // A provisional target, so that the context names one even if the turn is passed. With no living
  // opponent it falls back to the owner.
  DataGame::BattleUnit* target = candidates.empty() ? &owner : candidates.front();
  currentTargetId_ = target->GetId();
  actionContext_.targetId = currentTargetId_;

  const bool gone = summon.IsDefeated() || owner.IsDefeated();
  if (gone || IsIncapacitated(id) || resolver_->HasHoldDebuff(id) || IsTurnSkipped(id) ||
      IsRestricted(id) || resolver_->HasEnergyDrainDebuff(id)) {
    if (gone) timeline_->SetEntryActive(id, true);
    CompleteStep(id);
    return;
  }

  std::optional<DataGame::AutoActionChoice> choice;
  // Without a behaviour the choice stays empty and the turn is passed below.
  if (behaviour) {
    DataGame::AutoTurnContext context;
    context.Self = SnapshotUnit(&summon);
    context.Owner = SnapshotUnit(&owner);
    for (DataGame::BattleUnit* unit : candidates) context.Opponents.push_back(SnapshotUnit(unit));
    DataGame::SummonedUnit* summonPtr = &summon;
    context.EstimateDamage = [this, summonPtr](const Data::SkillRecord& skill,
                                               const DataGame::UnitSnapshot& candidate) {
      return EstimateAutoDamage(*summonPtr, skill, candidate);
    };
    context.Filter = [this, summonPtr](const Data::SkillRecord& skill) {
      return IsUsableAutoAction(*summonPtr, skill);
    };
    choice = behaviour->ChooseAction(&context);
  }
  // Only the first target has to be present here; null entries further back are dropped when the
  // target ids are collected.
  if (!choice || choice->Skill == nullptr || choice->Targets.empty() ||
      choice->Targets.front() == nullptr) {
    CompleteStep(id);
    return;
  }

  const std::shared_ptr<DataGame::SummonSkillRecord> skill = choice->Skill;
  // The choice holds snapshots, so the live unit is fetched by its id.
  target = &GetUnit(choice->Targets.front()->Id);
  Engine::Ref<Engine::GameObject> focus = target->GetGameObject();
  // A kind 2 skill is aimed at the front opponent and focuses on the opposing side as a whole.
  // That changes the aim and the presentation only: the units struck remain the ones the behaviour
  // chose.
  if (skill->IsKind2()) {
    if (DataGame::BattleUnit* front = GetFrontOpponent(id)) target = front;
    focus = GetOpposingFocusObject(id);
  }
  currentTargetId_ = target->GetId();
  actionContext_.targetId = currentTargetId_;
  actionContext_.SetSkillAction(skill);

  auto turn = std::make_shared<SummonTurn>();
  turn->summon = &summon;
  turn->summonId = id;
  turn->skill = skill;
  turn->defaultTarget = target;
  for (const auto& snapshot : choice->Targets) {
    if (snapshot != nullptr) turn->targetIds.push_back(snapshot->Id);
  }
  // Stored before anything is played, because a view callback that finds no matching turn here
  // would drop the hit and treat the end as a reaction's.
  summonTurn_ = turn;
  ++actionSerial_;
  AnnounceAction(summon, turn->targetIds);

  const std::string sideKey = summon.GetSideKey();
  const bool selfTargeted = skill->IsKind20() || skill->TargetStyle() == K::TargetSelf;
  summon.PrepareAction(focus);
  seams_->Stage().ShowAction(skill->PresentationKey().value_or(""), sideKey, summon.GetGameObject(),
                             target->GetGameObject(), selfTargeted);
  if (view) {
    view->BeginAction(skill.get(), sideKey);
    if (skill->TargetStyle() == K::TargetSelf) view->MoveToOwnerStage();
  }
  summon.KeepWorldScale();
  // Passed turns return above, so the behaviour is told of a choice only when it is really carried
  // out.
  if (behaviour) behaviour->CommitAction(&*choice);
  Core::GameEventHub::RaiseEvent5(skill->Name().value_or(""));

  if (!view) {
    // Nothing to play: the turn still hits and ends.
    SummonedHit(turn);
    // Has to follow the hit. Finishing first would complete a step while only one is expected,
    // before a single target was struck.
    SummonedFinish(turn);
    return;
  }
  view->PlayAction(skill->AnimationKey(), skill->IsKind20(), sideKey);
}

// Applies the chosen skill to its targets in order. A second hit, a hit after the battle has ended
// or one arriving in another unit's turn does nothing.
void BattleController::SummonedHit(const std::shared_ptr<SummonTurn>& turn) {
  if (turn->hitDone || finished_ || currentActorId_ != turn->summonId) return;
  turn->hitDone = true;
  DataGame::SummonedUnit& summon = *turn->summon;
  const DataGame::SummonSkillRecord& skill = *turn->skill;
  const Data::EffectRecordList effects = skill.Effects().value_or(Data::EffectRecordList{});
  const std::string skillId = skill.SkillId().value_or("");
  const bool heal = IsHealingSkill(skill);
  // Damage waits for one step per target plus the summon's own finish, so three targets make 4.
  // The number is fixed before the loop, so a target that EvaluateSkill takes out of it still
  // counts.
  stepsExpected_ = heal ? 1 : static_cast<std::int32_t>(turn->targetIds.size()) + 1;

  for (const std::string& id : turn->targetIds) {
    DataGame::BattleUnit& unit = GetUnit(id);
    actionContext_.targetId = id;
    // Heal effects are worked out here, while the skill's other effects are collected and applied
    // afterwards with the target as its own source.
    if (heal) {
      Data::EffectRecordList others;
      for (const auto& effect : effects) {
        if (effect == nullptr) continue;
        if (!IsHealEffect(effect.get())) {
          others.push_back(effect);
          continue;
        }
        // Blocks the heal alone; effects gathered in others still reach the target.
        if (resolver_->HasBlockingDebuff(id)) continue;
        // A chance of 0 counts as 100, and 100 or more succeeds without a draw.
        const float chance = effect->Chance == 0.0f ? 100.0f : effect->Chance;
        // With a chance of 30, a draw of 29 heals and a draw of exactly 30 does not.
        if (chance < 100.0f && !(chance > random_->Range(0.0f, 100.0f))) continue;
        // The value is a percentage of maximum HP: 25 on a maximum of 2000 gives 500. At 1800 HP
        // the limit below cuts that to 200, and the floor of 0 keeps the heal from ever taking HP
        // away.
        std::int64_t amount = Engine::SaturatingCast<std::int64_t>(
            static_cast<double>(effect->Value) / 100.0 * static_cast<double>(unit.GetMaxHp()));
        amount = std::max<std::int64_t>(
            0, std::min(amount, Engine::Headroom(unit.GetMaxHp(), unit.GetHp())));
        unit.AddHp(amount);
        unit.ShowPopup(std::string(A::SummonHealPrefix) + Engine::NumberFormat::ToString(amount) +
                           std::string(A::SummonHealSuffix),
                       std::string(A::SummonHealStyle));
      }
      const DataGame::BattleUnitList allies = GetLivingAllies(id);
      resolver_->ApplyEffectList(unit, &unit, others, skillId, &allies);
      continue;
    }
    // True means the resolver has settled this target, so neither damage nor effects follow.
    if (resolver_->EvaluateSkill(summon, unit, &skill)) continue;
    // The spread is applied per target and ahead of the damage formula, so two targets of one
    // action can start from different amounts.
    std::int64_t amount = DamageFormula::Vary(SummonSkillAmount(summon, skill), *random_);
    const DataGame::BattleUnitList allies = GetLivingAllies(id);
    amount = DamageFormula::ComputeDamage(amount, summon, unit, &allies, true);
    // A negative result is raised to 0. What follows uses the amount ApplyDamage reports as dealt,
    // not the one computed here.
    const std::int64_t dealt =
        ApplyDamage(std::max<std::int64_t>(0, amount), unit, &skill, false, 0);
    actionContext_.RaisePeak(dealt);
    resolver_->OnSkillHit(summon, unit, effects);
    resolver_->ApplyEffectAmounts(summon, unit, effects, &actionContext_);
    resolver_->ApplyDamageEffects(summon, unit, effects, dealt, &actionContext_);
    resolver_->ApplyHitEffects(summon, unit, effects, skillId, turn->defaultTarget,
                               &actionContext_);
    AfterHit(summon, unit);
  }
}

// Ends the turn, even if the view never reported a hit; the expected count is then still 1. A late
// call, after the battle or the turn is over, is ignored.
void BattleController::SummonedFinish(const std::shared_ptr<SummonTurn>& turn) {
  if (finished_ || currentActorId_ != turn->summonId) return;
  // Copied first, so the id does not depend on who still holds the turn once summonTurn_ is
  // cleared.
  const std::string id = turn->summonId;
  if (summonTurn_ == turn) summonTurn_ = nullptr;
  CompleteStep(id);
}

// A unit that is not a summon is looked up as null, which ExpireSummons never inserts, so it
// counts as not dismissed.
bool BattleController::IsDismissedSummon(const std::string& summonId) const {
  const auto found = units_.find(summonId);
  return found != units_.end() && dismissedSummons_.count(AsSummon(found->second)) != 0;
}

void BattleController::SummonViewHit(const std::string& summonId) {
  if (IsDismissedSummon(summonId)) return;
  // A copy of its own keeps the turn alive while the hit runs, even if summonTurn_ is replaced
  // meanwhile.
  const std::shared_ptr<SummonTurn> turn = summonTurn_;
  if (turn != nullptr && turn->summonId == summonId) SummonedHit(turn);
}

// The view reports the end of an action and the end of a reaction through the same callback;
// whether the summon owns the current turn tells them apart.
void BattleController::SummonViewFinished(const std::string& summonId) {
  if (IsDismissedSummon(summonId)) return;
  const std::shared_ptr<SummonTurn> turn = summonTurn_;
  if (turn != nullptr && turn->summonId == summonId && currentActorId_ == summonId) {
    SummonedFinish(turn);
    return;
  }
  // Not its own turn: the end of a reaction (hurt, evade) of a struck summon.
  if (!finished_) CompleteUnitStep(summonId);
}

void BattleController::ExpireSummons() {
  for (const auto& [id, unit] : units_) {
    DataGame::SummonedUnit* summon = AsSummon(unit);
    if (summon == nullptr) continue;
    const auto owner = units_.find(OwnerIdOf(*summon));
    const bool ownerGone =
        owner == units_.end() || owner->second == nullptr || owner->second->IsDefeated();
    const bool spent = summon->IsDefeated();
    if (spent || ownerGone) timeline_->SetEntryActive(id, true);
    // A summon defeated in its own turn is not dismissed yet: its view's end would then be ignored
    // and the turn would never complete. The last test makes the defeat play once per summon.
    if (!spent || currentActorId_ == id || dismissedSummons_.count(summon) != 0) continue;
    // From now on its view's moments are ignored (the callbacks may be running right now,
    // so they are not taken away).
    dismissedSummons_.insert(summon);
    summon->ReturnHome();
    summon->RestoreSorting();
    summon->PlayDefeat();
  }
}

}  // namespace Tarv::Game
