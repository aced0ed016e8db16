// The spotlight's rectangle arithmetic with our callout tables: the padded holes, the blockers
// around one or two holes, the ring sizes, the bubble search (preferred side, a hole under the
// top edge, no clean place, entries that do not count) and the description box's place.

#include <gtest/gtest.h>

#include <array>

#include "Tarv.UI/Battle/Guide/GuideSpotlightGeometry.h"

namespace Tarv::UI::Panels {
namespace {

using Engine::Rect;
using Engine::Vector2;
using G = GuideSpotlightGeometry;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.X(), expected.X());
  EXPECT_FLOAT_EQ(actual.Y(), expected.Y());
  EXPECT_FLOAT_EQ(actual.Width(), expected.Width());
  EXPECT_FLOAT_EQ(actual.Height(), expected.Height());
}

// The overlay's view on a 1920 x 1080 screen: its root's space is centred.
const Rect kView(-960.0f, -540.0f, 1920.0f, 1080.0f);
const Vector2 kBubble(560.0f, 124.0f);

TEST(GuideSpotlightGeometryTest, HolesArePaddedSquaredForCirclesAndClippedToTheView) {
  struct Case {
    const char* name;
    Rect target;
    int shape;
    Rect expected;
  };
  const Case cases[] = {
      {"bars pad 3", Rect(100, 100, 100, 40), G::kShapeBars, Rect(97, 97, 106, 46)},
      {"rounded pad 3", Rect(100, 100, 100, 40), G::kShapeRounded, Rect(97, 97, 106, 46)},
      {"circle pad 7, square round the centre", Rect(100, 100, 100, 40), G::kShapeCircle,
       Rect(93, 63, 114, 114)},
      {"partly outside on the left", Rect(-1000, 0, 100, 40), G::kShapeBars,
       Rect(-960, -3, 63, 46)},
      // A provider's empty answer is no hidden hole: the padding's box clipped to the view.
      {"the empty rectangle at the view's corner", Rect(-960, -540, 0, 0), G::kShapeBars,
       Rect(-960, -540, 3, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRect(G::HighlightRect(c.target, c.shape, kView), c.expected);
  }
  const Rect outside = G::HighlightRect(Rect(2000, 0, 50, 50), G::kShapeBars, kView);
  EXPECT_LE(outside.Width(), 0.0f) << "a target off the view leaves a hole without area";
}

TEST(GuideSpotlightGeometryTest, BlockersSurroundOneHoleOrTwoSideBySideAndMergeStackedOnes) {
  const Rect view(0, 0, 1000, 600);
  const Rect a(100, 200, 100, 50);  // 100..200 x 200..250
  const Rect b(400, 100, 50, 200);  // 400..450 x 100..300

  const auto one = G::LayoutBlockers(a, b, false, view);
  ExpectRect(one[0], Rect(0, 250, 1000, 350));
  ExpectRect(one[1], Rect(0, 0, 1000, 200));
  ExpectRect(one[2], Rect(0, 200, 100, 50));
  ExpectRect(one[3], Rect(200, 200, 800, 50));
  for (std::size_t i = 4; i < one.size(); ++i) ExpectRect(one[i], Rect());

  // Given right hole first: the order by x is the blockers' own.
  const auto two = G::LayoutBlockers(b, a, true, view);
  const std::array<Rect, 9> expected = {
      Rect(0, 300, 1000, 300), Rect(0, 0, 1000, 100), Rect(0, 100, 100, 200),
      Rect(450, 100, 550, 200), Rect(200, 100, 200, 200), Rect(100, 250, 100, 50),
      Rect(100, 100, 100, 100), Rect(400, 300, 50, 0), Rect(400, 100, 50, 0)};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectRect(two[i], expected[i]);
  }

  // Stacked (overlapping across x): one hole, their union.
  const Rect below(150, 20, 100, 50);
  const auto merged = G::LayoutBlockers(a, below, true, view);
  ExpectRect(merged[0], Rect(0, 250, 1000, 350));
  ExpectRect(merged[1], Rect(0, 0, 1000, 20));
  ExpectRect(merged[2], Rect(0, 20, 100, 230));
  ExpectRect(merged[3], Rect(250, 20, 750, 230));
  ExpectRect(merged[4], Rect());
}

TEST(GuideSpotlightGeometryTest, OutlinesSitAroundTheHole) {
  const Rect hole(0, 0, 116, 58);
  const auto circle = G::CircleOutline(hole);
  // The thin ring's inner edge lies on the circle of the larger side: 116 / 0.90625 = 128.
  ExpectRect(circle[0], Rect(58 - 64, 29 - 64, 128, 128));
  ExpectRect(circle[1], Rect(58 - 72, 29 - 72, 144, 144));
  const auto rounded = G::RoundedOutline(hole);
  ExpectRect(rounded[0], Rect(-6, -6, 128, 70));
  ExpectRect(rounded[1], Rect(-14, -14, 144, 86));
  const auto bars = G::FrameBars(hole, 6.0f);
  ExpectRect(bars[0], Rect(-6, 58, 128, 6));
  ExpectRect(bars[1], Rect(-6, -6, 128, 6));
  ExpectRect(bars[2], Rect(-6, 0, 6, 58));
  ExpectRect(bars[3], Rect(116, 0, 6, 58));
}

G::CalloutScene SceneAround(const Rect& hole, int preferredSide) {
  G::CalloutScene scene;
  scene.bounds = kView;
  scene.hole0 = hole;
  scene.preferredSide = preferredSide;
  return scene;
}

TEST(GuideSpotlightGeometryTest, WithRoomEverywhereTheBubbleStandsBeyondThePointerOnThePreferredSide) {
  const Rect hole(-50, -100, 100, 60);  // centre x 0, top -40
  struct Case {
    int side;
    Vector2 centre;
  };
  // Pointer at gap 0: its box ends 32 + 48 beyond the hole edge; the bubble 8 further, then its
  // half size. Sweeps start at -D (310 along x, 92 along y) in steps of 20: the positions
  // nearest the pointer's axis are -10 (of -10 and 10, the first wins) and 8.
  const Case cases[] = {
      {G::kSideAbove, Vector2(-10, -40 + 80 + 8 + 62)},
      {G::kSideBelow, Vector2(-10, -100 - 80 - 8 - 62)},
      {G::kSideLeft, Vector2(-50 - 80 - 8 - 280, -70 + 8)},
      {G::kSideRight, Vector2(50 + 80 + 8 + 280, -70 + 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    const G::BubblePlacement placed = G::FindBubblePosition(SceneAround(hole, c.side), kBubble);
    EXPECT_TRUE(placed.clean);
    EXPECT_EQ(placed.side, c.side);
    EXPECT_FLOAT_EQ(placed.gap, G::GapTable[0]);
    EXPECT_FLOAT_EQ(placed.centre.x, c.centre.x);
    EXPECT_FLOAT_EQ(placed.centre.y, c.centre.y);
  }
}

TEST(GuideSpotlightGeometryTest, AHoleUnderTheTopEdgeSendsTheBubbleBelow) {
  // Above, the bubble would need the view's 24 margin: pushed across its axis, dropped.
  const G::BubblePlacement placed =
      G::FindBubblePosition(SceneAround(Rect(-50, 440, 100, 60), G::kSideAbove), kBubble);
  EXPECT_TRUE(placed.clean);
  EXPECT_EQ(placed.side, G::kSideBelow);
  EXPECT_FLOAT_EQ(placed.centre.y, 440 - 80 - 8 - 62);
}

TEST(GuideSpotlightGeometryTest, WhenEverythingOverlapsTheLeastCoveredPlaceWinsAndIsNotClean) {
  G::CalloutScene scene = SceneAround(Rect(-50, -100, 100, 60), G::kSideAbove);
  // A hard entry over the upper half of the view, and one over the lower half but for a
  // strip at the bottom.
  scene.hard.rects[0] = Rect(-960, -40, 1920, 580);
  scene.hard.rects[1] = Rect(-960, -400, 1920, 300);
  scene.hard.count = 2;
  const G::BubblePlacement placed = G::FindBubblePosition(scene, kBubble);
  EXPECT_FALSE(placed.clean);
  // It covers less than the place an empty view would have chosen.
  const auto costOf = [&](const G::BubblePlacement& p) {
    const Rect pointer = G::PointerRect(scene.hole0, p.side, p.gap);
    return G::HardOverlapCost(scene, G::BoxAround(p.centre, kBubble), false) +
           G::HardOverlapCost(scene, pointer, false) +
           G::HardListOverlap(scene, G::PointerCorridor(scene.hole0, pointer, p.side));
  };
  const G::BubblePlacement unobstructed =
      G::FindBubblePosition(SceneAround(scene.hole0, G::kSideAbove), kBubble);
  EXPECT_LT(costOf(placed), costOf(unobstructed));

  // The same entries marked as the step's targets cost nothing.
  scene.hard.isTarget = {true, true};
  EXPECT_TRUE(G::FindBubblePosition(scene, kBubble).clean);
}

TEST(GuideSpotlightGeometryTest, CostsAndPenaltiesCountOnlyTheEntriesThatMatter) {
  G::CalloutScene scene = SceneAround(Rect(0, 0, 100, 100), G::kSideAbove);
  scene.hole1 = Rect(300, 0, 100, 100);
  // The primary hole keeps a margin of 22, the second none.
  EXPECT_FLOAT_EQ(G::HardOverlapCost(scene, Rect(110, 0, 10, 10), false), 100.0f);
  EXPECT_FLOAT_EQ(G::HardOverlapCost(scene, Rect(405, 0, 10, 10), true), 0.0f);
  EXPECT_FLOAT_EQ(G::HardOverlapCost(scene, Rect(395, 0, 10, 10), true), 50.0f);

  // Soft entries weigh 8 per unit; one covering a quarter of the view or more, or a target,
  // counts nothing.
  scene.soft.rects[0] = Rect(500, 0, 10, 10);
  scene.soft.rects[1] = Rect(-960, -540, 960, 540);
  scene.soft.rects[2] = Rect(520, 0, 10, 10);
  scene.soft.isTarget[2] = true;
  scene.soft.count = 3;
  EXPECT_FLOAT_EQ(G::SoftPenalty(scene, Rect(500, 0, 40, 10)), 800.0f);
  EXPECT_FLOAT_EQ(G::SoftPenalty(scene, Rect(-900, -500, 10, 10)), 0.0f);
}

TEST(GuideSpotlightGeometryTest, TheDescriptionPrefersBelowAndMakesWayForTheBubble) {
  G::CalloutScene scene = SceneAround(Rect(-400, 0, 100, 100), G::kSideAbove);
  scene.two = true;
  scene.hole1 = Rect(200, 0, 100, 100);
  const Vector2 size(300, 80);
  const Vector2 below = G::PlaceDescription(scene, size, Rect(), Rect());
  EXPECT_FLOAT_EQ(below.x, 250.0f);
  EXPECT_FLOAT_EQ(below.y, 0 - 36 - 40);
  // With the bubble under the second hole, the right side (5 points more) wins.
  const Rect bubble = G::BoxAround(below, size);
  const Vector2 right = G::PlaceDescription(scene, size, bubble, Rect());
  EXPECT_FLOAT_EQ(right.x, 300 + 36 + 150);
  EXPECT_FLOAT_EQ(right.y, 50.0f);
}

}  // namespace
}  // namespace Tarv::UI::Panels
