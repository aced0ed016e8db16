#include <gtest/gtest.h>

#include "Tarv.Config/StatusKeyConfig.h"

namespace Tarv::Config {
namespace {

TEST(StatusKeyConfigTest, HoldsExactlyTheTwoMultiInstanceKeys) {
  const auto& keys = StatusKeyConfig::MultiInstanceKeys();
  EXPECT_EQ(keys.size(), 2u);
  EXPECT_TRUE(keys.contains("Buff86"));
  EXPECT_TRUE(keys.contains("Third14"));
  EXPECT_FALSE(keys.contains("buff86"));
}

}  // namespace
}  // namespace Tarv::Config
