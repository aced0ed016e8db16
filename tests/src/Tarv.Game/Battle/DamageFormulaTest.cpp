/*
 * Checks the damage arithmetic step by step with fixed numbers, so a change in rounding, clamping
 * or the order of steps shows up as a different integer. The plain tests cover what needs no
 * statuses, such as the random spread, the fixed factors and the profile bonuses. The fixture
 * tests put statuses into a table under a unit's Id, hand the unit to a DamageFormula step and
 * compare the result. Statuses stay under that Id for the rest of a test, so later expectations
 * build on earlier ones unless the unit gets a new Id. Random draws come from a scripted queue
 * that is filled before the call.
 */
#include "Tarv.Game/Battle/DamageFormula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/LevelScaling.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Managers/PlayerState/PlayerStateServices.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"
#include "tests/support/random/ScriptedRandomStream.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;
using Orlith::Testing::ScriptedRandomStream;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// The largest double below 1, used as the top end of a draw from [0, 1). It is const and not
// constexpr because std::nextafter is a constant expression only from C++23 on.
const double kBelowOne = std::nextafter(1.0, 0.0);

// Sets only the key and the value; the other fields of the record keep their defaults.
std::shared_ptr<Data::EffectRecord> Effect(std::string_view key, float value) {
  auto record = std::make_shared<Data::EffectRecord>();
  record->Key = std::string(key);
  record->Value = value;
  return record;
}

// The type key is what the category steps turn into a category number, so a test picks a category
// by picking a type; SkillTypeC gives category 3.
std::shared_ptr<Data::SkillRecord> SkillOfType(std::string_view type) {
  auto skill = std::make_shared<Data::SkillRecord>();
  skill->SetTypeKey(std::string(type));
  return skill;
}

// A fresh status table with an attacker and a defender entered.
class DamageFormulaTest : public testing::Test {
 public:  // the case tables' set-up functions reach the helpers through a reference
  // Both units are entered before a test body runs. A test that changes a unit's Id has to call
  // InitUnit again for the new one.
  DamageFormulaTest() {
    table_->InitUnit(attacker_.Id);
    table_->InitUnit(defender_.Id);
  }

  // Turns and source are the same in each call, as the tests here look only at values. The detail
  // becomes the category list of the kinds that read one; left out, the entry has no list at all,
  // which is different from a list that does not match.
  void Buff(FakeUnit& unit, std::string_view key, float value,
            std::optional<std::string> detail = std::nullopt) {
    table_->ApplyBuff(unit.Id, std::string(key), 3, value, "src", detail, "", "");
  }
  void Debuff(FakeUnit& unit, std::string_view key, float value,
              std::optional<std::string> detail = std::nullopt) {
    table_->ApplyDebuff(unit.Id, std::string(key), 3, value, "src", detail, "", "");
  }
  // The third group of statuses takes neither turns nor a category list here, so only key and
  // value vary.
  void Third(FakeUnit& unit, std::string_view key, float value) {
    table_->ApplyThird(unit.Id, std::string(key), value, 0.0f, std::nullopt, "", "");
  }

  // The world has to be declared before the table: members are initialised in declaration order,
  // and the table is created through the world. Destruction runs the other way round, so the world
  // outlives its table reference.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<StatusTable> table_ = world_.CreateWith<StatusTable>("Status table");
  FakeUnit attacker_{"attacker"};
  FakeUnit defender_{"defender"};
};

// The factor is 0.95 plus a fifth of the draw, and the product is truncated. 1000 gives 950 at
// draw 0 and 1149 just below 1, since 1150 itself is not reached. An amount of 1 would truncate to
// 0 at the low end and is raised to 1.
TEST(DamageFormulaVaryTest, SpreadsOverNinetyFiveToBelowHundredFifteenPercentAtLeastOne) {
  struct Case {
    std::int64_t amount;
    double draw;
    std::int64_t expected;
  };
  const Case cases[] = {
      {100, 0.0, 95},  {100, kBelowOne, 113},  // 100 x 1.15 is just below 115 in doubles
      {1000, 0.0, 950}, {1000, kBelowOne, 1149}, {1, 0.0, 1}, {1, kBelowOne, 1},
  };
  for (const Case& c : cases) {
    ScriptedRandomStream random;
    random.QueueFloat(c.draw);
    EXPECT_EQ(DamageFormula::Vary(c.amount, random), c.expected) << c.amount << " @ " << c.draw;
    // One call takes exactly one draw, which keeps scripted sequences aligned for callers that
    // draw again afterwards.
    EXPECT_EQ(random.Draws().size(), 1u);
  }
  // The largest amount stays within its range instead of overflowing.
  ScriptedRandomStream random;
  // Near the top of the spread the product is about 1.15 times the largest integer, which no
  // longer fits. The bound divides before it multiplies so that the test's own arithmetic does not
  // overflow.
  random.QueueFloat(kBelowOne);
  EXPECT_GT(DamageFormula::Vary(kMax, random), kMax / 100 * 95);
}

