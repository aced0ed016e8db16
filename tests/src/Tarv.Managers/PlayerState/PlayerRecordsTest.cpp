/*
 * Checks the small records that copy their part of the loaded data field by field, and two fixed
 * id lists that are matched by exact text. Each record needs a part to load from and throws on
 * null.
 */
#include "Tarv.Managers/PlayerState/PlayerRecords.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>

#include "Tarv.Managers/PlayerState/StaticIdLists.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Managers {
namespace {

TEST(PlayerRecordsTest, EachRecordCopiesItsPartInOrderAndNeedsOne) {
  CounterSet counters;
  const Dto::CountersPartRecord counterPart{1, 2, 3, 4, -5};
  counters.LoadFrom(&counterPart);
  // The deduced arrays only compare when their element types agree, so this also holds the
  // counters to int. The amounts below name std::int64_t because 6'000'000'000 does not fit an
  // int.
  EXPECT_EQ((std::array{counters.Counter1, counters.Counter2, counters.Counter3,
                        counters.Counter4, counters.Counter5}),
            (std::array{1, 2, 3, 4, -5}));
  counters.Reset();
  EXPECT_EQ((std::array{counters.Counter1, counters.Counter2, counters.Counter3,
                        counters.Counter4, counters.Counter5}),
            (std::array{0, 0, 0, 0, 0}));

  AmountSet amounts;
  const Dto::TotalsPartRecord amountPart{6'000'000'000, 2, 3, 4, -5};
  amounts.LoadFrom(&amountPart);
  EXPECT_EQ((std::array{amounts.Amount1, amounts.Amount2, amounts.Amount3, amounts.Amount4,
                        amounts.Amount5}),
            (std::array<std::int64_t, 5>{6'000'000'000, 2, 3, 4, -5}));

  StateFlag flag;
  const Dto::FlagPartRecord flagPart{true};
  flag.LoadFrom(&flagPart);
  EXPECT_TRUE(flag.Value);

  EXPECT_THROW(counters.LoadFrom(nullptr), Engine::NullReferenceError);
  EXPECT_THROW(amounts.LoadFrom(nullptr), Engine::NullReferenceError);
  EXPECT_THROW(flag.LoadFrom(nullptr), Engine::NullReferenceError);
  // The failed load threw before changing anything, so the flag keeps its earlier value.
  EXPECT_TRUE(flag.Value);
}

TEST(PlayerRecordsTest, TheStaticIdListsMatchIdsExactly) {
  // The set holds views into the lists, not copies, and drops repeats. A total of 32 therefore
  // also shows that no id stands in both lists.
  std::set<std::string_view> all;
  for (const auto* list : {&StaticIdLists::ListA(), &StaticIdLists::ListB()}) {
    for (std::string_view id : *list) {
      EXPECT_TRUE(StaticIdLists::Contains(id)) << id;
      all.insert(id);
      std::string changed(id);
      for (char& c : changed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // An id already in lower case is raised to upper case instead, so the changed text differs
      // as long as the id has a letter. The casts to unsigned char are needed because tolower and
      // toupper are undefined for negative values.
      if (changed == id) {
        for (char& c : changed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
      EXPECT_FALSE(StaticIdLists::Contains(changed)) << changed;
    }
  }
  EXPECT_EQ(all.size(), 32u);  // sixteen distinct ids each
  EXPECT_FALSE(StaticIdLists::Contains(std::nullopt));
  EXPECT_FALSE(StaticIdLists::Contains(""));
}

}  // namespace
}  // namespace Tarv::Managers
