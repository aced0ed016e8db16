#include "engine/render/ProgramFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace {

using Engine::ProgramFunction;

// A callable that counts its live copies, with a payload of a chosen size: one that fits the
// room is kept in place, a larger one on the heap; both must behave alike.
template <std::size_t Bytes>
struct Counted {
  std::shared_ptr<int> live;
  std::array<unsigned char, Bytes> payload{};
  int add = 0;

  int operator()(int x) const { return x + add + payload[0]; }
};

template <class Callable>
void ExpectLikeAValue(int add) {
  auto live = std::make_shared<int>(0);
  {
    Callable callable{live, {}, add};
    callable.payload[0] = 1;
    ProgramFunction<int(int), 64> f(callable);
    EXPECT_EQ(live.use_count(), 3);  // the local, and the one f holds
    ASSERT_TRUE(f);
    EXPECT_EQ(f(10), 11 + add);

    ProgramFunction<int(int), 64> copy(f);  // copied: both call, each owns its own
    EXPECT_EQ(live.use_count(), 4);
    EXPECT_EQ(copy(1), 2 + add);

    ProgramFunction<int(int), 64> moved(std::move(f));  // moved: the source is empty
    EXPECT_FALSE(f);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(live.use_count(), 4);
    EXPECT_EQ(moved(2), 3 + add);

    copy = std::move(moved);  // the old target is freed, the new one taken over
    EXPECT_EQ(live.use_count(), 3);
    EXPECT_EQ(copy(3), 4 + add);

    moved = copy;  // copy-assigned into an empty one
    EXPECT_EQ(live.use_count(), 4);
    copy = nullptr;
    EXPECT_FALSE(copy);
    EXPECT_EQ(live.use_count(), 3);
    EXPECT_EQ(moved(4), 5 + add);
  }
  EXPECT_EQ(live.use_count(), 1);  // nothing kept, nothing freed twice
}

TEST(ProgramFunctionTest, InPlaceAndOnTheHeapCopyMoveAndFreeTheirCallable) {
  ExpectLikeAValue<Counted<8>>(5);    // in place
  ExpectLikeAValue<Counted<200>>(7);  // on the heap
}

TEST(ProgramFunctionTest, EmptyOnesTestFalseAndThrowWhenCalled) {
  ProgramFunction<int(int), 64> none;
  EXPECT_FALSE(none);
  EXPECT_THROW(none(1), std::bad_function_call);
  int (*plain)(int) = nullptr;
  ProgramFunction<int(int), 64> fromNull(plain);
  EXPECT_FALSE(fromNull);
  ProgramFunction<int(int), 64> fromFunction([](int x) { return x * 2; });
  EXPECT_EQ(fromFunction(4), 8);
}

TEST(ProgramFunctionTest, ArgumentsReachTheCallableByReference) {
  ProgramFunction<void(int&), 32> bump([](int& x) { ++x; });
  int value = 1;
  bump(value);
  bump(value);
  EXPECT_EQ(value, 3);
}

}  // namespace
