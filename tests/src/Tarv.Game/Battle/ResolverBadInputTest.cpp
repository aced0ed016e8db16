// Content reaches the effect rules unchecked. These cases feed what content can hold (numbers
// that are NaN, infinite, negative or huge, malformed params, keys of no table, destroyed
// definitions, extreme pools) through the two list entry points; each must end in the outcome
// the rules give (a skipped entry, a failed roll, a clear error) and never in undefined
// behaviour, which the sanitizer build of this suite checks.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;

// These are the edges where plain C++ arithmetic stops being defined: casting NaN or an
// out-of-range float to an integer, or adding past an integer's limit. The rules have to test or
// saturate before they reach that point.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMaxFloat = std::numeric_limits<float>::max();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();

// An entry written without a chance applies here without a roll. A written chance of 0 also means
// no roll in these lists, unlike an on-hit definition, where 0 fails.
constexpr Orlith::Testing::EffectEntryMaker<0.0f, 2> Entry{};

// Every key either entry point treats specially, and a few it treats plainly.
const std::vector<std::string_view>& SweptKeys() {
  static const std::vector<std::string_view> keys = {
      // effect lists
      K::CleanseHealPercent, K::PurifyHealPercent, K::PurifyNegationHeal, K::PurifyReflectHeal,
      K::StatusBundleA, K::StatusBundleB, K::StatusBundleC, K::StatusBundleD, K::CleanseSkillId,
      K::GroupHealSkillId, K::QuadBuff, K::CleansingGuard, K::NegationFullA, K::NegationFullC,
      K::AttackUpA, K::PurgeStance, K::RallyBuff, K::RenewalBuff, K::SurgeBuff, K::EnergyToHpBuff,
      K::BlindByParams, K::CooldownCut, K::Frenzy, K::ValueTurnsSource, K::ReflectFull, K::AttackUp,
      // action effects
      K::CooldownDelayAll, K::EnergyDrainFlat, K::DebuffWard, K::PurgeEnergyDrain, K::Dispel,
      K::DispelB, K::DispelE, K::Expose, K::LockGroup3, K::LockGroup7, K::EnergyCut, K::HpCut,
      K::HpDrain, K::EnergyDrain, K::HpScaledDebuff, K::PriorityDebuffAAlias, K::OriginMark,
      K::HealBlock, K::AccuracyDown,
      // composites
      K::ComboA, K::ComboF, K::ComboG, K::ComboM, K::StrikeComboB, K::EnergyBurnCombo,
      K::DispelComboE, K::LockGroup5, K::SelfAttackCombo};
  return keys;
}

// Enters both units in the status table, which the tests need before a status can be stored or
// looked up for them.
class ResolverBadInputTest : public Orlith::Testing::BattleFixture {
 protected:
  ResolverBadInputTest() {
    table_->InitUnit(source_.Id);
    table_->InitUnit(target_.Id);
  }

  // These are references to the base fixture's members, not copies, so numbers queued here are the
  // ones the fixture's resolver draws.
  Orlith::Testing::ScriptedRandomStream& scripted_ = random_;
  EffectResolver& scriptedResolver_ = resolver_;
  FakeUnit source_{"unit-source"};
  FakeUnit target_{"unit-target"};
};

