/*
 * Resolves battle skills and the traits that fire on a hit: heals, HP and energy drains, shields,
 * retaliation, buff stripping and a transfusion to the weakest ally. The methods share one
 * pattern: work out a percentage share, cap it by what the giver holds or the receiver can still
 * take, change the unit, then show a popup. Lasting effects go through the table returned by
 * Statuses(). Chance rolls draw from the shared random_, so the number and order of draws affect
 * later outcomes. OnAttackHit fixes the order in which the hit traits run.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/StatLine.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/UnitPopups.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;
using UnitPopups::Show;
using UnitPopups::ShowDefault;

// value / 100 x amount in single precision, truncated to 32 bits.
std::int32_t FloatShare(float percent, std::int64_t amount) {
  // The fraction is dropped, so 25 percent of 30 is 7.5 and gives 7. A float holds whole numbers
  // exactly only up to 16,777,216, so shares of larger amounts can be slightly off.
  return Engine::SaturatingCast<std::int32_t>(percent / 100.0f * static_cast<float>(amount));
}

// The same share kept in 64 bits.
std::int64_t FloatShare64(float percent, std::int64_t amount) {
  return Engine::SaturatingCast<std::int64_t>(percent / 100.0f * static_cast<float>(amount));
}

// An HP drain's gain on the drainer.
EffectKeys::Popup LeechPopup(std::int64_t amount) {
  return EffectKeys::LeechPopup(Engine::ClampToInt32(amount));
}

std::string ResistedText() { return EffectKeys::ResistedText(); }
std::string DispelText() { return EffectKeys::FixedTextE(); }
std::string CooldownCutText(std::int32_t amount) { return EffectKeys::ValueTextB(amount); }

// The skill's effects, destroyed ones left out; none for a skill without a list.
EffectResolver::EffectList LiveEffects(const Data::SkillRecord& skill) {
  // Copies the effect pointers into a list of its own, so the callers can loop without checking
  // for a missing list or a null entry.
  EffectResolver::EffectList live;
  if (!skill.Effects()) return live;
  for (const auto& effect : *skill.Effects()) {
    if (effect) live.push_back(effect);
  }
  return live;
}

bool HasTypeKey(const Data::SkillRecord& skill, std::string_view type) {
  return skill.TypeKey() && *skill.TypeKey() == type;
}

}  // namespace

// Returns whether the skill counts as handled as a heal. The plain heal adds the holder's
// percentage bonus to the skill's power, caps the sum at the missing HP and then applies the
// cleansing boosts. With power 400, a bonus of 25 and 300 HP missing, 500 is cut to 300, and a
// boost of 50 then raises it to 450.
bool EffectResolver::HealSkill(Unit& target, const Data::SkillRecord& skill) {
  const std::string id = target.GetId();
  std::int64_t healed = 0;
  if (skill.HasEffectKey(K::GroupEffectE)) {
    // The full heal: handled even when the heal block leaves nothing to do.
    if (HasBlockingDebuff(id)) return true;
    healed = Engine::Headroom(target.GetMaxHp(), target.GetHp());
  } else {
    if (HasBlockingDebuff(id)) return false;
    if (!skill.HasEffectKey(K::HealEffect)) return false;
    const std::int64_t power = skill.Power();
    // The bonus is optional for a unit: the pointer cast gives null when the unit does not
    // implement the holder interface, and the bonus is then 0.
    const auto* holder = dynamic_cast<const DataGame::HealBonusHolder*>(&target);
    const std::int32_t bonus = holder != nullptr ? holder->GetHealBonusPercent() : 0;
    healed = bonus < 1
                 ? power
                 : Engine::SaturatingAdd(power, FloatShare64(static_cast<float>(bonus), power));
    if (Engine::SaturatingAdd(target.GetHp(), healed) >= target.GetMaxHp()) {
      healed = Engine::Headroom(target.GetMaxHp(), target.GetHp());
    }
    // The cleansing boosts come after the cap, so a boosted heal may pass the missing HP;
    // AddHp keeps HP at the maximum.
    if (HasTypeKey(skill, K::SkillTypeE)) {
      for (std::string_view key : {K::CleansingHealBoostA, K::CleansingHealBoostB}) {
        if (const EntryPtr boost = FindBuffOf(id, key)) {
          // The boosts compound, because the second takes its share of a total that already holds
          // the first. Two boosts of 50 turn 100 into 150 and then 225.
          healed = Engine::SaturatingAdd(healed, FloatShare64(boost->Value, healed));
        }
      }
    }
  }
  target.AddHp(healed);
  Show(target, EffectKeys::HealPopup(Engine::ClampToInt32(healed)));
  return true;
}

void EffectResolver::ApplySkillTraits(Unit& source, Unit* /*target*/,
                                      const Data::SkillRecord& skill) {
  // Only a skill with the default target kind and this type key sets off the source's own traits.
  // Leaving here also means no chance is drawn.
  if (!skill.IsTargetKindDefault() || !HasTypeKey(skill, K::SkillTypeB)) return;
  const std::string id = source.GetId();
  for (const EffectPtr& definition : source.GetEffectDefinitions()) {
    if (!definition) continue;
    // Every definition rolls its chance, whatever its key: the draws are part of the result.
    if (!Libs::RandomUtil::RollPercent(random_, definition->Chance)) continue;
    std::string_view buff;
    if (definition->Key == K::SkillGuardTraitA) buff = K::AttackUp;
    if (definition->Key == K::SkillGuardTraitB) buff = K::DamageReduction;
    if (buff.empty()) continue;
    Statuses().ApplyBuff(id, std::string(buff), definition->Turns, definition->Value, id,
                         std::nullopt, std::string(K::EmptyText), std::string(K::EmptyText));
    ShowDefault(source, Statuses().BuffText(id, std::string(buff)));
  }
}

