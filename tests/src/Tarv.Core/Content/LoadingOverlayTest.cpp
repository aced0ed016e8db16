// The loading overlay: one shared object without a counter, a random background that never
// repeats itself unless it is the only one, and a label that cycles on real time.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Player.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

class LoadingOverlayTest : public testing::Test {
 protected:
  LoadingOverlayTest() {
    overlay_ = LoadingOverlay::Instance();
    image_ = world_.CreateWith<Engine::Image>("Background");
    overlay_->SetBackgroundImage(image_);
    for (int i = 0; i < 3; ++i) {
      sprites_.push_back(Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 2, 2)));
    }
  }
  ~LoadingOverlayTest() override { Engine::Time::SetTimeScale(1.0f); }

  Engine::Ref<Engine::Sprite> At(std::size_t i) const {
    return Engine::Ref<Engine::Sprite>(sprites_[i]);
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<LoadingOverlay> overlay_;
  Engine::Ref<Engine::Image> image_;
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(2, 2);
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
};

TEST_F(LoadingOverlayTest, ItWakesHiddenAndTheFirstHideClosesItHoweverOftenItWasShown) {
  EXPECT_FALSE(overlay_->GetGameObject()->ActiveSelf());
  overlay_->Show();
  overlay_->Show();
  EXPECT_TRUE(overlay_->IsOpen());
  overlay_->Hide();
  EXPECT_FALSE(overlay_->IsOpen());
  EXPECT_FALSE(overlay_->GetGameObject()->ActiveSelf());
}

// A screen's request can end while the program quits with the overlay up; no overlay is made
// any more then, and the shared show and hide must not reach for one.
TEST_F(LoadingOverlayTest, TheSharedShowAndHideDoNothingOnceTheProgramQuits) {
  LoadingOverlay::ShowShared();
  EXPECT_TRUE(overlay_->IsOpen());
  Engine::Player::RunQuitPath();
  ASSERT_FALSE(LoadingOverlay::Instance());
  EXPECT_NO_THROW(LoadingOverlay::HideShared());
  EXPECT_NO_THROW(LoadingOverlay::ShowShared());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(LoadingOverlayTest, ConsecutiveOpeningsNeverRepeatAPictureUnlessItIsTheOnlyOne) {
  struct Case {
    const char* name;
    std::vector<int> present;  // indices of sprites_, -1 for an empty slot
  };
  const Case cases[] = {
      {"three", {0, 1, 2}}, {"two with a gap", {0, -1, 1}}, {"one among empties", {-1, 2, -1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Engine::Ref<Engine::Sprite>> candidates;
    int nonEmpty = 0;
    for (int index : c.present) {
      candidates.push_back(index < 0 ? Engine::Ref<Engine::Sprite>()
                                     : At(static_cast<std::size_t>(index)));
      nonEmpty += index < 0 ? 0 : 1;
    }
    overlay_->SetCandidates(candidates);
    Engine::Ref<Engine::Sprite> previous;
    for (int opening = 0; opening < 40; ++opening) {
      overlay_->Show();
      Engine::Ref<Engine::Sprite> shown = overlay_->Background();
      ASSERT_TRUE(shown);
      if (nonEmpty > 1) {
        EXPECT_NE(shown.Get(), previous.Get()) << opening;
      }
      if (nonEmpty == 1) {
        EXPECT_EQ(shown.Get(), At(2).Get());
      }
      previous = shown;
      overlay_->Hide();
    }
  }
}

TEST_F(LoadingOverlayTest, TheLabelCyclesOnRealTimeAndRestartsAtItsFirstText) {
  // An overlay with a label at its fixed path (the bare one has none).
  Engine::Object::DestroyImmediate(overlay_->GetGameObject());
  Engine::Ref<Engine::GameObject> fresh = world_.CreateObject("Overlay");
  Engine::Ref<Engine::GameObject> child = world_.CreateObject("Label");
  child->GetTransform()->SetParent(fresh->GetTransform(), false);
  Engine::Ref<Engine::Text> text = child->AddComponent<Engine::Text>();
  overlay_ = fresh->AddComponent<LoadingOverlay>();
  ASSERT_TRUE(overlay_->Label());
  Engine::Time::SetTimeScale(0.0f);  // the label moves while the game is paused
  overlay_->Show();
  EXPECT_EQ(text->GetText(), LoadingOverlay::LabelFrames[0]);
  world_.StepFrames(25);  // 0.4166 s
  EXPECT_EQ(text->GetText(), LoadingOverlay::LabelFrames[1]);
  world_.StepFrames(77);
  EXPECT_EQ(text->GetText(), LoadingOverlay::LabelFrames[0]) << "four texts, then round again";
  world_.StepFrames(25);
  overlay_->Hide();
  overlay_->Show();
  EXPECT_EQ(text->GetText(), LoadingOverlay::LabelFrames[0]);
}

}  // namespace
}  // namespace Tarv::Core
