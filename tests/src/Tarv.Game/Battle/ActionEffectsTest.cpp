/*
 * Checks how effect records become status entries, instant losses, popups and recoveries on fake
 * units. Most tests build records with Entry and send them through Resolve from source_ to
 * target_, where gates decide before anything is applied. Results are read back from the status
 * table, from the Calls recorded by the units and from context_.amount. Random draws are queued in
 * random_ before the call, so the tests that roll also pin down how many draws a gate takes and in
 * which order. Table and context_ live as long as one test, so several loops over cases clear what
 * the previous case left behind.
 */
#include <gtest/gtest.h>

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
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;
using Orlith::Testing::Shown;
using Orlith::Testing::ShownDefault;
using Strings = std::vector<std::string>;

// The record expected for a draw from 0 to 100 with both ends included. Tests compare the whole
// draw log with it, so a gate that switched to an integer draw would fail them.
const std::string kFloatDraw = "float[0.000000,100.000000]";
const std::string kIntDraw = "int[0,100)";

// Arguments are key, value, chance, turns, id list and tag. An omitted chance acts as 0, which
// lets an entry land without a chance roll, and omitted turns are enough for a debuff to be
// stored, unlike an explicit 0.
constexpr Orlith::Testing::EffectEntryMaker<0.0f, 2> Entry{};

// Expected popup of a loss. The amount is what was really taken, so a drain of 50 from a pool of
// 30 is checked with 30.
std::string LossShown(std::string_view prefix, std::int64_t amount) {
  return ShownDefault(std::string(prefix) + std::to_string(amount) +
                      std::string(K::LossSuffixText));
}

using FakeSummon = Orlith::Testing::SummonedFakeUnit;

// One source and one target, both registered in the status table with 1000 HP and 50 of 100
// energy. The round maxima keep percentages readable: 10 percent is 100 HP or 10 energy. Tests
// overwrite single values where they need a cap or a rounding case.
class ActionEffectsTest : public Orlith::Testing::BattleFixture {
 protected:
  ActionEffectsTest() {
    // The base fixture and both member units are already constructed when this body runs, so
    // table_ and the two Ids can be used. Units created inside a test get the same InitUnit call
    // there.
    table_->InitUnit(source_.Id);
    table_->InitUnit(target_.Id);
    for (FakeUnit* unit : {&source_, &target_}) {
      unit->MaxHp = 1000;
      unit->Hp = 1000;
      unit->MaxEnergy = 100;
      unit->Energy = 50;
    }
  }

  // Every call passes the same context_, so a check of context_.amount after a loop covers all the
  // cases of that loop. The result is true when at least one entry of the list landed.
  bool Resolve(const Data::EffectRecordList& entries, const std::string& origin = "",
               FakeUnit* beneficiary = nullptr, bool withFollowUps = true) {
    return resolver_.ResolveActionEffects(source_, target_, entries, origin, beneficiary, &context_,
                                          withFollowUps);
  }
  // The two-argument finders Buff and Debuff below hide the base functions of the same names,
  // because name lookup stops at the derived class. The qualified call is what reaches the base
  // version that adds a status.
  void GiveBuff(FakeUnit& unit, std::string_view key, float value = 1.0f) {
    BattleFixture::Buff(unit, key, value);
  }
  void GiveDebuff(FakeUnit& unit, std::string_view key, float value = 1.0f) {
    BattleFixture::Debuff(unit, key, value);
  }
  // Returns null when the unit does not hold the debuff; the tests use that as proof that nothing
  // was stored.
  StatusTable::EntryPtr Debuff(FakeUnit& unit, std::string_view key) {
    return FindDebuff(unit, key);
  }
  StatusTable::EntryPtr Buff(FakeUnit& unit, std::string_view key) { return FindBuff(unit, key); }
  // Asks for the text under the target's Id only, so it does not serve for popups on source_.
  std::string DebuffShown(std::string_view key) {
    return ShownDefault(table_->DebuffText(target_.Id, std::string(key)));
  }
  // Keeps the order of the texts, since the recorded Calls are compared as an ordered list.
  static Strings AllShown(const Strings& texts) {
    Strings shown;
    for (const std::string& text : texts) shown.push_back(ShownDefault(text));
    return shown;
  }

  FakeUnit source_{"unit-source"};
  FakeUnit target_{"unit-target"};
  ActionContext context_;
};

// ---- gates