// Moves a share of the target's maximum energy, limited to what it still has, and repeats this for
// each matching effect. It returns true even when no effect matched.
bool EffectResolver::DrainEnergySkill(Unit& source, Unit& target, const Data::SkillRecord& skill,
                                      ActionContext* context) {
  for (const EffectPtr& effect : LiveEffects(skill)) {
    if (effect->Key != K::PoolDrainEffectA && effect->Key != K::ComboP) continue;
    std::int64_t drained = FloatShare(effect->Value, target.GetMaxEnergy());
    if (target.GetEnergy() < drained) drained = target.GetEnergy();
    target.AddEnergy(Engine::SaturatingNegate(drained));
    Show(target,
         EffectKeys::PoolChangePopup(Engine::ClampToInt32(Engine::SaturatingNegate(drained))));
    // Recorded before the gain is trimmed, so the context counts what the target lost and not what
    // the source had room for. If 40 is drained and the source has room for 10, the context gets
    // 40 and the source 10.
    if (context != nullptr) context->AddAmount(drained);
    if (Engine::SaturatingAdd(source.GetEnergy(), drained) > source.GetMaxEnergy()) {
      drained = Engine::Headroom(source.GetMaxEnergy(), source.GetEnergy());
    }
    source.AddEnergy(drained);
    Show(source, EffectKeys::PoolChangePopup(Engine::ClampToInt32(drained)));
  }
  return true;
}

