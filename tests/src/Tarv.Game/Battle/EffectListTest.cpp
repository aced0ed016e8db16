/*
 * Runs lists of effect entries through the resolver and checks what they leave behind: statuses in
 * the table, HP and energy on the unit, the popups in order and the random draws used. An entry
 * passes a chance gate, may then be resisted by the receiver, and after that stores its status or
 * takes its instant action, sometimes followed by a recovery. The fixture supplies the table, the
 * resolver and a scripted random stream, so draws have to be queued before a list is applied.
 * Popups collect in the unit's Calls, which tests clear before they check a second application on
 * the same unit.
 */
#include <gtest/gtest.h>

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
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/scene/Debug.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;
using Orlith::Testing::Shown;
using Orlith::Testing::ShownDefault;
using Strings = std::vector<std::string>;

// The arguments are key, value, chance, turns, params and tag. Entries written without a chance
// pass the gate without a draw, so most tests need no queued numbers.
constexpr Orlith::Testing::EffectEntryMaker<0.0f, 2> Entry{};

class EffectListTest : public Orlith::Testing::BattleFixture {
 protected:
  // Both pools start half full, so a gain and a loss can both be seen. With these maxima, 10 % is
  // 100 HP or 10 energy.
  EffectListTest() {
    table_->InitUnit(unit_.Id);
    unit_.MaxHp = 1000;
    unit_.Hp = 500;
    unit_.MaxEnergy = 100;
    unit_.Energy = 50;
  }

  // No second unit is passed, and the stored statuses then name the receiver itself as their
  // source.
  void Apply(const Data::EffectRecordList& entries, const EffectResolver::UnitList* group = nullptr,
             const std::string& origin = "") {
    resolver_.ApplyEffectList(unit_, nullptr, entries, origin, group);
  }
  // Gives null when the status is not held, which the tests use to check that something was not
  // stored.
  StatusTable::EntryPtr Buff(std::string_view key, const FakeUnit* unit = nullptr) {
    return table_->FindBuff((unit ? *unit : unit_).Id, std::string(key));
  }
  StatusTable::EntryPtr Debuff(std::string_view key) {
    return table_->FindDebuff(unit_.Id, std::string(key));
  }
  // Writes straight to the table, past the resolver, so it takes no draw and adds no popup to the
  // ones a test expects.
  void GiveDebuff(std::string_view key, float value = 1.0f, const FakeUnit* unit = nullptr) {
    table_->ApplyDebuff((unit ? *unit : unit_).Id, std::string(key), 3, value, "", std::nullopt, "",
                        "");
  }
  // The text comes from the same table the resolver uses. The tests therefore pin which popups
  // appear and in what order, not their wording.
  std::string BuffShown(std::string_view key) {
    return ShownDefault(table_->BuffText(unit_.Id, std::string(key)));
  }
  // The unit recovers 10 % after every applied entry (the definition recovery).
  void GiveRecovery() {
    unit_.FindsEffects = true;
    unit_.EffectDefinitions = Data::EffectRecordList{Entry(K::EffectRecoveryTrait, 10.0f)};
  }

  FakeUnit unit_{"unit-receiver"};
};

// ---- the chance gate

