/*
 * Checks the arithmetic that turns base values and effects into battle stats. The worker functions
 * are tested first with effect records in memory, which fixes their truncation, rounding and order
 * of steps. The fixture at the end then passes whole effect sources through GatherEffects and the
 * Stat functions. Its expected numbers build on the bare bases from the first test, so a changed
 * base formula breaks both places.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/Debug.h"

namespace Tarv::DataGame {
namespace {
namespace Keys = Config::BattleKeys;
using Data::EffectRecord;
using Data::EffectRecordList;

// The default chance of 100 makes an effect certain, which the float stats require of their
// ordinary keys.
std::shared_ptr<EffectRecord> Effect(std::string_view key, float value, float chance = 100.0f) {
  auto effect = std::make_shared<EffectRecord>();
  effect->Key = std::string(key);
  effect->Value = value;
  effect->Chance = chance;
  return effect;
}

// An empty source stands for one that is not there and adds no effects.
const StatFormulas::Source kNone;

// Without sources or an extra list only the bases are left. Later tests start from three of them:
// 35 for Stat1(5, 20), 130 for Stat5(1, 1) and 4 for Stat6(10).
TEST(StatFormulasTest, BasesWithoutEffects) {
  EXPECT_EQ(StatFormulas::Stat1(5, 20, kNone, kNone, kNone, nullptr), 35);
  EXPECT_EQ(StatFormulas::Stat2(1, 1, kNone, kNone, kNone, nullptr), 130);
  EXPECT_EQ(StatFormulas::Stat5(1, 1, kNone, kNone, kNone, nullptr), 130);
  EXPECT_EQ(StatFormulas::Stat3(99, 10, kNone, kNone, kNone, nullptr), 9.0f);
  EXPECT_EQ(StatFormulas::Stat4(99, 10, kNone, kNone, kNone, nullptr), 9.0f);
  EXPECT_EQ(StatFormulas::Stat6(10, kNone, kNone, kNone, nullptr), 4.0f);
}

TEST(StatFormulasTest, IntegerWorkersInTheirFixedOrder) {
  struct Case {
    const char* name;
    std::int32_t (*worker)(std::int32_t, const EffectRecordList*);
    std::int32_t base;
    EffectRecordList records;
    std::int32_t expected;
  };
  // The order of steps is fixed by the worker, not by the list. "hp losses after gains" lists the
  // percentage first, yet the flat loss is taken first: 1000 - 100 = 900, less 10 percent is 810,
  // while the reverse would give 800. Speed adds its percentages up, applies a positive sum once
  // and ignores a sum of zero or less. Hp and energy apply theirs one after another, each to the
  // result so far. Flat values lose their fraction before they are added.
  const Case cases[] = {
      // 100 + 10 - 3 = 107; 10 % of 107 = 10.7 rounds to 11.
      {"speed flats and percent",
       &StatFormulas::ApplySpeedEffects,
       100,
       {Effect(Keys::SpeedFlatEffect, 10.7f), Effect(Keys::SpeedFlatEffect, -3.2f),
        Effect(Keys::PassiveExcludedKeyA, 10.0f)},
       118},
      // 2.5 rounds half to even: 2, not 3.
      {"speed half to even down",
       &StatFormulas::ApplySpeedEffects,
       50,
       {Effect(Keys::PassiveExcludedKeyA, 5.0f)},
       52},
      {"speed half to even up",
       &StatFormulas::ApplySpeedEffects,
       70,
       {Effect(Keys::PassiveExcludedKeyA, 5.0f)},
       74},
      {"speed percent sum zero",
       &StatFormulas::ApplySpeedEffects,
       100,
       {Effect(Keys::PassiveExcludedKeyA, 10.0f), Effect(Keys::PassiveExcludedKeyA, -10.0f)},
       100},
      {"speed percent sum negative",
       &StatFormulas::ApplySpeedEffects,
       100,
       {Effect(Keys::PassiveExcludedKeyA, -50.0f)},
       100},
      {"hp percents compound",
       &StatFormulas::ApplyHpEffects,
       1000,
       {Effect(Keys::HpPercentEffectA, 10.0f), Effect(Keys::PassiveExcludedKeyB, 10.0f)},
       1210},
      {"hp losses after gains",
       &StatFormulas::ApplyHpEffects,
       1000,
       {Effect(Keys::HpPercentEffectA, -10.0f), Effect(Keys::HpFlatEffectB, -100.0f)},
       810},
      {"hp flat gain before percent",
       &StatFormulas::ApplyHpEffects,
       1000,
       {Effect(Keys::HpPercentEffectA, 10.0f), Effect(Keys::HpFlatEffectA, 100.0f)},
       1210},
      {"energy keys",
       &StatFormulas::ApplyEnergyEffects,
       100,
       {Effect(Keys::EnergyFlatEffect, 5.9f), Effect(Keys::EnergyPercentEffectA, 50.0f),
        Effect(Keys::EnergyPercentEffectB, 10.0f), Effect(Keys::HpFlatEffectA, 1000.0f)},
       172},  // 105 -> 157 (52.5 truncated) -> 172 (15.7 truncated)
      {"null entries skipped", &StatFormulas::ApplyHpEffects, 10, {nullptr}, 10},
      {"nan and infinite values give no undefined result",
       &StatFormulas::ApplyHpEffects,
       10,
       {Effect(Keys::HpFlatEffectA, NAN), Effect(Keys::HpPercentEffectA, NAN)},
       10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.worker(c.base, &c.records), c.expected) << c.name;
  }
  // A null list and an empty one both return the base unchanged.
  EXPECT_EQ(StatFormulas::ApplyHpEffects(77, nullptr), 77);
  const EffectRecordList none;
  EXPECT_EQ(StatFormulas::ApplySpeedEffects(77, &none), 77);
  // The result is deliberately not compared; the call only has to cope with values far outside the
  // 32-bit range.
  const EffectRecordList huge = {Effect(Keys::SpeedFlatEffect, INFINITY),
                                 Effect(Keys::PassiveExcludedKeyA, 1e30f)};
  StatFormulas::ApplySpeedEffects(100, &huge);  // saturates, never undefined
}

TEST(StatFormulasTest, FloatStatsCountOnlyCertainEffects) {
  // An ordinary crit key counts only at a chance of 100, so the 3.0 at 99.5 is dropped. The debuff
  // key counts at any of the chances used here, even 10: 5 + 2 - 1.5 = 5.5.
  const EffectRecordList crit = {Effect(Keys::CritChanceEffect, 3.0f, 99.5f),
                                 Effect(Keys::CritChanceEffect, 2.0f, 100.0f),
                                 Effect(Keys::CritDownDebuffB, -1.5f, 10.0f)};
  EXPECT_FLOAT_EQ(StatFormulas::ApplyCritEffects(5.0f, &crit), 5.5f);
  EXPECT_FALSE(StatFormulas::IsCritEffect(*crit[0]));
  EXPECT_TRUE(StatFormulas::IsCritEffect(*crit[1]));
  EXPECT_TRUE(StatFormulas::IsCritEffect(*crit[2]));

  // The same split holds for evasion: 4 counts, 1 at chance 50 does not, and the debuff counts
  // even at chance 0, giving 5 + 4 - 2 = 7. The crit effect is certain but has a foreign key.
  const EffectRecordList evasion = {
      Effect(Keys::EvasionEffectA, 4.0f), Effect(Keys::EvasionEffectB, 1.0f, 50.0f),
      Effect(Keys::EvasionDownDebuffC, -2.0f, 0.0f), Effect(Keys::CritChanceEffect, 10.0f)};
  EXPECT_FLOAT_EQ(StatFormulas::ApplyEvasionEffects(5.0f, &evasion), 7.0f);
  EXPECT_FALSE(StatFormulas::IsEvasionEffect(*evasion[1]));
  EXPECT_FALSE(StatFormulas::IsEvasionEffect(*evasion[3]));

  // A chance of 100.5 does not count as certain either: the base 4 gains 6 once and gives 10, not
  // 16.
  const EffectRecordList recovery = {Effect(Keys::RecoveryBuff, 6.0f),
                                     Effect(Keys::RecoveryBuff, 6.0f, 100.5f)};
  EXPECT_FLOAT_EQ(StatFormulas::Stat6(10, kNone, kNone, kNone, &recovery), 10.0f);
}

TEST(StatFormulasTest, ProportionScalesByLevel) {
  // The value is scaled by level over required level: 500 * 10 / 20 = 250. Fractions are cut
  // toward zero, so 33.3 gives 33 and -33.3 gives -33.
  EXPECT_EQ(StatFormulas::ProportionOf(20, 500, 10), 250);
  EXPECT_EQ(StatFormulas::ProportionOf(3, 100, 1), 33);
  EXPECT_EQ(StatFormulas::ProportionOf(3, -100, 1), -33);
  // A required level of 0 saturates instead of failing.
  EXPECT_EQ(StatFormulas::ProportionOf(0, 100, 1), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(StatFormulas::ProportionOf(0, 100, 0), 0);
}

class StatSourcesTest : public ::testing::Test {
 protected:
  Engine::Ref<Data::EffectSource> Source(std::vector<std::pair<std::string_view, float>> effects) {
    auto source = Engine::ScriptableObject::CreateInstance<Data::EffectSource>();
    for (const auto& [key, value] : effects) {
      auto definition = Engine::ScriptableObject::CreateInstance<Data::EffectDefinition>();
      definition->Key = std::string(key);
      definition->Value = value;
      definition->Chance = 100.0f;
      // The source gets a reference to the definition, and definitions_ holds a shared_ptr to it
      // for the length of the test.
      source->Effects.emplace_back(definition);
      definitions_.push_back(definition);
    }
    sources_.push_back(source);
    return source;
  }

  std::vector<std::shared_ptr<Data::EffectSource>> sources_;
  std::vector<std::shared_ptr<Data::EffectDefinition>> definitions_;
};

TEST_F(StatSourcesTest, SourcesGatherInCBAOrderAndSkipTheDestroyed) {
  // Creation order decides the index in sources_: c is 0, b is 1 and a is 2. The destruction
  // further down picks b by that index.
  const auto c = Source({{Keys::HpPercentEffectA, 10.0f}});
  const auto b = Source({{Keys::HpFlatEffectA, 100.0f}});
  const auto a = Source({{Keys::SpeedFlatEffect, 5.0f}});
  a->Effects.push_back(nullptr);
  const auto gathered = StatFormulas::GatherEffects(c, b, a);
  ASSERT_EQ(gathered.size(), 4u);  // the empty element is handed on
  EXPECT_EQ(gathered[0]->Key, Keys::HpPercentEffectA);
  EXPECT_EQ(gathered[2]->Key, Keys::SpeedFlatEffect);
  EXPECT_FALSE(gathered[3]);

  Engine::Debug::Capture log;
  // Level 1, attribute 1: base 130 + 100 = 230, then 10 % = 253.
  const EffectRecordList extra = {Effect(Keys::HpPercentEffectA, 10.0f)};
  EXPECT_EQ(StatFormulas::Stat5(1, 1, c, b, a, nullptr), 253);
  // The extra list is applied after the sources and compounds: 10 percent of 253 is 25.3, cut to
  // 25, which gives 278. Adding both percentages first would give 276.
  EXPECT_EQ(StatFormulas::Stat5(1, 1, c, b, a, &extra), 278);
  // Stat1 takes only the speed effect from the same sources: 35 + 5 = 40. The hp effects, the
  // extra one included, do not touch it.
  EXPECT_EQ(StatFormulas::Stat1(5, 20, c, b, a, &extra), 40);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 3u);  // the empty element, once per stat

  // The reference b is still passed in, but its source is now destroyed and adds nothing. The flat
  // 100 drops out and 130 plus 10 percent is 143.
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(sources_[1].get()));
  EXPECT_EQ(StatFormulas::GatherEffects(c, b, kNone).size(), 1u);
  EXPECT_EQ(StatFormulas::Stat5(1, 1, c, b, kNone, nullptr), 143);
}

}  // namespace
}  // namespace Tarv::DataGame
