// The download bar's delayed hide: counted in real time, at once for no delay, and never
// hiding a download that began after it was asked.

#include <gtest/gtest.h>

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

}  // namespace
