// The download bar: its text in thousands or millions, the bar and the throttled text, and
// its delayed hide: counted in real time, at once for no delay, never hiding a download that
// began after it was asked.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Tarv.Core/Content/DownloadProgressView.h"
#include "engine/scene/Time.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Tarv::Core::DownloadProgressView;

class DownloadProgressViewTest : public ::testing::Test {
 protected:
  DownloadProgressViewTest() { view_->Begin(100); }
  ~DownloadProgressViewTest() override { Engine::Time::SetTimeScale(1.0f); }

  bool Shown() const { return view_->GetGameObject()->ActiveSelf(); }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<DownloadProgressView> view_ = world_.CreateWith<DownloadProgressView>("Progress");
};

TEST_F(DownloadProgressViewTest, NoDelayHidesInTheSameFrame) {
  for (float seconds : {0.0f, -1.0f}) {
    view_->Begin(100);
    view_->HideAfter(seconds);
    EXPECT_FALSE(Shown()) << seconds;
  }
}

TEST_F(DownloadProgressViewTest, APausedGameStillHidesAfterTheRealTime) {
  Engine::Time::SetTimeScale(0.0f);
  view_->HideAfter(0.5f);
  world_.StepFrames(27);  // 0.45 s
  EXPECT_TRUE(Shown());
  world_.StepFrames(4);
  EXPECT_FALSE(Shown());
}

TEST_F(DownloadProgressViewTest, ADownloadThatBeginsDuringTheWaitIsNotHidden) {
  view_->HideAfter(0.5f);
  world_.StepFrames(10);
  view_->Begin(200);
  world_.StepFrames(60);
  EXPECT_TRUE(Shown());
  // The stopped hide is forgotten: a later hide waits its own time again.
  view_->HideAfter(0.2f);
  world_.StepFrames(6);
  EXPECT_TRUE(Shown());
  world_.StepFrames(8);
  EXPECT_FALSE(Shown());
}

// The text: remaining and total in thousands below 1,000,000 bytes, else in millions.
TEST_F(DownloadProgressViewTest, TheTextShowsRemainingAndTotalInThousandsOrMillions) {
  struct Case {
    std::int64_t total;
    std::int64_t done;
    const char* text;
  };
  const Case cases[] = {{999999, 0, "1000.0 / 1000.0 KB"},
                        {999999, 499999, "500.0 / 1000.0 KB"},
                        {1000000, 0, "1.0 / 1.0 MB"},
                        {2500000, 500000, "2.0 / 2.5 MB"}};
  for (const Case& c : cases) {
    view_->Begin(c.total);
    view_->SetProgress(c.done, c.total, true);
    EXPECT_EQ(view_->Text(), c.text) << c.total << " " << c.done;
  }
}

// The bar follows every report; the text only every 0.2 s of unscaled time unless forced.
TEST_F(DownloadProgressViewTest, TheBarFollowsEveryReportAndTheTextIsThrottled) {
  view_->Begin(1000);
  const std::string first = view_->Text();
  view_->SetProgress(500, 1000, false);
  EXPECT_FLOAT_EQ(view_->Fraction(), 0.5f);
  EXPECT_EQ(view_->Text(), first) << "rewritten at most every 0.2 s";
  view_->SetProgress(600, 1000, true);
  EXPECT_EQ(view_->Text(), "0.4 / 1.0 KB");
  world_.StepFrames(13);  // 0.2166 s
  view_->SetProgress(900, 1000, false);
  EXPECT_EQ(view_->Text(), "0.1 / 1.0 KB");

  struct Case {
    std::int64_t done;
    std::int64_t total;
    float fraction;
    std::int64_t storedTotal;
  };
  view_->Begin(0);
  const Case cases[] = {{5, 0, 1.0f, 0},  // a stored total of 0 divides by 1
                        {5, -3, 1.0f, 0},
                        {50, 100, 0.5f, 100},
                        {500, 0, 1.0f, 100},  // above the total: exactly full
                        {-7, 0, 0.0f, 100}};
  for (const Case& c : cases) {
    view_->SetProgress(c.done, c.total, false);
    EXPECT_FLOAT_EQ(view_->Fraction(), c.fraction) << c.done << " of " << c.total;
    EXPECT_EQ(view_->TotalBytes(), c.storedTotal);
  }
}

TEST_F(DownloadProgressViewTest, ADelayedHideOfAnInactiveViewStartsNothing) {
  view_->Hide();
  view_->HideAfter(0.1f);
  view_->GetGameObject()->SetActive(true);
  world_.StepFrames(30);
  EXPECT_TRUE(Shown());
}

}  // namespace
