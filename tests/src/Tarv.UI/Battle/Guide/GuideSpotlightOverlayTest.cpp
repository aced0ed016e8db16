// The spotlight overlay from the guide's prefab over a target of known screen pixels: what a
// confirm step and an action step show, the three shapes' outlines and cutouts, the blockers
// of one and two holes, a provider's empty answer, its unscaled animation and its first wake.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.UI/Battle/Guide/BattleGuide.h"
#include "Tarv.UI/Battle/Guide/GuideSpotlightOverlay.h"
#include "Tarv.UI/Battle/Guide/HighlightSprites.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Panels {
namespace {

using Engine::Rect;
using Engine::Vector2;
using G = GuideSpotlightGeometry;

// The tests drive one overlay instance through Show and then read back where its parts were
// placed. The fixture loads the guide prefab once; MakeOverlay instantiates it and must run before
// a test touches overlay_, except in the last test, which builds its own copy under an inactive
// parent. Target makes an element at given screen pixels, Show lays the overlay over it, and
// Placed reads the resulting rectangles. Screen pixels start at the lower-left corner while the
// overlay's root space is centred, so expectations go through Local or start from HighlightRects,
// which is already in root space.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.X(), expected.X());
  EXPECT_FLOAT_EQ(actual.Y(), expected.Y());
  EXPECT_FLOAT_EQ(actual.Width(), expected.Width());
  EXPECT_FLOAT_EQ(actual.Height(), expected.Height());
}

// Where an element was placed: its lower-left corner and size in the root's space.
Rect Placed(const Engine::Ref<Engine::Image>& image) {
  // A local position is the pivot's, and a size delta is the size only when the anchors coincide.
  // The result is therefore the element's rectangle only for parts with a lower-left pivot and
  // coinciding anchors, directly under the root.
  auto rect = image->GetTransform().As<Engine::RectTransform>();
  const auto p = rect->LocalPosition();
  return Rect(p.x, p.y, rect->SizeDelta().x, rect->SizeDelta().y);
}

class GuideSpotlightOverlayTest : public ::testing::Test {
 public:
  // The kit resources have to be in place before the load. The result is checked later, in
  // MakeOverlay, because a fatal gtest assertion cannot be used in a constructor.
  GuideSpotlightOverlayTest() {
    Testing::UseKitResources();
    prefab_ = Engine::Resources::Load<Engine::GameObject>("UI/Panels/Guide/BattleGuide");
  }

  void MakeOverlay() {
    ASSERT_TRUE(prefab_);
    guide_ = Engine::Object::Instantiate(prefab_);
    // The argument true includes inactive objects in the search, so the overlay is found even when
    // it is hidden.
    overlay_ = guide_->GetComponentInChildren<GuideSpotlightOverlay>(true);
    ASSERT_TRUE(overlay_);
  }

  // An interface element at these screen pixels (an overlay canvas of scale 1).
  Engine::Ref<Engine::RectTransform> Target(const Rect& pixels) {
    // Anchors and pivot at zero make the anchored position the lower-left corner in pixels:
    // Rect(900, 300, 120, 60) covers x 900 to 1020 and y 300 to 360.
    const std::string json =
        R"({"objects": [{"name": "Hud", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas"}], "children": [{"name": "Target",
        "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0],
        "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
        std::to_string(pixels.X()) + ", " + std::to_string(pixels.Y()) +
        R"(], "sizeDelta": [)" + std::to_string(pixels.Width()) + ", " +
        std::to_string(pixels.Height()) + R"(]}}}]}]})";
    return world_.InstantiateJson(json)->GetTransform()->Find("Target").As<Engine::RectTransform>();
  }

  static GuideStep Step(int shape, int kind) { return GuideStep(0, "Title", "Body", 0, shape, kind); }

  // The root's space is centred on the 1920 x 1080 screen.
  static Rect Local(const Rect& pixels) {
    // Moves the origin by half the screen and keeps the size: (900, 300) becomes (-60, -240).
    return Rect(pixels.X() - 960, pixels.Y() - 540, pixels.Width(), pixels.Height());
  }

  // Declared first, so the world exists before the references below are filled and is destroyed
  // after them.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::GameObject> prefab_;
  Engine::Ref<Engine::GameObject> guide_;
  Engine::Ref<GuideSpotlightOverlay> overlay_;
};

