/*
 * Turns a base amount into the damage one unit deals another, as a chain of small steps that each
 * take an amount and return the changed one. ComputeDamage runs the main chain: the attacker's
 * bonuses, the defender's vulnerabilities, the attacker's weaknesses, then optionally the defence
 * steps. Random spread, criticals, side, profile, effect-list and category bonuses are separate
 * steps that it does not run. Steps find status entries in the shared StatusTable by unit id, so a
 * result depends on the table's state at the call; nothing here changes an entry. Each step
 * truncates to a whole number, so reordering steps can change the result.
 */
#include "Tarv.Game/Battle/DamageFormula.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Managers/PlayerState/PlayerStateServices.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Entry = std::shared_ptr<Core::StatusEntry>;

// Summed as percents on the attacker. Some keys also act when their holder defends: Buff31 and
// Buff55 raise the damage taken, while Buff49 and Buff65 sit in the resistance group too.
constexpr std::string_view kAttackBuffGroup[] = {
    K::Buff06, K::Buff18, K::Buff19, K::Buff31, K::Buff37, K::Buff42, K::Buff43,
    K::Buff49, K::Buff55, K::Buff56, K::Buff65, K::Buff09, K::Buff07};
// Summed and capped at 100 percent, unlike the resistance group, whose entries multiply.
constexpr std::string_view kWeaknessGroup[] = {K::Debuff29, K::Debuff32, K::Debuff36, K::Debuff33,
                                               K::Debuff64, K::Debuff30, K::Debuff85, K::Debuff25};
constexpr std::string_view kResistanceGroup[] = {K::Buff13, K::Buff38, K::Buff49, K::Buff65,
                                                 K::Buff66, K::Buff71, K::Buff74, K::Buff82};
// Debuffs on the defender that lower the damage it takes. Only their presence counts; their values
// are not read.
constexpr std::string_view kSuppressionGroup[] = {K::Debuff04, K::Debuff05, K::Debuff06,
                                                  K::Debuff07, K::Debuff42};

// Every return to whole numbers goes through the saturating cast, because a plain cast of an
// out-of-range floating value is undefined.
std::int64_t Trunc(double value) { return Engine::SaturatingCast<std::int64_t>(value); }

StatusTable& Table() {
  Engine::Ref<StatusTable> table = StatusTable::Instance();
  if (!table) throw Engine::NullReferenceError("DamageFormula: no status table");
  return *table;
}

// A null result means the unit has no such entry, which the steps treat as no effect.
Entry Buff(const DataGame::BattleUnit& unit, std::string_view key) {
  return Table().FindBuff(unit.GetId(), std::string(key));
}
Entry Debuff(const DataGame::BattleUnit& unit, std::string_view key) {
  return Table().FindDebuff(unit.GetId(), std::string(key));
}
Entry Third(const DataGame::BattleUnit& unit, std::string_view key) {
  return Table().FindThird(unit.GetId(), std::string(key));
}

// trunc(value / 100 x f32(amount)), all in float: the percent share most steps add.
std::int64_t FloatShare(float percent, std::int64_t amount) {
  // Returns only the share, not the new total: 25 percent of 30 is 7.5 and gives 7. Float holds
  // whole numbers exactly only up to 2^24, so shares of larger amounts are approximate.
  return Trunc(percent / 100.0f * static_cast<float>(amount));
}

// Unlike FloatShare, returns the amount with the share already added: 25 percent on 200 gives 250.
std::int64_t PercentOfProfile(std::int32_t percent, std::int64_t amount) {
  const float a = static_cast<float>(amount);
  return Trunc(static_cast<float>(percent) / 100.0f * a + a);
}

// No skill gives category 0, which ApplyStatusPercent never matches against a category list.
std::int32_t CategoryOf(const Data::SkillRecord* skill) {
  return skill != nullptr ? skill->TypeIndex() : 0;
}

// Null records simply do not match, so the loops over effect lists need no null check of their
// own.
bool HasKey(const std::shared_ptr<Data::EffectRecord>& record, std::string_view key) {
  return record != nullptr && record->Key == key;
}

}  // namespace