TEST_F(EffectListTest,
       ChanceGateAppliesZeroAndHundredWithoutADrawAndOtherwiseDrawsAtMostTheChance) {
  // A chance of 0, or of 100 and more, applies without a draw. Otherwise one number is drawn and
  // the entry applies when it is at most the chance: 30 passes at 30 and fails at 31, and 0.5
  // passes only at 0. A negative or NaN chance still uses its draw and then fails.
  struct Case {
    float chance;
    std::optional<std::int32_t> draw;
    bool applied;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {0.0f, std::nullopt, true},
      {100.0f, std::nullopt, true},
      {150.0f, std::nullopt, true},
      {inf, std::nullopt, true},
      {30.0f, 0, true},
      {30.0f, 30, true},
      {30.0f, 31, false},
      {30.5f, 30, true},
      {99.0f, 99, true},
      {0.5f, 0, true},
      {0.5f, 1, false},
      {-5.0f, 0, false},
      {-inf, 0, false},
      {nan, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chance " << c.chance);
    // The position in the table gives each case its own unit, so a buff stored by one case cannot
    // satisfy the next.
    FakeUnit unit("unit-" + std::to_string(&c - cases));
    table_->InitUnit(unit.Id);
    if (c.draw) random_.QueueInt(*c.draw);
    // The stream is shared by the whole loop, so only the difference shows what this case has
    // drawn.
    const std::size_t drawsBefore = random_.Draws().size();

    resolver_.ApplyEffectList(unit, nullptr, {Entry(K::AttackUp, 5.0f, c.chance)}, "", nullptr);

    EXPECT_EQ(random_.Draws().size() - drawsBefore, c.draw ? 1u : 0u);
    EXPECT_EQ(table_->FindBuff(unit.Id, std::string(K::AttackUp)) != nullptr, c.applied);
    EXPECT_EQ(unit.Calls.size(), c.applied ? 1u : 0u);
  }
  // A queued number left over would mean that a gate skipped its draw.
  EXPECT_TRUE(random_.AllUsed());
}

// Because the comparison includes the chance itself, draws 0 to 30 pass, which makes 31 and not
// 30.
TEST_F(EffectListTest, ThirtyPercentAppliesOnThirtyOneOfTheHundredDraws) {
  Data::EffectRecordList entries;
  for (std::int32_t draw = 0; draw < 100; ++draw) {
    random_.QueueInt(draw);
    entries.push_back(Entry(K::AttackUp, 5.0f, 30.0f));
  }
  Apply(entries);
  // Every applied entry shows the buff's name once.
  EXPECT_EQ(unit_.Calls.size(), 31u);
  EXPECT_EQ(random_.Draws().size(), 100u);
}

TEST_F(EffectListTest, KeysOfNeitherClassAndDestroyedEntriesAreSkippedWithoutADraw) {
  // Chance 30 would draw if the entries took part; a debuff key is no buff key here.
  Apply({nullptr, Entry("NoSuchKey", 5.0f, 30.0f), Entry(K::HealBlock, 5.0f, 30.0f), nullptr});
  Apply({});
  EXPECT_TRUE(random_.Draws().empty());
  EXPECT_TRUE(unit_.Calls.empty());
  // The key is a valid debuff, yet this list stores buffs and instant kinds only, so nothing
  // reaches the debuff side either.
  EXPECT_EQ(Debuff(K::HealBlock), nullptr);
}

// One list: the order and number of its draws (gates and buff resistance) are the result.
TEST_F(EffectListTest, OneListDrawsGateThenResistanceForEachEntryInListOrder) {
  GiveDebuff(K::BuffFailure, 40.0f);  // resists when 40 is above the draw
  random_.QueueInt(10).QueueInt(50);  // AttackUp: gate passes, not resisted
  random_.QueueInt(20);               // CritUp: no gate draw at chance 0, resisted
  random_.QueueInt(99);               // EvasionUp: no gate draw at 100, not resisted
  random_.QueueInt(31);               // AccuracyUp: gate fails, nothing more
  random_.QueueInt(0);                // StatusBundleB: resisted in its own step

  Apply({Entry(K::AttackUp, 5.0f, 30.0f), Entry(K::CritUp, 5.0f, 0.0f),
         Entry(K::EvasionUp, 5.0f, 100.0f), Entry(K::AccuracyUp, 5.0f, 30.0f),
         Entry(K::StatusBundleB, 5.0f, 0.0f)});

  // Gate and resistance use the same range, so the log alone cannot tell them apart; the queued
  // values and the outcomes below do that.
  EXPECT_EQ(random_.Draws(), Strings(6, "int[0,100)"));
  EXPECT_TRUE(random_.AllUsed());
  EXPECT_NE(Buff(K::AttackUp), nullptr);
  EXPECT_EQ(Buff(K::CritUp), nullptr);
  EXPECT_NE(Buff(K::EvasionUp), nullptr);
  EXPECT_EQ(Buff(K::AccuracyUp), nullptr);
  // AttackUp is also part of this bundle but is already held from the first entry, so only the
  // missing stance proves that the bundle was resisted.
  EXPECT_EQ(Buff(K::RetaliationStance), nullptr);
  const std::string resisted = ShownDefault(EffectKeys::FixedTextA());
  // A resisted entry shows the resisted text, while one that fails its gate shows nothing. That is
  // why AccuracyUp leaves no popup.
  EXPECT_EQ(unit_.Calls,
            (Strings{BuffShown(K::AttackUp), resisted, BuffShown(K::EvasionUp), resisted}));
}

// ---- buffs, their extra actions and post-steps

TEST_F(EffectListTest, APlainBuffIsStoredWithItsSourcesAndShowsItsName) {
  Apply({Entry(K::AttackUp, 12.5f, 0.0f, 3, "A:1", "tag-x")}, nullptr, "skill-1");
  const StatusTable::EntryPtr entry = Buff(K::AttackUp);
  ASSERT_NE(entry, nullptr);
  // The stored count is the entry's turns plus one, here 3 + 1. The same holds for the other
  // counts in these tests.
  EXPECT_EQ(entry->Count, 4);
  EXPECT_FLOAT_EQ(entry->Value, 12.5f);
  EXPECT_EQ(entry->SourceA, unit_.Id);
  EXPECT_EQ(entry->IdList, "A:1");
  EXPECT_EQ(entry->SourceB, "tag-x");
  EXPECT_EQ(unit_.Calls, Strings{BuffShown(K::AttackUp)});
}

// The entry's 7 is ignored and replaced by the fixed value.
TEST_F(EffectListTest, FrenzyIsStoredAtOneHundredWhateverTheEntrySays) {
  Apply({Entry(K::Frenzy, 7.0f)});
  ASSERT_NE(Buff(K::Frenzy), nullptr);
  EXPECT_FLOAT_EQ(Buff(K::Frenzy)->Value, 100.0f);
}

TEST_F(EffectListTest, AResistingReceiverGetsOnlyTheResistedPopup) {
  GiveRecovery();
  GiveDebuff(K::BuffFailure, 60.0f);
  // One below the failure chance, the highest draw that still resists: 60 is above 59.
  random_.QueueInt(59);
  Apply({Entry(K::CleansingGuard, 5.0f)});
  EXPECT_EQ(Buff(K::CleansingGuard), nullptr);
  EXPECT_NE(Debuff(K::BuffFailure), nullptr);  // no cleanse either
  EXPECT_EQ(unit_.Hp, 500);                    // no definition recovery
  EXPECT_EQ(unit_.Calls, Strings{ShownDefault(EffectKeys::FixedTextA())});
}

// The recovery comes from the unit's definitions, not from the entry, so its 10 % is the same
// whatever the entry's value. The cleansing heal is the exception and ends at its own 20 %, which
// leaves energy alone.
TEST_F(EffectListTest, DefinitionRecoveryFollowsEveryAppliedEntryButTheCleansingHeal) {
  GiveRecovery();
  struct Case {
    std::string_view key;
    std::int64_t hp;
    std::int64_t energy;
  };
  const Case cases[] = {
      // 20 % heal, no recovery after it.
      {K::CleanseHealPercent, 700, 50},
      // A plain buff: 10 % of 1000 HP and of 100 energy.
      {K::AttackUp, 600, 60},
      // An instant kind other than the cleansing heal.
      {K::CleanseSkillId, 600, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The cases share one unit, so the pools go back to half before each of them.
    unit_.Hp = 500;
    unit_.Energy = 50;
    Apply({Entry(c.key, 20.0f)});
    EXPECT_EQ(unit_.Hp, c.hp);
    EXPECT_EQ(unit_.Energy, c.energy);
  }
}

// With both pools full the gain is 0, but the two popups still appear. Under a heal block the
// recovery is left out completely, including the energy part and its popup.
TEST_F(EffectListTest, DefinitionRecoveryShowsEvenNothingAndStopsUnderHealBlock) {
  GiveRecovery();
  unit_.Hp = 1000;
  unit_.Energy = 100;
  Apply({Entry(K::AttackUp, 1.0f)});
  EXPECT_EQ(unit_.Calls, (Strings{BuffShown(K::AttackUp), Shown(EffectKeys::HpChangePopup(0)),
                                  Shown(EffectKeys::PoolChangePopup(0))}));

  unit_.Calls.clear();
  unit_.Hp = 500;
  GiveDebuff(K::HealBlock);
  Apply({Entry(K::AttackUp, 1.0f)});
  EXPECT_EQ(unit_.Hp, 500);
  EXPECT_EQ(unit_.Calls, Strings{BuffShown(K::AttackUp)});
}

TEST_F(EffectListTest, CleansingHealClearsDebuffsAndHealsItsPercent) {
  GiveDebuff(K::AccuracyDown);
  Apply({Entry(K::CleanseHealPercent, 20.0f)});
  EXPECT_EQ(Debuff(K::AccuracyDown), nullptr);
  EXPECT_EQ(unit_.Hp, 700);
  // The text of the cleanse comes before the HP popup, and the popup shows 20 % of the maximum,
  // 200.
  EXPECT_EQ(unit_.Calls, (Strings{ShownDefault(std::string(K::CleanseHealText)),
                                  Shown(EffectKeys::HpChangePopup(200))}));
}

// The debuffs go first and the buff's own name comes last, so the cleanse notice leads the popups.
// Blind is given again for each key because the previous one has just removed it.
TEST_F(EffectListTest, CleansingBuffsClearDebuffsThenShowTheNotices) {
  for (std::string_view key : {K::CleansingGuard, K::CleansingHealBoostA, K::CleansingHealBoostB,
                               K::CleansingStance, K::CleansingFocus, K::CleansingImmunity}) {
    SCOPED_TRACE(key);
    unit_.Calls.clear();
    GiveDebuff(K::Blind);
    Apply({Entry(key, 5.0f)});
    EXPECT_EQ(Debuff(K::Blind), nullptr);
    EXPECT_NE(Buff(key), nullptr);
    EXPECT_EQ(unit_.Calls, (Strings{ShownDefault(EffectKeys::FixedTextB()), BuffShown(key)}));
  }
}

TEST_F(EffectListTest, PostStepsStoreTheCompanionStatuses) {
  // 2.7 gives two turns (count 3) at 2.7.
  Apply({Entry(K::ValueTurnsSource, 2.7f, 0.0f, 5, "A:1")});
  const StatusTable::EntryPtr companion = Buff(K::ValueTurnsBuff);
  ASSERT_NE(companion, nullptr);
  // 2.7 is truncated to two turns and stored as 3, while the value itself stays 2.7. The source
  // buff keeps its own turns, 5 + 1 = 6.
  EXPECT_EQ(companion->Count, 3);
  EXPECT_FLOAT_EQ(companion->Value, 2.7f);
  EXPECT_EQ(companion->IdList, "A:1");
  EXPECT_EQ(Buff(K::ValueTurnsSource)->Count, 6);

  Apply({Entry(K::ReflectFull, 40.0f)});
  EXPECT_NE(Buff(K::ReflectFull), nullptr);
}

TEST_F(EffectListTest, NegationBuffsAnnounceNegation) {
  const std::string negation = ShownDefault(std::string(K::NegationText));
  Apply({Entry(K::NegationFullA, 1.0f), Entry(K::NegationFullB, 1.0f),
         Entry(K::NegationFullC, 1.0f)});
  // Only the first two kinds are followed by the negation text; the third shows just its name.
  EXPECT_EQ(unit_.Calls,
            (Strings{BuffShown(K::NegationFullA), negation, BuffShown(K::NegationFullB), negation,
                     BuffShown(K::NegationFullC)}));
}

TEST_F(EffectListTest, RallyStoresItsBoonFromParamsAndHealsAQuarter) {
  struct Case {
    std::string params;
    std::int32_t count;
    float value;
  };
  // In the params, A is the value and D the turns. "A:2.5,D:4" stores value 2 with count 5, and
  // 3.5 rounds up to 4. The entry's own two turns do not reach the boon.
  const Case cases[] = {
      {"", 2, 1.0f},           // no params: one turn at 1
      {"A:2.5,D:4", 5, 2.0f},  // halves round to even
      {"A:3.5,D:1", 2, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params);
    unit_.Calls.clear();
    unit_.Hp = 500;
    Apply({Entry(K::RallyBuff, 1.0f, 0.0f, 2, c.params)});
    const StatusTable::EntryPtr boon = Buff(K::BoonD);
    ASSERT_NE(boon, nullptr);
    EXPECT_EQ(boon->Count, c.count);
    EXPECT_FLOAT_EQ(boon->Value, c.value);
    // A quarter of the maximum of 1000, not of the current HP.
    EXPECT_EQ(unit_.Hp, 750);
    Strings expected;
    // Fixed names, not the stance's popups (Buff08's list).
    for (const std::string& text : StatusTable::RallyTexts())
      expected.push_back(ShownDefault(text));
    expected.push_back(Shown(EffectKeys::PrefixedHpPopupC(250)));
    EXPECT_EQ(unit_.Calls, expected);
  }
}

TEST_F(EffectListTest, RenewalCleansesRestoresBothPoolsAndStoresDamageReduction) {
  struct Case {
    std::string params;
    std::int32_t count;
    float value;
  };
  // A replaces the default reduction of 25 and D the default single turn, again stored as one
  // more: "A:40,D:3" gives count 4.
  const Case cases[] = {{"", 2, 25.0f}, {"A:40,D:3", 4, 40.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params);
    unit_.Calls.clear();
    unit_.Hp = 500;
    unit_.Energy = 50;
    GiveDebuff(K::Blind);
    Apply({Entry(K::RenewalBuff, 1.0f, 0.0f, 2, c.params)});
    EXPECT_EQ(Debuff(K::Blind), nullptr);
    // Both pools get 18 % of their maximum, which is 180 HP and 18 energy, whatever the params
    // say.
    EXPECT_EQ(unit_.Hp, 680);
    EXPECT_EQ(unit_.Energy, 68);
    const StatusTable::EntryPtr reduction = Buff(K::DamageReduction);
    ASSERT_NE(reduction, nullptr);
    EXPECT_EQ(reduction->Count, c.count);
    EXPECT_FLOAT_EQ(reduction->Value, c.value);
    // The order is the buff's own texts, the cleanse notice, HP, energy and finally the reduction
    // stored last. Reordering the steps in the resolver would break this list.
    Strings expected;
    for (const std::string& text : StatusTable::Buff83Texts())
      expected.push_back(ShownDefault(text));
    expected.push_back(ShownDefault(EffectKeys::FixedTextB()));
    expected.push_back(Shown(EffectKeys::PrefixedHpPopupC(180)));
    expected.push_back(Shown(EffectKeys::PrefixedPoolPopupC(18)));
    expected.push_back(BuffShown(K::DamageReduction));
    EXPECT_EQ(unit_.Calls, expected);
  }
}

TEST_F(EffectListTest, SurgeLogsAndRestoresItsRoundedPercentOfEnergy) {
  // The capture has to exist before the list is applied, or the log line would be missed.
  Engine::Debug::Capture log;
  Apply({Entry(K::SurgeBuff, 1.0f, 0.0f, 2, "A:10.5")});
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, K::SurgeLogLine));
  EXPECT_EQ(unit_.Energy, 60);  // 10.5 rounds to 10
  EXPECT_EQ(unit_.Calls,
            (Strings{BuffShown(K::SurgeBuff), Shown(EffectKeys::PrefixedPoolPopupC(10))}));

  unit_.Calls.clear();
  Apply({Entry(K::SurgeBuff, 1.0f)});
  EXPECT_EQ(unit_.Energy, 61);  // no params: 1 %
}