// Vary returns 0 for zero and negative amounts before it touches the random stream. VaryRaw has
// neither that early exit nor the minimum of 1: 1 x 0.95 truncates to 0, and -100 becomes -95.
TEST(DamageFormulaVaryTest, NothingToSpreadDrawsNothingAndTheRawSpreadKeepsNoGuards) {
  for (const std::int64_t amount : {std::int64_t{0}, std::int64_t{-5}, kMin}) {
    ScriptedRandomStream random;
    EXPECT_EQ(DamageFormula::Vary(amount, random), 0);
    EXPECT_TRUE(random.Draws().empty());
  }
  ScriptedRandomStream random;
  random.QueueFloat(0.0).QueueFloat(0.0).QueueFloat(0.0);
  EXPECT_EQ(DamageFormula::VaryRaw(1, random), 0);
  EXPECT_EQ(DamageFormula::VaryRaw(-100, random), -95);
  // The expected value repeats the product in doubles, because an exact integer 95 % of the
  // smallest value would differ from it by the rounding of 0.95.
  EXPECT_EQ(DamageFormula::VaryRaw(kMin, random), Engine::SaturatingCast<std::int64_t>(
                                                      static_cast<double>(kMin) * 0.95));
}

// Amount and factor are both floats, and the result is truncated. Moving the product to doubles
// would change results for large amounts, which the 2^24 + 1 case pins.
TEST(DamageFormulaFactorTest, FixedFactorsComputeInSinglePrecision) {
  EXPECT_EQ(DamageFormula::Boost130(10), 13);
  EXPECT_EQ(DamageFormula::Boost130(100), 130);
  // 2^24 + 1 is 2^24 as a float; in doubles the result would be 21810382.
  EXPECT_EQ(DamageFormula::Boost130(16777217), 21810380);
  EXPECT_EQ(DamageFormula::Share30(10), 3);
  // 19 x 0.3 is 5.7 and comes out as 5, so the share is cut off and not rounded to the nearest
  // integer.
  EXPECT_EQ(DamageFormula::Share30(19), 5);
  // 1.3 times the largest integer does not fit, so the result stops at the largest integer instead
  // of wrapping.
  EXPECT_EQ(DamageFormula::Boost130(kMax), kMax);
}

// The amount depends on the level and is scaled by part out of whole; it comes back negative
// because it is a loss. At level 60 a full part gives the whole -700. At level 70 half of it gives
// -670, which puts the full amount there at 1340.
TEST(DamageFormulaFactorTest, RemainingHealthDamageSharesTheLevelAmount) {
  struct Case {
    std::int64_t level, part, whole, expected;
  };
  const Case cases[] = {{60, 100, 100, -700}, {70, 50, 100, -670}};
  for (const Case& c : cases) {
    EXPECT_EQ(Core::LevelScaling::ShareOfAmountB(c.level, c.part, c.whole), c.expected);
  }
}

