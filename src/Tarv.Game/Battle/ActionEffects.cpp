#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/UnitPopups.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;
using UnitPopups::Show;
using UnitPopups::ShowDefault;

// The resolver's popup queue of one entry.
using Popups = std::vector<std::pair<std::string, std::string>>;

const std::string& Style() {
  static const std::string style(EffectKeys::StyleDefault);
  return style;
}

void Queue(Popups& queue, std::string text) { queue.emplace_back(std::move(text), Style()); }

void Queue(Popups& queue, const EffectKeys::Popup& popup) {
  queue.emplace_back(popup[0], popup[1]);
}

void QueueEach(Popups& queue, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) Queue(queue, text);
}

// The amount a flat loss takes: the value truncated, never below 0 nor above what is there.
std::int64_t FlatLoss(float value, std::int64_t current) {
  const std::int64_t wanted =
      std::max<std::int64_t>(0, Engine::SaturatingCast<std::int64_t>(value));
  return std::min(wanted, std::max<std::int64_t>(0, current));
}

std::string LossText(std::string_view prefix, std::int64_t amount) {
  return std::string(prefix) + std::to_string(amount) + std::string(K::LossSuffixText);
}

// Current HP as a share of the maximum, in float; a unit without maximum HP has no share
// (the comparisons it feeds then fail, as NaN would make them).
std::optional<float> HpShare(const EffectResolver::Unit& unit) {
  const std::int64_t maximum = unit.GetMaxHp();
  if (maximum == 0) return std::nullopt;
  return static_cast<float>(unit.GetHp()) / static_cast<float>(maximum);
}

// The numbers of a listed debuff's params, "3,5": every piece must be an integer (white space
// and a sign allowed); none when one is not (the status table then refuses the status and
// says so once).
std::optional<std::vector<std::int32_t>> ListedNumbers(const std::string& params) {
  std::vector<std::int32_t> numbers;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = params.find(',', start);
    const std::size_t length = comma == std::string::npos ? std::string::npos : comma - start;
    const std::optional<std::int32_t> number =
        Engine::NumberFormat::TryParseInt32(std::string_view(params).substr(start, length));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return numbers;
}

}  // namespace

// ---- the walk ------------------------------------------------------------------------------

bool EffectResolver::ResolveActionEffects(Unit& source, Unit& target, const EffectList& entries,
                                          const std::string& origin, Unit* beneficiary,
                                          ActionContext* context, bool withFollowUps) {
  bool result = false;
  for (const EffectPtr& entry : entries) {
    // A destroyed definition leaves a hole in the list.
    if (!entry) continue;
    if (withFollowUps) {
      bool resolved = false;
      if (ResolveFollowUpEffects(source, target, *entry, origin, beneficiary, context, resolved)) {
        result = result || resolved;
        continue;
      }
    }
    if (ResolveActionEntry(source, target, *entry, origin, beneficiary, context)) result = true;
  }
  return result;
}

