// The request tracker: tokens from 1, stale completions ignored, busy until the last key ends,
// idle reported on construction and on every clear, destroyed indicators skipped.

#include <gtest/gtest.h>

#include <vector>

#include "Tarv.UI/Kit/Actions/PendingRequestTracker.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// Drives the tracker by hand, once through a callback that records each report and once through a
// spinner object. Begin hands out a token that EndIfCurrent has to present again, while End needs
// just the key. The first test compares whole report sequences, so an extra or a lost report fails
// it even when the final state is right.
TEST(PendingRequestTrackerTest, StaleCompletionsChangeNothingAndTheLastEndReportsIdleOnce) {
  std::vector<bool> reports;
  auto tracker = PendingRequestTracker<int>::Create([&](bool busy) { reports.push_back(busy); });
  EXPECT_EQ(reports, std::vector<bool>{false});
  const std::int32_t n = tracker.Begin(1);
  EXPECT_EQ(n, 1);
  const std::int32_t next = tracker.Begin(1);
  EXPECT_EQ(next, n + 1);
  tracker.EndIfCurrent(1, n);
  EXPECT_TRUE(tracker.IsBusy());
  tracker.EndIfCurrent(1, next);
  EXPECT_FALSE(tracker.IsBusy());
  // Construction gives false, each of the two Begins true, and the last end false; the stale end
  // with token 1 adds nothing.
  EXPECT_EQ(reports, (std::vector<bool>{false, true, true, false}));

  reports.clear();
  tracker.Begin(1);
  tracker.Begin(2);
  tracker.End(1);
  EXPECT_EQ(reports, (std::vector<bool>{true, true})) << "still busy with key 2";
  tracker.End(2);
  tracker.End(7);  // not pending: nothing reported
  EXPECT_EQ(reports, (std::vector<bool>{true, true, false}));
  tracker.Clear();
  EXPECT_EQ(reports.back(), false) << "clear reports idle also when nothing was pending";
  EXPECT_EQ(reports.size(), 4u);
}

TEST(PendingRequestTrackerTest, TheIndicatorFollowsTheBusyStateAndMayBeDestroyed) {
  Orlith::Testing::TestWorld world;
  Engine::Ref<Engine::GameObject> indicator = world.CreateObject("Spinner");
  auto tracker = PendingRequestTracker<int>::CreateWithIndicator(indicator);
  EXPECT_FALSE(indicator->ActiveSelf());
  tracker.Begin(3);
  EXPECT_TRUE(indicator->ActiveSelf());
  Engine::Object::DestroyImmediate(indicator);
  // Clear must still work with the spinner already gone.
  tracker.Clear();
  EXPECT_FALSE(tracker.IsBusy());
}

}  // namespace
}  // namespace Tarv::UI