TEST_F(DamageFormulaTest, ResistancesZeroMultiplyOrBlockAtOnce) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; they get the fixture
    // as an argument instead.
    void (*setUp)(DamageFormulaTest&);
    std::int64_t expected;
  };
  // Percentages multiply one after the other: 1000 x 0.5 x 0.5 = 250, where adding them up would
  // give 0. The flat Buff14 comes before them: (1000 - 200) x 0.5 = 400, where the other order
  // would give 300.
  const Case cases[] = {
      {"none", [](DamageFormulaTest&) {}, 1000},
      {"Buff71 zeroes whatever else",
       [](DamageFormulaTest& t) {
         t.Buff(t.defender_, K::Buff71, 1.0f);
         // A negative resistance held beside Buff71 shows that the zero wins whatever the other
         // statuses say.
         t.Buff(t.defender_, K::Buff13, -500.0f);
       },
       0},
      {"two resistances of 50 leave a quarter",
       [](DamageFormulaTest& t) {
         t.Buff(t.defender_, K::Buff13, 50.0f);
         t.Buff(t.defender_, K::Buff38, 50.0f);
       },
       250},
      {"one suppression leaves a fifth",
       [](DamageFormulaTest& t) { t.Debuff(t.defender_, K::Debuff04, 1.0f); }, 200},
      {"Debuff42 zeroes", [](DamageFormulaTest& t) { t.Debuff(t.defender_, K::Debuff42, 1.0f); },
       0},
      {"Buff14 above the amount gives 0 at once",
       [](DamageFormulaTest& t) { t.Buff(t.defender_, K::Buff14, 2000.0f); }, 0},
      {"Buff14 below the amount is subtracted first",
       [](DamageFormulaTest& t) {
         t.Buff(t.defender_, K::Buff14, 200.0f);
         t.Buff(t.defender_, K::Buff13, 50.0f);
       },
       400},
      {"a resistance above 100 is no negative factor",
       [](DamageFormulaTest& t) { t.Buff(t.defender_, K::Buff13, 150.0f); }, 0},
      {"a NaN resistance gives 0, not undefined",
       [](DamageFormulaTest& t) { t.Buff(t.defender_, K::Buff13, kNaN); }, 0},
  };
  int index = 0;
  for (const Case& c : cases) {
    // A new Id gives each case an empty set of statuses. The order matters: the Id changes first,
    // then it is entered, and only then does the set-up store statuses under it.
    defender_.Id = "defender-" + std::to_string(++index);
    table_->InitUnit(defender_.Id);
    c.setUp(*this);
    EXPECT_EQ(DamageFormula::ApplyDefenderResistance(1000, defender_), c.expected) << c.name;
  }
}

// The retaliation buffs and the stun a retaliation puts on the attacker are statuses of their
// own: none is a kind the defender's resistance or category steps read, so holding them
// changes no damage, and the stun (given without a category list) is held and never fails a
// later hit on its holder.
TEST_F(DamageFormulaTest, RetaliationStatusesAndTheirStunTakeNoPartInTheDefendersSteps) {
  Buff(defender_, K::RetaliationB, 0.0f);
  Buff(defender_, K::RetaliationC, 50.0f);
  Debuff(defender_, K::PriorityDebuffA, 0.0f);
  // These checks make sure the statuses really are held. Without them the unchanged damage below
  // would also be the result of an empty table and would prove nothing.
  ASSERT_NE(table_->FindBuff(defender_.Id, std::string(K::RetaliationB)), nullptr);
  ASSERT_NE(table_->FindBuff(defender_.Id, std::string(K::RetaliationC)), nullptr);
  ASSERT_NE(table_->FindDebuff(defender_.Id, std::string(K::PriorityDebuffA)), nullptr);
  EXPECT_EQ(DamageFormula::ApplyDefenderResistance(1000, defender_), 1000);
  const auto skill = SkillOfType(K::SkillTypeC);
  // A kind that reads a category list throws when the list is missing, so a plain 100 here also
  // shows that none of the three is treated as such a kind.
  EXPECT_EQ(DamageFormula::ApplyDefenderCategoryModifiers(defender_, skill.get(), 100), 100);
  EXPECT_EQ(DamageFormula::ApplyDefenderCategoryModifiers(defender_, nullptr, 100), 100);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
}