bool EffectResolver::ResolveActionEntry(Unit& source, Unit& target, const Data::EffectRecord& entry,
                                        const std::string& origin, Unit* beneficiary,
                                        ActionContext* context) {
  const std::string& key = entry.Key;
  const std::string targetId = target.GetId();
  PopupQueue queue;

  if (IsSkippedForOrigin(key, origin)) return false;
  if (!IsActionInstantKind(key) && !StatusTable::IsDebuffKey(key) && !IsAliasKey(key)) {
    return false;
  }
  if (key == K::Dispel) {
    // A dispel's value is its chance, drawn as a float; NaN draws and fails.
    if (entry.Value <= 0.0f) return false;
    if (!(entry.Value >= 100.0f) && !(random_.Range(0.0f, 100.0f) < entry.Value)) return false;
  } else if (!PassesEntryChance(entry.Chance)) {
    return false;
  }
  if (key == K::ChainedDebuff && !FindBuffOf(source.GetId(), K::ChainEnabler)) return false;
  if (ResistsKey(&target, key)) return false;
  if (StatusTable::IsWardedDebuff(key) && FindBuffOf(targetId, K::DebuffWard)) return false;
  if (key == K::HealBlock && ResistsHealBlock(target)) return false;
  if (!IsDispelKind(key) && NegatesEffects(targetId)) {
    target.ShowPopup(EffectKeys::FixedTextG(), Style());
    return false;
  }

  std::string k = IsAliasKey(key) ? std::string(K::PriorityDebuffA) : key;
  const std::int32_t t = entry.Turns;
  float v = entry.Value;
  if (k == K::HpScaledDebuff) {
    const std::optional<float> share = HpShare(target);
    v = share && *share * 100.0f < entry.Value ? 2.0f : 1.0f;
  }

  if (ApplyActionInstantPart(source, target, entry, k, t, v, beneficiary, context, queue) &&
      t > 0) {
    StatusTable& table = Statuses();
    const bool fromOriginC = !origin.empty() && origin == K::OriginC;
    const float stored = fromOriginC && FindDebuffOf(targetId, K::OriginMark) ? v * 3.0f : v;
    table.ApplyDebuff(targetId, k, t, stored, source.GetId(), entry.Params, entry.Tag, origin);
    if (k == K::PriorityDebuffA && fromOriginC) {
      // The source shares the debuff; its own list carries no origin, so this goes one level
      // deep only.
      auto own = std::make_shared<Data::EffectRecord>(std::string(K::PriorityDebuffA), t, v, 100.0f,
                                                      1, 1, std::string(), std::string());
      if (ResolveActionEffects(source, source, EffectList{own}, std::string(), nullptr, nullptr,
                               true)) {
        ApplyReceiveRecovery(source);
      }
    }
  }

  for (const auto& [text, style] : queue) {
    if (!text.empty()) target.ShowPopup(text, style);
  }
  if (IsDispelKind(key)) {
    const std::int32_t stripped = Statuses().DispelBuffs(targetId);
    OnBuffsStripped(source, target, stripped);
  }
  return true;
}

// ---- instant parts -------------------------------------------------------------------------