TEST_F(GuideSpotlightOverlayTest, AConfirmStepShowsTheButtonAndASteadySoftOutline) {
  MakeOverlay();
  const Rect pixels(900, 300, 120, 60);
  auto target = Target(pixels);
  struct Case {
    const char* name;
    int kind;
    // Offset of the text's right edge from its anchor: -160 ends the text further left than -14,
    // which an action step, having no button, can use.
    float textRight;
    Engine::Color inner;
  };
  const Case cases[] = {
      {"confirm", GuideStep::kConfirmKind, -160.0f, GuideSpotlightOverlay::kSoftInner},
      {"action", 0, -14.0f, GuideSpotlightOverlay::kStrongInner},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool confirmed = false;
    // The second case calls Show on an overlay still up from the first, so it also checks that the
    // button, pointer, text margin and colour are set anew and not left over.
    overlay_->Show(Step(G::kShapeRounded, c.kind), target, {}, "", G::kShapeRounded,
                   [&] { confirmed = true; });
    const bool confirm = c.kind == GuideStep::kConfirmKind;
    EXPECT_TRUE(overlay_->IsShowing());
    EXPECT_EQ(overlay_->ConfirmButton()->GetGameObject()->ActiveSelf(), confirm);
    EXPECT_EQ(overlay_->Pointer()->GetGameObject()->ActiveSelf(), !confirm);
    EXPECT_FLOAT_EQ(overlay_->TextArea()->OffsetMax().x, c.textRight);
    EXPECT_EQ(overlay_->Outlines(0)[0]->Color(), c.inner);
    EXPECT_EQ(overlay_->BubbleText()->GetText(), "<b>Title</b>\nBody");
    // Half a pulse later only the action step's outline has grown.
    world_.StepFrames(20);
    overlay_->Relayout();
    const Rect hole = overlay_->HighlightRects()[0];
    // The hole is compared after the frames have run: the pulse may widen the outline but must not
    // move or resize the opening.
    ExpectRect(hole, G::HighlightRect(Local(pixels), G::kShapeRounded, overlay_->LocalViewport()));
    // The outline computed from the hole alone, with no pulse, serves as the resting size for both
    // kinds of step.
    const Rect steady = G::RoundedOutline(hole)[0];
    if (confirm) {
      ExpectRect(Placed(overlay_->Outlines(0)[0]), steady);
      overlay_->ConfirmButton()->Press();
      EXPECT_TRUE(confirmed);
      EXPECT_TRUE(overlay_->IsShowing()) << "the button only tells the caller";
    } else {
      EXPECT_GT(overlay_->OutlinePulse(), 0.0f);
      EXPECT_GT(Placed(overlay_->Outlines(0)[0]).Width(), steady.Width());
    }
  }
}

