#include <gtest/gtest.h>

#include "engine/platform/ProfilerRecorder.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

TEST(ProfilerRecorderTest, OnlyTheMemoryCategorysSystemCounterIsValid) {
  ProfilerRecorder memory =
      ProfilerRecorder::StartNew(ProfilerCategory::Memory(), "System Used Memory");
  EXPECT_TRUE(memory.Valid());
  EXPECT_TRUE(memory.IsRunning());
  EXPECT_FALSE(
      ProfilerRecorder::StartNew(ProfilerCategory::Memory(), "GC Reserved Memory").Valid());
  EXPECT_FALSE(ProfilerRecorder::StartNew(ProfilerCategory{1}, "System Used Memory").Valid());
  EXPECT_THROW(ProfilerRecorder::StartNew(ProfilerCategory::Memory(), "System Used Memory", 0),
               ArgumentOutOfRangeError);
}

TEST(ProfilerRecorderTest, TheValueIsTheResidentMemoryUntilDisposed) {
  ProfilerRecorder memory =
      ProfilerRecorder::StartNew(ProfilerCategory::Memory(), "System Used Memory");
  const auto resident = ProfilerRecorder::ReadResidentBytes();
  ASSERT_TRUE(resident);
  EXPECT_GT(*resident, 1 << 20);  // a test process holds more than a megabyte
  EXPECT_GT(memory.LastValue(), 0);

  ProfilerRecorder::SetMemorySourceForTesting([] { return std::optional<std::int64_t>(5 << 20); });
  EXPECT_EQ(memory.LastValue(), 5 << 20);
  ProfilerRecorder::SetMemorySourceForTesting([] { return std::optional<std::int64_t>(); });
  EXPECT_EQ(memory.LastValue(), 0);  // unreadable

  ProfilerRecorder moved = std::move(memory);
  EXPECT_FALSE(memory.Valid());  // NOLINT(bugprone-use-after-move): moving empties the source
  moved.Dispose();
  EXPECT_FALSE(moved.Valid());
  EXPECT_EQ(moved.LastValue(), 0);
}

}  // namespace
}  // namespace Engine