TEST_F(EffectListTest, EnergyToHpDrainsAllEnergyIntoAHealAndAReduction) {
  unit_.Energy = 40;
  Apply({Entry(K::EnergyToHpBuff, 50.0f, 0.0f, 2, "A:15,D:2")});
  EXPECT_EQ(unit_.Energy, 0);
  // Half of the 40 energy becomes HP: 40 x 50 % = 20. The entry's value is the rate of exchange,
  // while the params describe the reduction.
  EXPECT_EQ(unit_.Hp, 520);
  const StatusTable::EntryPtr reduction = Buff(K::DamageReduction);
  ASSERT_NE(reduction, nullptr);
  EXPECT_EQ(reduction->Count, 3);
  EXPECT_FLOAT_EQ(reduction->Value, 15.0f);

  // A heal block holds the heal back but not the reduction.
  table_->RemoveBuff(unit_.Id, std::string(K::DamageReduction));
  GiveDebuff(K::HealBlock);
  unit_.Energy = 40;
  Apply({Entry(K::EnergyToHpBuff, 50.0f, 0.0f, 2, "A:15,D:2")});
  EXPECT_EQ(unit_.Energy, 0);
  EXPECT_EQ(unit_.Hp, 520);
  // The entry from the first application was removed above, so the one found here comes from the
  // second.
  EXPECT_NE(Buff(K::DamageReduction), nullptr);
}

