// The ranking popups from their prefab documents over the loopback backend: page counts, the
// summary (the special mode reads the standing), the countdown to the event's end, rows filled
// up to the rows there are, and pages answered out of order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Social/Ranking/RankingTexts.h"
#include "Tarv.UI/Social/Ranking/RankingViews.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = RankingTexts;
using TestSupport::SessionAnswer;

// A page of count rows ranked from first, the board's total beside it.
std::string Page(int first, int count, int total) {
  std::string json = R"({"entries":[)";
  for (int i = 0; i < count; ++i) {
    const int rank = first + i;
    json += (i ? "," : "") + std::string(R"({"rank":)") + std::to_string(rank) + R"(,"name":"P)" +
            std::to_string(rank) + R"(","score":)" + std::to_string(1000 - rank) + "}";
  }
  return json + R"(],"total":)" + std::to_string(total) + "}";
}

TEST(RankingPagesTest, PageCountsOfBothPopups) {
  struct Case {
    std::int32_t total, clamped, capped;
  };
  for (const Case& c : std::vector<Case>{
           {0, 1, 0}, {1, 1, 1}, {10, 1, 1}, {11, 2, 2}, {95, 10, 10}, {250, 10, 10}, {-5, 1, 0}}) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(RankingPages::ClampedCount(c.total), c.clamped);
    EXPECT_EQ(RankingPages::CappedCount(c.total), c.capped);
  }
}

class RankingPopupTest : public Testing::ActivityFixture {
 protected:
  RankingPopupTest() { popup_ = Instantiate<RankingPopup>("UI/Menus/RankingPopup"); }
  void Show(std::string state, std::int32_t rank, std::int32_t score,
            OptionalStanding standing = std::nullopt,
            std::optional<Engine::DateTime> end = std::nullopt) {
    Models::MenuEntry entry;
    entry.Id = "ev";
    entry.State = std::move(state);
    entry.SecondTime = end;
    Models::EntryStatus status;
    status.Rank = rank;
    status.Score = score;
    popup_->Show(entry, status, standing);
    Settle();
  }
  std::size_t RowsShown() const {
    std::size_t shown = 0;
    for (const auto& row : popup_->Rows()) shown += row->GetGameObject()->ActiveSelf() ? 1 : 0;
    return shown;
  }
  Engine::Ref<RankingPopup> popup_;
};

TEST_F(RankingPopupTest, TheSummaryReadsTheStatusOrForTheSpecialModeTheStanding) {
  session_.Route("GET", "player/ev/736/1", SessionAnswer::Json(Page(1, 3, 3)));
  Models::StandingRecord standing;
  standing.Score = 40;
  standing.Rank = 5;
  struct Case {
    const char* name;
    std::string state;
    std::int32_t rank, score;
    OptionalStanding standing;
    const char* rankText;
    const char* scoreText;
  };
  const std::vector<Case> cases = {
      {"ranked", "running", 21, 120, std::nullopt, "21", "120"},
      {"not ranked", "running", 0, 15, std::nullopt, "-", "15"},
      {"special: the standing decides, the status's rank shows",
       std::string(Texts::kRankingSpecialMode), 21, 120, standing, "21", "40"},
      {"special without a standing", std::string(Texts::kRankingSpecialMode), 21, 120, std::nullopt,
       "-", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.state, c.rank, c.score, c.standing);
    EXPECT_EQ(popup_->RankText()->GetText(), c.rankText);
    EXPECT_EQ(popup_->ScoreText()->GetText(), c.scoreText);
    EXPECT_EQ(RowsShown(), 3u);
    EXPECT_EQ(popup_->Pager()->Total(), 1);
  }
}

// The countdown to the entry's second time, once a second, under a non-UTC zone.
TEST_F(RankingPopupTest, TheCountdownShowsDaysHoursAndMinutesThenTheEndedText) {
  Engine::Clock::SetTimeZone("America/New_York");
  session_.Route("GET", "player/ev/736/1", SessionAnswer::Json(Page(1, 1, 1)));
  const Engine::DateTime now(2026, 12, 28, 10, 10, 20, Engine::DateTimeKind::Utc);
  Show("running", 1, 1, std::nullopt, now.AddDays(1).AddHours(2).AddMinutes(3).AddSeconds(30));
  EXPECT_EQ(popup_->CountdownText()->GetText(), "1d 2h 3m");
  // A local end time names the same instant.
  Show("running", 1, 1, std::nullopt, now.AddHours(5).ToLocalTime());
  EXPECT_EQ(popup_->CountdownText()->GetText(), "0d 5h 0m");
  SetNow(now.AddHours(6));
  world_.StepFrames(3, 0.6);
  EXPECT_EQ(popup_->CountdownText()->GetText(), Texts::kRankingEnded);
}

