#include "engine/ui/ContentSizeFitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/LayoutTestSupport.h"

namespace Engine::UiTests {
namespace {

using FitMode = ContentSizeFitter::FitMode;

class LayoutFitterTest : public LayoutFixture {
 protected:
  // A scroll view's content: stretched across the top of a 200 x 300 viewport, pivot at
  // its top edge, a vertical group (padding 10 at top and bottom, spacing 5) and a fitter.
  void MakeContent() {
    viewport_ = MakeRect("Viewport", nullptr, {200, 300});
    content_ = MakeRect("Content", viewport_, {0, 0});
    content_->SetAnchorMin({0, 1});
    content_->SetAnchorMax({1, 1});
    content_->SetPivot({0.5f, 1});
    group_ = content_->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group_->SetPadding({0, 0, 10, 10});
    group_->SetSpacing(5.0f);
    group_->SetChildForceExpandHeight(false);
    fitter_ = content_->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter_->SetVerticalFit(FitMode::PreferredSize);
  }

  Ref<RectTransform> viewport_;
  Ref<RectTransform> content_;
  Ref<VerticalLayoutGroup> group_;
  Ref<ContentSizeFitter> fitter_;
};

TEST_F(LayoutFitterTest, ScrollContentGrowsAndShrinksWithItsChildren) {
  MakeContent();
  std::vector<Ref<TestLayoutElement>> rows;
  for (int i = 0; i < 4; ++i) {
    rows.push_back(MakeElement("Row" + std::to_string(i), content_, {0, 0}, {50, 50}));
  }
  world_.Step();
  EXPECT_FLOAT_EQ(content_->Rect().Height(), 10 + 4 * 50 + 3 * 5 + 10);
  EXPECT_FLOAT_EQ(content_->Rect().Width(), 200);      // the horizontal axis is left alone
  EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 0);  // still hanging from the top
  ExpectBox(*RectOf(rows[3]), {0, 10 + 3 * 55, 200, 50}, "last row");

  // A new row, then one deactivated: the content follows at each next update.
  rows.push_back(MakeElement("Row4", content_, {0, 0}, {50, 80}));
  world_.Step();
  EXPECT_FLOAT_EQ(content_->Rect().Height(), 10 + 4 * 50 + 80 + 4 * 5 + 10);
  rows[0]->GetGameObject()->SetActive(false);
  world_.Step();
  EXPECT_FLOAT_EQ(content_->Rect().Height(), 10 + 3 * 50 + 80 + 3 * 5 + 10);
  ExpectBox(*RectOf(rows[1]), {0, 10, 200, 50}, "the first active row moved up");
}

TEST_F(LayoutFitterTest, MinSizeFitsTheMinAndUnconstrainedAxesAreLeftAlone) {
  Ref<RectTransform> rect = MakeRect("Label", nullptr, {33, 44});
  rect->GetGameObject()->AddComponent<TestLayoutElement>()->SetSizes({20, 10}, {120, 30});
  Ref<ContentSizeFitter> fitter = rect->GetGameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(FitMode::MinSize);
  world_.Step();
  EXPECT_FLOAT_EQ(rect->Rect().Width(), 20);
  EXPECT_FLOAT_EQ(rect->Rect().Height(), 44);
  fitter->SetHorizontalFit(FitMode::PreferredSize);
  fitter->SetVerticalFit(FitMode::PreferredSize);
  world_.Step();
  EXPECT_FLOAT_EQ(rect->Rect().Width(), 120);
  EXPECT_FLOAT_EQ(rect->Rect().Height(), 30);

  // Resized from outside, it fits again at the next update.
  rect->SetSizeDelta({5, 5});
  world_.Step();
  EXPECT_FLOAT_EQ(rect->Rect().Width(), 120);
}

TEST_F(LayoutFitterTest, FittedChildrenOfAGroupArePlacedByTheirFittedSizeInOneUpdate) {
  // Chat lines: each sizes itself (a fitter), the column places them and leaves their height.
  Ref<RectTransform> column = MakeRect("Column", nullptr, {200, 400});
  Ref<VerticalLayoutGroup> group = column->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetChildControlHeight(false);
  group->SetChildForceExpandHeight(false);
  group->SetSpacing(4.0f);
  std::vector<Ref<TestLayoutElement>> lines;
  std::vector<Ref<LayoutSizeProbe>> probes;
  for (int i = 0; i < 3; ++i) {
    lines.push_back(MakeElement("Line" + std::to_string(i), column, {0, 0}, {10, 20.0f + 10 * i}));
    lines.back()->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        FitMode::PreferredSize);
    probes.push_back(lines.back()->GetGameObject()->AddComponent<LayoutSizeProbe>());
  }
  world_.Step();
  ExpectBox(*RectOf(lines[0]), {0, 0, 200, 20}, "line 0");
  ExpectBox(*RectOf(lines[1]), {0, 24, 200, 30}, "line 1");
  ExpectBox(*RectOf(lines[2]), {0, 58, 200, 40}, "line 2");

  // One line grows: the ones below move in the same update, and the grown line hears of
  // its new size once.
  for (const Ref<LayoutSizeProbe>& probe : probes) probe->changes = 0;
  const std::int64_t before = LayoutRebuilder::RebuildCount();
  lines[1]->SetSizes({0, 0}, {10, 70});
  world_.Step();
  // One pass: the fitters resized by it do not mark the column again.
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1);
  ExpectBox(*RectOf(lines[1]), {0, 24, 200, 70}, "line 1 grown");
  ExpectBox(*RectOf(lines[2]), {0, 98, 200, 40}, "line 2 moved");
  EXPECT_EQ(probes[0]->changes, 0);
  EXPECT_EQ(probes[1]->changes, 1);
  EXPECT_EQ(probes[2]->changes, 0);
  const std::int64_t rebuilds = LayoutRebuilder::RebuildCount();
  world_.StepFrames(2);
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds);  // settled: nothing laid out again
}

TEST_F(LayoutFitterTest, SettingsRefuseAModeOutsideTheThree) {
  Ref<ContentSizeFitter> fitter = world_.CreateWith<ContentSizeFitter>("Fitter");
  EXPECT_THROW(fitter->SetVerticalFit(static_cast<FitMode>(3)), ArgumentOutOfRangeError);
  EXPECT_EQ(fitter->VerticalFit(), FitMode::Unconstrained);
}

}  // namespace
}  // namespace Engine::UiTests
