/*
 * Checks how canvas groups combine down a hierarchy and how their settings load from data. The
 * fixture builds a chain of three plain objects, Outer over Middle over Leaf, and the tests query
 * the static Effective functions, which take in the groups on an object and on its ancestors.
 * Groups are added and changed between queries, so later expectations depend on the calls before
 * them.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasRenderer.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

class CanvasGroupTest : public testing::Test {
 protected:
  CanvasGroupTest() {
    outer_ = world_.CreateObject("Outer");
    middle_ = world_.CreateObject("Middle");
    middle_->GetTransform()->SetParent(outer_->GetTransform());
    leaf_ = world_.CreateObject("Leaf");
    leaf_->GetTransform()->SetParent(middle_->GetTransform());
  }

  Orlith::Testing::TestWorld world_;
  Ref<GameObject> outer_, middle_, leaf_;
};

TEST_F(CanvasGroupTest, NestedGroupsMultiplyAlphaAndAnyGroupCanTurnInteractionOrRaycastsOff) {
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf_), 1.0f);
  EXPECT_TRUE(CanvasGroup::EffectiveInteractable(*leaf_));
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(*leaf_));

  Ref<CanvasGroup> outer = outer_->AddComponent<CanvasGroup>();  // added at run time
  Ref<CanvasGroup> middle = middle_->AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  middle->SetAlpha(0.4f);
  // 0.5 * 0.4 = 0.2, though the leaf has no group of its own; the outer object keeps 0.5, since
  // groups below it do not count.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf_), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*outer_), 0.5f);

  outer->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::EffectiveInteractable(*leaf_));
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(*leaf_));
  middle->SetBlocksRaycasts(false);
  EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(*leaf_));
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(*outer_));

  // A disabled group counts for nothing.
  middle->SetEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf_), 0.5f);
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(*leaf_));
  outer->SetEnabled(false);
  // The outer group still has interactable set to false; being disabled is what takes it out of
  // the answer.
  EXPECT_TRUE(CanvasGroup::EffectiveInteractable(*leaf_));

  // An alpha above the range reads back as 1, even on a disabled group.
  middle->SetAlpha(7.0f);
  EXPECT_FLOAT_EQ(middle->Alpha(), 1.0f);
}

TEST_F(CanvasGroupTest, GroupSettingsComeFromDataAndTheRendererAlphaIsRunTimeState) {
  Ref<GameObject> root = world_.InstantiateJson(R"({"objects": [{"name": "Panel",
      "components": [{"type": "CanvasGroup", "fields": {"alpha": 0.25, "interactable": false,
        "blocksRaycasts": false}}, {"type": "CanvasRenderer"}]}]})");
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*root), 0.25f);
  EXPECT_FALSE(CanvasGroup::EffectiveInteractable(*root));
  EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(*root));

  Ref<CanvasRenderer> renderer = root->GetComponent<CanvasRenderer>();
  EXPECT_FLOAT_EQ(renderer->GetAlpha(), 1.0f);
  renderer->SetAlpha(0.3f);
  EXPECT_FLOAT_EQ(renderer->GetAlpha(), 0.3f);
  // The copy starts at 1, not 0.3: Instantiate does not carry over the renderer's alpha.
  EXPECT_FLOAT_EQ(Object::Instantiate(root)->GetComponent<CanvasRenderer>()->GetAlpha(), 1.0f);
}

}  // namespace
}  // namespace Engine::UiTests