// The two percentages are added and capped at 100, so 100 + 50 gives 0 and not -500. The flat part
// goes first: (1000 - 200) x 0.75 = 600, while percent first would give 550. Debuff59 acts as a
// switch that needs the value 1; at 0.5 it changes nothing.
TEST_F(DamageFormulaTest, WeaknessSumsCapAtAHundredAndOnlyExactlyOneZeroes) {
  struct Case {
    const char* name;
    float debuff59;
    float weaknessA, weaknessB, flat;
    std::int64_t expected;
  };
  const Case cases[] = {
      {"none", 0.0f, 0.0f, 0.0f, 0.0f, 1000},
      {"percents summing to 150", 0.0f, 100.0f, 50.0f, 0.0f, 0},
      {"Debuff59 of 0.5 does not zero", 0.5f, 0.0f, 0.0f, 0.0f, 1000},
      {"Debuff59 of 1 zeroes", 1.0f, 0.0f, 0.0f, 0.0f, 0},
      {"flat then percent", 0.0f, 25.0f, 0.0f, 200.0f, 600},
      {"flat above the amount", 0.0f, 0.0f, 0.0f, 1001.0f, 0},
  };
  int index = 0;
  for (const Case& c : cases) {
    attacker_.Id = "attacker-" + std::to_string(++index);
    table_->InitUnit(attacker_.Id);
    // Zero in a case means that the status is not given, so the step meets a missing entry and not
    // an entry of value 0.
    if (c.debuff59 != 0.0f) Debuff(attacker_, K::Debuff59, c.debuff59);
    if (c.weaknessA != 0.0f) Debuff(attacker_, K::Debuff29, c.weaknessA);
    if (c.weaknessB != 0.0f) Debuff(attacker_, K::Debuff25, c.weaknessB);
    if (c.flat != 0.0f) Debuff(attacker_, K::Debuff31, c.flat);
    EXPECT_EQ(DamageFormula::ApplyAttackerWeakness(1000, attacker_), c.expected) << c.name;
  }
}

TEST_F(DamageFormulaTest, VulnerabilityAppliesInItsOrderAndTheMaxHpShareNeedsDamage) {
  Debuff(defender_, K::Debuff09, 50.0f);  // 100 -> 150
  // The flat part is truncated to 7 before it is added; adding 7.9 to 150 and truncating
  // afterwards would give the same 157, but the zero case below tells the flat step apart.
  Debuff(defender_, K::Debuff12, 7.9f);   // -> 157
  Buff(defender_, K::Buff31, 1.0f);       // -> floor(188.4) = 188
  Debuff(defender_, K::Debuff10, 5.0f);   // -> + 5 % of 1000
  EXPECT_EQ(DamageFormula::ApplyDefenderVulnerability(100, defender_), 238);
  // 0 + 7 flat, floor(8.4) = 8, then the max HP share since damage is now at least 1.
  EXPECT_EQ(DamageFormula::ApplyDefenderVulnerability(0, defender_), 58);
  // Under the new Id only the max HP share is left. With nothing before it to raise the damage to
  // at least 1, it adds nothing.
  defender_.Id = "defender-2";
  table_->InitUnit(defender_.Id);
  Debuff(defender_, K::Debuff10, 5.0f);
  EXPECT_EQ(DamageFormula::ApplyDefenderVulnerability(0, defender_), 0);
}

// ComputeDamage runs the vulnerability steps in any case and the defence steps only when the last
// argument is true. The intermediate steps may go below zero; the final result is held at 0.
TEST_F(DamageFormulaTest, ComputeDamageAppliesDefenceOnlyWhenAskedAndNeverGoesNegative) {
  Debuff(defender_, K::Debuff09, 50.0f);
  defender_.FlatDamageReduction = 30;
  defender_.DamageReductionPercent = 10;
  Buff(defender_, K::Buff13, 50.0f);
  FakeUnit ally("ally");
  // The shield counts as 20, since its sum is truncated before it is subtracted.
  ally.EffectDefinitions = Data::EffectRecordList{Effect(K::AllyShieldEffect, 20.5f)};
  const DamageFormula::UnitList allies{&ally};

  // Vulnerability still counts without defence: 100 -> 150.
  EXPECT_EQ(DamageFormula::ComputeDamage(100, attacker_, defender_, &allies, false), 150);
  // 150 - 30 - 20 = 100, - 10 % = 90, half resisted = 45.
  EXPECT_EQ(DamageFormula::ComputeDamage(100, attacker_, defender_, &allies, true), 45);
  // ApplyDefense alone starts from the amount after vulnerability, so 150 here leads to the same
  // 45 as 100 in the full calculation.
  EXPECT_EQ(DamageFormula::ApplyDefense(150, defender_, &allies), 45);
  // Without allies: 150 - 30 = 120, - 12 = 108, halved 54.
  EXPECT_EQ(DamageFormula::ComputeDamageNoAllies(100, attacker_, defender_), 54);

  defender_.FlatDamageReduction = 10000;
  EXPECT_EQ(DamageFormula::ComputeDamage(100, attacker_, defender_, &allies, true), 0);
  EXPECT_EQ(DamageFormula::SubtractDefense(100, defender_), -9900);  // the single step keeps it
  // The attacker's weakness counts even without defence, and a null ally list is accepted.
  Debuff(attacker_, K::Debuff59, 1.0f);
  EXPECT_EQ(DamageFormula::ComputeDamage(100, attacker_, defender_, nullptr, false), 0);
}