TEST_F(ActionEffectsTest, APlainDebuffIsStoredWithItsSourcesAndShowsItsName) {
  EXPECT_TRUE(Resolve({Entry(K::AccuracyDown, 15.0f, 0.0f, 3, "A:2", "tag-y")}, "skill-9"));
  const StatusTable::EntryPtr entry = Debuff(target_, K::AccuracyDown);
  ASSERT_NE(entry, nullptr);
  // The stored count is one above the record's turns: 3 turns give 4 here, and 2 turns give 3 in
  // the ward test below.
  EXPECT_EQ(entry->Count, 4);
  EXPECT_FLOAT_EQ(entry->Value, 15.0f);
  // SourceA is the Id of the acting unit and SourceB is the record's own tag. The origin "skill-9"
  // handed to Resolve appears in neither.
  EXPECT_EQ(entry->SourceA, source_.Id);
  EXPECT_EQ(entry->IdList, "A:2");
  EXPECT_EQ(entry->SourceB, "tag-y");
  EXPECT_EQ(target_.Calls, Strings{DebuffShown(K::AccuracyDown)});
}

// Each case fails exactly one gate. The first four carry a chance of 30 that would cost a draw, so
// the expected count of 0 draws shows that the origin and key gates come before the chance roll.
TEST_F(ActionEffectsTest, EntriesThatFailAGateAreSkippedAndReportNothingLanded) {
  struct Case {
    const char* name;
    std::shared_ptr<Data::EffectRecord> entry;
    std::string origin;
    // Set only for cases that get as far as the chance roll; the others must be turned away before
    // any draw.
    std::optional<std::int32_t> draw;
  };
  // A draw of 31 misses a chance of 30. The NaN case draws 0, the lowest value, and must still
  // fail: comparisons with NaN are false, so a gate that rejected only a draw above the chance
  // would let it through.
  const Case cases[] = {
      {"origin mark from origin C", Entry(K::OriginMark, 5.0f, 30.0f), std::string(K::OriginC), {}},
      {"origin mark from origin D", Entry(K::OriginMark, 5.0f, 30.0f), std::string(K::OriginD), {}},
      {"a buff key", Entry(K::AttackUp, 5.0f, 30.0f), "", {}},
      {"an unknown key", Entry("NoSuchKey", 5.0f, 30.0f), "", {}},
      {"a failed chance", Entry(K::AccuracyDown, 5.0f, 30.0f), "", 31},
      {"a NaN chance", Entry(K::AccuracyDown, 5.0f, std::numeric_limits<float>::quiet_NaN()), "",
       0},
      {"a chained debuff without its enabler", Entry(K::ChainedDebuff, 5.0f), "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target_.Calls.clear();
    if (c.draw) random_.QueueInt(*c.draw);
    // The draw log keeps growing over the loop, so each case is judged by the difference.
    const std::size_t drawsBefore = random_.Draws().size();
    EXPECT_FALSE(Resolve({c.entry}, c.origin));
    EXPECT_EQ(random_.Draws().size() - drawsBefore, c.draw ? 1u : 0u);
    EXPECT_TRUE(target_.Calls.empty());
    EXPECT_EQ(Debuff(target_, c.entry->Key), nullptr);
  }
  EXPECT_TRUE(random_.AllUsed());
}

// Same record as the chained case above; only the buff on the source turns the result from false
// to true.
TEST_F(ActionEffectsTest, ChainedDebuffLandsWhileTheSourceHoldsItsEnabler) {
  GiveBuff(source_, K::ChainEnabler);
  EXPECT_TRUE(Resolve({Entry(K::ChainedDebuff, 5.0f)}));
  EXPECT_NE(Debuff(target_, K::ChainedDebuff), nullptr);
}

// These two keys are dropped without any popup, whereas negation announces itself. The
// AccuracyDown at the end lands, which shows that the ward is no general immunity.
TEST_F(ActionEffectsTest, WardedDebuffsAreSkippedSilentlyUnderTheWard) {
  GiveBuff(target_, K::DebuffWard);
  EXPECT_FALSE(Resolve({Entry(K::WardedDebuffA, 5.0f), Entry(K::WardedDebuffC, 5.0f)}));
  EXPECT_TRUE(target_.Calls.empty());
  EXPECT_TRUE(Resolve({Entry(K::AccuracyDown, 5.0f)}));
}

TEST_F(ActionEffectsTest, HealBlockWardResistsHealBlockWithItsOwnPopup) {
  // This ward is an effect definition of the target, not a status in the table. Its strength sits
  // in the chance field: 100 holds here, while the composite test at the end gives it 20 and lets
  // it fail on a float draw.
  target_.EffectDefinitions = Data::EffectRecordList{Entry(K::HealBlockWard, 0.0f, 100.0f)};
  EXPECT_FALSE(Resolve({Entry(K::HealBlock, 5.0f)}));
  EXPECT_EQ(Debuff(target_, K::HealBlock), nullptr);
  EXPECT_EQ(target_.Calls.size(), 1u);
}

TEST_F(ActionEffectsTest, NegationShowsImmuneButNeverStopsADispel) {
  GiveBuff(target_, K::NegationFullA);
  GiveBuff(target_, K::AttackUp);
  EXPECT_FALSE(Resolve({Entry(K::AccuracyDown, 5.0f)}));
  EXPECT_EQ(target_.Calls, Strings{ShownDefault(EffectKeys::FixedTextG())});

  // The dispel passes the full negation and then removes that negation together with AttackUp.
  // Value 100 makes it certain, and 0 turns keep it from being stored.
  EXPECT_TRUE(Resolve({Entry(K::Dispel, 100.0f, 0.0f, 0)}));
  EXPECT_EQ(Buff(target_, K::AttackUp), nullptr);
  EXPECT_EQ(Buff(target_, K::NegationFullA), nullptr);
}

TEST_F(ActionEffectsTest, NegationRollsTheSecondChanceBuffOnlyAfterTheFirstFailed) {
  struct Case {
    std::vector<double> draws;
    bool negated;
  };
  // First buff 40 %, second 30 %; a float draw at most the chance succeeds.
  const Case cases[] = {{{40.0}, true}, {{40.5, 30.0}, true}, {{41.0, 31.0}, false}};
  GiveBuff(target_, K::NegationChance, 40.0f);
  GiveBuff(target_, K::NegateChanceBuffB, 30.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draws.size());
    // A debuff left by the previous case would falsify the null check below.
    table_->RemoveDebuff(target_.Id, std::string(K::AccuracyDown));
    const std::size_t drawsBefore = random_.Draws().size();
    for (double draw : c.draws) random_.QueueFloat(draw);
    EXPECT_EQ(Resolve({Entry(K::AccuracyDown, 5.0f)}), !c.negated);
    // Draw 40.0 meets the 40 and ends the matter after one roll. 40.5 misses, and 30.0 then meets
    // the 30. 41.0 and 31.0 miss both, so the debuff lands. The count would expose a second roll
    // made after the first had already succeeded.
    EXPECT_EQ(random_.Draws().size() - drawsBefore, c.draws.size());
    EXPECT_EQ(Debuff(target_, K::AccuracyDown) == nullptr, c.negated);
  }
  EXPECT_TRUE(random_.AllUsed());
}

