#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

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
  entry->CooldownLeft = cooldown;
  entry->Locked = locked;
  entry->Basic = fallback;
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

// ---- The selectors the two picks apply

TEST(WeightedPickSelectors, WeightComparisonIsASignNeverADifference) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const struct {
    std::int32_t a, b, expected;
  } cases[] = {{1, 3, -1},
               {3, 1, 1},
               {2, 2, 0},
               {0, 0, 0},
               {-5, 0, -1},
               // A subtraction would wrap at the ends of the range and answer the wrong sign.
               {kMin, kMax, -1},
               {kMax, kMin, 1},
               {kMin, 1, -1},
               {kMax, -1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(WeightedPick::WeightComparison(Weighted(c.a), Weighted(c.b)), c.expected)
        << c.a << " vs " << c.b;
  }
}

TEST(WeightedPickSelectors, EachSelectorReadsItsOwnField) {
  auto entry = std::make_shared<DefinitionEntry>();
  entry->Weight = 7;
  entry->Order = 4;
  entry->CooldownLeft = 2;
  EXPECT_EQ(WeightedPick::WeightOf(entry), 7);
  EXPECT_EQ(WeightedPick::OrderOf(entry), 4);
  EXPECT_TRUE(WeightedPick::IsUnlocked(entry));
  EXPECT_FALSE(WeightedPick::IsFallback(entry));
  // Restricted is not the fallback mark; Basic is. Locked says nothing of the fallback.
  entry->Restricted = true;
  entry->Locked = true;
  EXPECT_FALSE(WeightedPick::IsUnlocked(entry));
  EXPECT_FALSE(WeightedPick::IsFallback(entry));
  entry->Basic = true;
  EXPECT_TRUE(WeightedPick::IsFallback(entry));
  EXPECT_EQ(WeightedPick::OrderOf(entry), 4);
}

TEST(WeightedPickSelectors, IsReadyAtNeedsNoCooldownAndTheExactOrder) {
  const struct {
    std::int32_t order, cooldown, orderNumber;
    bool ready;
  } cases[] = {
      {3, 1, 3, false},                     // cooling down, order matching
      {3, 0, 3, true},   {3, -4, 3, true},  // a negative cooldown is ready too
      {3, 0, 2, false},  {3, 0, 4, false},  // the order must be equal, not at most
      {3, 5, 4, false},  {0, 0, 0, true},   // the test itself knows no lower order bound
      {-2, 0, -2, true},
  };
  for (const auto& c : cases) {
    const WeightedPick::ReadyAtOrder test{c.orderNumber};
    EXPECT_EQ(test.IsReadyAt(Entry(c.order, c.cooldown)), c.ready)
        << "order " << c.order << " cooldown " << c.cooldown << " at " << c.orderNumber;
  }
  // The record is read at each test: moving its number moves the answer.
  const auto second = Entry(2);
  WeightedPick::ReadyAtOrder walk{1};
  EXPECT_FALSE(walk.IsReadyAt(second));
  ++walk.OrderNumber;
  EXPECT_TRUE(walk.IsReadyAt(second));
}

TEST(WeightedPickSelectors, AnEmptyEntryIsANullReferenceForEverySelector) {
  const std::shared_ptr<DefinitionEntry> none;
  const auto some = Weighted(1);
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"WeightComparison left", [&] { WeightedPick::WeightComparison(none, some); }},
      {"WeightComparison right", [&] { WeightedPick::WeightComparison(some, none); }},
      {"WeightOf", [&] { WeightedPick::WeightOf(none); }},
      {"OrderOf", [&] { WeightedPick::OrderOf(none); }},
      {"IsUnlocked", [&] { WeightedPick::IsUnlocked(none); }},
      {"IsFallback", [&] { WeightedPick::IsFallback(none); }},
      {"IsReadyAt", [&] { WeightedPick::ReadyAtOrder{1}.IsReadyAt(none); }},
  };
  for (const auto& [name, call] : calls) {
    EXPECT_THROW(call(), Engine::NullReferenceError) << name;
  }
}

TEST(WeightedPickSelectors, OrdersOfZeroOrBelowLeaveTheAnswerToTheFallback) {
  // No order is ever tried, so the ready, open entries of order 0 and -1 are passed over
  // and the first fallback of the whole list answers, cooling down and locked as it is.
  const auto fallback = Entry(0, 4, true, true);
  const auto laterFallback = Entry(-1, 0, false, true);
  EXPECT_EQ(WeightedPick::PickByOrder({Entry(0), Entry(-1), fallback, laterFallback}), fallback);
  EXPECT_EQ(WeightedPick::PickByOrder({Entry(0), Entry(-7)}), nullptr);
  // A locked entry is no candidate at its own order but still the fallback.
  const auto lockedFirst = Entry(1, 0, true, true);
  EXPECT_EQ(WeightedPick::PickByOrder({lockedFirst, Entry(2, 1)}), lockedFirst);
}

TEST(WeightedPickSelectors, EqualWeightsAndTheLightestEntryDecideTheDraw) {
  // All weights 0: the threshold is 0 and the first entry of the sorted copy answers, which
  // a stable sort keeps as the first of the list.
  const auto z1 = Weighted(0);
  const auto z2 = Weighted(0);
  const auto z3 = Weighted(0);
  const DefinitionEntryList zeros = {z1, z2, z3};
  // Weights 1 and 3 (heavier first in the list): draws 0 and 1 go to the light one, 2 and 3
  // to the heavy one, half each.
  const auto heavy = Weighted(3);
  const auto light = Weighted(1);
  const DefinitionEntryList oneAndThree = {heavy, light};
  const struct {
    const DefinitionEntryList* list;
    double x;
    std::shared_ptr<DefinitionEntry> expected;
  } cases[] = {
      {&zeros, 0.0, z1},           {&zeros, 0.5, z1},           {&zeros, 0.999, z1},
      {&oneAndThree, 0.0, light},  {&oneAndThree, 0.26, light}, {&oneAndThree, 0.5, heavy},
      {&oneAndThree, 0.99, heavy},
  };
  for (const auto& c : cases) {
    ScriptedRandomStream stream;
    stream.QueueFloat(c.x);
    EXPECT_EQ(WeightedPick::PickWeighted(c.list, stream), c.expected) << c.x;
  }
}

TEST(WeightedPickGrowth, KnownLevelsRoundHalvesToEvenAndSaturate) {
  constexpr std::int32_t kMinLevel = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMaxLevel = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  const struct {
    std::int32_t level;
    std::int64_t a, b;
  } cases[] = {
      {0, 0, 0},           {1, 2, 1},
      {99, 198, 99},       {100, 300, 500},
      {199, 597, 995},     {200, 900, 5000},
      {201, 904, 5025},   // 2.25 x 402 = 904.5 goes down to the even 904
      {203, 914, 5075},   // 2.25 x 406 = 913.5 goes up to the even 914
      {-150, -200, -30},  // -150 / 100 is -1 (toward zero), not -2
      {-99, -198, -99},    {1000, 115330, 9765625000},  // past 32 bits
      {10000, kTop, kTop},                              // a finite product beyond 64 bits
      {-10000, 0, 0},      {kMaxLevel, kTop, kTop},
      {kMinLevel, 0, 0},  // the factor underflows to zero
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WeightedPick::GrowthA(c.level), c.a) << "A at " << c.level;
    EXPECT_EQ(WeightedPick::GrowthB(c.level), c.b) << "B at " << c.level;
  }
}

}  // namespace
}  // namespace Tarv::DataGame
