/*
 * Pins the numbers that two recalculations write into a level record, one driven by the record's
 * kind and the other by a number n with an optional text, together with the conversions from
 * double to the unsigned stat types. The expected values are literals, not a second copy of the
 * formula, so a change in rounding, clamping or curve shows up as a changed number. The
 * recalculations change the record in place, so each table row starts from a new one.
 */
#include "Tarv.Managers/PlayerState/LevelStatFormula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Managers {
namespace {

namespace Keys = Config::BattleKeys;

// The members stand in the order in which the case tables list their numbers. Moving one would
// pair the numbers with other stats without a compile error.
struct Stats {
  std::uint32_t d;
  std::int32_t a;
  std::int32_t b;
  std::int32_t c;
  std::uint64_t x;
  std::uint64_t y;
};

Stats Of(const LevelStatRecord& r) { return {r.StatD, r.StatA, r.StatB, r.StatC, r.StatX, r.StatY}; }

void ExpectStats(const LevelStatRecord& r, const Stats& expected) {
  EXPECT_EQ(r.StatD, expected.d);
  EXPECT_EQ(r.StatA, expected.a);
  EXPECT_EQ(r.StatB, expected.b);
  EXPECT_EQ(r.StatC, expected.c);
  EXPECT_EQ(r.StatX, expected.x);
  EXPECT_EQ(r.StatY, expected.y);
}

// The window from 1 to 100 holds the levels of the tables below, so clamping leaves them as they
// are. Tests about clamping or level 0 change the window themselves.
LevelStatRecord Record(std::int32_t kind) {
  LevelStatRecord record;
  record.Kind = kind;
  record.MinLevel = 1;
  record.MaxLevel = 100;
  return record;
}

TEST(LevelStatFormulaTest, ByKindGivesTheKnownNumbers) {
  struct Case {
    std::int32_t kind;
    std::int32_t level;
    Stats expected;
  };
  const Case cases[] = {
      {1, 1, {8, 12, 40, 20, 2, 1}},
      {1, 50, {64, 41, 521, 1041, 122, 112}},
      // Base 1 makes every curve linear.
      {6, 10, {30, 16, 600, 1200, 21, 12}},
      // Level 1 takes the table's low values whatever the kind; C still follows the curve.
      {5, 1, {16, 20, 240, 120, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", level " << c.level);
    LevelStatRecord record = Record(c.kind);
    LevelStatFormula::RecalculateByKind(&record, c.level, 0, false);
    EXPECT_EQ(record.Level, static_cast<std::uint32_t>(c.level));
    ExpectStats(record, c.expected);
  }
}

// The requested level is first brought into the window of 5 to 10, so 2 becomes 5. The override of
// 50 then replaces the clamped 7 and is not clamped again, although the maximum is 10.
TEST(LevelStatFormulaTest, TheLevelIsClampedFirstAndAnOverrideIsNotUnlessLocked) {
  LevelStatRecord record = Record(1);
  record.MinLevel = 5;
  record.MaxLevel = 10;
  LevelStatFormula::RecalculateByKind(&record, 2, 0, false);
  EXPECT_EQ(record.Level, 5u);
  LevelStatFormula::RecalculateByKind(&record, -1, 0, false);  // as unsigned: far above the max
  EXPECT_EQ(record.Level, 10u);
  LevelStatFormula::RecalculateByKind(&record, 7, 50, true);
  EXPECT_EQ(record.Level, 50u);
  // The stats have to come from the override, not from the clamped level. This record reaches
  // level 50 directly, through its wider window, and must give the same six numbers.
  LevelStatRecord same = Record(1);
  LevelStatFormula::RecalculateByKind(&same, 50, 0, false);
  ExpectStats(record, Of(same));

  // With the lock set, both recalculations drop their replacement level, 50 and then 40, and keep
  // the requested 7, which already lies inside the window.
  record.LevelLocked = true;
  LevelStatFormula::RecalculateByKind(&record, 7, 50, true);
  EXPECT_EQ(record.Level, 7u);
  LevelStatFormula::RecalculateTiered(&record, 7, 40, std::string("x"));
  EXPECT_EQ(record.Level, 7u);
  EXPECT_THROW(LevelStatFormula::RecalculateByKind(nullptr, 1, 0, false),
               Engine::NullReferenceError);
  EXPECT_THROW(LevelStatFormula::RecalculateTiered(nullptr, 1, 0, std::nullopt),
               Engine::NullReferenceError);
}

TEST(LevelStatFormulaTest, AnUnsupportedKindIsLoggedAndFlat) {
  Orlith::Testing::TestWorld world;
  for (std::int32_t level : {0, 1, 2, 60}) {
    SCOPED_TRACE(level);
    LevelStatRecord record = Record(9);
    // Without this the clamp would raise level 0 to 1, and the lowest row would never be
    // exercised.
    record.MinLevel = 0;
    LevelStatFormula::RecalculateByKind(&record, level, 0, false);
    EXPECT_EQ(record.StatB, 0);
    EXPECT_EQ(record.StatC, 0);
    EXPECT_EQ(record.StatA, level < 2 ? 4 : 2);
  }
  EXPECT_TRUE(world.Logged(Engine::LogType::Log, Keys::UnsupportedStatKindLog));
}

// At level 1 the number n has no effect: 7 and 500 give the same row. Above that it drives D, A, B
// and C, while X and Y go with the level. The last row shows the split, since level 40 with n 3
// has the largest X and Y but a small B.
TEST(LevelStatFormulaTest, TieredStatsComeFromNAtEveryLevelAbove1) {
  struct Case {
    std::int32_t level;
    std::int32_t n;
    std::optional<std::string> text;
    Stats expected;
  };
  const std::optional<std::string> empty = std::string(Keys::EmptyText);
  const Case cases[] = {
      {1, 7, empty, {5, 12, 36, 36, 2, 1}},
      {1, 500, empty, {5, 12, 36, 36, 2, 1}},
      {2, 2, empty, {10, 14, 80, 80, 4, 2}},
      // A none text counts as not empty: n becomes the level (tier 15 to 19); with 1.8 held
      // in single precision 15 x 1.7999999523 + 12 is just below 39.
      {3, 15, std::nullopt, {56, 38, 396, 396, 32, 19}},
      // 1.8 held in single precision: 10 x 1.7999999523 + 12 truncates to 29.
      {17, 10, empty, {39, 29, 276, 276, 36, 22}},
      {40, 3, empty, {18, 20, 132, 132, 94, 76}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", n " << c.n);
    LevelStatRecord record = Record(1);
    LevelStatFormula::RecalculateTiered(&record, c.level, c.n, c.text);
    ExpectStats(record, c.expected);
  }
}

// A plain C++ cast from double is undefined when the value does not fit the target, so both
// conversions need a fixed result for negative, huge, infinite and NaN input. ToStatD keeps the
// low 32 bits after limiting to the signed 64-bit range: 2^63 is cut to 2^63 - 1, whose low half
// is all ones. ToStatXY still represents 2^63 exactly.
TEST(LevelStatFormulaTest, ConversionsAreDefinedForEveryValue) {
  struct Case {
    double value;
    std::uint32_t d;
    std::uint64_t xy;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {3.0, 3u, 3u},
      {-1.0, 0xFFFFFFFFu, 0xFFFFFFFFFFFFFFFFull},
      {4294967297.0, 1u, 4294967297ull},  // the low 32 bits
      {9223372036854775808.0, 0xFFFFFFFFu, 9223372036854775808ull},  // the 64-bit limit first
      {1.5e19, 0xFFFFFFFFu, 15000000000000000000ull},
      {nan, 0u, 0u},
      {inf, 0xFFFFFFFFu, 0xFFFFFFFFFFFFFFFFull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(LevelStatFormula::ToStatD(c.value), c.d);
    EXPECT_EQ(LevelStatFormula::ToStatXY(c.value), c.xy);
  }
}

}  // namespace
}  // namespace Tarv::Managers
