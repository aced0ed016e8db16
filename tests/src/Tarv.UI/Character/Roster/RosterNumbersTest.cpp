// The roster screens' known answers: the page count of a roster and the detail view's
// progress fill.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "Tarv.UI/Character/Roster/RosterDetailView.h"
#include "Tarv.UI/Character/Roster/RosterScreen.h"

namespace Tarv::UI {
namespace {

// Counts round up to whole pages: 4 entries give 1, 5 give 2 and 9 give 3. Zero needs its own
// rule, since rounding up alone would give 0 pages.
TEST(RosterNumbersTest, PagesHoldFourEntriesAndAnEmptyRosterStillHasOnePage) {
  struct Case {
    std::size_t entries;
    std::int32_t pages;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{4, 1}, Case{5, 2}, Case{8, 2}, Case{9, 3}}) {
    SCOPED_TRACE(c.entries);
    EXPECT_EQ(RosterScreen::PageCount(c.entries), c.pages);
  }
}

// A missing maximum differs from a maximum of 0 or less, which gives 0 and never divides.
// Otherwise the quotient is kept within 0 to 1: 30/120 is 0.25, 300/120 becomes 1 and -3/10
// becomes 0.
TEST(RosterNumbersTest, TheFillIsFullWithoutAMaximumEmptyBelowOneAndNeverAboveFull) {
  struct Case {
    std::int64_t progress;
    std::optional<std::int64_t> maximum;
    float fill;
  };
  for (const Case& c : {Case{30, std::nullopt, 1.0f}, Case{30, 0, 0.0f}, Case{30, -5, 0.0f},
                        Case{30, 120, 0.25f}, Case{300, 120, 1.0f}, Case{-3, 10, 0.0f}}) {
    SCOPED_TRACE(c.progress);
    EXPECT_FLOAT_EQ(RosterDetailView::FillOf(c.progress, c.maximum), c.fill);
  }
}

}  // namespace
}  // namespace Tarv::UI
