// The scene fade cover: both parts (canvas group and sprite, found in children, inactive ones
// included) fade from 1 to 0 over unscaled time, so the fade runs at a time scale of 0; a
// zero or negative time clears the cover at once; a part that is missing is skipped.

#include <gtest/gtest.h>

#include <optional>

#include "Tarv.Core/Content/SceneFadeCover.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::Core::SceneFadeCover;

class SceneFadeCoverTest : public testing::Test {
 protected:
  Ref<SceneFadeCover> Make(bool group, bool sprite) {
    Ref<Engine::GameObject> root = world_.CreateObject("Cover");
    root->SetActive(false);
    if (group) root->AddComponent<Engine::CanvasGroup>();
    if (sprite) {
      Ref<Engine::GameObject> art = world_.CreateObject("Art");
      art->GetTransform()->SetParent(root->GetTransform(), false);
      art->SetActive(false);  // found while inactive too
      art->AddComponent<Engine::SpriteRenderer>();
    }
    Ref<SceneFadeCover> cover = root->AddComponent<SceneFadeCover>();
    root->SetActive(true);
    return cover;
  }
  static float SpriteAlpha(const SceneFadeCover& cover) { return cover.Sprite()->Color().a; }

  Orlith::Testing::TestWorld world_;
};

TEST_F(SceneFadeCoverTest, FadesBothPartsOnUnscaledTime) {
  Ref<SceneFadeCover> cover = Make(true, true);
  ASSERT_TRUE(cover->Group());
  ASSERT_TRUE(cover->Sprite());
  EXPECT_FLOAT_EQ(cover->DefaultDuration(), 0.25f);
  cover->SetAlpha(0.0f);  // a cleared cover starts again from 1
  Engine::Time::SetTimeScale(0.0f);
  cover->StartCoroutine(cover->FadeOut(1.0f));
  EXPECT_FLOAT_EQ(cover->Group()->Alpha(), 1.0f);
  world_.StepFrames(30);
  EXPECT_NEAR(cover->Group()->Alpha(), 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(SpriteAlpha(*cover), cover->Group()->Alpha());
  world_.StepFrames(32);
  EXPECT_FLOAT_EQ(cover->Group()->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(SpriteAlpha(*cover), 0.0f);
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(SceneFadeCoverTest, NoTimeClearsAtOnceAndMissingPartsAreSkipped) {
  struct Case {
    const char* name;
    bool group;
    bool sprite;
    std::optional<float> seconds;
    float defaultDuration;
  };
  const Case cases[] = {{"zero seconds", true, true, 0.0f, 0.25f},
                        {"negative default", true, true, std::nullopt, -1.0f},
                        {"group only", true, false, 0.0f, 0.25f},
                        {"sprite only", false, true, std::nullopt, 0.0f},
                        {"neither", false, false, 0.0f, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<SceneFadeCover> cover = Make(c.group, c.sprite);
    cover->SetDefaultDuration(c.defaultDuration);
    cover->SetAlpha(0.8f);
    cover->StartCoroutine(cover->FadeOut(c.seconds));
    if (c.group) {
      EXPECT_FLOAT_EQ(cover->Group()->Alpha(), 0.0f);
    }
    if (c.sprite) {
      EXPECT_FLOAT_EQ(SpriteAlpha(*cover), 0.0f);
    }
    EXPECT_EQ(static_cast<bool>(cover->Group()), c.group);
    EXPECT_EQ(static_cast<bool>(cover->Sprite()), c.sprite);
  }
}

}  // namespace