// For each drain effect, takes HP from the target, heals the source, then raises the source's
// accuracy and lowers the target's. Each effect reads the target's current HP, so two effects of
// 50 on 100 HP take 50 and then 25.
void EffectResolver::DrainHpSkill(Unit& source, Unit& target, const Data::SkillRecord& skill) {
  const std::string sourceId = source.GetId();
  const std::string targetId = target.GetId();
  for (const EffectPtr& effect : LiveEffects(skill)) {
    if (effect->Key != K::HpDrainEffect) continue;
    std::int64_t drained = std::min(FloatShare64(effect->Value, target.GetHp()), target.GetHp());
    target.AddHp(Engine::SaturatingNegate(drained));
    Show(target,
         EffectKeys::HpChangePopup(Engine::ClampToInt32(Engine::SaturatingNegate(drained))));
    // A heal block on the source stops only its gain. The target has already lost the HP, and the
    // accuracy changes below still follow.
    if (!HasBlockingDebuff(sourceId)) {
      drained = std::min(drained, Engine::Headroom(source.GetMaxHp(), source.GetHp()));
      source.AddHp(drained);
      Show(source, LeechPopup(drained));
    }

    // Both accuracy changes use the effect's value and not the HP drained: a value of 20 gives 50
    // even if the drain took nothing.
    const float accuracy = effect->Value * 2.5f;
    if (ResistsBuffs(source)) {
      ShowDefault(source, ResistedText());
    } else {
      const std::string instance = skill.SkillId() ? *skill.SkillId() : std::string(K::EmptyText);
      Statuses().ApplyBuff(sourceId, std::string(K::AccuracyUp), effect->Turns, accuracy, sourceId,
                           std::nullopt, std::string(K::EmptyText), instance);
      ShowDefault(source, Statuses().BuffText(sourceId, std::string(K::AccuracyUp)));
    }
    // A resisting target shows its own popup.
    if (ResistsKey(&target, K::AccuracyDown)) continue;
    Statuses().ApplyDebuff(targetId, std::string(K::AccuracyDown), effect->Turns, accuracy,
                           sourceId, std::nullopt, std::string(K::EmptyText),
                           std::string(K::EmptyText));
    ShowDefault(target, Statuses().DebuffText(targetId, std::string(K::AccuracyDown)));
  }
}

// Drains HP and then energy with the same percentage, each taken from the target's current amount.
// The heal block is checked for the HP gain alone, and only the energy is added to the context.
bool EffectResolver::DrainBothSkill(Unit& source, Unit& target, const Data::SkillRecord& skill,
                                    ActionContext* context) {
  const std::string sourceId = source.GetId();
  for (const EffectPtr& effect : LiveEffects(skill)) {
    if (effect->Key != K::DualDrainEffect) continue;
    std::int64_t hp =
        std::min<std::int64_t>(FloatShare(effect->Value, target.GetHp()), target.GetHp());
    target.AddHp(Engine::SaturatingNegate(hp));
    Show(target, EffectKeys::HpChangePopup(Engine::ClampToInt32(Engine::SaturatingNegate(hp))));
    if (!HasBlockingDebuff(sourceId)) {
      hp = std::min(hp, Engine::Headroom(source.GetMaxHp(), source.GetHp()));
      source.AddHp(hp);
      Show(source, LeechPopup(hp));
    }

    std::int64_t energy =
        std::min<std::int64_t>(FloatShare(effect->Value, target.GetEnergy()), target.GetEnergy());
    target.AddEnergy(Engine::SaturatingNegate(energy));
    Show(target,
         EffectKeys::PoolChangePopup(Engine::ClampToInt32(Engine::SaturatingNegate(energy))));
    if (context != nullptr) context->AddAmount(energy);
    energy = std::min(energy, Engine::Headroom(source.GetMaxEnergy(), source.GetEnergy()));
    source.AddEnergy(energy);
    Show(source, EffectKeys::PoolChangePopup(Engine::ClampToInt32(energy)));
  }
  return true;
}

