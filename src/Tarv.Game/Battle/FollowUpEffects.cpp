/*
 * Expands a combined effect entry into the simple entries it stands for and applies them as one
 * group. ResolveFollowUpEffects has BuildDerivedEntries translate the key, makes a single roll for
 * the group, carries out the extra energy loss or self buff that two of the keys bring, and passes
 * the derived list on to ResolveActionEffects. Its return value says whether the key was a
 * combined one, and the resolved flag carries the outcome of applying the list.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/StatLine.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/Numeric.h"

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;

}  // namespace

// The chance is fixed at 100 because the group is rolled once in ResolveFollowUpEffects; copying
// the entry's own chance would make each part roll again. The extras, Params and Tag are carried
// over unchanged. No key yields more than three entries, hence the reserve.
void EffectResolver::AddDerivedEntry(EffectList& list, const Data::EffectRecord& entry,
                                     const std::string& key, std::int32_t turns, float value) {
  if (list.empty()) list.reserve(3);
  list.push_back(std::make_shared<Data::EffectRecord>(key, turns, value, 100.0f, entry.ExtraA,
                                                      entry.ExtraB, entry.Params, entry.Tag));
}

// Returns false and leaves the list untouched when the key is not a combined one. The order of the
// add calls is the order in the list, and a dispel is always added last.
bool EffectResolver::BuildDerivedEntries(const Unit& source, const Unit& target,
                                         const Data::EffectRecord& entry, EffectList& derived) {
  const std::string& key = entry.Key;
  const std::int32_t t = entry.Turns;
  const float v = entry.Value;
  const bool noParams = entry.Params.empty();
  const Data::StatLine params = Data::StatLine::Parse(std::string_view(entry.Params));
  const float a = params.A;
  const std::int32_t d = params.D;
  const auto add = [&](std::string_view derivedKey, std::int32_t turns, float value) {
    AddDerivedEntry(derived, entry, std::string(derivedKey), turns, value);
  };
  const auto dispel = [&] { add(K::Dispel, 0, 100.0f); };

  if (key == K::ComboA) {
    add(K::HealBlock, t, v);
    add(K::BaneE, t, v);
  } else if (key == K::ComboB) {
    add(K::HealBlock, t, v);
    add(K::PriorityDebuffC, t, 1.0f);
  } else if (key == K::ComboC) {
    add(K::AccuracyDown, t, v);
    add(K::HealBlock, t, 1.0f);
  } else if (key == K::ComboD) {
    add(K::WardedDebuffA, t, v);
    add(K::HealBlock, t, 1.0f);
  } else if (key == K::ComboE) {
    add(K::Blind, t, v);
    add(K::PriorityDebuffB, t, v);
  } else if (key == K::ComboF) {
    add(K::BaneD, t, v);
    // The heal block has its own duration, taken from Params, and lasts one turn when Params is
    // empty.
    add(K::HealBlock, noParams ? 1 : d, 1.0f);
  } else if (key == K::ComboG) {
    add(K::Blind, t, v);
    // Halves round to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The saturating cast
    // keeps an oversized parameter within the integer range.
    const float rounded = static_cast<float>(
        Engine::SaturatingCast<std::int32_t>(Engine::Numeric::RoundHalfToEven(a)));
    add(K::WardedDebuffA, noParams ? 1 : d, noParams ? 1.0f : rounded);
  } else if (key == K::ComboH) {
    add(K::AfflictionC, t, v);
    add(K::BaneC, 1, v);
  } else if (key == K::StrikeComboA) {
    add(K::BaneC, t, 1.0f);
    add(K::HealBlock, t, 1.0f);
  } else if (key == K::ComboJ) {
    // The derived entry keeps the combined key itself, as LockGroup4 and LockGroup5 do below. This
    // depends on the list being resolved without follow-ups; otherwise the same key would expand
    // again and again.
    add(K::ComboJ, t, v);
    add(K::PriorityDebuffA, t, v);
  } else if (key == K::StrikeComboB) {
    add(K::BaneB, t, a);
  } else if (key == K::EnergyBurnCombo) {
    // Only the debuff's value comes from Params. The entry's own Value is the percentage of energy
    // burned in ResolveFollowUpEffects.
    add(K::HaltDebuff, t, a);
  } else if (key == K::ComboM) {
    add(K::AccuracyDown, d, a);
  } else if (key == K::ComboN) {
    add(K::WardedDebuffA, t, v);
    add(K::HealBlock, t, 1.0f);
    add(K::RecoveryDown, t, a);
  } else if (key == K::ComboO) {
    add(K::BaneE, t, v);
    add(K::BaneF, t, v);
  } else if (key == K::ComboP) {
    add(K::PriorityDebuffC, t, v);
  } else if (key == K::DispelComboA) {
    add(K::PriorityDebuffA, t, v);
    dispel();
  } else if (key == K::DispelComboB) {
    add(K::PriorityDebuffC, t, v);
    dispel();
  } else if (key == K::DispelComboC) {
    add(K::Weaken, t, v);
    dispel();
  } else if (key == K::DispelComboD) {
    dispel();
  } else if (key == K::DispelComboE) {
    add(K::BuffFailure, t, 100.0f);
    // Strictly above half; a target without maximum HP is not above it.
    const std::int64_t maximum = target.GetMaxHp();
    // The zero test guards the division, and the casts keep it from being an integer one. With a
    // maximum of 1000, 501 HP is above half and 500 is not.
    const bool aboveHalf =
        maximum != 0 && static_cast<float>(target.GetHp()) / static_cast<float>(maximum) > 0.5f;
    if (aboveHalf) {
      add(K::DetonableB, t, v);
    } else {
      add(K::PriorityDebuffA, t, 1.0f);
    }
    dispel();
  } else if (key == K::LockGroup5) {
    add(K::LockGroup5, t, v);
    // The extra entry depends on a buff of the source, not of the target; LockGroup4 below works
    // the same way.
    if (FindBuffOf(source.GetId(), K::CleansingGuard)) add(K::HealBlock, t, v);
  } else if (key == K::LockGroup4) {
    add(K::LockGroup4, t, v);
    if (FindBuffOf(source.GetId(), K::CleansingHealBoostA)) add(K::AfflictionC, t, 50.0f);
  } else if (key == K::SelfAttackCombo) {
    add(K::AccuracyDown, t, noParams ? 30.0f : a);
  } else {
    return false;
  }
  return true;
}

bool EffectResolver::ResolveFollowUpEffects(Unit& source, Unit& target,
                                            const Data::EffectRecord& entry,
                                            const std::string& origin, Unit* beneficiary,
                                            ActionContext* context, bool& resolved) {
  resolved = false;
  EffectList derived;
  // The key is checked before the roll, so an ordinary entry uses up no random number and is left
  // to the caller.
  if (!BuildDerivedEntries(source, target, entry, derived)) return false;

  // One roll for the whole group; 0 and 100 or more mean no roll. Written so that a NaN chance
  // rolls (and fails) instead of passing unrolled.
  const float chance = entry.Chance;
  // A failed roll still returns true, with resolved false: the entry was recognised and must not
  // be treated as an ordinary one.
  if (!(chance <= 0.0f || chance >= 100.0f) && !Libs::RandomUtil::RollPercent(random_, chance)) {
    return true;
  }

  if (entry.Key == K::EnergyBurnCombo) {
    // The share is of current energy, not the maximum: 25 percent of 90 is 22.5, floored to 22.
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
    // not allow.
    const std::int64_t energy = target.GetEnergy();
    const double share =
        std::floor(static_cast<double>(entry.Value) / 100.0 * static_cast<double>(energy));
    // A loss never takes more than is there, nor gives (a negative or oversized value).
    const std::int64_t burned = std::clamp<std::int64_t>(
        Engine::SaturatingCast<std::int64_t>(share), 0, std::max<std::int64_t>(0, energy));
    target.AddEnergy(-burned);
    if (context != nullptr) context->AddAmount(burned);
    target.ShowPopup(std::string(K::EnergyLossText) + std::to_string(burned),
                     std::string(EffectKeys::StyleDefault));
  } else if (entry.Key == K::SelfAttackCombo) {
    // The source's own attack buff is applied before the target's entries, with a chance of 100
    // because the group roll has already passed.
    auto self =
        std::make_shared<Data::EffectRecord>(std::string(K::AttackUp), entry.Turns, entry.Value,
                                             100.0f, 0, 0, std::string(), std::string());
    ApplyEffectList(source, &source, EffectList{self}, std::string(), nullptr);
  }

  // Without follow-ups: a derived entry never expands again.
  resolved = ResolveActionEffects(source, target, derived, origin, beneficiary, context, false);
  return true;
}

}  // namespace Tarv::Game