TEST_F(ActionEffectsTest, DispelUsesItsValueAsAFloatChance) {
  struct Case {
    float value;
    std::optional<double> draw;
    bool applied;
  };
  // The edge differs from negation: a dispel needs a draw below its value, so at 50 a draw of 49.9
  // passes and 50.0 fails. Values from 100 upwards apply and values from 0 downwards do not, with
  // no draw queued for them. NaN belongs to neither group, takes its draw and fails even on 0.0.
  const Case cases[] = {
      {0.0f, {}, false},
      {-5.0f, {}, false},
      {100.0f, {}, true},
      {250.0f, {}, true},
      {50.0f, 49.9, true},
      {50.0f, 50.0, false},
      {std::numeric_limits<float>::quiet_NaN(), 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    target_.Calls.clear();
    if (c.draw) random_.QueueFloat(*c.draw);
    // Chance 30 is never rolled: a dispel's value is its chance.
    EXPECT_EQ(Resolve({Entry(K::Dispel, c.value, 30.0f, 0)}), c.applied);
    EXPECT_EQ(target_.Calls,
              c.applied ? Strings{ShownDefault(EffectKeys::FixedTextE())} : Strings{});
  }
  EXPECT_TRUE(random_.AllUsed());
  for (const std::string& draw : random_.Draws()) EXPECT_EQ(draw, kFloatDraw);
}

// ---- instant parts

TEST_F(ActionEffectsTest, EnergyDrainFlatTakesWhatThereIsAndAddsItToTheAction) {
  // The record asks for 50 but only 30 is there, so energy stops at 0 and both the popup and the
  // action's amount use 30.
  target_.Energy = 30;
  EXPECT_TRUE(Resolve({Entry(K::EnergyDrainFlat, 50.0f)}));
  EXPECT_EQ(target_.Energy, 0);
  EXPECT_EQ(context_.amount, 30);
  EXPECT_EQ(target_.Calls, Strings{LossShown(K::EnergyLossText, 30)});
  EXPECT_EQ(Debuff(target_, K::EnergyDrainFlat), nullptr);
}

TEST_F(ActionEffectsTest, EnergyCutTakesTheCeilingOfItsPercentAndStoresTheDebuffRegardless) {
  struct Case {
    std::int64_t energy;
    std::int64_t taken;
  };
  // Ten percent of 7 is 0.7, rounded up to 1, so a small pool still loses something. An empty pool
  // loses 0 and shows no popup, yet its debuff is stored all the same.
  const Case cases[] = {{7, 1}, {100, 10}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.energy);
    table_->RemoveDebuff(target_.Id, std::string(K::EnergyCut));
    target_.Calls.clear();
    target_.Energy = c.energy;
    EXPECT_TRUE(Resolve({Entry(K::EnergyCut, 10.0f)}));
    EXPECT_EQ(target_.Energy, c.energy - c.taken);
    EXPECT_NE(Debuff(target_, K::EnergyCut), nullptr);
    EXPECT_EQ(target_.Calls,
              c.taken > 0
                  ? Strings{Shown(EffectKeys::PoolLossPopup(static_cast<std::int32_t>(c.taken)))}
                  : Strings{});
  }
  // Nothing of the cut goes to the action.
  EXPECT_EQ(context_.amount, 0);
}