std::int64_t DamageFormula::Vary(std::int64_t amount, Engine::RandomStream& random) {
  if (amount <= 0) return 0;
  // Small amounts can truncate to 0 in the spread (an amount of 1 has low 0), so a positive hit is
  // raised to at least 1.
  return std::max<std::int64_t>(VaryRaw(amount, random), 1);
}

// Picks a point between 95 and 115 percent of the amount: 1000 gives 950 to 1150, and a draw of
// 0.5 gives 1050. Negative amounts are accepted here, whereas Vary turns them into 0.
std::int64_t DamageFormula::VaryRaw(std::int64_t amount, Engine::RandomStream& random) {
  const std::int64_t low = Trunc(static_cast<double>(amount) * 0.95);
  const std::int64_t high = Trunc(static_cast<double>(amount) * 1.15);
  const double r = random.NextDouble();
  // low and high share the amount's sign, so their difference cannot overflow.
  return Engine::SaturatingAdd(low, Trunc(r * static_cast<double>(high - low)));
}

std::int64_t DamageFormula::Boost130(std::int64_t amount) {
  return Trunc(static_cast<float>(amount) * 1.3f);
}

std::int64_t DamageFormula::Share30(std::int64_t amount) {
  return Trunc(static_cast<float>(amount) * 0.3f);
}

std::int64_t DamageFormula::AddFlatBonus(std::int64_t amount, const Unit& attacker) {
  float listSum = 0.0f;
  for (const auto& record : attacker.GetEffectDefinitions()) {
    // Both keys feed one sum, and repeated records stack. Fractions are kept until the final
    // truncation, so bonuses of 1.5 and 1.5 add 3.
    if (HasKey(record, K::Buff53) || HasKey(record, K::AttackFlatEffect)) listSum += record->Value;
  }
  const Entry buff = Buff(attacker, K::Buff53);
  const float buffSum = buff ? buff->Value : 0.0f;
  return Trunc((buffSum + listSum) + static_cast<float>(amount));
}

std::int64_t DamageFormula::ApplySideBonus(std::int64_t amount, const SideRecord& side) {
  return Engine::SaturatingAdd(amount, FloatShare(static_cast<float>(side.AttackPercent), amount));
}

// Percents are added together before they are applied, so they do not compound: entries of 20 and
// 30 turn 200 into 300.
std::int64_t DamageFormula::ApplyAttackerBuffs(std::int64_t amount, const Unit& attacker) {
  double sum = 0.0;
  for (const std::string_view key : kAttackBuffGroup) {
    if (const Entry entry = Buff(attacker, key)) sum += static_cast<double>(entry->Value);
  }
  const double a = static_cast<double>(amount);
  return Trunc(sum / 100.0 * a + a);
}

// Each step works on the result of the one before, so the order matters. With 50 percent from both
// exposures, 100 becomes 150, then 225; a flat 25 makes it 250, and Buff31 makes it 300.
std::int64_t DamageFormula::ApplyDefenderVulnerability(std::int64_t amount, const Unit& defender) {
  const Entry exposedA = Debuff(defender, K::Debuff09);
  const Entry exposedB = Debuff(defender, K::Debuff11);
  const Entry flat = Debuff(defender, K::Debuff12);
  const Entry byMaxHp = Debuff(defender, K::Debuff10);
  const Entry buffShare = Buff(defender, K::Buff55);
  const Entry intake = Buff(defender, K::Buff31);
  std::int64_t a = amount;
  if (exposedA) a = Engine::SaturatingAdd(a, FloatShare(exposedA->Value, a));
  if (exposedB) a = Engine::SaturatingAdd(a, FloatShare(exposedB->Value, a));
  if (flat) a = Engine::SaturatingAdd(a, Trunc(flat->Value));
  if (buffShare) a = Engine::SaturatingAdd(a, FloatShare(buffShare->Value, a));
  // Only the presence of Buff31 counts here, a fixed 1.2; its value is used when the holder
  // attacks.
  if (intake) a = Trunc(std::floor(static_cast<double>(a) * 1.2));
  // Added last, so no other percent here multiplies the max HP share, and skipped when no damage
  // is left to add to.
  if (byMaxHp && a >= 1)
    a = Engine::SaturatingAdd(a, FloatShare(byMaxHp->Value, defender.GetMaxHp()));
  return a;
}