// Values, chances and turns at their extremes, on units whose pools are empty, ordinary or at
// the 64-bit limit: every key ends normally, and no pool or running total leaves its range.
TEST_F(ResolverBadInputTest, ExtremeNumbersThroughBothListsEndNormally) {
  // The sweep runs 8 values by 7 chances by 5 turns, 280 lists for a key and pool row, which is
  // far too many rolls to queue by hand. A separate resolver on a seeded stream supplies them.
  Engine::RandomStream random(1234);
  EffectResolver resolver(random);
  const float numbers[] = {kNaN, kInf, -kInf, kMaxFloat, -kMaxFloat, -1.0f, -0.0f, 1e30f};
  const float chances[] = {kNaN, kInf, -kInf, -30.0f, 1e30f, 0.0f, 50.0f};
  const std::int32_t turns[] = {kMax32, kMin32, -1, 0, 1};
  struct Pools {
    std::int64_t maxHp, hp, maxEnergy, energy;
    std::int32_t level;
  };
  // Empty pools with the lowest level, an ordinary unit, and pools at the 64-bit limit with the
  // highest level. The last row makes any unsaturated addition overflow.
  const Pools pools[] = {
      {0, 0, 0, 0, kMin32},
      {1000, 500, 100, 50, 70},
      {kMax64, kMax64, kMax64, kMax64, kMax32},
  };
  std::int32_t unitNumber = 0;
  for (const Pools& p : pools) {
    FakeUnit source("unit-src-" + std::to_string(unitNumber));
    FakeUnit target("unit-tgt-" + std::to_string(unitNumber++));
    table_->InitUnit(source.Id);
    table_->InitUnit(target.Id);
    for (FakeUnit* unit : {&source, &target}) {
      unit->MaxHp = p.maxHp;
      unit->MaxEnergy = p.maxEnergy;
      unit->Level = p.level;
    }
    // One context serves all keys and numbers of a pool row, so its amount keeps growing and a
    // wrapped total would show up as negative below.
    ActionContext context;
    for (std::string_view key : SweptKeys()) {
      SCOPED_TRACE(key);
      // A listed debuff must name numbers; an ordinary detail keeps it to its own rule.
      const std::string params = key == K::ListedDebuff ? "1" : "A:1e40,D:2147483647";
      for (float value : numbers) {
        for (float chance : chances) {
          for (std::int32_t t : turns) {
            // Pools and the defeated flag are put back before each list, because the list before
            // may have emptied the unit. Statuses are not cleared, so later keys also meet
            // whatever earlier ones stored.
            for (FakeUnit* unit : {&source, &target}) {
              unit->Hp = p.hp;
              unit->Energy = p.energy;
              unit->Defeated = false;
            }
            const Data::EffectRecordList list{Entry(key, value, chance, t, params)};
            // Both entry points run on the same list without a reset between them, so the second
            // starts from the pools the first left.
            EXPECT_NO_THROW(resolver.ApplyEffectList(target, &source, list, "", nullptr));
            EXPECT_NO_THROW(resolver.ResolveActionEffects(
                source, target, list, std::string(K::OriginC), &source, &context, true));
            EXPECT_GE(target.Energy, 0);
            EXPECT_GE(target.Hp, 0);
          }
        }
      }
    }
    EXPECT_GE(context.amount, 0);
  }
}

TEST_F(ResolverBadInputTest, NaNChancesFailTheirRollInEveryGate) {
  // The draw text records which kind of roll a gate makes: the list and action gates draw a whole
  // number from 0 to 99, while the composite and the dispel draw a float from 0 to 100. The dispel
  // case puts NaN in the value, since that is what its roll is compared with, and leaves the
  // chance at 0.
  struct Case {
    const char* name;
    std::shared_ptr<Data::EffectRecord> entry;
    bool list;
    std::string draw;
  };
  const Case cases[] = {
      {"list gate", Entry(K::AttackUp, 5.0f, kNaN), true, "int[0,100)"},
      {"action gate", Entry(K::AccuracyDown, 5.0f, kNaN), false, "int[0,100)"},
      {"composite roll", Entry(K::ComboA, 5.0f, kNaN), false, "float[0.000000,100.000000]"},
      {"dispel value", Entry(K::Dispel, kNaN, 0.0f, 0), false, "float[0.000000,100.000000]"},
  };
  // Gives the dispel something to remove. The buff must still be there at the end, or a NaN has
  // passed as a success.
  table_->ApplyBuff(target_.Id, std::string(K::EvasionUp), 3, 1.0f, "", std::nullopt, "", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The draw list grows over all cases, so each case compares against its own starting size.
    const std::size_t before = scripted_.Draws().size();
    // A queued 0 is the lowest possible roll and would pass any ordinary positive chance. The
    // failure can therefore come only from how NaN is handled.
    if (c.draw.front() == 'i') {
      scripted_.QueueInt(0);
    } else {
      scripted_.QueueFloat(0.0);
    }
    if (c.list) {
      scriptedResolver_.ApplyEffectList(target_, nullptr, {c.entry}, "", nullptr);
    } else {
      EXPECT_FALSE(scriptedResolver_.ResolveActionEffects(source_, target_, {c.entry}, "", nullptr,
                                                          nullptr, true));
    }
    ASSERT_EQ(scripted_.Draws().size(), before + 1);
    EXPECT_EQ(scripted_.Draws().back(), c.draw);
  }
  EXPECT_TRUE(target_.Calls.empty());
  EXPECT_EQ(table_->FindBuff(target_.Id, std::string(K::AttackUp)), nullptr);
  EXPECT_EQ(table_->FindDebuff(target_.Id, std::string(K::AccuracyDown)), nullptr);
  EXPECT_EQ(table_->FindDebuff(target_.Id, std::string(K::HealBlock)), nullptr);
  EXPECT_NE(table_->FindBuff(target_.Id, std::string(K::EvasionUp)), nullptr);
}

