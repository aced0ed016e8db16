/*
 * Runs the effects of a definition list on one receiver. Each entry passes a key filter and a
 * chance roll, is stored in the shared status table if its key is a buff key, and then goes
 * through a chain of key comparisons that adds heals, cleanses, further statuses and popups. That
 * chain reports back whether the entry may go on to its trailing statuses and the recovery step.
 * Statuses are stored before their popup texts are looked up, and one key re-enters the list walk
 * with an entry built on the spot.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/StatLine.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/UnitPopups.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;
using UnitPopups::Show;
using UnitPopups::ShowDefault;

void ShowEach(EffectResolver::Unit& unit, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) ShowDefault(unit, text);
}

// Content amounts given as a float become whole numbers of turns or percents by rounding
// half to even; NaN and out-of-range values saturate instead of being undefined.
std::int32_t RoundToInt(float value) {
  return Engine::SaturatingCast<std::int32_t>(Engine::Numeric::RoundHalfToEven(value));
}

}  // namespace

// ---- the chance gate -----------------------------------------------------------------------

bool EffectResolver::PassesEntryChance(float chance) {
  // A chance of 0 means the entry is not gated at all, not that it never happens. Both early cases
  // return before a number is drawn, so they leave the random stream where it was.
  if (chance == 0.0f || chance >= 100.0f) return true;
  // The comparison includes equality, so a chance of 30 passes for every draw from 0 to 30.
  const std::int32_t roll = Libs::RandomUtil::RangeInt(random_, 0, 100);
  // Written so that NaN fails: it is never at least the draw.
  return static_cast<float>(roll) <= chance;
}

// ---- the walk ------------------------------------------------------------------------------

void EffectResolver::ApplyEffectList(Unit& receiver, Unit* other, const EffectList& entries,
                                     const std::string& origin, const UnitList* group) {
  (void)other;  // callers hand it; no effect of a list reads it
  for (const EffectPtr& entry : entries) {
    // A destroyed definition leaves a hole in the list.
    if (!entry) continue;
    ApplyListEntry(receiver, *entry, origin, group);
  }
}

// Order inside one entry: filter, chance, resist check and buff, extra action, trailing statuses,
// recovery. A resisted buff ends the entry at once, so none of the later stages run.
void EffectResolver::ApplyListEntry(Unit& receiver, const Data::EffectRecord& entry,
                                    const std::string& origin, const UnitList* group) {
  const std::string& key = entry.Key;
  const bool buffKey = StatusTable::IsBuffKey(key);
  // Unknown keys leave before the chance roll and so use up no random draw.
  if (!buffKey && !IsInstantKind(key)) return;
  if (!PassesEntryChance(entry.Chance)) return;

  StatusTable& table = Statuses();
  const std::string id = receiver.GetId();
  if (buffKey) {
    if (ResistsBuffs(receiver)) {
      ShowDefault(receiver, EffectKeys::ResistedText());
      return;
    }
    // Frenzy is stored at 100 whatever value the entry carries.
    const float value = key == K::Frenzy ? 100.0f : entry.Value;
    table.ApplyBuff(id, key, entry.Turns, value, id, entry.Params, entry.Tag, origin);
  }

  // False comes from the purify heals and from a resisted bundle; for them the trailing statuses
  // and the recovery below are skipped.
  if (!RunExtraAction(receiver, entry, origin, group)) return;

  if (key == K::GroupEffectD) {
    table.ApplyBuff(id, std::string(K::NegationChance), entry.Turns, 100.0f, id, std::nullopt,
                    std::string(), origin);
    ShowDefault(receiver, std::string(K::NegationText));
  } else if (key == K::ValueTurnsSource) {
    // The one value serves as both duration and strength: 3.7 gives 3 turns at strength 3.7.
    table.ApplyBuff(id, std::string(K::ValueTurnsBuff),
                    Engine::SaturatingCast<std::int32_t>(entry.Value), entry.Value, id,
                    entry.Params, std::string(), std::string());
  } else if (key == K::ReflectFull) {
    // The copy in the debuff table can only be kept where that table has an entry for the key;
    // storing under a key the table lacks would abort the whole list.
    if (table.DebuffTable(id).contains(key)) {
      table.ApplyDebuff(id, key, entry.Turns, entry.Value, id, std::nullopt, std::string(),
                        std::string());
    }
  }
  // The cleanse heal is the one key that completes its extra action without triggering the
  // recovery.
  if (key != K::CleanseHealPercent) ApplyDefinitionRecovery(receiver);
}

// ---- extra actions -------------------------------------------------------------------------

bool EffectResolver::RunExtraAction(Unit& receiver, const Data::EffectRecord& entry,
                                    const std::string& origin, const UnitList* group) {
  StatusTable& table = Statuses();
  const std::string& key = entry.Key;
  const std::string id = receiver.GetId();
  const std::string none;
  const auto cleanse = [&] { table.CleanseDebuffs(id); };
  // Returns the capped gain, so popups show what was really added: 18 percent of 1000 at 900 HP is
  // 180, but only 100 fits.
  const auto hpGain = [&](float percent) {
    const std::int32_t gain =
        EffectMath::CappedGain(K::PercentMode, percent, receiver.GetMaxHp(), receiver.GetHp());
    receiver.AddHp(gain);
    return gain;
  };
  // Unlike the HP gain, a percent of energy is rounded up: 18 percent of 55 is 9.9 and gives 10 if
  // there is room.
  const auto energyGain = [&](float percent) {
    const std::int32_t gain = EffectMath::CappedGainRounded(
        K::PercentMode, percent, receiver.GetMaxEnergy(), receiver.GetEnergy());
    receiver.AddEnergy(gain);
    return gain;
  };
  // The lookup takes the unit's id as well as the key, so a status applied in the same branch is
  // stored before its text is asked for.
  const auto buffText = [&](std::string_view buff) {
    ShowDefault(receiver, table.BuffText(id, std::string(buff)));
  };
  // Branches that test this flag fall back to fixed strengths or percents when the entry has no
  // params.
  const bool noParams = entry.Params.empty();
  const Data::StatLine params = Data::StatLine::Parse(std::string_view(entry.Params));

  // The first matching branch wins. The caller has already stored an entry with a buff key, so the
  // branches call ApplyBuff only for statuses other than the entry's own.
  if (key == K::CleanseHealPercent) {
    cleanse();
    ShowDefault(receiver, std::string(K::CleanseHealText));
    const std::int32_t gain = hpGain(entry.Value);
    if (gain >= 1) Show(receiver, EffectKeys::HpChangePopup(gain));
  } else if (key == K::PurifyHealPercent) {
    PurifyHeal(receiver, entry.Value);
    return false;
  } else if (key == K::PurifyNegationHeal || key == K::PurifyReflectHeal) {
    ApplyPurifyHeal(receiver, entry, origin);
    return false;
  } else if (key == K::StatusBundleA || key == K::StatusBundleB || key == K::StatusBundleC ||
             key == K::StatusBundleD) {
    // Bundles are made of buffs, so the resist check comes before the first of them is applied and
    // holds back the whole set.
    if (ResistsBuffs(receiver)) {
      ShowDefault(receiver, EffectKeys::ResistedText());
      return false;
    }
    ApplyStatusBundle(receiver, entry, origin);
  } else if (key == K::CleanseSkillId) {
    cleanse();
    ShowDefault(receiver, EffectKeys::FixedTextB());
  } else if (key == K::GroupHealSkillId) {
    ApplyGroupHeal(receiver, group);
  } else if (key == K::QuadBuff) {
    for (std::string_view buff : {K::DamageReduction, K::AttackUp, K::EvasionUp, K::AccuracyUp}) {
      table.ApplyBuff(id, std::string(buff), entry.Turns, entry.Value, id, std::nullopt, none,
                      origin);
    }
    ShowDefault(receiver, std::string(K::QuadBuffText));
  } else if (key == K::CleansingGuard || key == K::CleansingHealBoostA ||
             key == K::CleansingHealBoostB || key == K::CleansingStance ||
             key == K::CleansingFocus || key == K::CleansingImmunity) {
    cleanse();
    ShowDefault(receiver, EffectKeys::FixedTextB());
    buffText(key);
  } else if (key == K::NegationFullA || key == K::NegationFullB) {
    buffText(key);
    ShowDefault(receiver, std::string(K::NegationText));
  } else if (key == K::NegationFullC) {
    buffText(key);
  } else if (key == K::AttackUpA || key == K::AttackUpB) {
    ShowEach(receiver, StatusTable::Buff43Texts());
  } else if (key == K::PurgeStance) {
    cleanse();
    ShowEach(receiver, StatusTable::Buff44Texts());
    ShowDefault(receiver, EffectKeys::FixedTextB());
  } else if (key == K::RallyBuff) {
    ShowEach(receiver, StatusTable::RallyTexts());
    // Without params the boon lasts 1 turn at strength 1; the 25 percent heal below does not
    // depend on them.
    const std::int32_t turns = noParams ? 1 : params.D;
    const float value = noParams ? 1.0f : static_cast<float>(RoundToInt(params.A));
    table.ApplyBuff(id, std::string(K::BoonD), turns, value, id, std::nullopt, none, none);
    Show(receiver, EffectKeys::PrefixedHpPopupC(hpGain(25.0f)));
  } else if (key == K::RenewalBuff) {
    ShowEach(receiver, StatusTable::Buff83Texts());
    cleanse();
    ShowDefault(receiver, EffectKeys::FixedTextB());
    Show(receiver, EffectKeys::PrefixedHpPopupC(hpGain(18.0f)));
    Show(receiver, EffectKeys::PrefixedPoolPopupC(energyGain(18.0f)));
    const std::int32_t turns = noParams ? 1 : params.D;
    const float value = noParams ? 25.0f : params.A;
    table.ApplyBuff(id, std::string(K::DamageReduction), turns, value, id, std::nullopt, none,
                    none);
    buffText(K::DamageReduction);
  } else if (key == K::SurgeBuff) {
    Engine::Debug::Log(K::SurgeLogLine);
    buffText(key);
    const float percent = noParams ? 1.0f : static_cast<float>(RoundToInt(params.A));
    Show(receiver, EffectKeys::PrefixedPoolPopupC(energyGain(percent)));
  } else if (key == K::EnergyToHpBuff) {
    if (receiver.GetEnergy() > 0) {
      // The energy is drained before the heal block is tested, so a blocked unit still loses it.
      const std::int64_t drained = DrainPoolAll(receiver, receiver.GetEnergy());
      if (!HasBlockingDebuff(id)) {
        // At a value of 50, 80 drained energy is worth 40 HP before the cap at the maximum.
        const std::int64_t amount = Engine::SaturatingCast<std::int64_t>(
            entry.Value / 100.0f * static_cast<float>(drained));
        const std::int32_t gain = EffectMath::CappedGain(K::FlatMode, static_cast<float>(amount),
                                                         receiver.GetMaxHp(), receiver.GetHp());
        if (gain > 0) {
          receiver.AddHp(gain);
          Show(receiver, EffectKeys::HpChangePopup(gain));
        }
      }
      // The reduction is no heal, so a heal block does not hold it back.
      if (params.D > 0 && params.A > 0.0f) {
        auto reduction = std::make_shared<Data::EffectRecord>();
        reduction->Key = std::string(K::DamageReduction);
        reduction->Turns = params.D;
        reduction->Value = params.A;
        reduction->Chance = 100.0f;
        // Going back through the walk gives the reduction the treatment of a listed entry with
        // that key. A chance of 100 skips the roll, and the different key ends the recursion after
        // one level.
        ApplyEffectList(receiver, &receiver, EffectList{reduction}, none, nullptr);
      }
    }
  } else if (key == K::BlindByParams) {
    buffText(key);
    const std::int32_t turns = noParams ? entry.Turns : params.D;
    const float value = noParams ? 1.0f : static_cast<float>(RoundToInt(params.A));
    table.ApplyDebuff(id, std::string(K::Blind), turns, value, id, std::nullopt, none, none);
    ShowDefault(receiver, table.DebuffText(id, std::string(K::Blind)));
  } else if (key == K::CooldownCut) {
    const std::int32_t amount = Engine::SaturatingCast<std::int32_t>(entry.Value);
    receiver.ReduceCooldowns(amount, 0);
    ShowDefault(receiver, EffectKeys::ValueTextB(amount));
  } else {
    // A plain buff: its name is the whole announcement.
    buffText(key);
  }
  return true;
}

// Without a group only the receiver is healed; with one, the receiver is healed only if it is on
// the list. Units under a blocking debuff and units with no room for a whole point are passed over
// without a popup.
void EffectResolver::ApplyGroupHeal(Unit& receiver, const UnitList* group) {
  // The receiver's level decides the amount for everyone; in float, so no level can overflow.
  const float excess = std::max(0.0f, static_cast<float>(receiver.GetLevel()) - 60.0f);
  // Up to level 60 the amount is 1000; level 75 gives 1000 + 70 * 15 = 2050.
  const float amount = 1000.0f + 70.0f * excess;
  const auto heal = [&](Unit& unit) {
    if (HasBlockingDebuff(unit.GetId())) return;
    const std::int32_t gain =
        EffectMath::CappedGain(K::FlatMode, amount, unit.GetMaxHp(), unit.GetHp());
    if (gain < 1) return;
    unit.AddHp(gain);
    Show(unit, EffectKeys::HealPopup(gain));
  };
  if (group == nullptr) {
    heal(receiver);
    return;
  }
  for (Unit* unit : *group) {
    if (unit != nullptr) heal(*unit);
  }
}

// ---- sub-operations ------------------------------------------------------------------------

void EffectResolver::ApplyPurifyHeal(Unit& receiver, const Data::EffectRecord& entry,
                                     const std::string& origin) {
  // The heal comes before the resist check, so a unit that resists buffs loses only the status and
  // not the heal.
  PurifyHeal(receiver, entry.Value);
  if (ResistsBuffs(receiver)) {
    ShowDefault(receiver, EffectKeys::ResistedText());
    return;
  }
  const bool reflect = entry.Key == K::PurifyReflectHeal;
  const std::string status(reflect ? K::ReflectFull : K::NegationChance);
  const float value = reflect ? Data::StatLine::Parse(std::string_view(entry.Params)).A : 100.0f;
  StatusTable& table = Statuses();
  const std::string id = receiver.GetId();
  table.ApplyBuff(id, status, entry.Turns, value, id, std::nullopt, std::string(), origin);
  ShowDefault(receiver, table.BuffText(id, status));
}

// Expands one bundle key into its two or three statuses, all with the entry's turns and origin. A
// strength is either the entry's value or a number fixed here; a key outside the four leaves the
// list empty and applies nothing.
void EffectResolver::ApplyStatusBundle(Unit& receiver, const Data::EffectRecord& entry,
                                       const std::string& origin) {
  struct Pair {
    std::string_view key;
    float value;
  };
  const float v = entry.Value;
  std::vector<Pair> pairs;
  if (entry.Key == K::StatusBundleA) {
    pairs = {{K::CritUp, v}, {K::BoonA, v}, {K::RetaliationB, 0.0f}};
  } else if (entry.Key == K::StatusBundleB) {
    pairs = {{K::AttackUp, v}, {K::RetaliationStance, 5.0f}};
  } else if (entry.Key == K::StatusBundleC) {
    pairs = {{K::DamageReduction, v}, {K::RetaliationC, 50.0f}};
  } else if (entry.Key == K::StatusBundleD) {
    pairs = {{K::BoonB, 2.0f}, {K::BoonC, v}};
  }
  StatusTable& table = Statuses();
  const std::string id = receiver.GetId();
  for (const Pair& pair : pairs) {
    const std::string key(pair.key);
    table.ApplyBuff(id, key, entry.Turns, pair.value, id, std::nullopt, std::string(), origin);
    ShowDefault(receiver, table.BuffText(id, key));
  }
}

// The definition's value serves as the percent for both HP and energy, and a blocking debuff holds
// back both. HP is truncated while energy is rounded up: 5 percent of 130 is 6.5, which gives 6 HP
// but 7 energy.
void EffectResolver::ApplyDefinitionRecovery(Unit& receiver) {
  const EffectPtr definition = receiver.FindEffect(K::EffectRecoveryTrait);
  if (!definition || HasBlockingDebuff(receiver.GetId())) return;
  const std::int32_t hp = EffectMath::CappedGain(K::PercentMode, definition->Value,
                                                 receiver.GetMaxHp(), receiver.GetHp());
  receiver.AddHp(hp);
  Show(receiver, EffectKeys::HpChangePopup(hp));
  const std::int32_t energy = EffectMath::CappedGainRounded(
      K::PercentMode, definition->Value, receiver.GetMaxEnergy(), receiver.GetEnergy());
  receiver.AddEnergy(energy);
  Show(receiver, EffectKeys::PoolChangePopup(energy));
}

}  // namespace Tarv::Game