std::int64_t DamageFormula::ApplyAttackerWeakness(std::int64_t amount, const Unit& attacker) {
  // Only a value of exactly 1 cancels all damage; with another value the entry is ignored.
  if (const Entry full = Debuff(attacker, K::Debuff59); full && full->Value == 1.0f) return 0;
  double percent = 0.0;
  for (const std::string_view key : kWeaknessGroup) {
    if (const Entry entry = Debuff(attacker, key)) percent += static_cast<double>(entry->Value);
  }
  const Entry flatEntry = Debuff(attacker, K::Debuff31);
  const double flat = flatEntry ? static_cast<double>(flatEntry->Value) : 0.0;
  // The flat loss comes off before the percentage: 200 less 20 is 180, and weaknesses of 25 and 25
  // leave 90.
  const double rest = static_cast<double>(amount) - flat;
  if (rest < 0.0) return 0;
  double factor = 1.0 - std::min(percent, 100.0) / 100.0;
  if (factor < 0.0) factor = 0.0;
  return Trunc(factor * rest);
}

// A null list means no shields, but a null unit inside the list throws. The shields of all listed
// units are summed and truncated once; the result may fall below 0, which ApplyDefense clamps at
// its end.
std::int64_t DamageFormula::ApplyAllyShields(std::int64_t amount, const UnitList* units) {
  if (units == nullptr) return amount;
  double shield = 0.0;
  for (const Unit* unit : *units) {
    if (unit == nullptr) throw Engine::NullReferenceError("DamageFormula: missing ally unit");
    for (const auto& record : unit->GetEffectDefinitions()) {
      if (HasKey(record, K::AllyShieldEffect)) shield += static_cast<double>(record->Value);
    }
  }
  return Engine::SaturatingSub(amount, Trunc(shield));
}

std::int64_t DamageFormula::ApplyDefenderResistance(std::int64_t amount, const Unit& defender) {
  std::int64_t a = amount;
  // The flat block applies before the factor: 200 with a block of 40 leaves 160, and two
  // resistances of 50 then leave 40.
  if (const Entry block = Buff(defender, K::Buff14)) {
    a = Engine::SaturatingSub(a, Trunc(block->Value));
    if (a < 0) return 0;
  }
  double factor = 1.0;
  for (const std::string_view key : kResistanceGroup) {
    const Entry entry = Buff(defender, key);
    if (!entry) continue;
    // These three block everything whatever their value, and the zero survives all later
    // multiplications.
    if (key == K::Buff49 || key == K::Buff71 || key == K::Buff74) {
      factor = 0.0;
    } else {
      factor *= 1.0 - static_cast<double>(entry->Value) / 100.0;
    }
  }
  for (const std::string_view key : kSuppressionGroup) {
    if (!Debuff(defender, key)) continue;
    // Each suppression other than Debuff42 leaves a fifth, so two of them leave 4 percent.
    factor = key == K::Debuff42 ? 0.0 : factor * 0.2;
  }
  // A resistance above 100 can make the factor negative, which would turn a hit into negative
  // damage.
  if (factor < 0.0) factor = 0.0;
  return Trunc(static_cast<double>(a) * factor);
}

std::int64_t DamageFormula::ComputeDamage(std::int64_t amount, const Unit& attacker,
                                          const Unit& defender, const UnitList* allies,
                                          bool applyDefense) {
  std::int64_t a = AddFlatBonus(amount, attacker);
  a = ApplyDamageBonusPercent(a, attacker);
  a = ApplyAttackerBuffs(a, attacker);
  a = ApplyDefenderVulnerability(a, defender);
  a = ApplyAttackerWeakness(a, attacker);
  // Without defence, the defender's vulnerabilities have still been counted; only reductions,
  // shields and resistances are skipped.
  if (!applyDefense) return std::max<std::int64_t>(a, 0);
  return ApplyDefense(a, defender, allies);
}