bool EffectResolver::ApplyActionInstantPart(Unit& source, Unit& target,
                                            const Data::EffectRecord& entry, std::string& k,
                                            std::int32_t turns, float value, Unit* beneficiary,
                                            ActionContext* context, PopupQueue& queue) {
  StatusTable& table = Statuses();
  const std::string targetId = target.GetId();
  const std::string none;
  const auto addAmount = [&](std::int64_t amount) {
    if (context != nullptr) context->AddAmount(amount);
  };

  if (k == K::CooldownDelayAll) {
    target.ExtendCooldowns(Engine::SaturatingCast<std::int32_t>(value), -1);
    Queue(queue, std::string(K::CooldownDelayText));
    return false;
  }
  if (k == K::EnergyDrainFlat) {
    const std::int64_t taken = FlatLoss(value, target.GetEnergy());
    target.AddEnergy(-taken);
    addAmount(taken);
    Queue(queue, LossText(K::EnergyLossText, taken));
    return false;
  }
  if (k == K::DebuffWard) {
    const std::int64_t hp = FlatLoss(value, target.GetHp());
    const std::int64_t energy = FlatLoss(value, target.GetEnergy());
    target.AddHp(-hp);
    target.AddEnergy(-energy);
    addAmount(energy);
    Queue(queue, LossText(K::HpLossText, hp));
    Queue(queue, LossText(K::EnergyLossText, energy));
    // The source wards itself, announced at once rather than with the target's popups.
    if (ResistsBuffs(source)) {
      source.ShowPopup(EffectKeys::ResistedText(), Style());
    } else {
      const std::string sourceId = source.GetId();
      const std::string ward(K::DebuffWard);
      table.ApplyBuff(sourceId, ward, turns, 0.0f, sourceId, std::nullopt, none, none);
      source.ShowPopup(table.BuffText(sourceId, ward), Style());
    }
    return false;
  }
  if (k == K::PurgeEnergyDrain) {
    table.CleanseDebuffs(targetId);
    Queue(queue, EffectKeys::FixedTextE());
    Queue(queue, EffectKeys::FixedTextB());
    const std::int64_t taken = RandomReducedPoolAmount(target.GetEnergy(), value);
    if (taken > 0) {
      target.AddEnergy(-taken);
      addAmount(taken);
      Queue(queue, EffectKeys::PoolLossPopup(Engine::ClampToInt32(taken)));
    }
    return false;
  }
  if (k == K::Dispel) {
    Queue(queue, EffectKeys::FixedTextE());
    return false;
  }
  if (k == K::DispelCleanse || k == K::DispelB || k == K::DispelC || k == K::DispelD) {
    Queue(queue, EffectKeys::FixedTextE());
    return true;
  }
  if (k == K::DispelE) {
    QueueEach(queue, StatusTable::Debuff35Texts());
    return true;
  }
  if (k == K::DispelF) {
    QueueEach(queue, StatusTable::Debuff36Texts());
    return true;
  }
  if (k == K::DispelG) {
    QueueEach(queue, StatusTable::Debuff34Texts());
    return true;
  }
  if (k == K::Expose) {
    QueueEach(queue, StatusTable::Debuff32Texts());
    return true;
  }
  if (k == K::Daze) {
    QueueEach(queue, StatusTable::Debuff48Texts());
    return true;
  }
  if (k == K::DisablingDebuffA) {
    QueueEach(queue, StatusTable::Debuff78Texts());
    return true;
  }
  if (k == K::Hinder) {
    QueueEach(queue, StatusTable::Debuff33Texts());
    return true;
  }
  if (k == K::ListedDebuff) {
    if (const auto numbers = ListedNumbers(entry.Params)) {
      QueueEach(queue, StatusTable::CategoryLines(*numbers));
    }
    return true;
  }
  struct Lock {
    std::string_view key;
    std::string_view stored;
    std::int32_t group;
    std::string (*text)(std::int32_t);
  };
  static constexpr Lock kLocks[] = {
      {K::LockGroup3, K::LockGroup3, 3, &EffectKeys::CountTextA},
      {K::LockGroup4, K::LockGroup4, 4, &EffectKeys::CountTextB},
      {K::LockGroup5, K::LockGroup5, 5, &EffectKeys::CountTextC},
      {K::LockGroup6, K::LockGroup6, 6, &EffectKeys::CountTextD},
      {K::LockGroup7, K::CritDown, 7, &EffectKeys::CountTextE},
  };
  for (const Lock& lock : kLocks) {
    if (k != lock.key) continue;
    k = std::string(lock.stored);
    Queue(queue, table.DebuffText(targetId, k));
    table.ApplyDebuff(targetId, k, turns, value, source.GetId(), std::nullopt, none, none);
    target.ExtendCooldowns(3, lock.group);
    Queue(queue, lock.text(3));
    return true;
  }
  if (k == K::EnergyCut) {
    const std::int32_t taken =
        EffectMath::CappedLoss(K::PercentMode, value, target.GetEnergy(), target.GetEnergy());
    if (taken >= 1) {
      target.AddEnergy(-static_cast<std::int64_t>(taken));
      Queue(queue, EffectKeys::PoolLossPopup(taken));
    }
    return true;
  }
  if (k == K::HpCut) {
    const std::int32_t taken =
        EffectMath::CappedLoss(K::PercentMode, value, target.GetHp(), target.GetHp());
    if (taken >= 1) {
      target.AddHp(-static_cast<std::int64_t>(taken));
      Queue(queue, EffectKeys::HpLossPopupA(taken));
    }
    return true;
  }
  if (k == K::HpDrain || k == K::EnergyDrain) {
    DrainPercent(target, beneficiary, k == K::EnergyDrain, value, context);
    return false;
  }
  Queue(queue, table.DebuffText(targetId, k));
  return true;
}

// ---- drains --------------------------------------------------------------------------------

