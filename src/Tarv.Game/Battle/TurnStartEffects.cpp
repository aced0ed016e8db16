/*
 * Carries out what a unit's active statuses do when its turn starts, and shows the results as
 * popups. ApplyTurnStartEffects walks the buffs from the status table first and the debuffs
 * second, choosing a branch by an entry's base key with help from the small key tests above it. HP
 * and energy change at once, so later entries work with what earlier ones left. Damage taken by an
 * opponent is also added to the battle's total and sent as a single report at the end.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleEventLog.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::Game {

namespace Keys = Config::BattleKeys;

namespace {

// One popup waiting to be shown. An empty text is skipped and an empty style falls back to the
// default one.
struct PopupLine {
  std::string text;
  std::string style;
};

bool IsOneOf(const std::string& key, std::initializer_list<std::string_view> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](std::string_view k) { return key == k; });
}

// The heal rows of the buff pass: the mode and the value each heals by.
bool HealRow(const std::string& key, float entryValue, std::string_view& mode, float& value) {
  // AttackUpA and AttackUpB heal a fixed amount and ignore the entry's own value. For a key
  // without a row the function returns false and leaves mode and value as they were.
  if (key == Keys::AttackUpA) {
    mode = Keys::FlatMode;
    value = 250.0f;
  } else if (key == Keys::AttackUpB) {
    mode = Keys::FlatMode;
    value = 550.0f;
  } else if (IsOneOf(key, {Keys::NegationFullB, Keys::BlindByParams})) {
    mode = Keys::FlatMode;
    value = entryValue;
  } else if (key == Keys::RegenBuffSmall) {
    mode = Keys::PercentMode;
    value = 8.0f;
  } else if (key == Keys::RegenBuffLarge) {
    mode = Keys::PercentMode;
    value = 10.0f;
  } else if (IsOneOf(key, {Keys::NegationFullA, Keys::RegenBuffA, Keys::RegenBuffB,
                           Keys::RegenBuffC, Keys::RegenBuffD, Keys::LifeStreamKey})) {
    // The entry's value is read as a percentage here but as a plain amount in the flat rows: 12
    // means 12 percent in one and 12 HP in the other.
    mode = Keys::PercentMode;
    value = entryValue;
  } else {
    return false;
  }
  return true;
}

// LifeStreamKey is also a heal row, so the same key heals when it stands among the buffs and harms
// when it stands among the debuffs.
bool IsDamageOverTime(const std::string& key) {
  return IsOneOf(
      key, {Keys::DetonableA, Keys::AfflictionG, Keys::AfflictionH, Keys::AfflictionE,
            Keys::AfflictionF, Keys::EnergyScorch, Keys::DrainAffliction, Keys::RetaliationStance,
            Keys::DetonableC, Keys::DetonableB, Keys::AfflictionI, Keys::AfflictionB,
            Keys::AfflictionJ, Keys::BaneD, Keys::LifeStreamKey});
}

// Damage over time the unit's traits may resist.
bool IsResistible(const std::string& key) {
  return IsOneOf(key, {Keys::DetonableA, Keys::AfflictionB, Keys::RetaliationStance,
                       Keys::DetonableC, Keys::DetonableB, Keys::AfflictionG});
}

// Reads through the entry without a check; both passes skip null entries before calling it.
std::int32_t Turns(const StatusTable::EntryPtr& entry) { return entry->Count; }

std::string ModeOf(const StatusTable::EntryPtr& entry) {
  return entry->UnitText.value_or(std::string());
}

}  // namespace

// Buffs come before debuffs, and this affects the result. At 90 of 100 HP, a heal of 20 is capped
// to 10 and a loss of 30 then leaves 70; the other way round the unit would end at 80.
void BattleController::ApplyTurnStartEffects(const std::string& id) {
  DataGame::BattleUnit& unit = GetUnit(id);
  StatusTable& table = *StatusTable::Instance();
  EffectResolver& resolver = Resolver();
  const std::string positive(Keys::StylePositive);
  const std::string plain(EffectKeys::StyleDefault);

  // ---- buff pass
  for (const StatusTable::EntryPtr& entry : table.ActiveBuffs(id)) {
    if (!entry) continue;
    // Comparisons use the base key, and an entry without a key is treated as having an empty one.
    const std::string key = StatusTable::BaseKey(entry->Key.value_or(std::string()));
    std::vector<PopupLine> lines;
    std::string_view mode;
    float healValue = 0.0f;
    // Entries listed ahead of a blocked heal have already acted when the step is abandoned, so the
    // table's order decides how much still happens.
    if (HealRow(key, entry->Value, mode, healValue)) {
      // A heal blocked by the resolver's debuff ends the whole step: nothing else acts.
      if (resolver.HasBlockingDebuff(id)) return;
      // The gain is limited to the missing HP: 10 percent of 1000 is 100, but at 950 HP only 50 is
      // added, and the popup shows that 50.
      const std::int32_t healed =
          EffectMath::CappedGain(mode, healValue, unit.GetMaxHp(), unit.GetHp());
      unit.AddHp(healed);
      if (key == Keys::LifeStreamKey) {
        lines.push_back({table.BuffDescription(id, key, {std::to_string(healed)}), positive});
      } else {
        lines.push_back({Engine::Format(Keys::HealLineFormat, healed, Turns(entry)), positive});
      }
    } else if (key == Keys::RageBuff) {
      resolver.ApplyTurnStartBurn(unit);
      lines.push_back({table.BuffDescription(id, key, {}), plain});
    } else if (key == Keys::RenewalBuff) {
      for (std::string& text : table.Buff83Lines(id)) lines.push_back({std::move(text), plain});
    } else if (key == Keys::NegationFullC) {
      for (const std::string_view format :
           {Keys::NegationLineFormatA, Keys::NegationLineFormatB, Keys::NegationLineFormatC}) {
        lines.push_back({Engine::Format(format, Turns(entry)), plain});
      }
    } else if (key == Keys::BoonD) {
      const std::int32_t gain = EffectMath::CappedGainRounded(
          ModeOf(entry), entry->Value, unit.GetMaxEnergy(), unit.GetEnergy());
      unit.AddEnergy(gain);
      lines.push_back({table.BuffDescription(id, key, {std::to_string(gain)}), plain});
    } else {
      // Other buffs change nothing in this chain and just show their description.
      lines.push_back({table.BuffDescription(id, key, {}), plain});
    }

    // A second, separate chain: its keys have already passed through the first one and get a
    // further line here. AttackUpB, for instance, heals above and then looks for the countdown of
    // AttackUpA.
    if (key == Keys::StanceBuff) {
      lines.push_back({table.StanceCountdownText(id), plain});
    } else if (key == Keys::AttackUpA || key == Keys::AttackUpB) {
      // The countdown of AttackUpA: empty (and not shown) without it.
      lines.push_back({table.BuffDescription(id, std::string(Keys::AttackUpA), {}), plain});
    } else if (IsOneOf(key, {Keys::PoolFlowBuffA, Keys::PoolFlowBuffB, Keys::PoolFlowBuffC,
                             Keys::PoolFlowBuffD})) {
      // Unlike BoonD, these take their amount from BurnPercent and not from the entry's value.
      const std::int32_t gain = EffectMath::CappedGainRounded(
          ModeOf(entry), EffectResolver::BurnPercent(entry), unit.GetMaxEnergy(), unit.GetEnergy());
      unit.AddEnergy(gain);
      lines.push_back({EffectKeys::PoolChangePopup(gain)[0], plain});
    }

    for (const PopupLine& line : lines) {
      if (!line.text.empty()) unit.ShowPopup(line.text, line.style.empty() ? plain : line.style);
    }
  }

  // ---- debuff pass
  const bool opponentSide = IsOpponentSide(id);
  // Total for this call alone, used by the report; opponentDamage_ carries on across calls.
  std::int64_t sum = 0;
  for (const StatusTable::EntryPtr& entry : table.ActiveDebuffs(id)) {
    if (!entry) continue;
    const std::string key = StatusTable::BaseKey(entry->Key.value_or(std::string()));
    const std::int32_t turns = Turns(entry);
    std::vector<std::string> texts;

    // Damage over time of this entry; false when a trait resisted it.
    std::int32_t damage = 0;
    const auto dealDamage = [&]() -> bool {
      // The trait is rolled only for resistible keys, so other entries never trigger a roll.
      if (IsResistible(key) && resolver.RollTraitChance(unit)) {
        unit.ShowPopup(EffectKeys::ResistedText(), plain);
        return false;
      }
      // Capped against the HP left at this moment, so several entries together count no more than
      // the unit really had.
      damage = EffectMath::CappedLoss(ModeOf(entry), entry->Value, unit.GetMaxHp(), unit.GetHp());
      unit.AddHp(-static_cast<std::int64_t>(damage));
      if (opponentSide) {
        opponentDamage_ = Engine::SaturatingAdd(opponentDamage_, damage);
        sum = Engine::SaturatingAdd(sum, damage);
      }
      // A drain feeds its source only if the victim survived this tick, the entry names a source
      // and that source's healing is not blocked.
      if (key == Keys::DrainAffliction && !unit.IsDefeated() &&
          !entry->SourceA.value_or(std::string()).empty() &&
          !resolver.HasBlockingDebuff(*entry->SourceA)) {
        DataGame::BattleUnit& source = GetUnit(*entry->SourceA);
        const std::int64_t room = Engine::Headroom(source.GetMaxHp(), source.GetHp());
        // With 120 damage and a source at 950 of 1000 HP, the source gains 50. A source already
        // above its maximum gains 0 instead of losing HP.
        const std::int64_t gain = std::min<std::int64_t>(damage, std::max<std::int64_t>(room, 0));
        source.AddHp(gain);
        const EffectKeys::Popup popup = EffectKeys::HpChangePopup(Engine::ClampToInt32(gain));
        source.ShowPopup(popup[0], popup[1]);
      }
      return true;
    };
    // Takes the energy and returns the loss for the text. The calls below sit inside the building
    // of a popup line, so removing such a line would also remove the loss.
    const auto poolLoss = [&]() {
      const std::int32_t loss = EffectMath::CappedLoss(ModeOf(entry), entry->Value,
                                                       unit.GetMaxEnergy(), unit.GetEnergy());
      unit.AddEnergy(-static_cast<std::int64_t>(loss));
      return loss;
    };

    if (IsDamageOverTime(key)) {
      // When the damage was resisted, the popup from dealDamage is the only one this entry shows.
      if (dealDamage()) {
        texts.push_back(
            table.DebuffDescription(id, key, {std::to_string(damage), std::to_string(turns)}));
      }
    } else if (IsOneOf(key, {Keys::DispelG, Keys::ComboJ, Keys::WitherDebuff})) {
      if (dealDamage()) {
        texts.push_back(EffectKeys::RangeTextA(damage, turns));
        // The energy loss hangs on the damage: it is taken only when dealDamage returned true.
        texts.push_back(EffectKeys::RangeTextB(poolLoss(), turns));
      }
    } else if (key == Keys::DispelF) {
      texts.push_back(EffectKeys::RangeTextB(poolLoss(), turns));
    } else if (key == Keys::FrenzyDebuff) {
      if (dealDamage()) {
        texts.push_back(EffectKeys::CountTextA(turns));
        texts.push_back(EffectKeys::RangeTextA(damage, turns));
      }
    } else if (key == Keys::Hinder) {
      texts = table.Debuff33Lines(id);
    } else if (key == Keys::Expose) {
      texts = table.Debuff32Lines(id);
    } else if (key == Keys::Daze) {
      texts = table.Debuff48Lines(id);
    } else if (key == Keys::DisablingDebuffA) {
      texts = table.Debuff78Lines(id);
    } else if (key == Keys::ListedDebuff) {
      texts = table.Debuff82Lines(id);
    } else {
      texts.push_back(table.DebuffDescription(id, key, {}));
    }
    for (const std::string& text : texts) {
      if (!text.empty()) unit.ShowPopup(text, plain);
    }
  }

  // ---- report of the damage dealt to an opponent
  if (sum >= 1 && opponentSide && !party_.empty()) {
    // The first party member's HP and energy go with the report; if that place is null, nothing is
    // sent.
    if (const DataGame::BattleUnit* leader = party_.front()) {
      Dto::BattleEventEntry line;
      line.unitId = id;
      line.hp = unit.GetHp();
      // Several entries are merged into one line: ticks of 40 and 35 are reported as a loss of 75,
      // next to the HP left after both passes.
      line.loss = sum;
      Reporter().Send(std::string(Keys::DotReportEvent), leader->GetHp(), leader->GetEnergy(),
                      std::vector<Dto::BattleEventEntry>{line});
    }
  }
}

}  // namespace Tarv::Game