TEST_F(DamageFormulaTest, OutgoingBonusesSumDefinitionsAndBuffsInTheirPrecision) {
  // The flat bonus is 5 + 3.5 from the definitions plus 2 from the buff, so 110.5 is truncated to
  // 110. The null record is passed over and the percent effect has no part in this step.
  attacker_.EffectDefinitions = Data::EffectRecordList{
      Effect(K::Buff53, 5.0f), Effect(K::AttackFlatEffect, 3.5f), nullptr,
      Effect(K::AttackPercentEffect, 50.0f)};
  Buff(attacker_, K::Buff53, 2.0f);
  EXPECT_EQ(DamageFormula::AddFlatBonus(100, attacker_), 110);

  // The two buffs are added before they are applied: 25 % of 200 gives 250, while one after the
  // other would give 253.
  Buff(attacker_, K::Buff06, 10.0f);
  Buff(attacker_, K::Buff07, 15.0f);
  EXPECT_EQ(DamageFormula::ApplyAttackerBuffs(200, attacker_), 250);

  attacker_.DamageBonusPercent = 20.0f;
  EXPECT_EQ(DamageFormula::ApplyDamageBonusPercent(100, attacker_), 120);
  EXPECT_EQ(DamageFormula::ApplySideBonus(100, SideRecord{20}), 120);

  // Only the second list (the third source) counts for the percent; Debuff47 blocks it.
  attacker_.SourceCEffects = Data::EffectRecordList{Effect(K::AttackPercentEffect, 10.0f)};
  Buff(attacker_, K::Buff08, 10.0f);
  // 10 from the list and 10 from Buff08 make 20 %. The 50 in the unit's own definitions stays out,
  // and Debuff47 takes away both parts.
  EXPECT_EQ(DamageFormula::ApplyEffectListBonus(1000, attacker_), 1200);
  Debuff(attacker_, K::Debuff47, 1.0f);
  EXPECT_EQ(DamageFormula::ApplyEffectListBonus(1000, attacker_), 1000);
}

// The shields are added as fractions and truncated once: 10 + 5.5 counts as 15, so 100 becomes 85.
// A record with another key, such as the 99 here, is ignored. This step does not stop at 0, so 10
// becomes -5; ComputeDamage does that at its end.
TEST_F(DamageFormulaTest, AllyShieldsSumEveryAllyAndMayGoNegative) {
  FakeUnit first("first");
  FakeUnit second("second");
  first.EffectDefinitions = Data::EffectRecordList{Effect(K::AllyShieldEffect, 10.0f),
                                                   Effect(K::Buff53, 99.0f)};
  second.EffectDefinitions = Data::EffectRecordList{Effect(K::AllyShieldEffect, 5.5f)};
  const DamageFormula::UnitList allies{&first, &second};
  EXPECT_EQ(DamageFormula::ApplyAllyShields(100, nullptr), 100);
  EXPECT_EQ(DamageFormula::ApplyAllyShields(100, &allies), 85);
  EXPECT_EQ(DamageFormula::ApplyAllyShields(10, &allies), -5);
  // A null list means no allies, but a null unit inside a list is an error and throws.
  const DamageFormula::UnitList broken{&first, nullptr};
  EXPECT_THROW(DamageFormula::ApplyAllyShields(100, &broken), Engine::NullReferenceError);
}

