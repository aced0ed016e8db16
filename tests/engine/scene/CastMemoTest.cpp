#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/CastMemo.h"

namespace {
// Named: the test sources are compiled in batches, whose anonymous namespaces are one.
namespace cast_memo {

struct Root {
  virtual ~Root() = default;
  int rootValue = 1;
};
struct Wanted {
  virtual ~Wanted() = default;
  int wantedValue = 2;
};
// Kinds that are not what the walk asks for (one only holds one as a member), that reach it as
// a second base (a non-zero offset from the root) or beside a virtual base, each in many types
// so that types share slots.
template <int N>
struct Plain : Root {
  char pad[N + 1] = {};
};
template <int N>
struct Mixed : Root, Wanted {
  char pad[N + 1] = {};
};
template <int N>
struct Late : Root {
  char pad[N + 1] = {};
  struct Inner : Wanted {
    int innerValue = N;
  } inner;
};
struct Shared : virtual Root {};
struct ViaVirtual : Shared, Wanted {};
struct ViaVirtualWide : Wanted, Shared {
  double extra = 0.0;
};

template <int... N>
void AddKinds(std::vector<std::unique_ptr<Root>>& objects, std::integer_sequence<int, N...>) {
  (objects.push_back(std::make_unique<Plain<N>>()), ...);
  (objects.push_back(std::make_unique<Mixed<N>>()), ...);
  (objects.push_back(std::make_unique<Late<N>>()), ...);
}

TEST(CastMemoTest, AnswersAsTheLibrarysCastForEveryObjectOfEveryType) {
  std::vector<std::unique_ptr<Root>> objects;
  // Three times 50 types: more than the memo's slots, so types evict each other.
  for (int copy = 0; copy < 3; ++copy) {
    AddKinds(objects, std::make_integer_sequence<int, 50>());
    objects.push_back(std::make_unique<ViaVirtual>());
    objects.push_back(std::make_unique<ViaVirtualWide>());
  }
  Engine::CastMemo<Wanted, Root> memo;
  // Two passes: the first learns, the second reads what was learnt (or learns again).
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& object : objects) {
      Wanted* expected = dynamic_cast<Wanted*>(object.get());
      Wanted* got = memo.Cast(*object);
      ASSERT_EQ(got, expected) << "pass " << pass << ", a " << typeid(*object).name();
      if (got != nullptr) {
        EXPECT_EQ(got->wantedValue, 2);
      }
    }
  }
}

TEST(CastMemoTest, CastsToConstAndDownTheTree) {
  Mixed<3> mixed;
  Plain<3> plain;
  Engine::CastMemo<const Mixed<3>, const Root> memo;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(memo.Cast(mixed), &mixed);
    EXPECT_EQ(memo.Cast(plain), nullptr);
  }
}

}  // namespace cast_memo
}  // namespace