// Turns a share of the amount into a stored shield for each matching entry. Entries may be null
// here, as the list does not come from LiveEffects.
void EffectResolver::ApplyShieldEffects(Unit& unit, const EffectList& entries,
                                        std::int64_t amount) {
  if (amount < 1) return;
  for (const EffectPtr& effect : entries) {
    if (!effect || effect->Key != K::ComboM) continue;
    // 0 and 100 or more apply without a draw; a NaN chance draws and fails.
    const bool certain = effect->Chance <= 0.0f || effect->Chance >= 100.0f;
    if (!certain && !Libs::RandomUtil::RollPercent(random_, effect->Chance)) continue;
    if (ResistsBuffs(unit)) {
      ShowDefault(unit, ResistedText());
      continue;
    }
    // Worked out in double precision and rounded down: 15 percent of 250 is 37.5 and stores 37. A
    // result below 1 stores nothing and shows no popup.
    const double share =
        std::floor(static_cast<double>(effect->Value) / 100.0 * static_cast<double>(amount));
    const std::int64_t shield = Engine::SaturatingCast<std::int64_t>(share);
    if (shield < 1) continue;
    Statuses().StorePayload(unit.GetId(), shield);
    ShowDefault(unit, std::string(K::ShieldGainedText));
  }
}

// Makes the attacker pay for the amount recorded in the context, so it needs a context that
// already holds at least 1. The two statuses on the target are independent: either can act without
// the other, and only the second rolls a chance.
void EffectResolver::ApplyThirdRetaliation(Unit& attacker, Unit& target, ActionContext* context) {
  if (context == nullptr || context->amount < 1) return;
  const std::string targetId = target.GetId();
  if (const EntryPtr retaliation = FindThirdOf(targetId, K::RetaliationThird)) {
    const std::int64_t returned = FloatShare64(retaliation->Value, context->amount);
    attacker.AddHp(Engine::SaturatingNegate(returned));
    Show(attacker, EffectKeys::StatusHpLossPopup(Engine::ClampToInt32(returned)));
  }
  if (const EntryPtr curse = FindThirdOf(targetId, K::RetaliationCurseThird)) {
    if (Libs::RandomUtil::RollPercent(random_, curse->Value2)) {
      Statuses().ApplyDebuff(attacker.GetId(), std::string(K::PriorityDebuffA), 1, 0.0f, targetId,
                             std::nullopt, std::string(K::EmptyText), std::string(K::EmptyText));
      Show(attacker, EffectKeys::DebuffAppliedPopup());
    }
  }
}

void EffectResolver::RegenLeaderEnergy(Unit& partyUnit) {
  // Five percent of the maximum with the fraction dropped: 250 gives 12, and a maximum below 20
  // gives 0. The popup appears even for 0.
  std::int64_t gained =
      Engine::SaturatingCast<std::int32_t>(static_cast<float>(partyUnit.GetMaxEnergy()) * 0.05f);
  if (Engine::SaturatingAdd(partyUnit.GetEnergy(), gained) > partyUnit.GetMaxEnergy()) {
    gained = Engine::Headroom(partyUnit.GetMaxEnergy(), partyUnit.GetEnergy());
  }
  partyUnit.AddEnergy(gained);
  Show(partyUnit, EffectKeys::PoolChangePopup(Engine::ClampToInt32(gained)));
}

// Runs the source's hit traits in a fixed order, unless the source is suppressed, in which case
// none of them runs. The strip comes first, so the later steps meet the target without the buffs
// it removed.
void EffectResolver::OnAttackHit(Unit& source, Unit& target, ActionContext* context,
                                 const UnitList& side) {
  if (HasSuppression(source)) return;
  const EffectPtr strip = source.FindSourceCEffect(K::StripTrait);
  if (strip && Libs::RandomUtil::RollPercent(random_, strip->Chance)) {
    const std::string targetId = target.GetId();
    // A target without a status entry counts as 0 stripped, yet the popup and OnBuffsStripped
    // still follow.
    const std::int32_t stripped =
        Statuses().HasUnit(targetId) ? Statuses().DispelBuffs(targetId) : 0;
    ShowDefault(target, DispelText());
    OnBuffsStripped(source, target, stripped);
  }
  ApplyHitRegen(source);
  ApplyHitGuard(source);
  ApplyOnHitDebuffs(source, target);
  ApplyOnHitDamage(source, target, context);
  ApplyStrikeTraits(source, target);
  TransfuseToWeakest(source, target, side);
}

