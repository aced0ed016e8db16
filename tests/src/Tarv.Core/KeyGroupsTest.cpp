#include <gtest/gtest.h>

#include <limits>

#include "Tarv.Core/KeyGroups.h"

namespace Tarv::Core {
namespace {

TEST(KeyGroupsTest, GroupsHoldTheirFixedKeys) {
  EXPECT_EQ(KeyGroups::GroupA().size(), 6u);
  EXPECT_EQ(KeyGroups::GroupB().size(), 4u);
  EXPECT_FALSE(KeyGroups::SingleKey().empty());
  EXPECT_EQ(KeyGroups::RangeSet().size(), 32u);
  EXPECT_TRUE(KeyGroups::RangeSet().contains("item_10026"));
  EXPECT_TRUE(KeyGroups::RangeSet().contains("item_10057"));
  EXPECT_FALSE(KeyGroups::RangeSet().contains("item_10058"));
}

TEST(KeyGroupsTest, BuildIdSetCoversTheRangeInclusiveAndEndsAtTheTop) {
  EXPECT_TRUE(KeyGroups::BuildIdSet(5, 4).empty());
  EXPECT_EQ(KeyGroups::BuildIdSet(-1, 1),
            (std::unordered_set<std::string>{"item_-1", "item_0", "item_1"}));
  const auto max = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(KeyGroups::BuildIdSet(max - 1, max).size(), 2u);
}

}  // namespace
}  // namespace Tarv::Core