TEST_F(EffectListTest, EnergyToHpWithoutEnergyOnlyStoresItsBuff) {
  unit_.Energy = 0;
  Apply({Entry(K::EnergyToHpBuff, 50.0f, 0.0f, 2, "A:15,D:2")});
  EXPECT_NE(Buff(K::EnergyToHpBuff), nullptr);
  EXPECT_EQ(Buff(K::DamageReduction), nullptr);
  EXPECT_EQ(unit_.Hp, 500);
  // With no energy to convert, the follow-up steps are left out and not even the buff's name is
  // shown.
  EXPECT_TRUE(unit_.Calls.empty());
}

TEST_F(EffectListTest, BlindByParamsPutsBlindOnTheReceiver) {
  struct Case {
    std::string params;
    std::int32_t count;
    float value;
  };
  // Without params: the entry's own turns at value 1.
  const Case cases[] = {{"", 6, 1.0f}, {"A:2.5,D:2", 3, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params);
    // Blind from the first case is still held in the second, so its count of 3 also shows that a
    // new application replaces a longer one.
    Apply({Entry(K::BlindByParams, 1.0f, 0.0f, 5, c.params)});
    const StatusTable::EntryPtr blind = Debuff(K::Blind);
    ASSERT_NE(blind, nullptr);
    EXPECT_EQ(blind->Count, c.count);
    EXPECT_FLOAT_EQ(blind->Value, c.value);
  }
}