// The amount is first raised to one and a half, and the bonuses are a percentage of that: 150 + 50
// % of 150 = 225. CritDamageBonus and Buff22 are added to each other before they are applied.
TEST_F(DamageFormulaTest, CriticalDamageAddsTheBonusesToOneAndAHalf) {
  attacker_.CritDamageBonus = 50;
  EXPECT_EQ(DamageFormula::CriticalDamage(100, attacker_), 225);
  Buff(attacker_, K::Buff22, 50.9f);  // truncated to 50: 150 + 150
  EXPECT_EQ(DamageFormula::CriticalDamage(100, attacker_), 300);
  // Third10 multiplies the finished result: 300 x 1.1 = 330. Added to the other bonuses it would
  // give 315.
  Third(attacker_, K::Third10, 10.0f);
  EXPECT_EQ(DamageFormula::CriticalDamage(100, attacker_), 330);
  EXPECT_EQ(DamageFormula::CriticalDamage(kMax, attacker_), kMax);
}

// Holding Buff31 brings a factor of 1.2, so 5 becomes 6; its stored value of 1 is not a
// percentage. Zero, negative amounts and a null unit come back unchanged.
TEST_F(DamageFormulaTest, TakenBoostNeedsAPositiveAmountAUnitAndTheIntakeBuff) {
  EXPECT_EQ(DamageFormula::ApplyTakenBoost(5, &attacker_), 5);
  Buff(attacker_, K::Buff31, 1.0f);
  EXPECT_EQ(DamageFormula::ApplyTakenBoost(5, &attacker_), 6);
  EXPECT_EQ(DamageFormula::ApplyTakenBoost(0, &attacker_), 0);
  EXPECT_EQ(DamageFormula::ApplyTakenBoost(-5, &attacker_), -5);
  EXPECT_EQ(DamageFormula::ApplyTakenBoost(5, nullptr), 5);
}

// The last argument selects the direction: false adds the percentage, true takes it off. Buff76
// looks at its list and tolerates the space in "3, 5"; Buff73 acts for each category without
// having a list.
TEST_F(DamageFormulaTest, CategoryListKindsActOnlyForListedCategories) {
  Core::StatusEntry listed;
  listed.Key = std::string(K::Buff76);
  listed.Value = 10.0f;
  listed.IdList = "3, 5";
  Core::StatusEntry plain;
  plain.Key = std::string(K::Buff73);
  plain.Value = 10.0f;
  for (std::int32_t category = 0; category <= 7; ++category) {
    const bool acts = category == 3 || category == 5;
    EXPECT_EQ(DamageFormula::ApplyStatusPercent(&listed, category, 100, false), acts ? 110 : 100)
        << category;
    EXPECT_EQ(DamageFormula::ApplyStatusPercent(&plain, category, 100, true), 90) << category;
  }
  EXPECT_EQ(DamageFormula::ApplyStatusPercent(nullptr, 3, 100, false), 100);

  // Malformed lists fail whatever the category, a missing list too.
  for (const char* bad : {"3,,5", "", "3,x", "3,"}) {
    // Category 0 is in none of these lists and the call still throws, so the whole list is parsed
    // before the category is looked up.
    listed.IdList = bad;
    EXPECT_THROW(DamageFormula::ApplyStatusPercent(&listed, 0, 100, false), Engine::FormatError)
        << bad;
  }
  listed.IdList.reset();
  EXPECT_THROW(DamageFormula::ApplyStatusPercent(&listed, 3, 100, false),
               Engine::NullReferenceError);
}

