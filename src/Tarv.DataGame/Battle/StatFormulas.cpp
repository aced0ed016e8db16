/*
 * Computes six stats from level, attributes and effects. Each Stat method works out a base number,
 * has Collect turn the effects of three sources and an optional extra list into records, and hands
 * both to the Apply method of that stat. The Apply methods pick records by key, split them by the
 * sign of their value, and return the base unchanged for a null or empty list. They differ in
 * order and rounding: energy and HP apply percents one after another, speed sums them into a
 * single step, and crit, evasion and recovery just add and subtract points. Nothing is kept
 * between calls.
 */
#include "Tarv.DataGame/Battle/StatFormulas.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "engine/runtime/Numeric.h"

namespace Tarv::DataGame {
namespace Keys = Config::BattleKeys;
namespace {

// 32-bit steps wrap as two's complement (never undefined); content never comes near the range.
std::int32_t Add32(std::int32_t a, std::int32_t b) {
  // The sum is formed in unsigned arithmetic, where overflow is defined: 2147483647 + 1 becomes
  // -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Sub32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Mul32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

bool IsAny(std::string_view key, std::initializer_list<std::string_view> keys) {
  for (std::string_view candidate : keys) {
    if (key == candidate) return true;
  }
  return false;
}

bool Empty(const Data::EffectRecordList* records) { return records == nullptr || records->empty(); }

// The order is source C, B, A, then the extra effects. It can matter for energy and HP, where each
// percent step ends in a whole number before the next one starts.
Data::EffectRecordList Collect(const StatFormulas::Source& sourceC,
                               const StatFormulas::Source& sourceB,
                               const StatFormulas::Source& sourceA,
                               const Data::EffectRecordList* extraEffects) {
  Data::EffectRecordList records =
      Data::EffectRecord::FromDefinitions(StatFormulas::GatherEffects(sourceC, sourceB, sourceA));
  if (extraEffects != nullptr)
    records.insert(records.end(), extraEffects->begin(), extraEffects->end());
  return records;
}

// The shared procedure of maximum energy and maximum HP.
std::int32_t ApplyPoolEffects(std::int32_t base, const Data::EffectRecordList* records,
                              std::initializer_list<std::string_view> flatKeys,
                              std::initializer_list<std::string_view> percentKeys) {
  if (Empty(records)) return base;
  double positive = 0.0;
  double negative = 0.0;
  std::vector<float> increases;
  std::vector<float> decreases;
  for (const auto& record : *records) {
    if (!record) continue;
    // Flat keys are tested first, and a key in neither list is ignored. A value of 0 lands in the
    // else branch and adds nothing.
    if (IsAny(record->Key, flatKeys)) {
      if (record->Value > 0.0f) {
        positive += record->Value;
      } else {
        negative += std::fabs(static_cast<double>(record->Value));
      }
    } else if (IsAny(record->Key, percentKeys)) {
      if (record->Value > 0.0f) {
        increases.push_back(record->Value);
      } else {
        decreases.push_back(std::fabs(record->Value));
      }
    }
  }
  // Flat gains are summed as double and cast once, so two gains of 0.5 count as 1. They go in
  // before the percent increases, which therefore raise them too.
  std::int32_t value = Add32(base, Engine::SaturatingCast<std::int32_t>(positive));
  // Each increase works on the result of the one before: 100 with 10 and 50 percent goes to 110
  // and then 165, not 160.
  for (float p : increases) {
    const float step = p / 100.0f * static_cast<float>(value);
    value = Add32(value, Engine::SaturatingCast<std::int32_t>(step));
  }
  // Flat losses follow the increases, so they are not scaled up, and precede the percent
  // decreases. A base of 100 with +20, +10 percent, -12 and -50 percent goes to 120, 132, 120 and
  // 60.
  value = Sub32(value, Engine::SaturatingCast<std::int32_t>(negative));
  for (float p : decreases) {
    const float step = p / 100.0f * static_cast<float>(value);
    value = Sub32(value, Engine::SaturatingCast<std::int32_t>(step));
  }
  return value;
}

// The counts predicate decides which records take part. Values are points, not percents of the
// base: a base of 5 with 10 and -3 gives 12. The result is not capped.
template <typename Counts>
float ApplyAdditive(float base, const Data::EffectRecordList* records, Counts counts) {
  if (Empty(records)) return base;
  float positive = 0.0f;
  float negative = 0.0f;
  for (const auto& record : *records) {
    if (!record || !counts(*record)) continue;
    if (record->Value > 0.0f) {
      positive += record->Value;
    } else {
      negative += std::fabs(record->Value);
    }
  }
  return (positive + base) - negative;
}

float PointFour(std::int32_t attribute) { return static_cast<float>(attribute) * 0.4f; }

// Only a chance of exactly 100 counts; a record with chance 50 is left out altogether, not counted
// by half.
bool IsRecoveryEffect(const Data::EffectRecord& record) {
  return record.Key == Keys::RecoveryBuff && record.Chance == 100.0f;
}

}  // namespace

// Attribute 20 at level 5 gives a base of 35 before effects.
std::int32_t StatFormulas::Stat1(std::int32_t level, std::int32_t attributeA, const Source& sourceC,
                                 const Source& sourceB, const Source& sourceA,
                                 const Data::EffectRecordList* extraEffects) {
  const auto records = Collect(sourceC, sourceB, sourceA, extraEffects);
  return ApplySpeedEffects(Add32(Add32(attributeA, level), 10), &records);
}

// Attribute 10 at level 5 gives a base of 300 + 200 + 60 = 560 before effects.
std::int32_t StatFormulas::Stat2(std::int32_t level, std::int32_t attributeD, const Source& sourceC,
                                 const Source& sourceB, const Source& sourceA,
                                 const Data::EffectRecordList* extraEffects) {
  const auto records = Collect(sourceC, sourceB, sourceA, extraEffects);
  return ApplyEnergyEffects(Add32(Add32(Mul32(30, attributeD), Mul32(40, level)), 60), &records);
}

// The level has no influence. Attribute 10 gives a base of 4 + 5 = 9 before effects.
float StatFormulas::Stat3(std::int32_t /*level*/, std::int32_t attributeC, const Source& sourceC,
                          const Source& sourceB, const Source& sourceA,
                          const Data::EffectRecordList* extraEffects) {
  const auto records = Collect(sourceC, sourceB, sourceA, extraEffects);
  return ApplyCritEffects(PointFour(attributeC) + 5.0f, &records);
}

// The base formula is that of Stat3, but on attribute A, which also feeds Stat1, so a change to it
// moves both stats.
float StatFormulas::Stat4(std::int32_t /*level*/, std::int32_t attributeA, const Source& sourceC,
                          const Source& sourceB, const Source& sourceA,
                          const Data::EffectRecordList* extraEffects) {
  const auto records = Collect(sourceC, sourceB, sourceA, extraEffects);
  return ApplyEvasionEffects(PointFour(attributeA) + 5.0f, &records);
}

// The base formula is that of Stat2 with attribute E in place of D; the effect keys differ.
std::int32_t StatFormulas::Stat5(std::int32_t level, std::int32_t attributeE, const Source& sourceC,
                                 const Source& sourceB, const Source& sourceA,
                                 const Data::EffectRecordList* extraEffects) {
  const auto records = Collect(sourceC, sourceB, sourceA, extraEffects);
  return ApplyHpEffects(Add32(Add32(Mul32(30, attributeE), Mul32(40, level)), 60), &records);
}

// There is no fixed part here: attribute 0 without effects gives 0, and attribute 10 gives 4.
// Attribute D also feeds Stat2.
float StatFormulas::Stat6(std::int32_t attributeD, const Source& sourceC, const Source& sourceB,
                          const Source& sourceA, const Data::EffectRecordList* extraEffects) {
  const auto records = Collect(sourceC, sourceB, sourceA, extraEffects);
  return ApplyRecoveryEffects(PointFour(attributeD), &records);
}

// Flat gains and losses both go in before the percent step, unlike in ApplyPoolEffects, where the
// losses follow the increases. A base of 100 with +10, -5 and 10 percent becomes 105, then 10.5 is
// rounded half to even to 10, which gives 115.
std::int32_t StatFormulas::ApplySpeedEffects(std::int32_t base,
                                             const Data::EffectRecordList* records) {
  if (Empty(records)) return base;
  double positive = 0.0;
  double negative = 0.0;
  double percent = 0.0;
  for (const auto& record : *records) {
    if (!record) continue;
    if (record->Key == Keys::SpeedFlatEffect) {
      if (record->Value > 0.0f) {
        positive += record->Value;
      } else {
        negative += std::fabs(static_cast<double>(record->Value));
      }
    } else if (record->Key == Keys::PassiveExcludedKeyA) {
      // Percents are summed with their signs, so 30 and -20 count as 10.
      percent += record->Value;
    }
  }
  std::int32_t value = Sub32(Add32(base, Engine::SaturatingCast<std::int32_t>(positive)),
                             Engine::SaturatingCast<std::int32_t>(negative));
  // A total of 0 or less changes nothing: negative percents can only offset positive ones, not
  // push the value below the flat result.
  if (percent > 0.0) {
    const float extra = static_cast<float>(percent / 100.0 * static_cast<double>(value));
    value =
        Add32(value, Engine::SaturatingCast<std::int32_t>(Engine::Numeric::RoundHalfToEven(extra)));
  }
  return value;
}

std::int32_t StatFormulas::ApplyEnergyEffects(std::int32_t base,
                                              const Data::EffectRecordList* records) {
  return ApplyPoolEffects(base, records, {Keys::EnergyFlatEffect},
                          {Keys::EnergyPercentEffectA, Keys::EnergyPercentEffectB});
}

// Records under either key of a pair are treated alike, so both flat keys share one total.
std::int32_t StatFormulas::ApplyHpEffects(std::int32_t base,
                                          const Data::EffectRecordList* records) {
  return ApplyPoolEffects(base, records, {Keys::HpFlatEffectA, Keys::HpFlatEffectB},
                          {Keys::HpPercentEffectA, Keys::PassiveExcludedKeyB});
}

float StatFormulas::ApplyCritEffects(float base, const Data::EffectRecordList* records) {
  return ApplyAdditive(base, records, IsCritEffect);
}

float StatFormulas::ApplyEvasionEffects(float base, const Data::EffectRecordList* records) {
  return ApplyAdditive(base, records, IsEvasionEffect);
}

float StatFormulas::ApplyRecoveryEffects(float base, const Data::EffectRecordList* records) {
  return ApplyAdditive(base, records, IsRecoveryEffect);
}

StatFormulas::DefinitionList StatFormulas::GatherEffects(const Source& sourceC,
                                                         const Source& sourceB,
                                                         const Source& sourceA) {
  DefinitionList definitions;
  // The list holds addresses, so the sources are not copied. A source whose object is gone is
  // skipped.
  for (const Source* source : {&sourceC, &sourceB, &sourceA}) {
    if (const Data::EffectSource* live = source->Get()) {
      definitions.insert(definitions.end(), live->Effects.begin(), live->Effects.end());
    }
  }
  return definitions;
}

// Gives c / a * b: with a = 200, b = 50 and c = 100 the result is 25. Working in double keeps the
// fraction, where integer division would turn 100 / 200 into 0, and avoids a 64-bit overflow in
// the product.
std::int32_t StatFormulas::ProportionOf(std::int64_t a, std::int64_t b, std::int64_t c) {
  return Engine::SaturatingCast<std::int32_t>(static_cast<double>(c) / static_cast<double>(a) *
                                              static_cast<double>(b));
}

// The first key counts only at chance 100, the second at whatever chance. Neither key sets the
// direction: ApplyAdditive takes that from the sign of the value.
bool StatFormulas::IsCritEffect(const Data::EffectRecord& record) {
  return (record.Key == Keys::CritChanceEffect && record.Chance == 100.0f) ||
         record.Key == Keys::CritDownDebuffB;
}

// A record under EvasionEffectA or EvasionEffectB with chance 50 is not counted, while one under
// EvasionDownDebuffC with chance 50 is.
bool StatFormulas::IsEvasionEffect(const Data::EffectRecord& record) {
  return (record.Key == Keys::EvasionEffectA && record.Chance == 100.0f) ||
         record.Key == Keys::EvasionDownDebuffC ||
         (record.Key == Keys::EvasionEffectB && record.Chance == 100.0f);
}

}  // namespace Tarv::DataGame