// The percentage is of the current 333, not of the maximum, which would cost 100. The loss itself
// is rounded up from 33.3 to 34; truncating it would leave 300.
TEST_F(ActionEffectsTest, HpCutTakesItsPercentOfCurrentHp) {
  target_.Hp = 333;
  EXPECT_TRUE(Resolve({Entry(K::HpCut, 10.0f)}));
  EXPECT_EQ(target_.Hp, 299);  // ceil(33.3)
  EXPECT_EQ(target_.Calls, Strings{Shown(EffectKeys::HpLossPopupA(34))});
  EXPECT_NE(Debuff(target_, K::HpCut), nullptr);
}

TEST_F(ActionEffectsTest, CooldownDelayExtendsEveryCooldownAndStoresNothing) {
  EXPECT_TRUE(Resolve({Entry(K::CooldownDelayAll, 2.6f)}));
  // The value 2.6 is truncated to 2 rather than rounded to 3. The second number is the group, and
  // -1 stands where the cooldown locks below pass 3, 6 or 7.
  EXPECT_EQ(target_.CooldownCalls, Strings{"Extend:2,-1"});
  EXPECT_EQ(target_.Calls, Strings{ShownDefault(std::string(K::CooldownDelayText))});
}

// As an action this key works on both units: the target loses up to 25 from each pool and the
// source gains the ward. HP can give only 20, energy falls from 80 to 55, and only the 25 energy
// reaches context_.amount, not 45.
TEST_F(ActionEffectsTest, DebuffWardInstantTakesHpAndEnergyAndWardsTheSource) {
  target_.Hp = 20;
  target_.Energy = 80;
  EXPECT_TRUE(Resolve({Entry(K::DebuffWard, 25.0f, 0.0f, 2)}));
  EXPECT_EQ(target_.Hp, 0);
  EXPECT_EQ(target_.Energy, 55);
  EXPECT_EQ(context_.amount, 25);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(target_.Calls,
            (Strings{LossShown(K::HpLossText, 20), LossShown(K::EnergyLossText, 25)}));
  const StatusTable::EntryPtr ward = Buff(source_, K::DebuffWard);
  ASSERT_NE(ward, nullptr);
  EXPECT_EQ(ward->Count, 3);
  EXPECT_EQ(source_.Calls,
            Strings{ShownDefault(table_->BuffText(source_.Id, std::string(K::DebuffWard)))});
}

// The target loses its debuff and its buff in the same step, and the effect itself is not stored
// despite its 2 turns. The comparison of Calls also fixes the order, with the energy loss shown
// last.
TEST_F(ActionEffectsTest, PurgeEnergyDrainCleansesTakesAReducedShareAndStripsBuffs) {
  target_.Energy = 100;
  GiveDebuff(target_, K::Blind);
  GiveBuff(target_, K::AttackUp);
  random_.QueueInt(10);  // the reduction: 30 - 10 = 20 % of 100
  EXPECT_TRUE(Resolve({Entry(K::PurgeEnergyDrain, 30.0f, 0.0f, 2)}));
  EXPECT_EQ(target_.Energy, 80);
  EXPECT_EQ(context_.amount, 20);
  EXPECT_EQ(Debuff(target_, K::Blind), nullptr);
  EXPECT_EQ(Debuff(target_, K::PurgeEnergyDrain), nullptr);
  EXPECT_EQ(Buff(target_, K::AttackUp), nullptr);
  EXPECT_EQ(target_.Calls,
            (Strings{ShownDefault(EffectKeys::FixedTextE()), ShownDefault(EffectKeys::FixedTextB()),
                     Shown(EffectKeys::PoolLossPopup(20))}));
}