TEST_F(ResolverBadInputTest, NegativeChancesNeverApplyButACompositeTreatsThemAsNoRoll) {
  // Two numbers for two gates: a negative chance still draws, and even the lowest roll of 0 fails
  // against -1. The composite further down takes none, which is why the queue must end up used.
  scripted_.QueueInt(0).QueueInt(0);
  scriptedResolver_.ApplyEffectList(target_, nullptr, {Entry(K::AttackUp, 5.0f, -1.0f)}, "",
                                    nullptr);
  EXPECT_FALSE(scriptedResolver_.ResolveActionEffects(
      source_, target_, {Entry(K::AccuracyDown, 5.0f, -1.0f)}, "", nullptr, nullptr, true));
  EXPECT_EQ(table_->FindBuff(target_.Id, std::string(K::AttackUp)), nullptr);
  // A composite rolls only between 0 and 100; its derived entries carry chance 100.
  EXPECT_TRUE(scriptedResolver_.ResolveActionEffects(
      source_, target_, {Entry(K::ComboO, 5.0f, -1.0f)}, "", nullptr, nullptr, true));
  // The debuff comes from an entry the composite derives, so it lands although the composite
  // itself carried a negative chance.
  EXPECT_NE(table_->FindDebuff(target_.Id, std::string(K::BaneE)), nullptr);
  EXPECT_TRUE(scripted_.AllUsed());
}

TEST_F(ResolverBadInputTest, MalformedParamsFallBackToTheirNumbersRules) {
  // The boon takes its value from the number after A and its count from the number after D plus
  // one, so "A:NaN,D:2" gives count 3 and value 0. At 2147483647 the added turn must not wrap to a
  // negative count. A count of 0 stands for no boon stored.
  struct Case {
    std::string params;
    std::int32_t boonCount;
    float boonValue;
  };
  const Case cases[] = {
      {"A:abc,D:x", 0, 0.0f},  // unreadable numbers read as 0: no turns, nothing stored
      {",,,A", 0, 0.0f},       // pieces without a letter and colon are skipped
      {"A:NaN,D:2", 3, 0.0f},  // NaN rounds to nothing
      {"A:1e40,D:1", 2, static_cast<float>(kMax32)},  // infinity saturates
      {"D:2147483647,A:2", kMax32, 2.0f},             // the count saturates too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params);
    // The table keeps the boon of the case before, which would hide a case that stores nothing.
    table_->RemoveBuff(target_.Id, std::string(K::BoonD));
    scriptedResolver_.ApplyEffectList(target_, nullptr,
                                      {Entry(K::RallyBuff, 1.0f, 0.0f, 2, c.params)}, "", nullptr);
    const StatusTable::EntryPtr boon = table_->FindBuff(target_.Id, std::string(K::BoonD));
    if (c.boonCount == 0) {
      EXPECT_EQ(boon, nullptr);
      continue;
    }
    ASSERT_NE(boon, nullptr);
    EXPECT_EQ(boon->Count, c.boonCount);
    EXPECT_FLOAT_EQ(boon->Value, c.boonValue);
  }
}

TEST_F(ResolverBadInputTest, ListedDebuffNumbersMustBeIntegersOfTheirRange) {
  // The chance of 0 means no roll, so the params alone decide whether the debuff lands.
  const auto resolve = [&](const std::string& params) {
    scriptedResolver_.ResolveActionEffects(source_, target_,
                                           {Entry(K::ListedDebuff, 1.0f, 0.0f, 2, params)}, "",
                                           nullptr, nullptr, true);
  };
  // Each is skipped with one warning: no status, no popup, no failed turn.
  for (const char* params : {"", "x", "1,,2", "1;2", "0x10", "1e3", "99999999999"}) {
    SCOPED_TRACE(params);
    // Clears the warnings of the case before, so the count of 1 applies to this text alone.
    world_.ClearLog();
    EXPECT_NO_THROW(resolve(params));
    EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
  }
  EXPECT_EQ(table_->FindDebuff(target_.Id, std::string(K::ListedDebuff)), nullptr);
  EXPECT_TRUE(target_.Calls.empty());
  // Spaces around a number and a leading plus or minus are accepted, so the strict reading refuses
  // empty pieces, other separators, hex, exponents and numbers beyond the range, but not these.
  EXPECT_NO_THROW(resolve(" +1 , -2 "));
  EXPECT_NE(table_->FindDebuff(target_.Id, std::string(K::ListedDebuff)), nullptr);
}

