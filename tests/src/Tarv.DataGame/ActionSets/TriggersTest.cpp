// The action sets' hit-point triggers: both staged unlocks (strictly below and never fired;
// at or below and fired after the last stage) and the low-health boost of the stats.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Tarv.DataGame/ActionSets/ActionSetTriggers.h"
#include "tests/src/Tarv.DataGame/ActionSets/Sets058_141Kit.h"

namespace Tarv::DataGame::ActionSets {
namespace {

using Testing::MakeSet;
using Testing::RunTrigger;
using Testing::UnlockedIds;
using Ids = std::vector<std::int32_t>;

// One row is one fresh set and one trigger run; the row holds the state expected after that run.
struct UnlockCase {
  const char* Set;
  std::int64_t CurrentHp;  // of MaxHp 1000
  Ids Unlocked;            // every entry without Locked afterwards
  bool Fired;
};

class StagedUnlockTest : public testing::TestWithParam<UnlockCase> {};

// The test compares whole percentages, cut toward zero. For 088, 809 of 1000 gives 80 and passes
// the 80 % stage, while 810 gives 81 and does not. For 061 the comparison is strict, so 750 (75 %)
// opens nothing and 749 (74 %) opens entry 4. One call opens every stage already passed: 499 opens
// entries 4 and 6 of 061 together.
TEST_P(StagedUnlockTest, UnlocksTheStagesItPassesInOneCall) {
  const UnlockCase& row = GetParam();
  Orlith::Testing::TestWorld world;
  auto unit = MakeSet(world, row.Set);
  // This has to be an ASSERT, because the next lines index the first trigger.
  ASSERT_EQ(unit.Set->Triggers().size(), 1u);
  EXPECT_FALSE(unit.Set->Triggers()[0]->Fired);
  RunTrigger(*unit.Set, row.CurrentHp);
  EXPECT_EQ(UnlockedIds(*unit.Set), row.Unlocked);
  // The two kinds differ here. 061 at 0 has everything open and still reports false, while 088
  // turns true at 400, once its last stage is passed.
  EXPECT_EQ(unit.Set->Triggers()[0]->Fired, row.Fired);
}

// Locked at build: 061 ids 4, 6; 062 ids 3-6; 063 ids 4-6; 088 ids 5, 7-12, 14, 15 (not 4,
// 6, 13); 089 ids 7-13; 099 ids 3, 4, 5, 7.
INSTANTIATE_TEST_SUITE_P(
    Sets, StagedUnlockTest,
    testing::Values(
        // strictly below, never fired
        UnlockCase{"ActionSet061", 1000, {1, 2, 3, 5}, false},
        UnlockCase{"ActionSet061", 750, {1, 2, 3, 5}, false},
        UnlockCase{"ActionSet061", 749, {1, 2, 3, 4, 5}, false},
        UnlockCase{"ActionSet061", 499, {1, 2, 3, 4, 5, 6}, false},
        UnlockCase{"ActionSet061", 0, {1, 2, 3, 4, 5, 6}, false},
        UnlockCase{"ActionSet062", 849, {1, 2, 3}, false},
        UnlockCase{"ActionSet062", 699, {1, 2, 3, 4}, false},
        UnlockCase{"ActionSet062", 499, {1, 2, 3, 4, 5, 6}, false},
        UnlockCase{"ActionSet063", 500, {1, 2, 3}, false},
        UnlockCase{"ActionSet063", 499, {1, 2, 3, 4, 5, 6}, false},
        // at or below, fired after the last stage
        UnlockCase{"ActionSet088", 810, {1, 2, 3, 4, 6, 13}, false},
        UnlockCase{"ActionSet088", 809, {1, 2, 3, 4, 6, 7, 8, 9, 13}, false},
        UnlockCase{"ActionSet088", 400, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, true},
        UnlockCase{"ActionSet099", 810, {1, 2, 6}, false},
        UnlockCase{"ActionSet099", 800, {1, 2, 3, 6}, false},
        UnlockCase{"ActionSet099", 400, {1, 2, 3, 4, 5, 6, 7}, true},
        // 40 % passes four of 089's five stages: entry 8 waits for 35 %
        UnlockCase{"ActionSet089", 400, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}, false},
        UnlockCase{"ActionSet089", 360, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}, false},
        UnlockCase{"ActionSet089", 350, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, true}));