// Rows are filled up to the rows there are; the page the pager asks for is loaded.
TEST_F(RankingPopupTest, PagesFillTheRowsThereAre) {
  session_.Route("GET", "player/ev/736/1", SessionAnswer::Json(Page(1, 7, 95)));
  session_.Route("GET", "player/ev/736/2", SessionAnswer::Json(Page(11, 14, 95)));
  Show("running", 1, 1);
  EXPECT_EQ(RowsShown(), 7u);
  EXPECT_EQ(popup_->Pager()->Total(), 10);
  popup_->Pager()->NextPage();
  Settle();
  EXPECT_EQ(popup_->Page(), 2);
  EXPECT_EQ(RowsShown(), 10u);
  EXPECT_EQ(popup_->Rows()[0]->NameText()->GetText(), "P11");
  EXPECT_EQ(popup_->Rows()[9]->RankText()->GetText(), "20");
  EXPECT_EQ(popup_->Rows()[9]->ScoreText()->GetText(), "980");
}

// Two pages asked in quick succession: the answer that arrives last is the one shown.
TEST_F(RankingPopupTest, ThePageAnsweredLastIsShown) {
  session_.Route("GET", "player/ev/736/1", SessionAnswer::Json(Page(1, 10, 40)));
  session_.Route("GET", "player/ev/736/2", SessionAnswer::Json(Page(11, 10, 40)).WithDelay(0.5));
  session_.Route("GET", "player/ev/736/3", SessionAnswer::Json(Page(21, 10, 40)));
  Show("running", 1, 1);
  popup_->SetPage(2);
  popup_->SetPage(3);
  ASSERT_TRUE(world_.RunUntilRealTime(
      [&] { return Sent("GET", "player/ev/736/3") == 1 && !OverlayOpen(); }, 10));
  ASSERT_TRUE(world_.RunUntilRealTime(
      [&] { return popup_->Rows()[0]->NameText()->GetText() == "P11"; }, 10));
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(popup_->Rows()[0]->NameText()->GetText(), "P11");
  EXPECT_FALSE(OverlayOpen());
}

// A page that fails is reported (the error notice) with its error line first; the overlay
// goes and the rows keep what they showed.
TEST_F(RankingPopupTest, AFailedPageIsLoggedAndReported) {
  session_.Route("GET", "player/ev/736/1", SessionAnswer::Json(Page(1, 4, 4)));
  Show("running", 1, 1);
  ASSERT_EQ(RowsShown(), 4u);
  session_.Route("GET", "player/ev/736/2", SessionAnswer::Error(500, "BOOM", "down"));
  world_.ClearLog();
  const int notices = NoticeA();
  popup_->SetPage(2);
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Texts::kRankingPageId));
  EXPECT_EQ(RowsShown(), 4u);
  EXPECT_FALSE(OverlayOpen());
}

class FixedRankingPopupTest : public Testing::ActivityFixture {
 protected:
  FixedRankingPopupTest() { popup_ = Instantiate<FixedRankingPopup>("UI/Menus/FixedRankingPopup"); }
  std::string PagePath(int page) const {
    return "player/" + std::string(Config::KeyTexts::kMenuFixedEntryKey) + "/736/" +
           std::to_string(page);
  }
  Engine::Ref<FixedRankingPopup> popup_;
};

// More entries than rows fills every row and reports nothing; no entries hides them all.
TEST_F(FixedRankingPopupTest, RowsTheSummaryAndThePager) {
  struct Case {
    const char* name;
    std::string page;
    std::int32_t rank;
    std::size_t rows;
    std::int32_t pages;
    const char* rankText;
  };
  const std::vector<Case> cases = {
      {"more entries than rows", Page(1, 12, 250), 3, 10, 10, "3"},
      {"seven entries", Page(1, 7, 7), 0, 7, 1, "-"},
      {"none", Page(1, 0, 0), 0, 0, 0, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("GET", PagePath(1), SessionAnswer::Json(c.page));
    Models::EntryStatus status;
    status.Rank = c.rank;
    status.Score = 66;
    const int notices = NoticeA();
    popup_->Show(status);
    Settle();
    std::size_t shown = 0;
    for (const auto& row : popup_->Rows()) shown += row->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.rows);
    EXPECT_EQ(popup_->Pager()->Total(), c.pages);
    EXPECT_EQ(popup_->RankText()->GetText(), c.rankText);
    EXPECT_EQ(popup_->ScoreText()->GetText(), "66");
    EXPECT_EQ(NoticeA(), notices);
    EXPECT_FALSE(OverlayOpen());
  }
}

// The fixed popup reports a failed page without an error line of its own.
TEST_F(FixedRankingPopupTest, AFailedPageIsReportedWithoutALogLine) {
  session_.Route("GET", PagePath(1), SessionAnswer::Error(500, "BOOM", "down"));
  world_.ClearLog();
  const int notices = NoticeA();
  popup_->Show(Models::EntryStatus());
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, Texts::kRankingPageId));
  EXPECT_FALSE(OverlayOpen());
}

}  // namespace
}  // namespace Tarv::UI