std::int64_t DamageFormula::ComputeDamageNoAllies(std::int64_t amount, const Unit& attacker,
                                                  const Unit& defender) {
  // The null list drops only the ally shields; the defender's own defence still applies.
  return ComputeDamage(amount, attacker, defender, nullptr, true);
}

std::int64_t DamageFormula::ApplyDefense(std::int64_t amount, const Unit& defender,
                                         const UnitList* allies) {
  // Flat reductions come before percentages: 100 less 30 defence and 20 shields is 50, and a 50
  // percent reduction leaves 25.
  std::int64_t a = ApplyAllyShields(SubtractDefense(amount, defender), allies);
  a = ApplyDefensePercent(a, defender);
  a = ApplyDefenderResistance(a, defender);
  return std::max<std::int64_t>(a, 0);
}

std::int64_t DamageFormula::ApplyDamageBonusPercent(std::int64_t amount, const Unit& unit) {
  return Engine::SaturatingAdd(amount, FloatShare(unit.GetDamageBonusPercent(), amount));
}

std::int64_t DamageFormula::SubtractDefense(std::int64_t amount, const Unit& unit) {
  return Engine::SaturatingSub(amount, unit.GetFlatDamageReduction());
}

std::int64_t DamageFormula::ApplyDefensePercent(std::int64_t amount, const Unit& unit) {
  return Engine::SaturatingSub(
      amount, FloatShare(static_cast<float>(unit.GetDamageReductionPercent()), amount));
}

// Applies the same Buff31 factor as ApplyDefenderVulnerability, so an amount ComputeDamage has
// already raised for this unit would be multiplied by 1.2 twice.
std::int64_t DamageFormula::ApplyTakenBoost(std::int64_t amount, const Unit* unit) {
  if (amount <= 0 || unit == nullptr) return amount;
  if (!Buff(*unit, K::Buff31)) return amount;
  return Trunc(std::floor(static_cast<double>(amount) * 1.2));
}

std::int64_t DamageFormula::ApplyEffectListBonus(std::int64_t amount, const Unit& unit) {
  // Debuff47 switches off the whole step, the stance share included.
  if (Debuff(unit, K::Debuff47)) return amount;
  // The unit's third source holds its passives; that is the second list this step reads.
  float percent = 0.0f;
  for (const auto& record : unit.GetSourceCEffects()) {
    if (HasKey(record, K::AttackPercentEffect)) percent += record->Value;
  }
  // Buff08 is the stance (StanceBuff): it strengthens the holder's next basic attack.
  if (const Entry stance = Buff(unit, K::Buff08)) percent += stance->Value;
  const double a = static_cast<double>(amount);
  return Engine::SaturatingAdd(amount, Trunc(static_cast<double>(percent) / 100.0 * a));
}

// Starts from 150 percent: 200 gives 300. The unit's bonus and Buff22 add up to one percentage, so
// 50 in total gives 450, while Third10 compounds on that: another 50 gives 675.
std::int64_t DamageFormula::CriticalDamage(std::int64_t amount, const Unit& attacker) {
  std::int64_t b = Trunc(static_cast<double>(amount) * 1.5);
  std::int64_t c = attacker.GetCritDamageBonus();
  if (const Entry buff = Buff(attacker, K::Buff22))
    c = Engine::SaturatingAdd(c, Trunc(buff->Value));
  b = Engine::SaturatingAdd(b, FloatShare(static_cast<float>(c), b));
  if (const Entry third = Third(attacker, K::Third10))
    b = Engine::SaturatingAdd(b, FloatShare(third->Value, b));
  return b;
}

std::int64_t DamageFormula::ApplyCategoryBonus(const Managers::UnitProfile& profile,
                                               const Data::SkillRecord& skill,
                                               std::int64_t amount) {
  std::int32_t percent = 0;
  switch (skill.TypeIndex()) {
    case 3:
      percent = profile.CategoryBonus3;
      break;
    case 4:
      percent = profile.CategoryBonus4;
      break;
    case 5:
      percent = profile.CategoryBonus5;
      break;
    case 6:
      percent = profile.CategoryBonus6;
      break;
    case 7:
      percent = profile.CategoryBonus7;
      break;
    // Other types get 0 percent, which still passes through the float calculation below.
    default:
      break;
  }
  return PercentOfProfile(percent, amount);
}