// Because this kind stays unfired, the same trigger can run again. 69 % opens entry 4, 100 %
// changes nothing, and 49 % then opens 5 and 6 on top of what the first call left open.
TEST(StagedUnlock, LaterCallsStartAgainAndNeverLockAgain) {
  Orlith::Testing::TestWorld world;
  auto unit = MakeSet(world, "ActionSet062");
  RunTrigger(*unit.Set, 699);
  RunTrigger(*unit.Set, 1000);  // health back up: nothing locks again
  EXPECT_EQ(UnlockedIds(*unit.Set), (Ids{1, 2, 3, 4}));
  RunTrigger(*unit.Set, 499);
  EXPECT_EQ(UnlockedIds(*unit.Set), (Ids{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(unit.Set->Triggers()[0]->Fired);
}

TEST(StagedUnlock, HitPointsFarOutsideTheRangeAreNoOverflow) {
  Orlith::Testing::TestWorld world;
  // A maximum of 1 HP makes the percentage as large as it can get, a hundred times the hit points.
  auto unit = MakeSet(world, "ActionSet088", 100, 1);
  // A product wrapped to 64 bits would be -100 here and would pass every stage, so full health
  // would unlock the whole set.
  RunTrigger(*unit.Set, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(UnlockedIds(*unit.Set), (Ids{1, 2, 3, 4, 6, 13}));
  RunTrigger(*unit.Set, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(UnlockedIds(*unit.Set).size(), 15u);
  EXPECT_TRUE(unit.Set->Triggers()[0]->Fired);
}

TEST(HealthPercent, TruncatesTowardZeroWithoutOverflow) {
  EXPECT_EQ(HealthPercent(809, 1000), 80);
  // -500 / 1000 is 0 when cut toward zero, where rounding down would give -1. Likewise -1500 /
  // 1000 on the next line gives -1, not -2.
  EXPECT_EQ(HealthPercent(-5, 1000), 0);
  EXPECT_EQ(HealthPercent(-15, 1000), -1);
  // The true result is a hundred times the largest 64-bit value, so it is held at that limit.
  EXPECT_EQ(HealthPercent(std::numeric_limits<std::int64_t>::max(), 1),
            std::numeric_limits<std::int64_t>::max());
  // Here the product exceeds 64 bits but the quotient fits, so the exact value is expected and not
  // the limit. The expectation is worked out in 128 bits for that reason.
  EXPECT_EQ(
      HealthPercent(std::numeric_limits<std::int64_t>::max(), 2147483647),
      static_cast<std::int64_t>(static_cast<__int128>(std::numeric_limits<std::int64_t>::max()) *
                                100 / 2147483647));
}

struct BoostCase {
  const char* Set;
  bool StartsFired;        // the dead triggers are kept registered as fired
  // The percentage is cut, so 409 still counts as 40 % and 410 is 41 %. In the same way 509 is the
  // last value at 50 %.
  std::int64_t AppliesAt;  // of MaxHp 1000: the highest HP that boosts
  // This amount is added to RecoveryChance, FourthStat to EvasionChance and Base to BaseValue.
  std::int64_t FirstStat;
  std::int64_t FourthStat;
  std::uint32_t Base;
};

class LowHpBoostTest : public testing::TestWithParam<BoostCase> {};

// Both runs use the same set: one hit point above the threshold must change nothing and leave the
// trigger armed, then the threshold itself must boost and fire.
TEST_P(LowHpBoostTest, RaisesTheStatsOnceAtOrBelowItsThreshold) {
  const BoostCase& row = GetParam();
  Orlith::Testing::TestWorld world;
  auto unit = MakeSet(world, row.Set, 100);
  // Different starting values other than zero show that the boost adds to the stats and does not
  // replace them, and that the two amounts are not swapped.
  unit.Stats->RecoveryChance = 1;
  unit.Stats->EvasionChance = 2;
  ASSERT_EQ(unit.Set->Triggers().size(), 1u);
  DefinitionTrigger& trigger = *unit.Set->Triggers()[0];
  EXPECT_EQ(trigger.Fired, row.StartsFired);
  // The callback itself expects to start armed.
  trigger.Fired = false;
  const auto valuesBefore = Testing::Values(*unit.Set);

  RunTrigger(*unit.Set, row.AppliesAt + 1);
  EXPECT_EQ(unit.Stats->RecoveryChance, 1);
  EXPECT_EQ(unit.Stats->EvasionChance, 2);
  EXPECT_EQ(unit.Stats->BaseValue, 100);
  EXPECT_FALSE(trigger.Fired);

  RunTrigger(*unit.Set, row.AppliesAt);
  EXPECT_EQ(unit.Stats->RecoveryChance, 1 + row.FirstStat);
  EXPECT_EQ(unit.Stats->EvasionChance, 2 + row.FourthStat);
  EXPECT_EQ(static_cast<std::uint32_t>(unit.Stats->BaseValue), 100 + row.Base);
  EXPECT_TRUE(trigger.Fired);
  // The stored values were computed before and stay.
  EXPECT_EQ(Testing::Values(*unit.Set), valuesBefore);
}

INSTANTIATE_TEST_SUITE_P(Sets, LowHpBoostTest,
                         testing::Values(BoostCase{"ActionSet043", true, 409, 5, 5, 10},
                                         BoostCase{"ActionSet076", true, 409, 20, 15, 30},
                                         BoostCase{"ActionSet083", false, 409, 10, 10, 30},
                                         BoostCase{"ActionSet086", true, 409, 10, 10, 30},
                                         BoostCase{"ActionSet108", false, 409, 10, 10, 30},
                                         BoostCase{"ActionSet103", true, 509, 10, 10, 30},
                                         BoostCase{"ActionSet133", true, 509, 10, 5, 20}));

TEST(LowHpBoost, NoMaximumHitPointsDoesNothingAndStaysArmed) {
  // Zero would divide by zero. With -1000, the -1 HP used below would come out as 0 %, which looks
  // like low health, so a maximum that is not positive has to be caught before the division.
  for (const std::int32_t maxHp : {0, -1000}) {
    // One set for each kind: the boost, the strict unlock and the at-or-below unlock.
    for (const char* type : {"ActionSet083", "ActionSet061", "ActionSet088"}) {
      Orlith::Testing::TestWorld world;
      auto unit = MakeSet(world, type, 100, maxHp);
      const auto unlockedBefore = UnlockedIds(*unit.Set);
      RunTrigger(*unit.Set, -1);
      EXPECT_FALSE(unit.Set->Triggers()[0]->Fired) << type << " " << maxHp;
      EXPECT_EQ(UnlockedIds(*unit.Set), unlockedBefore) << type;
      EXPECT_EQ(unit.Stats->BaseValue, 100) << type;
      EXPECT_EQ(unit.Stats->RecoveryChance, 0) << type;
    }
  }
}

TEST(LowHpBoost, RaisesWrapInsteadOfOverflowing) {
  Orlith::Testing::TestWorld world;
  // 4294967290 + 30 passes 2^32 by 24, which is the base expected below. The recovery chance goes
  // from the 64-bit maximum up by 10 and lands on the minimum plus 9.
  auto unit = MakeSet(world, "ActionSet083", 4294967290u);
  unit.Stats->RecoveryChance = std::numeric_limits<std::int64_t>::max();
  RunTrigger(*unit.Set, 0);
  EXPECT_EQ(static_cast<std::uint32_t>(unit.Stats->BaseValue), 24u);
  EXPECT_EQ(unit.Stats->RecoveryChance, std::numeric_limits<std::int64_t>::min() + 9);
}

TEST(LowHpBoost, WithoutStatsFailsBeforeAnyChange) {
  Orlith::Testing::TestWorld world;
  for (const char* type : {"ActionSet083", "ActionSet088"}) {
    auto unit = MakeSet(world, type);
    unit.Set->SetStats(nullptr);
    // 0 HP would make both sets fire if their stats were there, so an unfired trigger shows that
    // the exception came before the flag was set.
    EXPECT_THROW(RunTrigger(*unit.Set, 0), Engine::NullReferenceError) << type;
    EXPECT_FALSE(unit.Set->Triggers()[0]->Fired) << type;
  }
}

TEST(Triggers, EachBuildAppendsOneMore) {
  Orlith::Testing::TestWorld world;
  auto unit = MakeSet(world, "ActionSet108");
  // MakeSet has already built the entries once, so this second build leaves two armed triggers,
  // each with its own Fired flag.
  unit.Set->BuildEntries();
  ASSERT_EQ(unit.Set->Triggers().size(), 2u);
  // One scan at low health then boosts twice.
  RunTrigger(*unit.Set, 100, 0);
  RunTrigger(*unit.Set, 100, 1);
  // Two boosts of 30 on a base of 100; the recovery chance likewise gets 10 twice.
  EXPECT_EQ(unit.Stats->BaseValue, 160);
  EXPECT_EQ(unit.Stats->RecoveryChance, 20);
}

TEST(Triggers, EveryKindHasItsBehaviour) {
  // The kinds are listed by hand, so a new kind is checked only once it is added here.
  for (const TriggerKind kind : {TriggerKind::LowHpBoost, TriggerKind::StagedUnlockBelow,
                                 TriggerKind::StagedUnlockAtOrBelow}) {
    EXPECT_NE(ActionSetBase::FindTriggerBehaviour(kind), nullptr);
  }
}

}  // namespace
}  // namespace Tarv::DataGame::ActionSets
