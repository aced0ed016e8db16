// The candidate hub's own rules that need no backend: the id entry's parse of what the player
// typed, and the summary pager's page count.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "Tarv.UI/Panels/Candidates/CandidatePopups.h"

namespace Tarv::UI::Panels {
namespace {

TEST(CandidateIdEntryTest, ParsesAWholeNumberWithinThirtyTwoBits) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> id;
  };
  const std::vector<Case> cases = {
      {" 42 ", 42},       {"-7", -7},          {"+5", 5},     {"2147483647", 2147483647},
      {"2147483648", {}}, {"-2147483649", {}}, {"abc", {}},   {"", {}},
      {"   ", {}},        {"4 2", {}},         {"--1", {}},   {"+-1", {}},
      {"0x10", {}},       {"1\n", 1},          {"\x01" "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IdEntryPopup::ParseId(c.text), c.id);
  }
}

TEST(CandidateSummaryPagesTest, PageCountIsTheTotalOverSixRoundedUp) {
  struct Case {
    std::int64_t total;
    std::int32_t pages;
  };
  const std::vector<Case> cases = {{0, 0}, {-3, 0}, {1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(SummaryPagePopup::PageCount(c.total), c.pages);
  }
}

}  // namespace
}  // namespace Tarv::UI::Panels