void EffectResolver::ApplyStrikeTraits(Unit& source, Unit& target) {
  const EffectPtr curse = source.FindSourceCEffect(K::StrikeCurseTrait);
  if (curse && Libs::RandomUtil::RollPercent(random_, curse->Chance)) {
    const std::string targetId = target.GetId();
    Statuses().ApplyDebuff(targetId, std::string(K::PriorityDebuffB), curse->Turns, curse->Value,
                           source.GetId(), curse->Tag, std::string(K::EmptyText),
                           std::string(K::EmptyText));
    ShowDefault(target, Statuses().DebuffText(targetId, std::string(K::PriorityDebuffB)));
  }
  const EffectPtr setter = source.FindSourceCEffect(K::StrikeSetterTrait);
  if (setter && Libs::RandomUtil::RollPercent(random_, setter->Chance)) {
    const std::int32_t cut = Engine::SaturatingCast<std::int32_t>(setter->Value);
    source.ReduceCooldowns(cut, 2);
    ShowDefault(source, CooldownCutText(cut));
  }
}

// Takes a share of the target's current HP, gives it to the weakest living unit among the allies
// and the source, and then applies a lasting effect to that unit. A trait that takes less than 1
// HP ends before anything changes.
void EffectResolver::TransfuseToWeakest(Unit& source, Unit& target, const UnitList& units) {
  const EffectPtr trait = source.FindSourceCEffect(K::TransfuseTrait);
  if (!trait) return;
  const Data::StatLine params = Data::StatLine::Parse(std::string_view(trait->Params));
  std::int64_t taken = FloatShare(trait->Value, target.GetHp());
  const std::int32_t cap = Engine::SaturatingCast<std::int32_t>(params.C);
  // A cap of 0 or less means no cap. A quarter of 800 HP is 200, and a cap of 50 reduces it to 50.
  if (cap > 0) taken = std::min<std::int64_t>(taken, cap);
  taken = std::min(taken, target.GetHp());
  if (taken < 1) return;
  target.AddHp(-taken);
  Show(target, LeechPopup(-taken));

  // The allies, then the source; the living one with the least HP, the earliest on a tie.
  Unit* weakest = nullptr;
  auto consider = [&weakest](Unit* candidate) {
    if (candidate == nullptr || candidate->IsDefeated()) return;
    if (weakest == nullptr || candidate->GetHp() < weakest->GetHp()) weakest = candidate;
  };
  for (Unit* unit : units) consider(unit);
  // Coming last, the source loses a tie against any ally. If it is also in the list, this second
  // look changes nothing, because only strictly lower HP replaces the choice.
  consider(&source);
  // Nobody left standing to receive it: the HP taken is simply lost.
  if (weakest == nullptr) return;

  const std::int32_t healed = EffectMath::CappedGain(K::FlatMode, static_cast<float>(taken),
                                                     weakest->GetMaxHp(), weakest->GetHp());
  if (healed > 0) {
    weakest->AddHp(healed);
    Show(*weakest, EffectKeys::HealPopup(healed));
  }
  // A D of 1 or more sets the strength of the lasting effect. Otherwise it is the HP taken from
  // the target, even if the receiver had room for less.
  const float value = params.D >= 1 ? static_cast<float>(params.D) : static_cast<float>(taken);
  const EffectList record = {std::make_shared<Data::EffectRecord>(
      std::string(K::TransfuseEffect), trait->Turns, value, 100.0f, 0, 0, std::string(K::EmptyText),
      std::string(K::EmptyText))};
  // Reached even when the direct heal was 0, so a receiver at full HP still gets the lasting
  // effect.
  ApplyEffectList(*weakest, weakest, record, std::string(K::EmptyText), nullptr);
}

}  // namespace Tarv::Game
