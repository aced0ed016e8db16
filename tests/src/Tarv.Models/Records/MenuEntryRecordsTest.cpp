// The menu entry records from the parts of the entry answer: the second time is read only when
// the answer flags it, unreadable or absent times are none, and the status and standing keep
// the values the panels read under their own names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Models/Records/MenuEntryRecords.h"

namespace Tarv::Models {
namespace {

TEST(MenuEntryRecordsTest, TheEntryReadsItsTimesOnlyWhenTheyAreThere) {
  struct Case {
    const char* name;
    std::optional<std::string> endTime;
    bool flagged;
    std::optional<std::string> secondTime;
    bool hasEnd, hasSecond;
  };
  const std::vector<Case> cases = {
      {"both", "12/30/2026 10:10:20", true, "12/31/2026 00:00:00", true, true},
      {"second not flagged", "12/30/2026 10:10:20", false, "12/31/2026 00:00:00", true, false},
      {"unreadable end, flagged without text", "soon", true, std::nullopt, false, false},
      {"empty end", "", false, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dto::ActivityInfoPart733 part;
    part.id = "ev";
    part.open = true;
    part.endTime = c.endTime;
    part.hasSecondTime = c.flagged;
    part.secondTime = c.secondTime;
    part.furtherReference = "closed";
    const MenuEntry entry(part);
    EXPECT_EQ(entry.Id, "ev");
    EXPECT_TRUE(entry.Active);
    EXPECT_EQ(entry.State, "closed");
    EXPECT_EQ(entry.EndTime.has_value(), c.hasEnd);
    EXPECT_EQ(entry.SecondTime.has_value(), c.hasSecond);
  }
}

TEST(MenuEntryRecordsTest, StatusGrantAndStandingKeepTheirValues) {
  Dto::PlayerDataRecord735 state;
  state.remaining = 3;
  state.progress = 40;
  state.numberA = 120;
  state.numberB = 21;
  state.claimed = true;
  state.reward = Dto::PlayerDataRecord738{"gold", std::nullopt, 15};
  const EntryStatus status(state);
  EXPECT_EQ(status.CounterA, 3);
  EXPECT_EQ(status.Progress, 40);
  EXPECT_EQ(status.Score, 120);
  EXPECT_EQ(status.Rank, 21);
  EXPECT_TRUE(status.Claimed);
  ASSERT_TRUE(status.Reward);
  EXPECT_EQ(status.Reward->Kind, "gold");
  EXPECT_EQ(status.Reward->Id, "");
  EXPECT_EQ(status.Reward->Amount, 15);
  EXPECT_FALSE(EntryStatus(Dto::PlayerDataRecord735()).Reward);

  Dto::ActivityGrantPart733 grantPart;
  grantPart.number = 2;
  EXPECT_EQ(MenuEntryGrant(grantPart).Number, 2);
  EXPECT_FALSE(MenuEntryGrant(grantPart).Reward);

  Dto::ActivityStandingPart733 standingPart;
  standingPart.score = 55;
  EXPECT_TRUE(StandingRecord(standingPart).Entries.empty());
  EXPECT_FALSE(StandingRecord(standingPart).Rank);
  standingPart.rank = 4;
  standingPart.entries = std::vector<Dto::PlayerDataRecord738>{{"item", "s1", 2}};
  const StandingRecord standing(standingPart);
  EXPECT_EQ(standing.Score, 55);
  EXPECT_EQ(standing.Rank, std::optional<std::int32_t>(4));
  ASSERT_EQ(standing.Entries.size(), 1u);
  EXPECT_EQ(standing.Entries[0].Id, "s1");
}

}  // namespace
}  // namespace Tarv::Models
