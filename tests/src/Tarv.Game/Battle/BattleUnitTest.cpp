/*
 * Pins the behaviour a unit gets from the base class when it overrides nothing, and the arithmetic
 * of taking damage. The unit under test is a fake that records calls, so a default that does
 * nothing shows as an empty record and unchanged HP.
 */
#include "Tarv.DataGame/Battle/BattleUnit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Tarv::DataGame {
namespace {

using Orlith::Testing::FakeUnit;

TEST(BattleUnitTest, DefaultBodiesAnswerNeutralValues) {
  FakeUnit unit;
  // A const reference to the base type proves these getters can be called through the interface on
  // a const unit.
  const BattleUnit& contract = unit;
  EXPECT_EQ(contract.GetLevel(), 1);
  EXPECT_EQ(contract.GetReflectChance(), 0.0f);
  EXPECT_EQ(contract.GetCritDamageBonus(), 0);
  EXPECT_EQ(contract.GetAuxStatB(), 0);
  EXPECT_EQ(contract.GetDamageReductionPercent(), 0);
  EXPECT_EQ(contract.GetAuxStatC(), 0.0f);
  EXPECT_TRUE(contract.GetEffectDefinitions().empty());
  EXPECT_TRUE(contract.GetSourceAEffects().empty());
  EXPECT_TRUE(contract.GetSourceBEffects().empty());
  EXPECT_TRUE(contract.GetSourceCEffects().empty());
  EXPECT_EQ(contract.FindEffect("any"), nullptr);
  EXPECT_EQ(contract.FindSourceCEffect("any"), nullptr);
  EXPECT_TRUE(contract.GetSkills().empty());
  const auto view = unit.ShowStatusView();
  EXPECT_EQ(view.first, "");
  EXPECT_FALSE(view.second);
  EXPECT_FALSE(unit.HideStatusView());
  // The do-nothing defaults leave the unit as it was.
  unit.RefreshStats();
  unit.OnTurnStart();
  unit.ShowTargetMarker();
  unit.HideTargetMarker();
  unit.SetSortingOrder(5);
  unit.RestoreSortingOrder();
  unit.ReduceCooldowns(1, 2);
  unit.ExtendCooldowns(1, 2);
  EXPECT_TRUE(unit.Calls.empty());
  EXPECT_EQ(unit.Hp, 1000);
}

TEST(BattleUnitTest, SetExtraValuesSetsBothThroughTheSingleSetters) {
  FakeUnit unit;
  // Different values of opposite sign show up a swapped pair or a lost minus sign.
  unit.SetExtraValues(3, -4);
  EXPECT_EQ(unit.GetExtraValueA(), 3);
  EXPECT_EQ(unit.GetExtraValueB(), -4);
}

TEST(BattleUnitTest, TakeDamageAppliesOnlyAmountsOfAtLeastOne) {
  struct Case {
    std::int64_t amount;
    std::int64_t hp;
    bool defeated;
  };
  // The rows sit on both sides of each limit: 0 changes nothing while 1 takes one HP, and 999
  // leaves 1 HP undefeated while 1000 defeats. The largest amount must stop at 0 HP, not go below
  // it.
  const Case cases[] = {
      {0, 1000, false},
      {-5, 1000, false},
      {std::numeric_limits<std::int64_t>::min(), 1000, false},
      {1, 999, false},
      {999, 1, false},
      {1000, 0, true},
      {std::numeric_limits<std::int64_t>::max(), 0, true},
  };
  for (const Case& c : cases) {
    // Each row needs its own unit, or the damage of earlier rows would add up.
    FakeUnit unit;
    unit.TakeDamage(c.amount);
    EXPECT_EQ(unit.Hp, c.hp) << c.amount;
    EXPECT_EQ(unit.Defeated, c.defeated) << c.amount;
  }
}

}  // namespace
}  // namespace Tarv::DataGame