TEST_F(ActionEffectsTest, FixedTextDebuffsQueueTheirTextsBeforeBeingStored) {
  struct Case {
    std::string_view key;
    Strings texts;
  };
  const Case cases[] = {
      {K::DispelE, StatusTable::Debuff35Texts()},
      {K::DispelF, StatusTable::Debuff36Texts()},
      {K::DispelG, StatusTable::Debuff34Texts()},
      {K::Expose, StatusTable::Debuff32Texts()},
      {K::Daze, StatusTable::Debuff48Texts()},
      {K::DisablingDebuffA, StatusTable::Debuff78Texts()},
      {K::Hinder, StatusTable::Debuff33Texts()},
      {K::DispelB, {EffectKeys::FixedTextE()}},
      {K::ListedDebuff, StatusTable::CategoryLines({3, -5})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    target_.Calls.clear();
    // The list is given to the listed debuff alone. Blanks before a number are accepted and a
    // negative number is valid, so " 3, -5" yields the lines for 3 and -5.
    EXPECT_TRUE(Resolve({Entry(c.key, 4.0f, 0.0f, 2, c.key == K::ListedDebuff ? " 3, -5" : "")}));
    EXPECT_EQ(target_.Calls, AllShown(c.texts));
    EXPECT_NE(Debuff(target_, c.key), nullptr);
  }
}

// A list that cannot be read would fail every later hit on the unit: the status is skipped
// with one warning, and the turn goes on.
TEST_F(ActionEffectsTest, ListedDebuffWithAPieceThatIsNoIntegerIsSkippedWithOneWarning) {
  // One bad piece spoils the whole list: "3," starts with a valid number but has nothing after the
  // comma, and 2.5 is not truncated as a cooldown value is.
  for (const char* params : {"3,x", "", "3,", "2.5"}) {
    SCOPED_TRACE(params);
    // The single warning is expected per list, so the log must start empty for each one.
    world_.ClearLog();
    target_.Calls.clear();
    EXPECT_NO_THROW(Resolve({Entry(K::ListedDebuff, 4.0f, 0.0f, 2, params)}));
    EXPECT_EQ(Debuff(target_, K::ListedDebuff), nullptr);
    EXPECT_TRUE(target_.Calls.empty());
    EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "\"" + std::string(params) + "\""));
  }
}