TEST_F(GuideSpotlightOverlayTest, EachShapeHasItsOutlineAndOnlyRoundShapesACutout) {
  MakeOverlay();
  const Rect pixels(900, 300, 120, 60);
  auto target = Target(pixels);
  for (const int shape : {G::kShapeBars, G::kShapeRounded, G::kShapeCircle}) {
    SCOPED_TRACE(shape);
    // The callback may be null here because the button is not pressed. The last shape argument
    // plays no part, as there is no second target.
    overlay_->Show(Step(shape, GuideStep::kConfirmKind), target, {}, "", G::kShapeRounded, nullptr);
    const Rect hole = overlay_->HighlightRects()[0];
    const bool bars = shape == G::kShapeBars;
    for (const auto& bar : overlay_->Bars(0)) EXPECT_EQ(bar->GetGameObject()->ActiveSelf(), bars);
    for (const auto& ring : overlay_->Outlines(0)) EXPECT_EQ(ring->GetGameObject()->ActiveSelf(), !bars);
    EXPECT_EQ(overlay_->Cutout(0)->GetGameObject()->ActiveSelf(), !bars);
    if (bars) {
      ExpectRect(Placed(overlay_->Bars(0)[0]), G::FrameBars(hole, 6.0f)[0]);
      // Index 4 starts a second frame, 8 thick, drawn around the hole grown by 6. That is the
      // first frame's thickness, so the two frames touch without overlapping.
      ExpectRect(Placed(overlay_->Bars(0)[4]), G::FrameBars(G::Grow(hole, 6.0f), 8.0f)[0]);
    } else {
      ExpectRect(Placed(overlay_->Cutout(0)), hole);
      EXPECT_TRUE(overlay_->Cutout(0)->RaycastTarget());
      // With a threshold of half opacity, the sprite's clear middle lets a press through to the
      // target while its opaque corners stop it. The rectangular blockers cannot cover those
      // corners.
      EXPECT_FLOAT_EQ(overlay_->Cutout(0)->AlphaHitTestMinimumThreshold(), 0.5f);
    }
    if (shape == G::kShapeCircle) {
      EXPECT_FLOAT_EQ(hole.Width(), hole.Height()) << "a circle's hole is square";
      // The longer side, 120, sets the diameter, and the circle adds 14 to it; the height of 60
      // has no effect.
      EXPECT_FLOAT_EQ(hole.Width(), 120 + 14);
      EXPECT_EQ(overlay_->Cutout(0)->Sprite(), HighlightSprites::CircleCutout());
      // The outline is larger than the hole by a fixed ratio: 134 / 0.90625 is about 147.86. The
      // second ring is 16 wider, about 163.86.
      EXPECT_FLOAT_EQ(Placed(overlay_->Outlines(0)[0]).Width(), 134 / 0.90625f);
      EXPECT_FLOAT_EQ(Placed(overlay_->Outlines(0)[1]).Width(), 134 / 0.90625f + 16);
    }
    // The blockers leave exactly the hole open.
    ExpectRect(Placed(overlay_->Blockers()[2]),
               Rect(-960, hole.Y(), hole.X() + 960, hole.Height()));
    // Blocker 4 fills the gap between two holes, so with a single target it must collapse to no
    // width.
    EXPECT_FLOAT_EQ(Placed(overlay_->Blockers()[4]).Width(), 0.0f);
  }
}

TEST_F(GuideSpotlightOverlayTest, TwoTargetsSideBySideUseAllNineBlockersAndStackedOnesMerge) {
  MakeOverlay();
  // The left and right targets share no x range (300 to 400 and 1200 to 1300). The third, at x 330
  // to 430, overlaps the left one and lies above it, which forces the merged layout.
  auto left = Target(Rect(300, 300, 100, 60));
  auto right = Target(Rect(1200, 280, 100, 100));
  auto above = Target(Rect(330, 600, 100, 60));
  overlay_->Show(Step(G::kShapeBars, 0), left, right, "Note", G::kShapeRounded, nullptr);
  EXPECT_GT(Placed(overlay_->Blockers()[4]).Width(), 0.0f) << "the gap between the holes";
  // The targets' bottoms are at 300 and 280 and their tops at 360 and 380, so the expected height
  // is the difference of 20.
  EXPECT_FLOAT_EQ(Placed(overlay_->Blockers()[6]).Height(), 20.0f) << "under the lower-reaching hole";
  EXPECT_TRUE(overlay_->DescriptionPlaced());
  EXPECT_EQ(overlay_->Outlines(1)[0]->Color(), GuideSpotlightOverlay::kSoftInner);

  overlay_->Show(Step(G::kShapeBars, 0), left, above, "", G::kShapeRounded, nullptr);
  EXPECT_FLOAT_EQ(Placed(overlay_->Blockers()[4]).Width(), 0.0f);
  EXPECT_FALSE(overlay_->Description()->GetGameObject()->ActiveSelf()) << "no text, no box";
  EXPECT_FALSE(overlay_->DescriptionPlaced());
  // Blocker 2 is the strip left of the opening. For stacked targets it has to run from the lower
  // hole's bottom to the upper hole's top, closing the space beside both and between them.
  const Rect merged = Placed(overlay_->Blockers()[2]);
  EXPECT_FLOAT_EQ(merged.Height(),
                  overlay_->HighlightRects()[1].YMax() - overlay_->HighlightRects()[0].Y());
}

