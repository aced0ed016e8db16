#include <gtest/gtest.h>

#include "engine/scene/Math/Bounds.h"
#include "engine/scene/Math/Rect.h"

namespace Engine {
namespace {

TEST(MathRectBoundsTest, RectContainsItsMinimumEdgesButNotItsMaximumOnes) {
  const Rect r(10, 20, 100, 50);
  EXPECT_TRUE(r.Contains(Vector2(10, 20)));
  EXPECT_TRUE(r.Contains(Vector2(109.99f, 69.99f)));
  EXPECT_FALSE(r.Contains(Vector2(110, 30)));
  EXPECT_FALSE(r.Contains(Vector2(50, 70)));
  EXPECT_FALSE(r.Contains(Vector2(9.99f, 30)));
  EXPECT_TRUE(r.Contains(Vector3(50, 30, 999)));  // z is ignored
}

TEST(MathRectBoundsTest, NegativeSizeRectContainsNothingUnlessInverseIsAllowed) {
  const Rect inverted(110, 70, -100, -50);
  EXPECT_FALSE(inverted.Contains(Vector2(50, 30)));
  EXPECT_TRUE(inverted.Contains(Vector3(50, 30, 0), true));
  EXPECT_FALSE(inverted.Overlaps(Rect(0, 0, 60, 60)));
  EXPECT_TRUE(inverted.Overlaps(Rect(0, 0, 60, 60), true));
}

TEST(MathRectBoundsTest, RectsOverlapOnlyWithSharedArea) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
  EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edges
  EXPECT_FALSE(r.Overlaps(Rect(0, -5, 10, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(20, 20, 1, 1)));
}

TEST(MathRectBoundsTest, RectEdgesAndCentre) {
  Rect r = Rect::MinMaxRect(1, 2, 5, 10);
  EXPECT_EQ(r, Rect(1, 2, 4, 8));
  EXPECT_EQ(r.Center(), Vector2(3, 6));
  r.SetXMin(0);  // the opposite edge stays
  EXPECT_EQ(r.XMax(), 5.0f);
  EXPECT_EQ(r.Width(), 5.0f);
  r.SetYMax(4);
  EXPECT_EQ(r.YMin(), 2.0f);
  EXPECT_EQ(r.Height(), 2.0f);
  r.SetCenter({10, 10});
  EXPECT_EQ(r, Rect(7.5f, 9, 5, 2));
  EXPECT_EQ(r.ToString(), "(x:7.50, y:9.00, width:5.00, height:2.00)");
}

TEST(MathRectBoundsTest, BoundsEncapsulateGrowsJustEnough) {
  Bounds b({0, 0, 0}, {2, 2, 2});
  EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
  EXPECT_EQ(b.Center(), Vector3(1, 0, 0));
  b.Encapsulate(Vector3(0, 0, 0));  // already inside: unchanged
  EXPECT_EQ(b.Size(), Vector3(4, 2, 2));
  b.Encapsulate(Bounds({0, -10, 0}, {1, 1, 1}));
  EXPECT_EQ(b.Min(), Vector3(-1, -10.5f, -1));
  b.Expand(2);
  EXPECT_EQ(b.Size(), Vector3(6, 13.5f, 4));
}

TEST(MathRectBoundsTest, BoundsContainAndIntersectIncludeTheFaces) {
  const Bounds b({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(b.Contains({1, 1, 1}));
  EXPECT_TRUE(b.Contains({0, 0, 0}));
  EXPECT_FALSE(b.Contains({1.001f, 0, 0}));
  EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // sharing a face
  EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
}

}  // namespace
}  // namespace Engine