TEST_F(EffectListTest, CooldownCutLowersEveryCooldownByTheTruncatedValue) {
  Apply({Entry(K::CooldownCut, 2.9f)});
  // 2.9 is truncated to 2 and not rounded to 3, both in the call and in the popup.
  EXPECT_EQ(unit_.CooldownCalls, Strings{"Reduce:2,0"});
  EXPECT_EQ(unit_.Calls, Strings{ShownDefault(EffectKeys::ValueTextB(2))});
}

TEST_F(EffectListTest, ListedTextBuffsShowTheirFixedTexts) {
  struct Case {
    std::string_view key;
    Strings texts;
  };
  const Case cases[] = {
      {K::AttackUpA, StatusTable::Buff43Texts()},
      {K::AttackUpB, StatusTable::Buff43Texts()},
      {K::PurgeStance,
       [] {
         // The lambda is called on the spot. It works on its own copy of the texts, so the extra
         // notice can be added at the end.
         Strings texts = StatusTable::Buff44Texts();
         texts.push_back(EffectKeys::FixedTextB());
         return texts;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    unit_.Calls.clear();
    Apply({Entry(c.key, 1.0f)});
    Strings expected;
    for (const std::string& text : c.texts) expected.push_back(ShownDefault(text));
    EXPECT_EQ(unit_.Calls, expected);
  }
}

// ---- instant kinds

TEST_F(EffectListTest, StatusBundlesStoreTheirFixedPairs) {
  struct Case {
    std::string_view key;
    std::vector<std::pair<std::string_view, float>> pairs;
  };
  // The 7s match the entry's value; the other numbers are fixed per bundle and do not follow it.
  // The order of the pairs is also the order of the popups.
  const Case cases[] = {
      {K::StatusBundleA, {{K::CritUp, 7.0f}, {K::BoonA, 7.0f}, {K::RetaliationB, 0.0f}}},
      {K::StatusBundleB, {{K::AttackUp, 7.0f}, {K::RetaliationStance, 5.0f}}},
      {K::StatusBundleC, {{K::DamageReduction, 7.0f}, {K::RetaliationC, 50.0f}}},
      {K::StatusBundleD, {{K::BoonB, 2.0f}, {K::BoonC, 7.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The bundles store some of the same kinds of status side by side, so a unit of its own keeps
    // one case from passing on another's leftovers.
    FakeUnit unit("unit-" + std::string(c.key));
    table_->InitUnit(unit.Id);
    resolver_.ApplyEffectList(unit, nullptr, {Entry(c.key, 7.0f, 0.0f, 3)}, "origin-1", nullptr);
    Strings expected;
    for (const auto& [key, value] : c.pairs) {
      const StatusTable::EntryPtr entry = Buff(key, &unit);
      ASSERT_NE(entry, nullptr) << key;
      EXPECT_EQ(entry->Count, 4);
      EXPECT_FLOAT_EQ(entry->Value, value);
      expected.push_back(ShownDefault(table_->BuffText(unit.Id, std::string(key))));
    }
    EXPECT_EQ(unit.Calls, expected);
  }
}

TEST_F(EffectListTest, QuadBuffStoresFourStatusesThenItsText) {
  Apply({Entry(K::QuadBuff, 9.0f, 0.0f, 2)});
  for (std::string_view key : {K::DamageReduction, K::AttackUp, K::EvasionUp, K::AccuracyUp}) {
    ASSERT_NE(Buff(key), nullptr) << key;
    EXPECT_FLOAT_EQ(Buff(key)->Value, 9.0f);
  }
  // One common text takes the place of the four separate buff names.
  EXPECT_EQ(unit_.Calls, Strings{ShownDefault(std::string(K::QuadBuffText))});
}

TEST_F(EffectListTest, PurifyHealsStoreTheirStatusUnlessResisted) {
  Apply({Entry(K::PurifyReflectHeal, 10.0f, 0.0f, 2, "A:35")});
  ASSERT_NE(Buff(K::ReflectFull), nullptr);
  // A in the params sets the reflect value, while the entry's 10 is the heal in percent.
  EXPECT_FLOAT_EQ(Buff(K::ReflectFull)->Value, 35.0f);
  EXPECT_EQ(unit_.Hp, 600);

  Apply({Entry(K::PurifyNegationHeal, 10.0f, 0.0f, 2)});
  ASSERT_NE(Buff(K::NegationChance), nullptr);
  // Without params the value falls back to 100, not to the entry's 10.
  EXPECT_FLOAT_EQ(Buff(K::NegationChance)->Value, 100.0f);

  // The heal's cleanse comes first, so a buff failure is gone before it could be rolled.
  table_->RemoveBuff(unit_.Id, std::string(K::NegationChance));
  // At 100 the failure would resist on each possible draw from 0 to 99, so the stored status below
  // can only come from cleansing first. No number is queued, as none should be drawn.
  GiveDebuff(K::BuffFailure, 100.0f);
  unit_.Calls.clear();
  Apply({Entry(K::PurifyNegationHeal, 10.0f, 0.0f, 2)});
  EXPECT_TRUE(random_.Draws().empty());
  EXPECT_NE(Buff(K::NegationChance), nullptr);
  EXPECT_EQ(Debuff(K::BuffFailure), nullptr);
  // Three heals of 100 from the starting 500.
  EXPECT_EQ(unit_.Hp, 800);
  EXPECT_EQ(unit_.Calls,
            (Strings{ShownDefault(EffectKeys::FixedTextB()), Shown(EffectKeys::HpChangePopup(100)),
                     BuffShown(K::NegationChance)}));
}

// The amount comes from the receiver's level, not from the level of the unit being healed: 1000 +
// 70 x 10 = 1700. The popup shows what was really gained, so the unit at 4500 of 5000 shows 500. A
// null unit in the group is passed over, and a blocked one gets neither HP nor a popup.
TEST_F(EffectListTest, GroupHealGivesEachUnitTheReceiversLevelAmountCappedAndSkipsHealBlock) {
  FakeUnit blocked("unit-blocked");
  FakeUnit nearlyFull("unit-nearly-full");
  FakeUnit low("unit-low");
  for (FakeUnit* unit : {&blocked, &nearlyFull, &low}) {
    table_->InitUnit(unit->Id);
    unit->MaxHp = 5000;
  }
  blocked.Hp = 100;
  nearlyFull.Hp = 4500;
  low.Hp = 100;
  GiveDebuff(K::HealBlock, 1.0f, &blocked);
  unit_.Level = 70;  // 1000 + 70 x 10
  const EffectResolver::UnitList group{&blocked, nullptr, &nearlyFull, &low};

  Apply({Entry(K::GroupHealSkillId, 0.0f)}, &group);

  EXPECT_EQ(blocked.Hp, 100);
  EXPECT_TRUE(blocked.Calls.empty());
  EXPECT_EQ(nearlyFull.Hp, 5000);
  EXPECT_EQ(nearlyFull.Calls, Strings{Shown(EffectKeys::HealPopup(500))});
  EXPECT_EQ(low.Hp, 1800);
  EXPECT_EQ(low.Calls, Strings{Shown(EffectKeys::HealPopup(1700))});
  EXPECT_EQ(unit_.Hp, 500);  // the receiver is not in the group

  // No group: the receiver alone; below level 60 the amount is 1000.
  unit_.Level = 12;
  // Raised so that the full 1000 fits; with the fixture's maximum of 1000 the heal would stop
  // after 500 and hide the amount.
  unit_.MaxHp = 3000;
  Apply({Entry(K::GroupHealSkillId, 0.0f)});
  EXPECT_EQ(unit_.Hp, 1500);
}

}  // namespace
}  // namespace Tarv::Game