TEST_F(GuideSpotlightOverlayTest, AProvidersEmptyAnswerLeavesAHoleOfThePaddingAtTheCorner) {
  MakeOverlay();
  overlay_->Show(Step(G::kShapeRounded, 0), {}, {}, "", G::kShapeRounded, nullptr,
                 [] { return Rect(); });
  ASSERT_TRUE(overlay_->IsShowing());
  // The empty rectangle sits at screen (0, 0), which is (-960, -540) in root space. The hole
  // starts exactly there and is 3 by 3, so it does not reach past the screen's edge.
  ExpectRect(overlay_->HighlightRects()[0], Rect(-960, -540, 3, 3));

  // Neither a target nor a provider: ignored.
  overlay_->Hide();
  // The overlay was hidden first because an ignored Show changes nothing: with the earlier step
  // still up, IsShowing would stay true and prove nothing.
  overlay_->Show(Step(G::kShapeRounded, 0), {}, {}, "", G::kShapeRounded, nullptr);
  EXPECT_FALSE(overlay_->IsShowing());
  EXPECT_FALSE(overlay_->GetGameObject()->ActiveSelf());
}

TEST_F(GuideSpotlightOverlayTest, ThePulseRunsWhileTheBattleIsPaused) {
  MakeOverlay();
  auto target = Target(Rect(900, 300, 120, 60));
  // At scale 0 scaled time stands still, so movement after the ten frames can only come from
  // unscaled time.
  Engine::Time::SetTimeScale(0.0f);
  overlay_->Show(Step(G::kShapeRounded, 0), target, {}, "", G::kShapeRounded, nullptr);
  world_.StepFrames(10);
  EXPECT_GT(overlay_->OutlinePulse(), 0.0f);
  EXPECT_GT(overlay_->PointerBob(), 0.0f);
  // The time scale is static and would otherwise carry over into later tests. The checks above are
  // non-fatal, so this line is reached even when they fail.
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(GuideSpotlightOverlayTest, AShowBeforeTheFirstWakeStaysUp) {
  ASSERT_TRUE(prefab_);
  Engine::Ref<Engine::GameObject> holder = world_.CreateObject("Holder");
  holder->SetActive(false);
  // Under an inactive parent the copy is inactive in the hierarchy, so its components do not wake
  // yet and Show can come first.
  guide_ = Engine::Object::Instantiate(prefab_, holder->GetTransform());
  overlay_ = guide_->GetComponentInChildren<GuideSpotlightOverlay>(true);
  ASSERT_TRUE(overlay_);
  // The overlay alone: the guide would hide it as it wakes.
  Engine::Object::DestroyImmediate(guide_->GetComponent<BattleGuide>());
  auto target = Target(Rect(900, 300, 120, 60));
  overlay_->Show(Step(G::kShapeRounded, 0), target, {}, "", G::kShapeRounded, nullptr);
  // Activating the holder triggers the delayed first wake. Waking must not reset the overlay to
  // hidden, since a step is already showing.
  holder->SetActive(true);
  world_.Step();
  EXPECT_TRUE(overlay_->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(overlay_->IsShowing());
}

}  // namespace
}  // namespace Tarv::UI::Panels