void EffectResolver::DrainPercent(Unit& target, Unit* beneficiary, bool energyMode, float percent,
                                  ActionContext* context) {
  // Written so that NaN takes nothing.
  if (!(percent > 0.0f)) return;
  if (dynamic_cast<DataGame::SummonedMember*>(&target) != nullptr) return;
  const auto current = [energyMode](const Unit& unit) {
    return energyMode ? unit.GetEnergy() : unit.GetHp();
  };
  const auto maximum = [energyMode](const Unit& unit) {
    return energyMode ? unit.GetMaxEnergy() : unit.GetMaxHp();
  };
  const auto add = [energyMode](Unit& unit, std::int64_t delta) {
    if (energyMode) {
      unit.AddEnergy(delta);
    } else {
      unit.AddHp(delta);
    }
  };

  const std::int64_t before = current(target);
  const std::int64_t share = Engine::SaturatingCast<std::int64_t>(
      std::ceil(percent / 100.0f * static_cast<float>(maximum(target))));
  const std::int64_t drained = std::min(std::max<std::int64_t>(0, before), share);
  if (drained <= 0) return;
  add(target, -drained);
  const std::int64_t taken =
      std::max<std::int64_t>(0, Engine::SaturatingSub(before, current(target)));
  if (taken == 0) return;
  const std::string_view prefix = energyMode ? K::EnergyDrainText : K::HpDrainText;
  target.ShowPopup(std::string(prefix) + std::string(K::DrainLossMark) + std::to_string(taken),
                   Style());
  if (energyMode && context != nullptr) context->AddAmount(taken);

  if (beneficiary == nullptr || beneficiary->IsDefeated()) return;
  if (!energyMode && HasBlockingDebuff(beneficiary->GetId())) return;
  const std::int64_t had = current(*beneficiary);
  const std::int64_t room =
      std::max<std::int64_t>(0, Engine::SaturatingSub(maximum(*beneficiary), had));
  const std::int64_t gain = std::min(taken, room);
  if (gain <= 0) return;
  add(*beneficiary, gain);
  const std::int64_t shown =
      std::max<std::int64_t>(0, Engine::SaturatingSub(current(*beneficiary), had));
  if (shown >= 1) {
    beneficiary->ShowPopup(
        std::string(prefix) + std::string(K::DrainGainMark) + std::to_string(shown),
        std::string(EffectKeys::StyleHpGain));
  }
}

// ---- wrappers with the receiver's recovery -------------------------------------------------

bool EffectResolver::ResolveWithRecovery(Unit& source, Unit& target, const EffectList& entries,
                                         const std::string& origin, Unit* beneficiary,
                                         ActionContext* context) {
  if (ResolveActionEffects(source, target, entries, origin, beneficiary, context, true)) {
    ApplyReceiveRecovery(target);
  }
  // Callers never learn whether anything landed.
  return false;
}

void EffectResolver::ResolveSelfHealBlocks(Unit& unit, const EffectList& entries) {
  EffectList own;
  for (const EffectPtr& entry : entries) {
    if (entry && (entry->Key == K::HealBlock || entry->Key == K::SelfDebuff)) own.push_back(entry);
  }
  if (own.empty()) return;
  if (ResolveActionEffects(unit, unit, own, std::string(), nullptr, nullptr, true)) {
    ApplyReceiveRecovery(unit);
  }
}

void EffectResolver::ResolveSingleDebuff(Unit& source, Unit& target, const std::string& key,
                                         std::int32_t turns, float value) {
  auto entry = std::make_shared<Data::EffectRecord>(key, turns, value, 100.0f, 1, 0, std::string(),
                                                    std::string());
  if (ResolveActionEffects(source, target, EffectList{entry}, std::string(), nullptr, nullptr,
                           true)) {
    ApplyReceiveRecovery(target);
  }
}

void EffectResolver::ApplyReceiveRecovery(Unit& unit) {
  for (const EffectPtr& definition : unit.GetEffectDefinitions()) {
    if (!definition) continue;
    if (definition->Key == K::ReceiveEnergyTrait) {
      const std::int32_t gain = EffectMath::CappedGainRounded(
          K::PercentMode, definition->Value, unit.GetMaxEnergy(), unit.GetEnergy());
      unit.AddEnergy(gain);
      Show(unit, EffectKeys::PoolChangePopup(gain));
    } else if (definition->Key == K::ReceiveHpTrait) {
      const std::int32_t gain =
          EffectMath::CappedGain(K::PercentMode, definition->Value, unit.GetMaxHp(), unit.GetHp());
      unit.AddHp(gain);
      Show(unit, EffectKeys::HpChangePopup(gain));
    }
  }
}

}  // namespace Tarv::Game
