/*
 * Keeps per-unit counters, marks and stored guard values, and answers questions about a unit by
 * looking status keys up in the scene's status table. The lookups go through three finders that
 * return null for a unit the table does not know, and the yes/no queries, sums and param readers
 * build on them. Chance checks draw from the shared random stream, so the number and order of
 * draws are part of the behaviour: one draw added or dropped shifts those after it. Energy loss
 * goes through DrainPoolAll, which measures what really left the unit and adds any HP backlash.
 * The per-unit tables keep their values until InitUnits or Clear empties them.
 */
#include "Tarv.Game/Battle/EffectResolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/StatLine.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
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

// Linear search by text, so the order of keys in a set has no effect. N must equal the number of
// keys listed: a larger N fills the rest with empty views, and an empty key would then count as a
// member.
template <std::size_t N>
bool IsOneOf(std::string_view key, const std::array<std::string_view, N>& members) {
  return std::find(members.begin(), members.end(), key) != members.end();
}

constexpr std::array<std::string_view, 11> kInstantKinds = {
    K::CleanseHealPercent, K::PurifyNegationHeal, K::PurifyHealPercent, K::StatusBundleD,
    K::CleanseSkillId,     K::GroupHealSkillId,   K::QuadBuff,          K::StatusBundleA,
    K::PurifyReflectHeal,  K::StatusBundleB,      K::StatusBundleC};

// Shares no rule with the dispel set below, yet the two overlap: Dispel, DispelD and
// DispelCleanse, for example, are in both, while DispelB and DispelG are only in the other. A key
// added to one set does not join the other.
constexpr std::array<std::string_view, 25> kActionInstantKinds = {
    K::CooldownDelayAll, K::ComboA,       K::DispelComboA,     K::ComboB,       K::EnergyDrainFlat,
    K::LockGroup7,       K::DispelD,      K::ComboC,           K::DispelComboB, K::ComboE,
    K::ComboF,           K::DebuffWard,   K::PurgeEnergyDrain, K::HpDrain,      K::EnergyDrain,
    K::EnergyCut,        K::ComboD,       K::DispelCleanse,    K::HpCut,        K::ComboH,
    K::ComboO,           K::DispelComboC, K::DispelComboE,     K::Dispel,       K::SelfAttackCombo};

constexpr std::array<std::string_view, 13> kDispelKinds = {
    K::Dispel,       K::DispelG,      K::DispelF,         K::DispelE, K::DispelComboC,
    K::DispelComboA, K::DispelComboB, K::DispelCleanse,   K::DispelD, K::DispelB,
    K::DispelC,      K::DispelComboE, K::PurgeEnergyDrain};

// Kinds whose burn reads 9 percent when their params name none; every other kind reads 8.
constexpr std::array<std::string_view, 4> kNinePercentBurns = {K::PoolFlowBuffC, K::PoolFlowBuffD,
                                                               K::BurnDebuffC, K::BurnDebuffD};

// The lookup comes in as a function pointer because FindDebuffOf is private to the resolver: this
// free function cannot name it, but the member functions that call it can pass its address. The
// search stops at the first key held.
template <std::size_t N>
bool HoldsAnyDebuff(const std::string& unitId, const std::array<std::string_view, N>& keys,
                    EffectResolver::EntryPtr (*find)(const std::string&, std::string_view)) {
  for (std::string_view key : keys) {
    if (find(unitId, key)) return true;
  }
  return false;
}

// A null entry and an entry without an IdList both parse as "no text", so callers get the same
// answer for either and need no null check of their own.
float ParamA(const EffectResolver::EntryPtr& entry) {
  if (!entry || !entry->IdList) return Data::StatLine::Parse(std::nullopt).A;
  return Data::StatLine::Parse(std::string_view(*entry->IdList)).A;
}

}  // namespace

EffectResolver::EffectResolver(Engine::RandomStream& random) : random_(random) {}

// The instance is dereferenced without a check, so the status table must exist before any status
// query runs.
StatusTable& EffectResolver::Statuses() { return *StatusTable::Instance(); }

// ---- status lookups ------------------------------------------------------------------------

EffectResolver::EntryPtr EffectResolver::FindBuffOf(const std::string& unitId,
                                                    std::string_view key) {
  StatusTable& table = Statuses();
  if (!table.HasUnit(unitId)) return nullptr;
  return table.FindBuff(unitId, std::string(key));
}

EffectResolver::EntryPtr EffectResolver::FindDebuffOf(const std::string& unitId,
                                                      std::string_view key) {
  StatusTable& table = Statuses();
  if (!table.HasUnit(unitId)) return nullptr;
  return table.FindDebuff(unitId, std::string(key));
}

