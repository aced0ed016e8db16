/*
 * Checks how a composite effect, one entry that stands for several, is expanded into derived
 * entries and what these leave on the units. Some tests call the expansion directly through
 * FollowUp to see its two answers, handled and resolved; others go through ResolveActionEffects to
 * see what an action's caller gets. Both routes write to the fixture's status table, and chance
 * rolls take their numbers from a scripted random source, so a test queues its draws before the
 * call that uses them. Results are read back from the table and from the fake units' fields and
 * logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;
using Strings = std::vector<std::string>;

// Arguments run key, value, chance, turns, params. A chance of 0 lands without a roll, so entries
// built with it need no queued draw.
constexpr Orlith::Testing::EffectEntryMaker<0.0f, 3> Entry{};

class FollowUpEffectsTest : public Orlith::Testing::BattleFixture {
 protected:
  // Both units are registered in the status table before any rule touches them. The target gets
  // energy because a FakeUnit starts at 0, which would leave an energy burn nothing to take.
  FollowUpEffectsTest() {
    table_->InitUnit(source_.Id);
    table_->InitUnit(target_.Id);
    target_.Energy = 50;
  }

  // Has its own name because the two-argument Buff lookup below hides the fixture's Buff, which
  // gives one; the qualified call reaches the hidden method.
  void GiveBuff(FakeUnit& unit, std::string_view key, float value = 1.0f) {
    BattleFixture::Buff(unit, key, value);
  }
  StatusTable::EntryPtr Debuff(const FakeUnit& unit, std::string_view key) {
    return FindDebuff(unit, key);
  }
  StatusTable::EntryPtr Buff(const FakeUnit& unit, std::string_view key) {
    return FindBuff(unit, key);
  }
  // The composite as ResolveActionEffects hands it over; answers (handled, resolved).
  std::pair<bool, bool> FollowUp(const Data::EffectRecord& entry, const std::string& origin = "") {
    bool resolved = true;  // must be reset by the call
    const bool handled = resolver_.ResolveFollowUpEffects(source_, target_, entry, origin, nullptr,
                                                          &context_, resolved);
    return {handled, resolved};
  }

  FakeUnit source_{"unit-source"};
  FakeUnit target_{"unit-target"};
  ActionContext context_;
};

// One expected debuff. The turns are those of the derived entry, not the stored Count, which is
// one higher.
struct Derived {
  std::string_view key;
  std::int32_t turns;
  float value;
};

// Every composite with turns 3 and value 7: the debuffs its derived entries leave on the target.
TEST_F(FollowUpEffectsTest, EachCompositeExpandsIntoItsDerivedEntries) {
  // One row: the composite, its params, and everything it should leave behind. The defaults let
  // ordinary rows stop after the derived list.
  struct Case {
    std::string_view key;
    std::string params;
    std::vector<Derived> derived;
    // Whether the target's EvasionUp buff, given before the call, should be gone afterwards.
    bool dispels = false;
    // Held by the source; the target's HP share (of 1000).
    std::optional<std::string_view> sourceBuff = std::nullopt;
    std::int64_t targetHp = 1000;
  };
  // In the rows below, A supplies a derived value and D a derived number of turns. ComboG with
  // these params leaves WardedDebuffA for 2 turns at 4; with empty params it falls back to 1 turn
  // at 1.
  const std::string params = "A:4.5,D:2";
  const Case cases[] = {
      {K::ComboA, "", {{K::HealBlock, 3, 7}, {K::BaneE, 3, 7}}},
      {K::ComboB, "", {{K::HealBlock, 3, 7}, {K::PriorityDebuffC, 3, 1}}},
      {K::ComboC, "", {{K::AccuracyDown, 3, 7}, {K::HealBlock, 3, 1}}},
      {K::ComboD, "", {{K::WardedDebuffA, 3, 7}, {K::HealBlock, 3, 1}}},
      {K::ComboE, "", {{K::Blind, 3, 7}, {K::PriorityDebuffB, 3, 7}}},
      {K::ComboF, params, {{K::BaneD, 3, 7}, {K::HealBlock, 2, 1}}},
      {K::ComboF, "", {{K::BaneD, 3, 7}, {K::HealBlock, 1, 1}}},
      // 4.5 rounds half to even.
      {K::ComboG, params, {{K::Blind, 3, 7}, {K::WardedDebuffA, 2, 4}}},
      {K::ComboG, "", {{K::Blind, 3, 7}, {K::WardedDebuffA, 1, 1}}},
      {K::ComboH, "", {{K::AfflictionC, 3, 7}, {K::BaneC, 1, 7}}},
      {K::StrikeComboA, "", {{K::BaneC, 3, 1}, {K::HealBlock, 3, 1}}},
      {K::ComboJ, "", {{K::PriorityDebuffA, 3, 7}}},
      {K::StrikeComboB, params, {{K::BaneB, 3, 4.5f}}},
      {K::EnergyBurnCombo, params, {{K::HaltDebuff, 3, 4.5f}}},
      {K::ComboM, params, {{K::AccuracyDown, 2, 4.5f}}},
      {K::ComboN,
       params,
       {{K::WardedDebuffA, 3, 7}, {K::HealBlock, 3, 1}, {K::RecoveryDown, 3, 4.5f}}},
      {K::ComboO, "", {{K::BaneE, 3, 7}, {K::BaneF, 3, 7}}},
      {K::ComboP, "", {{K::PriorityDebuffC, 3, 7}}},
      {K::DispelComboA, "", {{K::PriorityDebuffA, 3, 7}}, true},
      {K::DispelComboB, "", {{K::PriorityDebuffC, 3, 7}}, true},
      {K::DispelComboC, "", {{K::Weaken, 3, 7}}, true},
      {K::DispelComboD, "", {}, true},
      {K::DispelComboE, "", {{K::BuffFailure, 3, 100}, {K::DetonableB, 3, 7}}, true},
      // Exactly half is not above half.
      {K::DispelComboE,
       "",
       {{K::BuffFailure, 3, 100}, {K::PriorityDebuffA, 3, 1}},
       true,
       std::nullopt,
       500},
      {K::LockGroup5, "", {{K::LockGroup5, 3, 7}}},
      {K::LockGroup5, "", {{K::LockGroup5, 3, 7}, {K::HealBlock, 3, 7}}, false, K::CleansingGuard},
      {K::LockGroup4, "", {{K::LockGroup4, 3, 7}}},
      {K::LockGroup4,
       "",
       {{K::LockGroup4, 3, 7}, {K::AfflictionC, 3, 50}},
       false,
       K::CleansingHealBoostA},
      {K::SelfAttackCombo, params, {{K::AccuracyDown, 3, 4.5f}}},
      {K::SelfAttackCombo, "", {{K::AccuracyDown, 3, 30}}},
  };
  // Each key is checked in every case, so a debuff that a composite should not leave fails the
  // test too. A new row whose derived key is absent from this list would pass without that key
  // being checked.
  const std::vector<std::string_view> watched = {
      K::HealBlock,       K::BaneB,           K::BaneC,       K::BaneD,         K::BaneE,
      K::BaneF,           K::AccuracyDown,    K::Blind,       K::WardedDebuffA, K::PriorityDebuffA,
      K::PriorityDebuffB, K::PriorityDebuffC, K::AfflictionC, K::HaltDebuff,    K::RecoveryDown,
      K::Weaken,          K::BuffFailure,     K::DetonableB,  K::LockGroup4,    K::LockGroup5};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " '" << c.params << "'");
    // The address difference is the row's index, which works because c is a reference into the
    // array; a copy would break it. It gives each case its own pair of ids, so no status carries
    // over from one row to the next.
    const std::string suffix = std::to_string(&c - cases);
    FakeUnit source("unit-s-" + suffix);
    FakeUnit target("unit-t-" + suffix);
    table_->InitUnit(source.Id);
    table_->InitUnit(target.Id);
    target.Hp = c.targetHp;
    // The probe for dispelling: a buff unrelated to the expansions, whose presence is compared
    // with c.dispels at the end.
    GiveBuff(target, K::EvasionUp);
    if (c.sourceBuff) GiveBuff(source, *c.sourceBuff);

    // Expected true for every row, including DispelComboD, which derives no debuff: a dispel alone
    // counts as an effect that landed.
    EXPECT_TRUE(resolver_.ResolveActionEffects(
        source, target, {Entry(c.key, 7.0f, 0.0f, 3, c.params)}, "", nullptr, nullptr, true));

    for (std::string_view key : watched) {
      const auto expected = std::find_if(c.derived.begin(), c.derived.end(),
                                         [&](const Derived& d) { return d.key == key; });
      const StatusTable::EntryPtr entry = Debuff(target, key);
      if (expected == c.derived.end()) {
        EXPECT_EQ(entry, nullptr) << key;
        continue;
      }
      // Guards the dereferences below. A failed ASSERT leaves the whole test, so later rows are
      // not run, unlike the EXPECT checks.
      ASSERT_NE(entry, nullptr) << key;
      // The table stores one more than the entry's turns: 3 turns are held as a Count of 4.
      EXPECT_EQ(entry->Count, expected->turns + 1) << key;
      EXPECT_FLOAT_EQ(entry->Value, expected->value) << key;
    }
    EXPECT_EQ(Buff(target, K::EvasionUp) == nullptr, c.dispels);
    // A composite's own key is never stored: it is consumed by the expansion.
    if (c.key != K::LockGroup4 && c.key != K::LockGroup5) {
      // The two lock groups are excluded because their expansion includes an entry with the same
      // key, which is stored.
      EXPECT_EQ(Debuff(target, c.key), nullptr);
    }
  }
}

// Ordinary keys, an instant dispel and an unknown key all give handled = false. The entries carry
// a chance of 50 with no draw queued, so the refusal has to come before any roll, and it must
// leave no debuff, since the caller still has the entry to apply.
TEST_F(FollowUpEffectsTest, AKeyThatIsNoCompositeIsLeftToTheCaller) {
  for (std::string_view key : {std::string_view(K::AccuracyDown), K::HealBlock, K::Dispel,
                               std::string_view("NoSuchKey")}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(FollowUp(*Entry(key, 5.0f, 50.0f)), std::make_pair(false, false));
  }
  EXPECT_TRUE(random_.Draws().empty());
  EXPECT_EQ(Debuff(target_, K::AccuracyDown), nullptr);
}

// A failed roll still answers handled = true with resolved = false, so the caller can tell a
// composite that missed from a key that is not a composite.
TEST_F(FollowUpEffectsTest, TheGroupRollsItsChanceOnceAndAFailedRollConsumesItSilently) {
  struct Case {
    float chance;
    std::optional<double> draw;
    bool landed;
  };
  // Chances of 0 and of 100 or more land without a draw. At chance 50 the bound is inclusive: a
  // draw of 50.0 lands and 50.5 misses. A NaN chance does draw, but misses even with 0.0.
  const Case cases[] = {
      {0.0f, {}, true},     {100.0f, {}, true},
      {150.0f, {}, true},   {50.0f, 50.0, true},
      {50.0f, 50.5, false}, {std::numeric_limits<float>::quiet_NaN(), 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    // The cases share one target, so the debuffs of a landed case are removed; otherwise they
    // would make a later miss look like a hit.
    table_->RemoveDebuff(target_.Id, std::string(K::HealBlock));
    table_->RemoveDebuff(target_.Id, std::string(K::BaneE));
    target_.Calls.clear();
    // The draw log grows over the whole test, so each case compares its length before and after.
    const std::size_t drawsBefore = random_.Draws().size();
    if (c.draw) random_.QueueFloat(*c.draw);

    EXPECT_EQ(FollowUp(*Entry(K::ComboA, 5.0f, c.chance)), std::make_pair(true, c.landed));

    // One draw for the group at most; the derived entries carry chance 100.
    EXPECT_EQ(random_.Draws().size() - drawsBefore, c.draw ? 1u : 0u);
    EXPECT_EQ(Debuff(target_, K::HealBlock) != nullptr, c.landed);
    EXPECT_EQ(Debuff(target_, K::BaneE) != nullptr, c.landed);
    // Checked only for a miss, which must show the player nothing; a landed group may produce
    // popups.
    if (!c.landed) {
      EXPECT_TRUE(target_.Calls.empty());
    }
  }
  EXPECT_TRUE(random_.AllUsed());
}

TEST_F(FollowUpEffectsTest, ACompositeCountsAsLandedForTheCallerOnlyWhenItsGroupLanded) {
  // 90 is above the chance of 50, so the group misses and the action reports that nothing landed.
  random_.QueueFloat(90.0);
  EXPECT_FALSE(resolver_.ResolveActionEffects(source_, target_, {Entry(K::ComboA, 5.0f, 50.0f)}, "",
                                              nullptr, nullptr, true));
  // Both derived entries are negated: the expansion resolved nothing.
  GiveBuff(target_, K::NegationFullA);
  EXPECT_FALSE(resolver_.ResolveActionEffects(source_, target_, {Entry(K::ComboA, 5.0f)}, "",
                                              nullptr, nullptr, true));
}

TEST_F(FollowUpEffectsTest, EnergyBurnTakesTheFlooredShareBeforeTheDerivedEntry) {
  // 25 percent of 10 is 2.5, floored to 2, which leaves 8. The same 2 is reported in the context
  // and in the popup.
  target_.Energy = 10;
  EXPECT_EQ(FollowUp(*Entry(K::EnergyBurnCombo, 25.0f, 0.0f, 2, "A:3")),
            std::make_pair(true, true));
  EXPECT_EQ(target_.Energy, 8);
  EXPECT_EQ(context_.amount, 2);
  // Calling front() on an empty vector is undefined, so the log is checked first. The energy popup
  // being the first call shows that the burn ran ahead of the derived debuff.
  ASSERT_FALSE(target_.Calls.empty());
  EXPECT_EQ(target_.Calls.front(), "ShowPopup:" + std::string(K::EnergyLossText) + "2|" +
                                       std::string(EffectKeys::StyleDefault));
  ASSERT_NE(Debuff(target_, K::HaltDebuff), nullptr);
  EXPECT_FLOAT_EQ(Debuff(target_, K::HaltDebuff)->Value, 3.0f);

  // A failed roll burns nothing either.
  random_.QueueFloat(60.0);
  // The HaltDebuff from the first call is still held here, so the unchanged energy, not the
  // debuff, is what shows the miss had no effect.
  EXPECT_EQ(FollowUp(*Entry(K::EnergyBurnCombo, 25.0f, 50.0f, 2, "A:3")),
            std::make_pair(true, false));
  EXPECT_EQ(target_.Energy, 8);
}

// The entry's value of 12 goes to the source's attack buff, while the target's AccuracyDown takes
// 30 because no A param is given. Two turns are stored as a Count of 3.
TEST_F(FollowUpEffectsTest, SelfAttackComboGivesTheSourceItsAttackBuff) {
  EXPECT_EQ(FollowUp(*Entry(K::SelfAttackCombo, 12.0f, 0.0f, 2)), std::make_pair(true, true));
  const StatusTable::EntryPtr own = Buff(source_, K::AttackUp);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Count, 3);
  EXPECT_FLOAT_EQ(own->Value, 12.0f);
  EXPECT_EQ(Buff(target_, K::AttackUp), nullptr);
  EXPECT_FLOAT_EQ(Debuff(target_, K::AccuracyDown)->Value, 30.0f);
}

TEST_F(FollowUpEffectsTest, LockGroupDerivedFromItselfRunsItsInstantPartWithoutExpandingAgain) {
  EXPECT_EQ(FollowUp(*Entry(K::LockGroup5, 4.0f, 0.0f, 2)), std::make_pair(true, true));
  // Comparing the whole log shows that the cooldown extension ran exactly once, for group 5. A
  // second expansion would have added another line.
  EXPECT_EQ(target_.CooldownCalls, Strings{"Extend:3,5"});
  EXPECT_NE(Debuff(target_, K::LockGroup5), nullptr);
  // The extra HealBlock depends on the source holding CleansingGuard, which it does not here.
  EXPECT_EQ(Debuff(target_, K::HealBlock), nullptr);
}

// ComboJ derives itself: were the expansion to expand again it would never end.
TEST_F(FollowUpEffectsTest, ExpansionRunsWithoutFollowUpsSoItNeverRecursesWithoutEnd) {
  EXPECT_TRUE(resolver_.ResolveActionEffects(source_, target_, {Entry(K::ComboJ, 5.0f)}, "",
                                             nullptr, nullptr, true));
  EXPECT_NE(Debuff(target_, K::PriorityDebuffA), nullptr);

  // From origin C the derived debuff is shared with the source, one level deep.
  EXPECT_TRUE(resolver_.ResolveActionEffects(source_, target_, {Entry(K::DispelComboA, 5.0f)},
                                             std::string(K::OriginC), nullptr, nullptr, true));
  // The source's copy keeps the full value of 5; it is not split between the two units.
  ASSERT_NE(Debuff(source_, K::PriorityDebuffA), nullptr);
  EXPECT_FLOAT_EQ(Debuff(source_, K::PriorityDebuffA)->Value, 5.0f);
}

TEST_F(FollowUpEffectsTest, DerivedEntriesCopyTheInputsExtrasParamsAndTag) {
  // Every field differs from what the derived entries are given or should copy, so a mixed-up
  // field shows. The 40 is the composite's own chance.
  const Data::EffectRecord input(std::string(K::ComboA), 3, 7.0f, 40.0f, 5, 6, "A:1,D:2", "tag-q");
  Data::EffectRecordList list;
  // Key, turns and value come from the arguments. The chance becomes 100 instead of the input's
  // 40, because the group has already rolled; copying 40 would make each derived entry roll again.
  EffectResolver::AddDerivedEntry(list, input, std::string(K::HealBlock), 4, 9.0f);
  EffectResolver::AddDerivedEntry(list, input, std::string(K::Dispel), 0, 100.0f);
  ASSERT_EQ(list.size(), 2u);
  const Data::EffectRecord& first = *list[0];
  EXPECT_EQ(first.Key, K::HealBlock);
  EXPECT_EQ(first.Turns, 4);
  EXPECT_FLOAT_EQ(first.Value, 9.0f);
  EXPECT_FLOAT_EQ(first.Chance, 100.0f);
  EXPECT_EQ(first.ExtraA, 5);
  EXPECT_EQ(first.ExtraB, 6);
  EXPECT_EQ(first.Params, "A:1,D:2");
  EXPECT_EQ(first.Tag, "tag-q");
  // Entries are appended in call order, which is the order the derived effects stand in the list.
  EXPECT_EQ(list[1]->Key, K::Dispel);
}

}  // namespace
}  // namespace Tarv::Game