TEST_F(ActionEffectsTest, CooldownLocksExtendTheirGroupAndStoreTheirDebuff) {
  struct Case {
    std::string_view key;
    std::string_view stored;
    std::string extend;
    std::string text;
  };
  // In the extend text the first number is the amount and the second the group. The 3 is one above
  // the record's 2 turns, as with a stored count, while the value 6 goes into the debuff. Group 7
  // stores under CritDown, so name popup and lookup use the stored key.
  const Case cases[] = {
      {K::LockGroup3, K::LockGroup3, "Extend:3,3", EffectKeys::CountTextA(3)},
      {K::LockGroup6, K::LockGroup6, "Extend:3,6", EffectKeys::CountTextD(3)},
      {K::LockGroup7, K::CritDown, "Extend:3,7", EffectKeys::CountTextE(3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    target_.Calls.clear();
    target_.CooldownCalls.clear();
    EXPECT_TRUE(Resolve({Entry(c.key, 6.0f, 0.0f, 2, "", "tag-z")}, "skill-3"));
    EXPECT_EQ(target_.CooldownCalls, Strings{c.extend});
    EXPECT_EQ(target_.Calls, (Strings{DebuffShown(c.stored), ShownDefault(c.text)}));
    const StatusTable::EntryPtr entry = Debuff(target_, c.stored);
    ASSERT_NE(entry, nullptr);
    // Stored a second time with the entry's own sources.
    EXPECT_EQ(entry->SourceB, "tag-z");
    EXPECT_FLOAT_EQ(entry->Value, 6.0f);
  }
}

// Zero turns suppress only the storing. The cut still takes 10 of 100 HP, and AccuracyDown still
// shows its name and counts as landed.
TEST_F(ActionEffectsTest, ZeroTurnsRunsTheInstantPartButStoresNoDebuff) {
  target_.Hp = 100;
  EXPECT_TRUE(Resolve({Entry(K::HpCut, 10.0f, 0.0f, 0), Entry(K::AccuracyDown, 10.0f, 0.0f, 0)}));
  EXPECT_EQ(target_.Hp, 90);
  EXPECT_EQ(Debuff(target_, K::HpCut), nullptr);
  EXPECT_EQ(Debuff(target_, K::AccuracyDown), nullptr);
  EXPECT_EQ(target_.Calls,
            (Strings{Shown(EffectKeys::HpLossPopupA(10)), DebuffShown(K::AccuracyDown)}));
}

TEST_F(ActionEffectsTest, HpScaledDebuffStoresTwoBelowItsHpShareAndOneOtherwise) {
  struct Case {
    std::int64_t hp;
    float value;
  };
  // The record's 30 is a share of the maximum: 30 percent of 1000 is 300. 299 lies below and
  // stores 2; exactly 300 already stores 1.
  const Case cases[] = {{299, 2.0f}, {300, 1.0f}, {1000, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    target_.Hp = c.hp;
    // The debuff of the previous case is still there, so the second case also shows that a new
    // result of 1 replaces the stored 2.
    EXPECT_TRUE(Resolve({Entry(K::HpScaledDebuff, 30.0f)}));
    EXPECT_FLOAT_EQ(Debuff(target_, K::HpScaledDebuff)->Value, c.value);
  }
}

// The mark stays on the target for both calls, so only the origin decides: 5 becomes 15 from
// origin C and remains 5 from origin D.
TEST_F(ActionEffectsTest, OriginMarkTriplesDebuffsFromOriginC) {
  GiveDebuff(target_, K::OriginMark);
  EXPECT_TRUE(Resolve({Entry(K::AccuracyDown, 5.0f)}, std::string(K::OriginC)));
  EXPECT_FLOAT_EQ(Debuff(target_, K::AccuracyDown)->Value, 15.0f);
  EXPECT_TRUE(Resolve({Entry(K::Blind, 5.0f)}, std::string(K::OriginD)));
  EXPECT_FLOAT_EQ(Debuff(target_, K::Blind)->Value, 5.0f);
}

TEST_F(ActionEffectsTest, PriorityDebuffFromOriginCIsSharedByTheSourceOnce) {
  GiveDebuff(target_, K::OriginMark);
  source_.EffectDefinitions = Data::EffectRecordList{Entry(K::ReceiveEnergyTrait, 10.0f)};
  // The alias is stored under the debuff's own key.
  EXPECT_TRUE(Resolve({Entry(K::PriorityDebuffAAlias, 4.0f, 0.0f, 2)}, std::string(K::OriginC)));
  // The mark triples the target's value from 4 to 12, while the source's copy is taken from the
  // plain 4.
  EXPECT_FLOAT_EQ(Debuff(target_, K::PriorityDebuffA)->Value, 12.0f);
  EXPECT_EQ(Debuff(target_, K::PriorityDebuffAAlias), nullptr);
  const StatusTable::EntryPtr own = Debuff(source_, K::PriorityDebuffA);
  ASSERT_NE(own, nullptr);
  EXPECT_FLOAT_EQ(own->Value, 4.0f);  // unmultiplied
  EXPECT_EQ(own->SourceA, source_.Id);
  // Ten percent of 100 lifts the energy from 50 to 60; a second run of the trait would show as 70.
  EXPECT_EQ(source_.Energy, 60);  // its receive recovery ran
  // Without origin C nothing goes back to the source.
  table_->RemoveDebuff(source_.Id, std::string(K::PriorityDebuffA));
  EXPECT_TRUE(Resolve({Entry(K::PriorityDebuffA, 4.0f)}, "skill-x"));
  EXPECT_EQ(Debuff(source_, K::PriorityDebuffA), nullptr);
}

TEST_F(ActionEffectsTest, DispelKindsStripBuffsAndReportTheCountEvenWhenZero) {
  // The target's strip response cuts its cooldowns only when buffs were stripped.
  target_.SourceCEffects = Data::EffectRecordList{Entry(K::StripResponseTrait, 2.0f)};
  // With no buff to strip, the dispel still counts as landed but leaves the cooldowns alone. The
  // later one strips two buffs and causes a single reduction call.
  EXPECT_TRUE(Resolve({Entry(K::Dispel, 100.0f, 0.0f, 0)}));
  EXPECT_TRUE(target_.CooldownCalls.empty());
  GiveBuff(target_, K::AttackUp);
  GiveBuff(target_, K::EvasionUp);
  EXPECT_TRUE(Resolve({Entry(K::DispelB, 3.0f)}));
  EXPECT_EQ(Buff(target_, K::AttackUp), nullptr);
  EXPECT_EQ(target_.CooldownCalls, Strings{"Reduce:2,0"});
  EXPECT_NE(Debuff(target_, K::DispelB), nullptr);
}

// ---- drains

TEST_F(ActionEffectsTest, DrainsMoveTheirPercentOfTheTargetsMaximumToTheBeneficiary) {
  struct Case {
    const char* name;
    bool energy;
    bool withBeneficiary;
    bool beneficiaryBlocked;
    std::int64_t beneficiaryStart;
    std::int64_t targetAfter;
    std::int64_t beneficiaryAfter;
    std::int64_t amount;
  };
  // The 20 percent refers to the maximum, so the target loses 200 HP, or 20 energy although it
  // holds only 50. A beneficiary at 950 gains just 50 while the target still loses 200. Only
  // energy drains add to the amount.
  const Case cases[] = {
      {"hp", false, true, false, 500, 800, 700, 0},
      {"hp, beneficiary nearly full", false, true, false, 950, 800, 1000, 0},
      {"hp, no beneficiary", false, false, false, 500, 800, 500, 0},
      {"hp, beneficiary under heal block", false, true, true, 500, 800, 500, 0},
      {"energy", true, true, false, 10, 30, 30, 20},
      {"energy, heal block does not matter", true, true, true, 10, 30, 30, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case index makes the Ids unique. The table is shared by the whole loop, so a heal block
    // stored under a reused Id would carry over into later cases.
    FakeUnit target("unit-t-" + std::to_string(&c - cases));
    FakeUnit beneficiary("unit-b-" + std::to_string(&c - cases));
    table_->InitUnit(target.Id);
    table_->InitUnit(beneficiary.Id);
    target.MaxHp = beneficiary.MaxHp = 1000;
    target.Hp = 1000;
    target.MaxEnergy = beneficiary.MaxEnergy = 100;
    target.Energy = 50;
    (c.energy ? beneficiary.Energy : beneficiary.Hp) = c.beneficiaryStart;
    if (c.beneficiaryBlocked) GiveDebuff(beneficiary, K::HealBlock);
    ActionContext context;

    resolver_.DrainPercent(target, c.withBeneficiary ? &beneficiary : nullptr, c.energy, 20.0f,
                           &context);

    EXPECT_EQ(c.energy ? target.Energy : target.Hp, c.targetAfter);
    EXPECT_EQ(c.energy ? beneficiary.Energy : beneficiary.Hp, c.beneficiaryAfter);
    EXPECT_EQ(context.amount, c.amount);
    const std::string prefix(c.energy ? K::EnergyDrainText : K::HpDrainText);
    const std::int64_t taken = (c.energy ? 50 : 1000) - c.targetAfter;
    EXPECT_EQ(target.Calls, Strings{ShownDefault(prefix + std::string(K::DrainLossMark) +
                                                 std::to_string(taken))});
    // Loss and gain are worked out separately because their popups can differ, 200 against 50 in
    // the nearly full case. A gain of 0 shows nothing.
    const std::int64_t gained = c.beneficiaryAfter - c.beneficiaryStart;
    EXPECT_EQ(beneficiary.Calls,
              gained > 0
                  ? Strings{"ShowPopup:" + prefix + std::string(K::DrainGainMark) +
                            std::to_string(gained) + "|" + std::string(EffectKeys::StyleHpGain)}
                  : Strings{});
  }
}

TEST_F(ActionEffectsTest, DrainsTakeNothingFromSummonsOrForNoPercent) {
  FakeSummon summon("unit-summon");
  table_->InitUnit(summon.Id);
  resolver_.DrainPercent(summon, &source_, false, 50.0f, &context_);
  EXPECT_EQ(summon.Hp, 1000);
  // NaN is listed because a guard that only rejected values up to 0 would let it pass, as every
  // ordered comparison with NaN is false.
  for (float percent : {0.0f, -10.0f, std::numeric_limits<float>::quiet_NaN()}) {
    resolver_.DrainPercent(target_, &source_, false, percent, &context_);
  }
  EXPECT_EQ(target_.Hp, 1000);
  EXPECT_TRUE(target_.Calls.empty());
}

TEST_F(ActionEffectsTest, DrainKindsRouteToTheDrainAndStoreNoDebuff) {
  source_.Energy = 0;
  // The source is its own beneficiary here, so the 20 energy taken from the target lifts it from 0
  // to 20.
  EXPECT_TRUE(Resolve({Entry(K::EnergyDrain, 20.0f)}, "", &source_));
  EXPECT_EQ(target_.Energy, 30);
  EXPECT_EQ(source_.Energy, 20);
  EXPECT_EQ(context_.amount, 20);
  EXPECT_EQ(Debuff(target_, K::EnergyDrain), nullptr);
}

// ---- wrappers and the receive recovery

TEST_F(ActionEffectsTest, WrappersRunTheReceiversRecoveryOnlyWhenSomethingLanded) {
  target_.Hp = 500;
  // The leading null record must be skipped, not read.
  target_.EffectDefinitions = Data::EffectRecordList{nullptr, Entry(K::ReceiveHpTrait, 10.0f),
                                                     Entry(K::ReceiveEnergyTrait, 10.0f)};
  EXPECT_FALSE(resolver_.ResolveWithRecovery(source_, target_, {Entry(K::AttackUp, 1.0f)}, "",
                                             nullptr, nullptr));
  EXPECT_EQ(target_.Hp, 500);
  // Always false, even when the recovery ran.
  EXPECT_FALSE(resolver_.ResolveWithRecovery(source_, target_, {Entry(K::Blind, 1.0f)}, "", nullptr,
                                             nullptr));
  EXPECT_EQ(target_.Hp, 600);
  EXPECT_EQ(target_.Energy, 60);

  // This wrapper takes the turns before the value, the reverse of Entry: 2 turns give the count of
  // 3. It runs the recovery as well, lifting HP from 600 to 700.
  resolver_.ResolveSingleDebuff(source_, target_, std::string(K::Weaken), 2, 3.0f);
  ASSERT_NE(Debuff(target_, K::Weaken), nullptr);
  EXPECT_EQ(Debuff(target_, K::Weaken)->Count, 3);
  EXPECT_EQ(target_.Hp, 700);
}

TEST_F(ActionEffectsTest, SelfHealBlocksApplyOnlyTheUnitsOwnHealBlocksToItself) {
  // Blind is an ordinary debuff that lands elsewhere, but this pass lets through only the two keys
  // checked below, skips the null and uses the source as both ends.
  resolver_.ResolveSelfHealBlocks(source_, {Entry(K::Blind, 1.0f), nullptr,
                                            Entry(K::HealBlock, 1.0f), Entry(K::SelfDebuff, 1.0f)});
  EXPECT_NE(Debuff(source_, K::HealBlock), nullptr);
  EXPECT_NE(Debuff(source_, K::SelfDebuff), nullptr);
  EXPECT_EQ(Debuff(source_, K::Blind), nullptr);
  EXPECT_EQ(Debuff(target_, K::HealBlock), nullptr);
}

TEST_F(ActionEffectsTest, ReceiveRecoveryAppliesAndShowsEvenZeroGains) {
  target_.Hp = 1000;
  target_.Energy = 95;
  target_.EffectDefinitions =
      Data::EffectRecordList{Entry(K::ReceiveEnergyTrait, 10.0f), Entry(K::ReceiveHpTrait, 10.0f),
                             Entry(K::AttackUp, 10.0f)};
  // Energy of 95 plus 10 is capped at 100, so the popup says 5. Full HP gains 0 and is shown
  // anyway, unlike a drain's gain. The popups follow the order of the definitions, and AttackUp
  // adds none.
  resolver_.ApplyReceiveRecovery(target_);
  EXPECT_EQ(target_.Energy, 100);
  EXPECT_EQ(target_.Calls,
            (Strings{Shown(EffectKeys::PoolChangePopup(5)), Shown(EffectKeys::HpChangePopup(0))}));
}

// ---- one composite resolution: the number and order of its draws

TEST_F(ActionEffectsTest, OneCompositeDrawsItsGroupRollThenEachDerivedEntrysGates) {
  target_.EffectDefinitions = Data::EffectRecordList{Entry(K::HealBlockWard, 0.0f, 20.0f)};
  GiveBuff(target_, K::NegationChance, 40.0f);
  GiveBuff(target_, K::NegateChanceBuffB, 30.0f);
  random_.QueueFloat(10.0);  // the composite's roll at 50: passes
  random_.QueueFloat(90.0);  // heal block: the ward's 20 fails
  random_.QueueFloat(80.0);  // heal block: negation 40 fails
  random_.QueueFloat(50.0);  // heal block: negation 30 fails, so it lands
  random_.QueueFloat(99.0);  // second debuff: negation 40 fails
  random_.QueueFloat(10.0);  // second debuff: negation 30 holds

  // The composite's chance is rolled once for the group, as a float rather than an integer, and
  // the derived entries make no chance roll of their own. That gives 1 + 3 + 2 = 6 draws. The
  // result is true because heal block landed, although the second debuff was negated.
  EXPECT_TRUE(Resolve({Entry(K::ComboA, 6.0f, 50.0f, 2)}));

  EXPECT_EQ(random_.Draws(), Strings(6, kFloatDraw));
  EXPECT_TRUE(random_.AllUsed());
  EXPECT_NE(Debuff(target_, K::HealBlock), nullptr);
  EXPECT_EQ(Debuff(target_, K::BaneE), nullptr);
  EXPECT_EQ(target_.Calls,
            (Strings{DebuffShown(K::HealBlock), ShownDefault(EffectKeys::FixedTextG())}));
}

}  // namespace
}  // namespace Tarv::Game