std::int64_t DamageFormula::ApplyProfileBonus(const Managers::UnitProfile& profile,
                                              std::int64_t amount) {
  // Uses the category 4 bonus whatever the skill, as no skill is passed in.
  return PercentOfProfile(profile.CategoryBonus4, amount);
}

std::int64_t DamageFormula::ApplyStatusPercent(const Core::StatusEntry* entry,
                                               std::int32_t category, std::int64_t amount,
                                               bool reduce) {
  if (entry == nullptr) return amount;
  // Only these two keys are limited to listed categories; other entries, including those without a
  // key, apply to every category.
  const bool listKind = entry->Key && (*entry->Key == K::Buff76 || *entry->Key == K::Debuff82);
  if (listKind) {
    if (!entry->IdList) {
      throw Engine::NullReferenceError("DamageFormula: status " + *entry->Key +
                                       " has no category list");
    }
    // Every piece is read before the category decides, so a malformed list always fails.
    const bool listed = entry->ListsId(category);
    if (category == 0 || !listed) return amount;
  }
  const std::int64_t d = FloatShare(entry->Value, amount);
  return reduce ? Engine::SaturatingSub(amount, d) : Engine::SaturatingAdd(amount, d);
}

// The percentages compound in order: 100 with 50 from Buff76 becomes 150, and 50 from Debuff71
// then leaves 75. The defender may be null only when defenderStep is false.
std::int64_t DamageFormula::ApplyAttackerCategoryModifiers(const Unit& attacker,
                                                           const Unit* defender,
                                                           const Data::SkillRecord* skill,
                                                           std::int64_t amount, bool defenderStep) {
  const std::int32_t category = CategoryOf(skill);
  std::int64_t a = amount;
  a = ApplyStatusPercent(Buff(attacker, K::Buff76).get(), category, a, false);
  a = ApplyStatusPercent(Buff(attacker, K::Buff78).get(), category, a, false);
  a = ApplyStatusPercent(Third(attacker, K::Third04).get(), category, a, false);
  a = ApplyStatusPercent(Debuff(attacker, K::Debuff71).get(), category, a, true);
  if (!defenderStep) return a;
  if (defender == nullptr) throw Engine::NullReferenceError("DamageFormula: missing defender");
  return ApplyDefenderCategoryModifiers(*defender, skill, a);
}

std::int64_t DamageFormula::ApplyDefenderCategoryModifiers(const Unit& defender,
                                                           const Data::SkillRecord* skill,
                                                           std::int64_t amount) {
  const std::int32_t category = CategoryOf(skill);
  std::int64_t a = amount;
  a = ApplyStatusPercent(Debuff(defender, K::Debuff66).get(), category, a, false);
  a = ApplyStatusPercent(Debuff(defender, K::Debuff82).get(), category, a, false);
  a = ApplyStatusPercent(Third(defender, K::Third01).get(), category, a, true);
  a = ApplyStatusPercent(Buff(defender, K::Buff73).get(), category, a, true);
  // The fourfold hit needs both the debuff and this exact skill id, and comes after the
  // percentages, so it multiplies their result.
  if (Debuff(defender, K::Debuff83) && skill != nullptr && skill->SkillId() &&
      !skill->SkillId()->empty() && *skill->SkillId() == K::MarkedActionId) {
    std::int64_t fourfold = 0;
    // On overflow the result sticks at the limit matching the sign of the amount instead of
    // wrapping round.
    if (__builtin_mul_overflow(a, std::int64_t{4}, &fourfold)) {
      return a > 0 ? std::numeric_limits<std::int64_t>::max()
                   : std::numeric_limits<std::int64_t>::min();
    }
    return fourfold;
  }
  return a;
}

}  // namespace Tarv::Game