EffectResolver::EntryPtr EffectResolver::FindThirdOf(const std::string& unitId,
                                                     std::string_view key) {
  StatusTable& table = Statuses();
  // Third-kind entries have their own membership test: being known through HasUnit, as buffs and
  // debuffs require, is not what is asked here.
  if (!table.HasPermanentUnit(unitId)) return nullptr;
  return table.FindThird(unitId, std::string(key));
}

// ---- lifecycle, counters and marks ---------------------------------------------------------

void EffectResolver::InitUnits(const UnitList& units) {
  unitCounters_.clear();
  unitMarks_.clear();
  unitStoredValues_.clear();
  for (const Unit* unit : units) {
    if (unit == nullptr) continue;
    // Gives each unit an empty counter map up front. This is no precondition for the counter
    // methods: IncrementCounter creates what it lacks, and the others treat a missing unit as
    // having no counters.
    unitCounters_[unit->GetId()].clear();
  }
}

void EffectResolver::Clear() {
  unitCounters_.clear();
  unitMarks_.clear();
  unitStoredValues_.clear();
}

std::int32_t EffectResolver::IncrementCounter(const std::string& unitId, const std::string& key) {
  // Both levels of the map are created on first use with a count of 0, so the first call for a key
  // returns 1.
  std::int32_t& count = unitCounters_[unitId][key];
  // A counter that somehow reached the top stays there rather than wrapping to negative.
  if (count < std::numeric_limits<std::int32_t>::max()) ++count;
  return count;
}

// Sets an existing count to 0 and creates nothing for an unknown unit or key. HasCounter asks for
// a count above 0, so a reset counter reads the same as one that was never raised.
void EffectResolver::ResetCounter(const std::string& unitId, const std::string& key) {
  auto unit = unitCounters_.find(unitId);
  if (unit == unitCounters_.end()) return;
  auto entry = unit->second.find(key);
  if (entry != unit->second.end()) entry->second = 0;
}

bool EffectResolver::HasCounter(const std::string& unitId, const std::string& key) const {
  auto unit = unitCounters_.find(unitId);
  if (unit == unitCounters_.end()) return false;
  auto entry = unit->second.find(key);
  return entry != unit->second.end() && entry->second > 0;
}

// Returns true only when the key was not yet marked for this unit, so a caller can test and set a
// one-time event in a single call. A second call with the same key returns false and changes
// nothing.
bool EffectResolver::Mark(const std::string& unitId, const std::string& key) {
  return unitMarks_[unitId].insert(key).second;
}

bool EffectResolver::IsMarked(const std::string& unitId, const std::string& key) const {
  auto unit = unitMarks_.find(unitId);
  return unit != unitMarks_.end() && unit->second.contains(key);
}

// ---- guard reduction -----------------------------------------------------------------------

float EffectResolver::ExpireGuardReduction(const std::string& unitId) {
  // Lets the strip response fire again after each of the unit's turns.
  ResetCounter(unitId, std::string(K::StripResponseTrait));
  // Returns the reduction still in force after the expiry, or 0 when nothing was stored or the
  // buff is gone.
  return TakeGuardReduction(unitId);
}

void EffectResolver::DropGuardReduction(const std::string& unitId) { TakeGuardReduction(unitId); }

float EffectResolver::TakeGuardReduction(const std::string& unitId) {
  auto stored = unitStoredValues_.find(unitId);
  if (stored == unitStoredValues_.end()) return 0.0f;
  const float given = stored->second;
  // Erased before the buff is looked at, so a stored value is used up whatever the outcome, and a
  // second call returns 0 without touching the buff.
  unitStoredValues_.erase(stored);
  EntryPtr entry = FindBuffOf(unitId, K::DamageReduction);
  if (!entry) return 0.0f;
  // Another source renewed or replaced the buff (a different value, or turns left beyond this
  // one): it is no longer ours to take. NaN never equals, so it stays too.
  if (entry->Value != given || entry->Count > 1) return entry->Value;
  Statuses().RemoveBuff(unitId, std::string(K::DamageReduction));
  return 0.0f;
}

// Returns the first definition with the key, so later duplicates have no effect. Null list entries
// are skipped, and the result is null when the unit lacks the trait.
EffectResolver::EffectPtr EffectResolver::FindTrait(const Unit& unit, std::string_view key) {
  for (const EffectPtr& definition : unit.GetSourceCEffects()) {
    if (definition && definition->Key == key) return definition;
  }
  return nullptr;
}