TEST_F(DamageFormulaTest, CategoryModifiersOfBothSidesAndTheMarkedFourfoldHit) {
  const auto skill = SkillOfType(K::SkillTypeC);  // category 3
  Buff(attacker_, K::Buff76, 50.0f, std::string("3"));  // 100 -> 150
  Debuff(attacker_, K::Debuff71, 20.0f);                // -> 120
  EXPECT_EQ(DamageFormula::ApplyAttackerCategoryModifiers(attacker_, nullptr, skill.get(), 100,
                                                          false),
            120);
  // Without a skill there is no category to match, so Buff76 drops out while Debuff71 still takes
  // its 20 %.
  EXPECT_EQ(DamageFormula::ApplyAttackerCategoryModifiers(attacker_, nullptr, nullptr, 100,
                                                          false),
            80);
  // The last argument asks for the defender's modifiers as well, and then a defender is required.
  EXPECT_THROW(DamageFormula::ApplyAttackerCategoryModifiers(attacker_, nullptr, skill.get(), 100,
                                                             true),
               Engine::NullReferenceError);

  Debuff(defender_, K::Debuff66, 50.0f);  // 100 -> 150
  Third(defender_, K::Third01, 10.0f);    // -> 135
  EXPECT_EQ(DamageFormula::ApplyDefenderCategoryModifiers(defender_, skill.get(), 100), 135);
  // The defender's steps continue from the attacker's result: 120 x 1.5 = 180, less 10 % = 162.
  EXPECT_EQ(DamageFormula::ApplyAttackerCategoryModifiers(attacker_, &defender_, skill.get(), 100,
                                                          true),
            162);

  // Debuff83 does nothing by itself. The hit is multiplied by four only when the skill also
  // carries the marked id: 135 x 4 = 540. That is why the skill's id is set between the two
  // checks.
  Debuff(defender_, K::Debuff83, 1.0f);
  EXPECT_EQ(DamageFormula::ApplyDefenderCategoryModifiers(defender_, skill.get(), 100), 135);
  skill->SetSkillId(std::string(K::MarkedActionId));
  EXPECT_EQ(DamageFormula::ApplyDefenderCategoryModifiers(defender_, skill.get(), 100), 540);
  EXPECT_EQ(DamageFormula::ApplyDefenderCategoryModifiers(defender_, skill.get(), kMax / 2),
            kMax);
  EXPECT_EQ(DamageFormula::ApplyDefenderCategoryModifiers(defender_, nullptr, 100), 135);
}

// Types C to G take the bonuses 3 to 7 in that order, while A and B get none. Matching is exact,
// so the lower-case name finds no category. ApplyProfileBonus has no skill to look at and takes
// CategoryBonus4, here 20 %.
TEST(DamageFormulaProfileTest, CategoryBonusFollowsTheSkillTypeAndProfileBonusCategoryFour) {
  Managers::UnitProfile profile;
  profile.CategoryBonus3 = 10;
  profile.CategoryBonus4 = 20;
  profile.CategoryBonus5 = 30;
  profile.CategoryBonus6 = 40;
  profile.CategoryBonus7 = 50;
  struct Case {
    std::string_view type;
    std::int64_t expected;
  };
  const Case cases[] = {{K::SkillTypeA, 100}, {K::SkillTypeB, 100}, {K::SkillTypeC, 110},
                        {K::SkillTypeD, 120}, {K::SkillTypeE, 130}, {K::SkillTypeF, 140},
                        {K::SkillTypeG, 150}, {"skilltypec", 100}};
  for (const Case& c : cases) {
    EXPECT_EQ(DamageFormula::ApplyCategoryBonus(profile, *SkillOfType(c.type), 100), c.expected)
        << c.type;
  }
  EXPECT_EQ(DamageFormula::ApplyProfileBonus(profile, 100), 120);
}

// Converting NaN or infinity to an integer is undefined in C++, and subtracting the smallest
// integer overflows, so the steps have to guard both. The exact results do not matter here: damage
// must not be negative, and the last two calls only have to return.
TEST_F(DamageFormulaTest, ContentValuesThatAreNotFiniteNeverMisbehave) {
  attacker_.EffectDefinitions = Data::EffectRecordList{Effect(K::AttackFlatEffect, kInf)};
  attacker_.DamageBonusPercent = kNaN;
  Buff(attacker_, K::Buff06, kInf);
  Debuff(defender_, K::Debuff09, kNaN);
  Debuff(defender_, K::Debuff12, -kInf);
  Buff(defender_, K::Buff14, kNaN);
  defender_.FlatDamageReduction = kMin;
  defender_.DamageReductionPercent = kMax;
  for (const std::int64_t amount : {kMin, std::int64_t{-1}, std::int64_t{0}, std::int64_t{100},
                                    kMax}) {
    const std::int64_t result =
        DamageFormula::ComputeDamage(amount, attacker_, defender_, nullptr, true);
    EXPECT_GE(result, 0) << amount;
    EXPECT_GE(DamageFormula::ComputeDamage(amount, attacker_, defender_, nullptr, false), 0);
    (void)DamageFormula::CriticalDamage(amount, attacker_);
    (void)DamageFormula::ApplyDefenderCategoryModifiers(defender_, nullptr, amount);
  }
}

}  // namespace
}  // namespace Tarv::Game