TEST_F(ResolverBadInputTest, KeysOfNoTableAreSkippedOrAKeyNotFoundError) {
  const auto apply = [&](std::string_view key) {
    scriptedResolver_.ApplyEffectList(target_, nullptr, {Entry(key, 1.0f)}, "", nullptr);
  };
  const auto resolve = [&](std::string_view key, std::int32_t turns) {
    return scriptedResolver_.ResolveActionEffects(source_, target_, {Entry(key, 1.0f, 0.0f, turns)},
                                                  "", nullptr, nullptr, true);
  };
  // In the key lists but never entered for a unit, or matching a list key only when letter case
  // is ignored: the status table refuses them.
  EXPECT_THROW(apply(K::Buff88), Engine::KeyNotFoundError);
  // Each letter goes through unsigned char because std::tolower is undefined for negative char
  // values.
  std::string caseVariant(K::AttackUp);
  for (char& letter : caseVariant)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // If the key held no capital letter, the variant would equal the real key and the check below
  // would prove nothing.
  ASSERT_NE(caseVariant, K::AttackUp);
  EXPECT_THROW(apply(caseVariant), Engine::KeyNotFoundError);
  for (std::string_view key : {std::string_view(K::Debuff86), K::Debuff87, K::Debuff88}) {
    SCOPED_TRACE(key);
    EXPECT_THROW(resolve(key, 2), Engine::KeyNotFoundError);
  }
  // An instant kind with its own debuff step but no table entry.
  EXPECT_THROW(resolve(K::DispelCleanse, 2), Engine::KeyNotFoundError);
  // With 0 turns the debuff step is not taken, so the table is never asked for the key and the
  // instant part still counts as applied. With 2 turns the same key throws.
  EXPECT_TRUE(resolve(K::DispelCleanse, 0));
  // Keys no rule knows are simply skipped.
  apply("NoSuchKey");
  // A skipped key is reported as false, since nothing was applied, and an empty key is treated the
  // same way.
  EXPECT_FALSE(resolve("NoSuchKey", 2));
  EXPECT_FALSE(resolve("", 2));
  EXPECT_TRUE(scripted_.Draws().empty());
}

TEST_F(ResolverBadInputTest, DestroyedDefinitionsAreSkipped) {
  target_.FindsEffects = true;
  target_.EffectDefinitions = Data::EffectRecordList{nullptr, nullptr};
  target_.SourceCEffects = Data::EffectRecordList{nullptr};
  // The valid entry stands between two nulls, so skipping has to continue the walk and also cope
  // with a null at the end.
  scriptedResolver_.ApplyEffectList(target_, nullptr, {nullptr, Entry(K::AttackUp, 1.0f), nullptr},
                                    "", nullptr);
  EXPECT_NE(table_->FindBuff(target_.Id, std::string(K::AttackUp)), nullptr);
  // The heal block behind the first null must land, and the dispel's value of 100 passes without a
  // draw.
  EXPECT_TRUE(scriptedResolver_.ResolveActionEffects(
      source_, target_,
      {nullptr, Entry(K::HealBlock, 1.0f), nullptr, Entry(K::Dispel, 100.0f, 0.0f, 0)}, "", nullptr,
      nullptr, true));
  EXPECT_NE(table_->FindDebuff(target_.Id, std::string(K::HealBlock)), nullptr);
  // A list with nothing but a null applies nothing and therefore answers false.
  EXPECT_FALSE(scriptedResolver_.ResolveActionEffects(source_, target_, {nullptr}, "", nullptr,
                                                      nullptr, true));
  // The target's own effect lists hold only nulls at this point, and the recovery step has to get
  // through without a draw.
  scriptedResolver_.ApplyReceiveRecovery(target_);
  EXPECT_TRUE(scripted_.Draws().empty());
}

TEST_F(ResolverBadInputTest, HugePoolsSaturateTheActionsRunningAmount) {
  target_.MaxEnergy = kMax64;
  target_.Energy = kMax64;
  ActionContext context;
  EXPECT_TRUE(scriptedResolver_.ResolveActionEffects(
      source_, target_, {Entry(K::EnergyDrainFlat, kMaxFloat)}, "", nullptr, &context, true));
  EXPECT_EQ(target_.Energy, 0);
  // Refills the pool so that the second drain also takes the full 64-bit amount. Two such amounts
  // in one context would overflow a plain sum, so the total has to stop at the limit.
  target_.Energy = kMax64;
  EXPECT_TRUE(scriptedResolver_.ResolveActionEffects(
      source_, target_, {Entry(K::EnergyBurnCombo, kMaxFloat)}, "", nullptr, &context, true));
  EXPECT_EQ(target_.Energy, 0);
  EXPECT_EQ(context.amount, kMax64);
}

TEST_F(ResolverBadInputTest, ANegativeBurnNeverGivesEnergy) {
  target_.Energy = 40;
  ActionContext context;
  scriptedResolver_.ResolveActionEffects(source_, target_, {Entry(K::EnergyBurnCombo, -50.0f)}, "",
                                         nullptr, &context, true);
  // Read as an ordinary burn, -50 would subtract a negative amount and raise the pool above 40. It
  // has to count as nothing, both for the pool and for the running amount.
  EXPECT_EQ(target_.Energy, 40);
  EXPECT_EQ(context.amount, 0);
}

}  // namespace
}  // namespace Tarv::Game