// ---- status queries ------------------------------------------------------------------------

bool EffectResolver::HasBlockingDebuff(const std::string& unitId) {
  static constexpr std::array<std::string_view, 1> kKeys = {K::HealBlock};
  return HoldsAnyDebuff(unitId, kKeys, &FindDebuffOf);
}

bool EffectResolver::HasSuppression(const Unit& unit) {
  return FindDebuffOf(unit.GetId(), K::Suppression) != nullptr;
}

bool EffectResolver::IsConfused(const std::string& unitId) {
  static constexpr std::array<std::string_view, 3> kKeys = {K::PriorityDebuffB, K::FrenzyDebuff,
                                                            K::HaltDebuff};
  return HoldsAnyDebuff(unitId, kKeys, &FindDebuffOf);
}

bool EffectResolver::HasHoldDebuff(const std::string& unitId) {
  static constexpr std::array<std::string_view, 2> kKeys = {K::PriorityDebuffC, K::HoldDebuffB};
  return HoldsAnyDebuff(unitId, kKeys, &FindDebuffOf);
}

bool EffectResolver::HasEnergyDrainDebuff(const std::string& unitId) {
  return FindDebuffOf(unitId, K::EnergyDrainPercent) != nullptr;
}

bool EffectResolver::HasDisablingDebuff(const std::string& unitId) {
  static constexpr std::array<std::string_view, 2> kKeys = {K::DisablingDebuffA,
                                                            K::DisablingDebuffB};
  return HoldsAnyDebuff(unitId, kKeys, &FindDebuffOf);
}

bool EffectResolver::ResistsBuffs(const Unit& unit) {
  EntryPtr failure = FindDebuffOf(unit.GetId(), K::BuffFailure);
  // Written so that a NaN value counts as not above 0.
  if (!failure || !(failure->Value > 0.0f)) return false;
  // Drawn only when the debuff is held with a value above 0, so other units use up nothing from
  // the stream. The comparison is strict: a value of 30 resists on a roll of 29 but not on a roll
  // of 30.
  const std::int32_t roll = Libs::RandomUtil::RangeInt(random_, 0, 100);
  return failure->Value > static_cast<float>(roll);
}

bool EffectResolver::NegatesEffects(const std::string& unitId) {
  static constexpr std::array<std::string_view, 3> kFull = {K::NegationFullA, K::NegationFullB,
                                                            K::NegationFullC};
  // Full negation is checked first because it needs no roll: a unit holding one of these buffs
  // returns before anything is drawn.
  for (std::string_view key : kFull) {
    if (FindBuffOf(unitId, key)) return true;
  }
  // The second chance buff rolls only after the first one failed (or is not held).
  if (EntryPtr chance = FindBuffOf(unitId, K::NegationChance)) {
    if (Libs::RandomUtil::RollPercent(random_, chance->Value)) return true;
  }
  if (EntryPtr chance = FindBuffOf(unitId, K::NegateChanceBuffB)) {
    return Libs::RandomUtil::RollPercent(random_, chance->Value);
  }
  return false;
}

bool EffectResolver::ResistsHealBlock(Unit& unit) {
  // Each ward definition rolls on its own until one passes, so two wards give two chances and may
  // use two draws. The first pass shows one popup and ends the loop, leaving later wards unrolled.
  for (const EffectPtr& definition : unit.GetEffectDefinitions()) {
    if (!definition || definition->Key != K::HealBlockWard) continue;
    if (!Libs::RandomUtil::RollPercent(random_, definition->Chance)) continue;
    const std::string id = unit.GetId();
    StatusTable& table = Statuses();
    const std::string key(K::HealBlockWard);
    // The table is asked for the unit's own text only when it knows the unit; otherwise the text
    // comes from the key alone.
    unit.ShowPopup(table.HasUnit(id) ? table.DebuffText(id, key) : StatusTable::TextKeyFor(key),
                   std::string(EffectKeys::StyleDefault));
    return true;
  }
  return false;
}

