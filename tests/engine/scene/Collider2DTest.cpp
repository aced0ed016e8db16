/*
 * Checks 2D box and circle colliders in a test world: which world points they hold, what bounds
 * they report, how a query over all colliders orders its hits, and how their fields load from
 * JSON. A shape's size or radius and its offset go through the transforms of the object and its
 * parent before a world point is compared with them. Single colliders are asked through
 * OverlapPoint and Bounds, the whole world through the static OverlapPointAll, which takes a point
 * and the z that depths are measured from. The ordering test changes the hierarchy between two
 * queries, so an order remembered from the first would fail the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

enum class Shape { Box, Circle };

// GoogleTest builds a new fixture for each test, so colliders left over from one test cannot turn
// up in another's OverlapPointAll.
class Collider2DTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

// Each case places one collider (under a parent) and asks about one world point.
TEST_F(Collider2DTest, OverlapPointTakesTheShapeThroughOffsetScaleRotationAndPosition) {
  // One row of the table. The two parent fields come last and have defaults, so rows that do not
  // care about the parent leave them out and get an unturned parent of scale 1.
  struct Case {
    const char* what;
    Shape shape;
    Vector2 offset;
    Vector2 size;  // a box's size; x is a circle's radius
    Vector3 position;
    float rotationZ;
    // Relative to the parent, as are position and rotationZ.
    Vector3 scale;
    Vector2 point;
    bool inside;
    float parentRotationZ = 0.0f;
    float parentScale = 1.0f;
  };
  const Vector3 one = Vector3::One();
  // Rows mostly come in pairs, a point that must be inside and a near one that must not. With the
  // parent turned 90 degrees and scaled by 2, a box at local (1, 0) has its centre at (0, 2) and
  // sides of 2, so it spans y from 1 to 3: (0.9, 2.9) is in, (0, 3.2) is out. A circle takes the
  // larger scale: radius 0.5 and offset (0, 1) under scale (1, 3, 1) give centre (0, 3) and radius
  // 1.5, which reaches (0, 4.4) but not (0, 1.4).
  const Case cases[] = {
      {"unit box: its edge counts", Shape::Box, {}, {1, 1}, {}, 0, one, {0.5f, -0.5f}, true},
      {"unit box: just outside", Shape::Box, {}, {1, 1}, {}, 0, one, {0.51f, 0}, false},
      {"box moved by its offset", Shape::Box, {2, 0}, {1, 1}, {}, 0, one, {2.4f, 0}, true},
      {"box offset leaves the origin", Shape::Box, {2, 0}, {1, 1}, {}, 0, one, {0.4f, 0}, false},
      {"box at its object's position",
       Shape::Box,
       {},
       {1, 1},
       {10, 5, 3},
       0,
       one,
       {10.4f, 4.6f},
       true},
      {"box scaled in x only: wider", Shape::Box, {}, {1, 1}, {}, 0, {2, 1, 1}, {0.9f, 0}, true},
      {"box scaled in x only: not taller",
       Shape::Box,
       {},
       {1, 1},
       {},
       0,
       {2, 1, 1},
       {0, 0.6f},
       false},
      {"the scale moves the offset", Shape::Box, {1, 0}, {1, 1}, {}, 0, {3, 1, 1}, {3.4f, 0}, true},
      {"the unscaled offset is left",
       Shape::Box,
       {1, 0},
       {1, 1},
       {},
       0,
       {3, 1, 1},
       {1.2f, 0},
       false},
      {"a mirrored scale mirrors the offset",
       Shape::Box,
       {2, 0},
       {1, 1},
       {},
       0,
       {-1, 1, 1},
       {-2, 0},
       true},
      {"a long box turned upright", Shape::Box, {}, {4, 1}, {}, 90, one, {0, 1.8f}, true},
      {"a long box turned upright is not wide",
       Shape::Box,
       {},
       {4, 1},
       {},
       90,
       one,
       {1.8f, 0},
       false},
      {"a box turned 45 degrees reaches its corner",
       Shape::Box,
       {},
       {2, 2},
       {10, 5, 0},
       45,
       one,
       {11.3f, 5},
       true},
      {"a box turned 45 degrees leaves its old corner",
       Shape::Box,
       {},
       {2, 2},
       {10, 5, 0},
       45,
       one,
       {10.9f, 5.9f},
       false},
      {"the rotation turns the offset", Shape::Box, {2, 0}, {1, 1}, {}, 90, one, {0, 2}, true},
      {"the turned offset is not where it was",
       Shape::Box,
       {2, 0},
       {1, 1},
       {},
       90,
       one,
       {2, 0},
       false},
      {"a parent's turn and scale apply",
       Shape::Box,
       {},
       {1, 1},
       {1, 0, 0},
       0,
       one,
       {0.9f, 2.9f},
       true,
       90,
       2},
      {"a parent's scale makes the box bigger",
       Shape::Box,
       {},
       {1, 1},
       {1, 0, 0},
       0,
       one,
       {0, 3.2f},
       false,
       90,
       2},
      {"circle: inside its radius", Shape::Circle, {}, {0.5f, 0}, {}, 0, one, {0.35f, 0.35f}, true},
      {"circle: outside its radius", Shape::Circle, {}, {0.5f, 0}, {}, 0, one, {0.4f, 0.4f}, false},
      {"a circle stays round: the larger scale",
       Shape::Circle,
       {},
       {0.5f, 0},
       {},
       0,
       {2, 1, 1},
       {0, 0.9f},
       true},
      {"a circle stays round: no further",
       Shape::Circle,
       {},
       {0.5f, 0},
       {},
       0,
       {2, 1, 1},
       {1.1f, 0},
       false},
      {"a circle's offset is scaled",
       Shape::Circle,
       {0, 1},
       {0.5f, 0},
       {},
       0,
       {1, 3, 1},
       {0, 4.4f},
       true},
      {"a circle's unscaled offset is left",
       Shape::Circle,
       {0, 1},
       {0.5f, 0},
       {},
       0,
       {1, 3, 1},
       {0, 1.4f},
       false},
      {"a circle's offset turns", Shape::Circle, {1, 0}, {0.5f, 0}, {}, 90, one, {0, 1}, true},
      {"a circle's turned offset is not where it was",
       Shape::Circle,
       {1, 0},
       {0.5f, 0},
       {},
       90,
       one,
       {1, 0},
       false},
      {"a negative radius holds the centre only",
       Shape::Circle,
       {},
       {-1, 0},
       {},
       0,
       one,
       {0.1f, 0},
       false},
  };
  for (const Case& c : cases) {
    // The rows share the expectation below, so a failure is told apart by this text alone.
    SCOPED_TRACE(c.what);
    Ref<GameObject> parent = world_.CreateObject("Parent");
    parent->GetTransform()->SetLocalEulerAngles({0, 0, c.parentRotationZ});
    parent->GetTransform()->SetLocalScale(Vector3::One() * c.parentScale);
    Ref<GameObject> object = world_.CreateObject("Shape");
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    // Position, rotation and scale are set after parenting and as local values, so the parent's
    // turn and scale act on top of them.
    object->GetTransform()->SetLocalPosition(c.position);
    object->GetTransform()->SetLocalEulerAngles({0, 0, c.rotationZ});
    object->GetTransform()->SetLocalScale(c.scale);
    // Held as the base type so that offset and overlap go through the same calls for both shapes.
    Ref<Collider2D> collider;
    if (c.shape == Shape::Box) {
      Ref<BoxCollider2D> box = object->AddComponent<BoxCollider2D>();
      box->SetSize(c.size);
      collider = box;
    } else {
      Ref<CircleCollider2D> circle = object->AddComponent<CircleCollider2D>();
      // The y of size is ignored for circles. In the row with radius -1 the point (0.1, 0) must be
      // outside, which a radius taken by its absolute value or merely squared would get wrong.
      circle->SetRadius(c.size.x);
      collider = circle;
    }
    collider->SetOffset(c.offset);
    EXPECT_EQ(collider->OverlapPoint(c.point), c.inside);
    // The shape hangs under the parent, so removing the parent clears the whole case before the
    // next row builds its own.
    Object::DestroyImmediate(parent);
  }
}

// Takes one box out of the world in turn by its own enabled flag, its object's active flag, its
// parent's active flag and its destruction. The first three are undone again, and the point must
// be held once more afterwards.
TEST_F(Collider2DTest, AColliderOutOfTheWorldHoldsNoPoint) {
  Ref<GameObject> parent = world_.CreateObject("Parent");
  Ref<BoxCollider2D> box = world_.CreateWith<BoxCollider2D>("Box");
  box->GetTransform()->SetParent(parent->GetTransform());
  // Without this the false results below would prove nothing, since a box that never held the
  // point would give them too.
  ASSERT_TRUE(box->OverlapPoint({0, 0}));

  box->SetEnabled(false);
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  EXPECT_TRUE(Collider2D::OverlapPointAll({0, 0}, -10).empty());
  box->SetEnabled(true);
  box->GetGameObject()->SetActive(false);
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  box->GetGameObject()->SetActive(true);
  parent->SetActive(false);  // inactive through its parent
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  EXPECT_TRUE(Collider2D::OverlapPointAll({0, 0}, -10).empty());
  parent->SetActive(true);
  EXPECT_TRUE(box->OverlapPoint({0, 0}));
  // Exactly one hit shows that switching off and on has neither lost the box nor entered it twice,
  // and gives the empty result after the destruction its meaning.
  ASSERT_EQ(Collider2D::OverlapPointAll({0, 0}, -10).size(), 1u);

  // Destroys the component alone; its object stays in the world without a collider.
  Object::DestroyImmediate(box);
  EXPECT_TRUE(Collider2D::OverlapPointAll({0, 0}, -10).empty());
}

TEST_F(Collider2DTest, BoundsAreTheWorldBoxOfTheTurnedAndScaledShape) {
  Ref<BoxCollider2D> box = world_.CreateWith<BoxCollider2D>("Box");
  box->SetSize({2, 2});
  box->SetOffset({1, 0});
  box->GetTransform()->SetPosition({10, 5, 3});
  box->GetTransform()->SetEulerAngles({0, 0, 45});
  Bounds bounds = box->Bounds();
  const float h = 0.70710678f;  // cos 45 degrees
  // The offset (1, 0) turned by 45 degrees becomes (h, h) and is added to the position (10, 5).
  EXPECT_NEAR(bounds.Center().x, 10 + h, 1e-5f);
  EXPECT_NEAR(bounds.Center().y, 5 + h, 1e-5f);
  EXPECT_FLOAT_EQ(bounds.Center().z, 3);
  // Half of the 2 by 2 box is 1 along each of its own axes. Turned by 45 degrees, each world axis
  // gets cos + sin = 2h, about 1.414, the half diagonal.
  EXPECT_NEAR(bounds.Extents().x, 2 * h, 1e-5f);
  EXPECT_NEAR(bounds.Extents().y, 2 * h, 1e-5f);
  // The shape is flat: its bounds sit at the object's z and have no thickness.
  EXPECT_FLOAT_EQ(bounds.Extents().z, 0);

  Ref<CircleCollider2D> circle = world_.CreateWith<CircleCollider2D>("Circle");
  circle->SetRadius(1);
  circle->GetTransform()->SetLocalScale({1, 3, 1});
  circle->SetEnabled(false);  // bounds come from the shape alone
  bounds = circle->Bounds();
  EXPECT_EQ(bounds.Center(), Vector3(0, 0, 0));
  // Radius 1 times the larger scale, 3, in both x and y: the circle does not become an ellipse.
  EXPECT_EQ(bounds.Extents(), Vector3(3, 3, 0));
}

// Names of the hits in order: "object:Box" or "object:Circle".
std::vector<std::string> Names(const std::vector<Collider2D::PointHit>& hits) {
  std::vector<std::string> names;
  for (const auto& hit : hits) {
    // As gives an empty reference for another type, so whatever is not a box is named a circle.
    // That holds while these tests attach just the two shapes.
    names.push_back(hit.collider->Name() + ":" +
                    (hit.collider.As<BoxCollider2D>() ? "Box" : "Circle"));
  }
  return names;
}

// Depth is the object's z minus the z passed to the query, and the smallest comes first. With -10,
// z values of -12, -2, 0 and 5 give depths of -2, 8, 10 and 15. Kept, A, B and Child all tie at
// 10, where the last in the hierarchy wins: a child comes after its parent, and of two colliders
// on one object the one added later comes after the other.
TEST_F(Collider2DTest, HitsComeNearestToTheCameraFirstAndTiesGoToTheLaterInHierarchy) {
  auto place = [&](const char* name, float z) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->GetTransform()->SetPosition({0, 0, z});
    return object;
  };
  // Created before A and B, so it would come last among the ties if creation order counted. It
  // leads them because of its move to the other scene further down.
  Ref<GameObject> kept = place("Kept", 0);
  Ref<GameObject> a = place("A", 0);
  Ref<GameObject> b = place("B", 0);
  Ref<GameObject> far = place("Far", 5);
  Ref<GameObject> nearer = place("Near", -2);
  Ref<GameObject> behind = place("Behind", -12);
  Ref<GameObject> child = world_.CreateObject("Child");
  // The child stays at its parent's origin, so it shares A's depth and ties with it.
  child->GetTransform()->SetParent(a->GetTransform(), false);
  // Enabled in another order than the hierarchy's, which is what counts.
  b->AddComponent<BoxCollider2D>();
  child->AddComponent<CircleCollider2D>();
  a->AddComponent<BoxCollider2D>();
  b->AddComponent<CircleCollider2D>();
  kept->AddComponent<BoxCollider2D>();
  far->AddComponent<BoxCollider2D>();
  nearer->AddComponent<CircleCollider2D>();
  behind->AddComponent<BoxCollider2D>();
  // The survive-scene-loads scene comes after the loaded ones.
  Object::DontDestroyOnLoad(kept);
  // Not hits: disabled, inactive, elsewhere.
  place("Disabled", 0)->AddComponent<BoxCollider2D>()->SetEnabled(false);
  Ref<GameObject> inactive = place("Inactive", 0);
  inactive->AddComponent<BoxCollider2D>();
  inactive->SetActive(false);
  place("Elsewhere", 0)->AddComponent<BoxCollider2D>()->SetOffset({5, 0});

  // The point is slightly off the centre yet within the default box and circle, as no size or
  // radius is set in this test.
  std::vector<Collider2D::PointHit> hits = Collider2D::OverlapPointAll({0.1f, 0.1f}, -10);
  EXPECT_EQ(Names(hits),
            (std::vector<std::string>{"Behind:Box", "Near:Circle", "Kept:Box", "B:Circle", "B:Box",
                                      "Child:Circle", "A:Box", "Far:Box"}));
  // Stops the test here if hits are missing, because the lines below index up to hits[7].
  ASSERT_EQ(hits.size(), 8u);
  EXPECT_FLOAT_EQ(hits[0].depth, -2);  // behind the camera: the picker's to drop
  EXPECT_FLOAT_EQ(hits[1].depth, 8);
  EXPECT_FLOAT_EQ(hits[2].depth, 10);
  EXPECT_FLOAT_EQ(hits[7].depth, 15);

  // The hierarchy as it is at the call: B moved before A, the child out from under A.
  b->GetTransform()->SetSiblingIndex(a->GetTransform()->GetSiblingIndex());
  // As a root the child now follows B and A, so it goes ahead of both among the ties.
  child->GetTransform()->SetParent(nullptr);
  hits = Collider2D::OverlapPointAll({0.1f, 0.1f}, -10);
  EXPECT_EQ(Names(hits),
            (std::vector<std::string>{"Behind:Box", "Near:Circle", "Kept:Box", "Child:Circle",
                                      "A:Box", "B:Circle", "B:Box", "Far:Box"}));
}

TEST_F(Collider2DTest, CollidersReadTheirShapesFromDocuments) {
  // The JSON sets values through the documents' field names, one disabled box and one circle on
  // the same object.
  auto prefab = world_.LoadPrefab(R"({"objects": [{"name": "Token", "components": [
      {"type": "BoxCollider2D", "fields": {"size": [3, 1], "offset": [1, 2], "enabled": false}},
      {"type": "CircleCollider2D", "fields": {"radius": 2.5, "offset": [-1, 0]}}]}]})");
  Ref<BoxCollider2D> box = prefab->Root()->GetComponent<BoxCollider2D>();
  Ref<CircleCollider2D> circle = prefab->Root()->GetComponent<CircleCollider2D>();
  // A component that failed to load would give an empty reference, which the lines below would go
  // through.
  ASSERT_TRUE(box);
  ASSERT_TRUE(circle);
  EXPECT_EQ(box->Size(), Vector2(3, 1));
  EXPECT_EQ(box->Offset(), Vector2(1, 2));
  EXPECT_FALSE(box->Enabled());
  EXPECT_FLOAT_EQ(circle->Radius(), 2.5f);
  EXPECT_EQ(circle->Offset(), Vector2(-1, 0));
  // The way back: the dumped text must hold the radius too. 2.5 is exact in binary, so no rounding
  // digits can appear, and the search text has no space after the colon.
  EXPECT_NE(PrefabData::DumpComponent(circle).find(R"("radius":2.5)"), std::string::npos);
}

}  // namespace
}  // namespace Engine
