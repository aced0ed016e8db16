#include <gtest/gtest.h>

#include "Tarv.Libs/ContentFormat.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Libs {
namespace {

TEST(ContentFormatTest, CountsThePaddingItemsAskFor) {
  EXPECT_EQ(ContentFormat::RequestedPadding("plain {0} {1:N0}"), 0u);
  EXPECT_EQ(ContentFormat::RequestedPadding("{0,5}{1, -7 :x}{{0,99}}"), 12u);
  EXPECT_EQ(ContentFormat::RequestedPadding("{0,99999999999999999999}"),
            ContentFormat::kMaxPadding + 1);
  EXPECT_EQ(ContentFormat::RequestedPadding("{0,5"), 5u);
}

TEST(ContentFormatTest, FormatsLikeTheEngineWithinTheBound) {
  EXPECT_EQ(ContentFormat::Format("[{0,4}]", 7), "[   7]");
  EXPECT_EQ(ContentFormat::Format("{0,10000}", 1).size(), 10000u);
  EXPECT_THROW(ContentFormat::Format("{0,10000}{0,1}", 1), Engine::FormatError);
  EXPECT_THROW(ContentFormat::Format("{1}", 1), Engine::FormatError);
}

}  // namespace
}  // namespace Tarv::Libs
