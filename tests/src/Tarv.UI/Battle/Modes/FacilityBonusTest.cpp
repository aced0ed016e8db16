// The facility bonuses of the group battle: a level's percent raises a value in single
// precision with the percent converted first and the product truncated toward zero, and the
// pending list of eight levels splits into the player's group's four and the opponent's four.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Tarv.UI/Battle/Modes/ModeBattleController.h"

namespace Tarv::UI::BattleModes {
namespace {

using Controller = ModeBattleController;

TEST(FacilityBonusTest, KnownAnswers) {
  struct Case {
    std::int64_t value;
    std::int32_t level;
    std::int64_t expected;
  };
  const Case cases[] = {
      {1000, 1, 1300}, {7, 2, 11},   {333, 3, 632}, {500, 0, 500},
      {0, 3, 0},       {-10, 1, -13}, {1000, 4, 1000}, {1000, -1, 1000},  // no bonus outside 0..3
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Controller::WithBonus(c.value, Controller::BonusPercent(c.level)), c.expected)
        << c.value << " at level " << c.level;
  }
}

TEST(FacilityBonusTest, EightLevelsSplitIntoThePlayersFourAndTheOpponentsFour) {
  const std::vector<std::int32_t> levels = {0, 1, 2, 3, 3, 2, 1, 0};
  EXPECT_EQ(Controller::LevelsOf(levels, 0), (std::array<std::int32_t, 4>{0, 1, 2, 3}));
  EXPECT_EQ(Controller::LevelsOf(levels, 4), (std::array<std::int32_t, 4>{3, 2, 1, 0}));
  EXPECT_EQ(Controller::LevelsOf({}, 0), (std::array<std::int32_t, 4>{}));
  EXPECT_EQ(Controller::LevelsOf({}, 4), (std::array<std::int32_t, 4>{}));
  // A short list: what it has, zeros after.
  EXPECT_EQ(Controller::LevelsOf({2, 3, 1, 1, 2}, 4), (std::array<std::int32_t, 4>{2, 0, 0, 0}));
}

}  // namespace
}  // namespace Tarv::UI::BattleModes