// Tries the unit's trait roll first, then the permanent ward. A trait that passes returns at once,
// so the ward is not rolled and one notice is shown. A null unit or an empty key returns false
// with no roll.
bool EffectResolver::ResistsKey(Unit* unit, std::string_view key) {
  if (unit == nullptr || key.empty()) return false;
  if (auto* roller = dynamic_cast<DataGame::TraitRoller*>(unit)) {
    if (roller->RollTrait(key, random_)) {
      unit->ShowPopup(StatusTable::TextKeyFor(std::string(key)) + std::string(K::ImmuneSuffix),
                      std::string(EffectKeys::StyleDefault));
      return true;
    }
  }
  // The ward covers party members alone, and just these two keys; the alias is listed beside the
  // main key so that either spelling is resisted.
  if (dynamic_cast<DataGame::PartyMember*>(unit) != nullptr &&
      (key == K::PriorityDebuffA || key == K::PriorityDebuffAAlias)) {
    EntryPtr ward = FindThirdOf(unit->GetId(), K::DebuffWardThird);
    if (ward && Libs::RandomUtil::RollPercent(random_, ward->Value)) {
      // The ward notice: shown when the permanent ward's roll passes.
      unit->ShowPopup(EffectKeys::FixedTextH(), std::string(EffectKeys::StyleDefault));
      return true;
    }
  }
  return false;
}

// ---- key sets ------------------------------------------------------------------------------

bool EffectResolver::IsInstantKind(std::string_view key) { return IsOneOf(key, kInstantKinds); }

bool EffectResolver::IsActionInstantKind(std::string_view key) {
  return IsOneOf(key, kActionInstantKinds);
}

bool EffectResolver::IsDispelKind(std::string_view key) { return IsOneOf(key, kDispelKinds); }

bool EffectResolver::IsAliasKey(std::string_view key) { return key == K::PriorityDebuffAAlias; }

// An OriginMark entry is skipped when it comes from OriginC or OriginD, the same two skill ids
// whose OriginMark values AddSkillChanceBonus adds to a chance. An empty origin is never skipped.
bool EffectResolver::IsSkippedForOrigin(std::string_view key, std::string_view origin) {
  return key == K::OriginMark && !origin.empty() && (origin == K::OriginC || origin == K::OriginD);
}

// ---- sums and parameters -------------------------------------------------------------------

float EffectResolver::SumBuffValues(const std::string& unitId,
                                    const std::vector<std::string>& keys) {
  // Keys the unit does not hold add nothing, and a key listed twice is counted twice. An unknown
  // unit or an empty list gives 0.
  float sum = 0.0f;
  for (const std::string& key : keys) {
    if (EntryPtr entry = FindBuffOf(unitId, key)) sum += entry->Value;
  }
  return sum;
}

float EffectResolver::SumDebuffValues(const std::string& unitId,
                                      const std::vector<std::string>& keys) {
  float sum = 0.0f;
  for (const std::string& key : keys) {
    if (EntryPtr entry = FindDebuffOf(unitId, key)) sum += entry->Value;
  }
  return sum;
}

// Zero, negative and NaN params all fail the test and yield the fallback. With a fallback of 8, a
// param of 12 gives 12 and a param of 0 gives 8.
float EffectResolver::ParamOrDefault(const EntryPtr& entry, float fallback) {
  const float a = ParamA(entry);
  return a > 0.0f ? a : fallback;
}

// No entry means no burn, so null gives 0 rather than the default. An entry with its own positive
// param uses that; for instance, BurnDebuffC with a param of 15 gives 15, and with none gives 9.
float EffectResolver::BurnPercent(const EntryPtr& entry) {
  if (!entry) return 0.0f;
  const float a = ParamA(entry);
  if (a > 0.0f) return a;
  return entry->Key && IsOneOf(std::string_view(*entry->Key), kNinePercentBurns) ? 9.0f : 8.0f;
}

// ---- energy amounts ------------------------------------------------------------------------

std::int64_t EffectResolver::RandomReducedPoolAmount(std::int64_t amount, float percent) {
  // One draw is made on each call, even for an amount that will end as 0. The arithmetic is kept
  // apart in ReducedPoolAmount, which gives the same result for the same inputs.
  const std::int32_t reduction = Libs::RandomUtil::RangeInt(random_, 1, 26);
  return ReducedPoolAmount(amount, percent, reduction);
}

std::int64_t EffectResolver::ReducedPoolAmount(std::int64_t amount, float percent,
                                               std::int32_t reduction) {
  const std::int64_t whole = Engine::SaturatingCast<std::int32_t>(percent);
  // The reduction is taken off in percentage points, not as a share of the percent. Amount 200,
  // percent 30 and reduction 10 leave 20 percent, so 40. Percent 5 with reduction 10 goes negative
  // and ends as 0; percent 150 with reduction 10 gives 280, which the cap brings down to 200.
  const float share = static_cast<float>(whole - reduction) / 100.0f * static_cast<float>(amount);
  const double rounded = std::round(static_cast<double>(share));
  const std::int64_t cap = std::max<std::int64_t>(0, amount);
  // Written so that NaN lands on 0.
  if (!(rounded > 0.0)) return 0;
  if (rounded >= static_cast<double>(cap)) return cap;
  return std::min(cap, Engine::SaturatingCast<std::int64_t>(rounded));
}

