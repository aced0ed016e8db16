#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "Tarv.DataGame/Battle/WeightedPick.h"
#include "engine/runtime/Errors.h"
#include "tests/support/random/ScriptedRandomStream.h"

namespace Tarv::DataGame {
namespace {

using Orlith::Testing::ScriptedRandomStream;

std::shared_ptr<DefinitionEntry> Entry(std::int32_t order, std::int32_t cooldown = 0,
                                       bool locked = false, bool fallback = false) {
  auto entry = std::make_shared<DefinitionEntry>();
  entry->Order = order;
  entry->RemainingCooldown = cooldown;
  entry->Locked = locked;
  entry->ActionFlagB = fallback;
  return entry;
}

std::shared_ptr<DefinitionEntry> Weighted(std::int32_t weight) {
  auto entry = std::make_shared<DefinitionEntry>();
  entry->Weight = weight;
  return entry;
}

TEST(WeightedPickTest, RotationTakesTheLowestReadyOpenOrder) {
  const auto coolingFirst = Entry(1, 2);
  const auto second = Entry(2);
  const auto third = Entry(3);
  EXPECT_EQ(WeightedPick::PickByOrder({coolingFirst, third, second}), second);

  const auto lockedFirst = Entry(1, 0, true);
  EXPECT_EQ(WeightedPick::PickByOrder({lockedFirst, third}), third);

  const auto sameA = Entry(2);
  const auto sameB = Entry(2);
  EXPECT_EQ(WeightedPick::PickByOrder({sameA, sameB}), sameA);
}

TEST(WeightedPickTest, RotationFallsBackToTheFlaggedEntry) {
  const auto cooling = Entry(1, 1);
  const auto lockedFallback = Entry(2, 3, true, true);
  const auto laterFallback = Entry(3, 0, true, true);
  EXPECT_EQ(WeightedPick::PickByOrder({cooling, lockedFallback, laterFallback}), lockedFallback);
  EXPECT_EQ(WeightedPick::PickByOrder({cooling, Entry(2, 5)}), nullptr);
  // Order 0 is never reached by the rotation, even when ready and the only one.
  EXPECT_EQ(WeightedPick::PickByOrder({Entry(0)}), nullptr);
  const auto zeroFallback = Entry(0, 0, false, true);
  EXPECT_EQ(WeightedPick::PickByOrder({Entry(-4), zeroFallback}), zeroFallback);
}

TEST(WeightedPickTest, RotationRejectsAnEmptyListAndEmptyElements) {
  EXPECT_THROW(WeightedPick::PickByOrder({}), Engine::InvalidOperationError);
  EXPECT_THROW(WeightedPick::PickByOrder({Entry(1), nullptr}), Engine::NullReferenceError);
  // The largest possible order is answered at once, ready or cooling down.
  const auto last = Entry(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(WeightedPick::PickByOrder({Entry(std::numeric_limits<std::int32_t>::max(), 1), last}),
            last);
  EXPECT_EQ(WeightedPick::PickByOrder({Entry(std::numeric_limits<std::int32_t>::max(), 1)}),
            nullptr);
}

TEST(WeightedPickTest, ThresholdsPickByRunningWeightLightestFirst) {
  const auto seven = Weighted(7);
  const auto three = Weighted(3);
  // Total 10: the threshold is trunc(10 x), so x = t / 10 gives threshold t.
  for (int threshold = 0; threshold <= 9; ++threshold) {
    ScriptedRandomStream stream;
    stream.QueueFloat(threshold / 10.0 + 0.001);
    const DefinitionEntryList list = {seven, three};
    EXPECT_EQ(WeightedPick::PickWeighted(&list, stream), threshold <= 3 ? three : seven)
        << threshold;
    EXPECT_EQ(stream.Draws(), std::vector<std::string>{"double"});
  }

  const auto zero = Weighted(0);
  const auto ten = Weighted(10);
  const DefinitionEntryList list = {ten, zero};
  for (double x : {0.0, 0.05, 0.5, 0.99}) {
    ScriptedRandomStream stream;
    stream.QueueFloat(x);
    EXPECT_EQ(WeightedPick::PickWeighted(&list, stream), x < 0.1 ? zero : ten) << x;
  }
}

TEST(WeightedPickTest, EqualWeightsKeepListOrder) {
  const auto a = Weighted(5);
  const auto b = Weighted(5);
  const auto c = Weighted(5);
  const auto light = Weighted(1);
  const DefinitionEntryList list = {a, b, light, c};
  const struct {
    double x;
    std::shared_ptr<DefinitionEntry> expected;
  } cases[] = {{0.0, light}, {0.25, a}, {0.5, b}, {0.85, c}};
  for (const auto& c : cases) {
    ScriptedRandomStream stream;
    stream.QueueFloat(c.x);
    EXPECT_EQ(WeightedPick::PickWeighted(&list, stream), c.expected) << c.x;
  }
}

TEST(WeightedPickTest, NoDrawForNoneOrOneCandidate) {
  ScriptedRandomStream stream;
  EXPECT_EQ(WeightedPick::PickWeighted(nullptr, stream), nullptr);
  const DefinitionEntryList empty;
  EXPECT_EQ(WeightedPick::PickWeighted(&empty, stream), nullptr);
  const auto only = Weighted(0);
  const DefinitionEntryList one = {only};
  EXPECT_EQ(WeightedPick::PickWeighted(&one, stream), only);
  EXPECT_TRUE(stream.Draws().empty());
}

TEST(WeightedPickTest, BadWeightsAreErrorsOrNoneNeverAWrap) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  ScriptedRandomStream stream;
  const DefinitionEntryList overflowing = {Weighted(kMax), Weighted(1)};
  try {
    WeightedPick::PickWeighted(&overflowing, stream);
    ADD_FAILURE() << "no error";
  } catch (const Engine::InvalidOperationError& error) {
    EXPECT_NE(std::string(error.what()).find("overflow"), std::string::npos);
  }
  const DefinitionEntryList underflowing = {Weighted(std::numeric_limits<std::int32_t>::min()),
                                            Weighted(-1)};
  EXPECT_THROW(WeightedPick::PickWeighted(&underflowing, stream), Engine::InvalidOperationError);
  EXPECT_TRUE(stream.Draws().empty());

  const DefinitionEntryList withNull = {Weighted(1), nullptr};
  EXPECT_THROW(WeightedPick::PickWeighted(&withNull, stream), Engine::NullReferenceError);

  // At the very top of the range the sum still fits.
  const auto top = Weighted(kMax - 1);
  const DefinitionEntryList full = {Weighted(1), top};
  stream.QueueFloat(0.999999);
  EXPECT_EQ(WeightedPick::PickWeighted(&full, stream), top);

  // Negative weights can leave every running sum below the threshold: none.
  const DefinitionEntryList negative = {Weighted(-5), Weighted(-3)};
  stream.QueueFloat(0.5);
  EXPECT_EQ(WeightedPick::PickWeighted(&negative, stream), nullptr);
}

}  // namespace
}  // namespace Tarv::DataGame