// Raises a chance by the OriginMark values of the unit's OriginC and OriginD skills. A chance of
// 20 with marks of 10 and 5 on the two skills becomes 35. The result is not clamped, so it can
// exceed 100.
float EffectResolver::AddSkillChanceBonus(const Unit& unit, float chance) {
  bool selected = false;
  float sum = 0.0f;
  for (const auto& skill : unit.GetSkills()) {
    if (!skill || !skill->SkillId()) continue;
    const std::string& id = *skill->SkillId();
    if (id != K::OriginC && id != K::OriginD) continue;
    selected = true;
    if (!skill->Effects()) continue;
    for (const EffectPtr& effect : *skill->Effects()) {
      if (effect && effect->Key == K::OriginMark) {
        sum += effect->Value;
        // Only the first OriginMark of a skill counts; the outer loop then goes on to the next
        // skill.
        break;
      }
    }
  }
  return selected ? chance + sum : chance;
}

// Takes up to the given amount of energy and returns what was really lost, which can be less than
// asked: asking 80 of a unit with 50 drains at most 50. Negative amounts and negative energy count
// as 0. The energy loss gets no popup here, so callers show their own.
std::int64_t EffectResolver::DrainPoolAll(Unit& unit, std::int64_t amount) {
  const std::int64_t before = unit.GetEnergy();
  const std::int64_t drained =
      std::min(std::max<std::int64_t>(0, amount), std::max<std::int64_t>(0, before));
  if (drained == 0) return 0;
  unit.AddEnergy(-drained);
  // The unit's own energy rules decide what really left.
  const std::int64_t taken =
      std::max<std::int64_t>(0, Engine::SaturatingSub(before, unit.GetEnergy()));
  if (taken > 0) {
    if (EntryPtr scorch = FindDebuffOf(unit.GetId(), K::EnergyScorch)) {
      // The backlash is a percentage of the energy taken, not of the amount asked for. A param of
      // 20 with 50 energy taken costs 10 HP. It is capped at the unit's current HP, and a param of
      // 0 or below causes none.
      const double share = static_cast<double>(ParamA(scorch)) / 100.0 * static_cast<double>(taken);
      const std::int64_t backlash =
          std::min(std::max<std::int64_t>(0, unit.GetHp()),
                   std::max<std::int64_t>(0, Engine::SaturatingCast<std::int64_t>(share)));
      if (backlash > 0) {
        unit.AddHp(-backlash);
        unit.ShowPopup(std::string(K::BacklashPrefix) + std::to_string(backlash) +
                           std::string(EffectKeys::AmountSuffix),
                       std::string(EffectKeys::StyleDefault));
      }
    }
  }
  return taken;
}

void EffectResolver::DrainPoolForGroupSkill(Unit& unit, const Data::SkillRecord& skill) {
  if (!skill.HasGroupEffect()) return;
  const std::int64_t available = std::max<std::int64_t>(0, unit.GetEnergy());
  if (available <= 0) return;
  const std::int64_t drained = DrainPoolAll(unit, available);
  // Shows the amount DrainPoolAll measured, negated so that it reads as a loss, and clamped
  // because popups take 32-bit numbers. A unit with no energy returned earlier and gets no popup.
  Show(unit, EffectKeys::PoolChangePopup(Engine::ClampToInt32(-drained)));
}

// Clears debuffs first and then heals, with HP read after the cleanse so the gain is worked out
// from the unit's state at that point. The cleanse notice appears even if there was nothing to
// clear.
void EffectResolver::PurifyHeal(Unit& unit, float percent) {
  const std::string id = unit.GetId();
  // A unit the table does not know has no debuffs to clear.
  if (Statuses().HasUnit(id)) Statuses().CleanseDebuffs(id);
  // The cleanse notice: shown once a unit's debuffs are cleared.
  unit.ShowPopup(EffectKeys::FixedTextB(), std::string(EffectKeys::StyleDefault));
  const std::int32_t healed =
      EffectMath::CappedGain(K::PercentMode, percent, unit.GetMaxHp(), unit.GetHp());
  // A gain below 1 leaves HP alone and shows no number, so a unit that gains nothing gets just the
  // cleanse notice.
  if (healed >= 1) {
    unit.AddHp(healed);
    Show(unit, EffectKeys::HpChangePopup(healed));
  }
}

}  // namespace Tarv::Game
