/*
 * Checks how RectTransform turns anchors, pivot, size delta and anchored position into a rect, a
 * local position and world corners, and how writes to derived values flow back into the stored
 * ones. Small rect trees are built in a test world, one input is changed, and the solved values
 * are compared with figures worked out by hand or with a full resync. Later tests cover prefab
 * data, fields written without the setters, and the dimension-change messages, which a watcher
 * component counts and records. The shared parent has scale 2 and sits away from the origin, so
 * mixing up local and world values shows at once.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/PrefabData.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

// Also takes Vector3 arguments such as corners and local positions, which lose their z in the
// conversion; a test that cares about z must check it separately.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void ExpectNear3(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.X(), expected.X(), 1e-3f) << actual;
  EXPECT_NEAR(actual.Y(), expected.Y(), 1e-3f) << actual;
  EXPECT_NEAR(actual.Width(), expected.Width(), 1e-3f) << actual;
  EXPECT_NEAR(actual.Height(), expected.Height(), 1e-3f) << actual;
}

// Counts its dimension-change messages and can act inside one.
class SizeWatcher final : public Behaviour {
  ENGINE_COMPONENT(SizeWatcher, Behaviour)

 public:
  int changes = 0;
  // Stays at 1 as long as messages arrive one after another; a message delivered while a handler
  // is still running would raise it to 2.
  int deepest = 0;  // the most handlers of this component running at once
  // Runs at the end of the handler, where a test can resize the rect again from within the
  // message.
  std::function<void(SizeWatcher&)> inside;
  // Shared by several watchers, so the order of entries shows the order in which the objects were
  // told. Null records nothing; the test owns the vector.
  std::vector<std::string>* journal = nullptr;

 protected:
  void OnRectTransformDimensionsChange() override {
    ++changes;
    // Scope guard around the rest of the handler: the count goes up here and comes down on every
    // way out, so it covers the journal entry and the callback.
    struct Depth {
      explicit Depth(SizeWatcher& w) : watcher(w) {
        // The increment happens inside the call, so the maximum is taken with the current handler
        // already counted.
        watcher.deepest = std::max(watcher.deepest, ++watcher.depth);
      }
      ~Depth() { --watcher.depth; }
      SizeWatcher& watcher;
    } depth(*this);
    if (journal != nullptr) {
      // The size is read during the message, so a message sent before the rect was solved would
      // record the old size. The cast drops fractions, which is why the journal tests use whole
      // sizes.
      const Rect rect = GetTransform().As<RectTransform>()->Rect();
      journal->push_back(Name() + " " + std::to_string(static_cast<int>(rect.Width())) + "x" +
                         std::to_string(static_cast<int>(rect.Height())));
    }
    if (inside) inside(*this);
  }

 private:
  int depth = 0;
};

class RectTransformTest : public testing::Test {
 protected:
  Ref<RectTransform> MakeRect(const std::string& name, const Ref<Transform>& parent = nullptr) {
    Ref<GameObject> object = world_.CreateObject(name);
    Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    // With false the anchored position is kept, not the world position, so a new rect lands on its
    // anchor reference with its default 100 x 100 size and centred anchors and pivot.
    if (parent) rect->SetParent(parent, false);
    return rect;
  }

  // A root rect of 400 x 300 around its pivot, placed at (1000, 500) at scale 2.
  Ref<RectTransform> MakeParent() {
    // Created without a parent, so there is no parent rect to anchor to and the anchored position
    // is also the local and world position.
    Ref<RectTransform> parent = MakeRect("Parent");
    parent->SetSizeDelta({400, 300});
    parent->SetAnchoredPosition({1000, 500});
    parent->SetLocalScale({2, 2, 2});
    return parent;
  }

  Orlith::Testing::TestWorld world_;
};

// ---- Solving ----

TEST_F(RectTransformTest, RectsLocalPositionsCornersAndOffsetsFollowTheStoredValues) {
  // Chooses what the tested rect hangs from: the 400 x 300 parent, a Transform without any rect,
  // or a stretched rect inside that parent.
  enum class Under { Rect, Plain, StretchedChild };
  struct Case {
    const char* name;
    Under under;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // In the rect's own space, whose origin is the pivot. For the top stretch the width is 400 -
    // 40 = 360 and the height 0 + 30; with pivot (0, 1) the rect therefore starts at (0, -30).
    Rect rect;
    // The pivot's place in the parent: the anchor reference plus the anchored position. The
    // reference is the point between the two anchors at the pivot's fraction; for the top stretch
    // it is (-200, 150), and adding (20, -5) gives (-180, 145).
    Vector2 local;
    Vector2 bottomLeft, topRight;  // world
    // Distances of the bottom-left corner from the min anchor and of the top-right corner from the
    // max anchor. With the pivot outside the rect, x is 7 - 2 * 10 = -13 for the min and -13 + 10
    // = -3 for the max.
    Vector2 offsetMin, offsetMax;
  };
  // The parent rect is (-200, -150, 400, 300); its children's world points are
  // (1000, 500) + 2 * (their point in the parent).
  const Case cases[] = {
      {"centred default",
       Under::Rect,
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 100},
       {0, 0},
       {-50, -50, 100, 100},
       {0, 0},
       {900, 400},
       {1100, 600},
       {-50, -50},
       {50, 50}},
      {"bottom-left corner",
       Under::Rect,
       {0, 0},
       {0, 0},
       {0, 0},
       {50, 20},
       {10, 5},
       {0, 0, 50, 20},
       {-190, -145},
       {620, 210},
       {720, 250},
       {10, 5},
       {60, 25}},
      {"full stretch with margins",
       Under::Rect,
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-20, -10},
       {0, 0},
       {-190, -145, 380, 290},
       {0, 0},
       {620, 210},
       {1380, 790},
       {10, 5},
       {-10, -5}},
      {"top stretch, top-left pivot",
       Under::Rect,
       {0, 1},
       {1, 1},
       {0, 1},
       {-40, 30},
       {20, -5},
       {0, -30, 360, 30},
       {-180, 145},
       {640, 730},
       {1360, 790},
       {20, -35},
       {-20, -5}},
      {"pivot outside the rect",
       Under::Rect,
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {2, -1},
       {10, 10},
       {7, -3},
       {-20, 10, 10, 10},
       {7, -3},
       {974, 514},
       {994, 534},
       {-13, 7},
       {-3, 17}},
      {"under a plain Transform",
       Under::Plain,
       {0, 0},
       {1, 1},
       {0.25f, 0.75f},
       {30, 40},
       {5, 6},
       {-7.5f, -30, 30, 40},
       {5, 6},
       {995, 452},
       {1055, 532},
       {-2.5f, -24},
       {27.5f, 16}},
      {"nested stretch",
       Under::StretchedChild,
       {0.25f, 0},
       {0.75f, 1},
       {0.5f, 0.5f},
       {0, -90},
       {3, 4},
       {-95, -100, 190, 200},
       {3, 4},
       {816, 308},
       {1196, 708},
       {3, 49},
       {3, -41}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Transform> parent;
    // Same position and scale as the rect parent, but no size: the anchors then add nothing, and
    // the rect is exactly its size delta of 30 x 40 placed at (5, 6).
    if (c.under == Under::Plain) {
      parent = world_.CreateObject("Plain")->GetTransform();
      parent->SetLocalPosition({1000, 500, 0});
      parent->SetLocalScale({2, 2, 2});
    } else {
      parent = MakeParent();
      if (c.under == Under::StretchedChild) {
        Ref<RectTransform> middle = MakeRect("Middle", parent);
        middle->SetAnchorMin({0, 0});
        middle->SetAnchorMax({1, 1});
        // Leaves a middle rect of 380 x 290. The nested case spans half its width and its full
        // height less 90, which gives 190 x 200.
        middle->SetSizeDelta({-20, -10});
        parent = middle;
      }
    }
    Ref<RectTransform> rect = MakeRect("Rect", parent);
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);

    ExpectRect(rect->Rect(), c.rect);
    ExpectNear(rect->LocalPosition(), c.local, "local position");
    const auto corners = rect->GetWorldCorners();
    // Corners run clockwise from the bottom-left. Nothing is rotated here, so two opposite corners
    // give the other two.
    ExpectNear(corners[0], c.bottomLeft, "bottom-left");
    ExpectNear(corners[1], {c.bottomLeft.x, c.topRight.y}, "top-left");
    ExpectNear(corners[2], c.topRight, "top-right");
    ExpectNear(corners[3], {c.topRight.x, c.bottomLeft.y}, "bottom-right");
    ExpectNear(rect->OffsetMin(), c.offsetMin, "offsetMin");
    ExpectNear(rect->OffsetMax(), c.offsetMax, "offsetMax");

    // The offsets alone rebuild the same size delta and anchored position.
    Ref<RectTransform> twin = MakeRect("Twin", parent);
    twin->SetAnchorMin(c.anchorMin);
    twin->SetAnchorMax(c.anchorMax);
    // Anchors and pivot come first because offsets are measured from the anchors and the pivot
    // decides how they split into size and position. A pivot set afterwards would change what the
    // same offsets mean.
    twin->SetPivot(c.pivot);
    twin->SetOffsetMin(c.offsetMin);
    twin->SetOffsetMax(c.offsetMax);
    ExpectNear(twin->SizeDelta(), c.sizeDelta, "size delta from offsets");
    ExpectNear(twin->AnchoredPosition(), c.anchoredPosition, "anchored position from offsets");
    ExpectNear(twin->LocalPosition(), c.local, "twin's local position");
  }
}

TEST_F(RectTransformTest, AnXOnlyOffsetWriteKeepsBothYValuesExactly) {
  Ref<RectTransform> rect = MakeRect("Rect", MakeParent());
  rect->SetAnchorMin({0, 0.1f});
  rect->SetAnchorMax({1, 0.7f});
  // Fractions such as 0.37 and 7.7 have no exact binary form, so a y value that was needlessly
  // recomputed would be likely to differ in its last bits.
  rect->SetPivot({0.3f, 0.37f});
  rect->SetSizeDelta({-13.3f, 7.7f});
  rect->SetAnchoredPosition({1.1f, -2.9f});
  const Vector2 sizeDelta = rect->SizeDelta();
  const Vector2 anchored = rect->AnchoredPosition();
  const float minY = rect->OffsetMin().y;
  const float maxY = rect->OffsetMax().y;

  // Writing back the y that was just read must leave the stored y untouched. The checks below use
  // exact equality for that reason, while the new x values only need to be near.
  rect->SetOffsetMin({5, rect->OffsetMin().y});
  rect->SetOffsetMax({-7, rect->OffsetMax().y});
  EXPECT_EQ(rect->SizeDelta().y, sizeDelta.y);
  EXPECT_EQ(rect->AnchoredPosition().y, anchored.y);
  EXPECT_EQ(rect->OffsetMin().y, minY);
  EXPECT_EQ(rect->OffsetMax().y, maxY);
  ExpectNear(rect->OffsetMin(), {5, minY}, "offsetMin");
  ExpectNear(rect->OffsetMax(), {-7, maxY}, "offsetMax");
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsGivesThatSizeWhateverTheAnchors) {
  Ref<RectTransform> parent = MakeParent();
  Ref<RectTransform> stretched = MakeRect("Stretched", parent);
  stretched->SetAnchorMin({0.25f, 0});
  stretched->SetAnchorMax({0.75f, 1});
  stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
  stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 20);
  EXPECT_FLOAT_EQ(stretched->Rect().Width(), 150);
  EXPECT_FLOAT_EQ(stretched->Rect().Height(), 20);
  // The anchors span 200 x 300 of the parent, so the deltas are 150 - 200 = -50 and 20 - 300 =
  // -280.
  ExpectNear(stretched->SizeDelta(), {-50, -280}, "size delta");

  Ref<RectTransform> fixed = MakeRect("Fixed", parent);
  fixed->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 33);
  // Both anchors are at one point, so the delta is the size itself, and the width keeps its
  // default 100 because only the vertical axis was set.
  ExpectNear(fixed->SizeDelta(), {100, 33}, "size delta");
}

// ---- Positions ----

TEST_F(RectTransformTest, SettingLocalOrWorldPositionRewritesTheAnchoredPosition) {
  Ref<RectTransform> parent = MakeParent();
  Ref<RectTransform> rect = MakeRect("Rect", parent);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});  // reference point at the parent's bottom-left, (-200, -150)

  rect->SetLocalPosition({-150, -100, 7});
  // The local position minus the reference: -150 + 200 and -100 + 150.
  ExpectNear(rect->AnchoredPosition(), {50, 50}, "after a local position");
  EXPECT_FLOAT_EQ(rect->LocalPosition().z, 7);
  rect->SetPosition({1000, 500, 14});  // the parent's origin, in the world
  ExpectNear(rect->AnchoredPosition(), {200, 150}, "after a world position");
  // The world z of 14 is halved by the parent's scale of 2; z takes no part in anchoring.
  EXPECT_FLOAT_EQ(rect->LocalPosition().z, 7);

  // Moving to another parent with the world position kept: the rect stays where it is.
  Ref<RectTransform> other = MakeRect("Other");
  other->SetSizeDelta({10, 10});
  other->SetAnchoredPosition({-40, 20});
  const Vector3 world = rect->Position();
  rect->SetParent(other, true);
  ExpectNear3(rect->Position(), world, "world position kept");
  // (1040, 480) in the other rect, whose bottom-left is (-5, -5).
  ExpectNear(rect->AnchoredPosition(), {1045, 485}, "anchored in the new parent");
  // Without it the anchored position stays and the rect moves.
  rect->SetParent(parent, false);
  ExpectNear(rect->AnchoredPosition(), {1045, 485}, "anchored kept");
  // The parent's reference (-200, -150) plus the kept (1045, 485).
  ExpectNear(rect->LocalPosition(), {845, 335}, "local from the anchored position");

  // A move whose local position in the new parent happens to equal the one it had in the
  // old: the anchored position still follows the new parent's reference point.
  Ref<RectTransform> row = MakeRect("Row", other);
  row->SetSizeDelta({200, 100});
  rect->SetParent(row, false);
  // The row's bottom-left is (-100, -50), so 30 - 100 and 40 - 50 give that local position.
  rect->SetAnchoredPosition({30, 40});  // local (-70, -10) in the row
  Ref<RectTransform> twin = MakeRect("Twin", other);
  twin->SetSizeDelta({300, 100});  // centred where the row is, its bottom-left elsewhere
  const Vector3 before = rect->Position();
  rect->SetParent(twin, true);
  ExpectNear3(rect->Position(), before, "world kept with an equal local position");
  // The twin's bottom-left is (-150, -50), so the unchanged local (-70, -10) now means an anchored
  // (80, 40). Skipping the update because the local position did not change would leave (30, 40).
  ExpectNear(rect->AnchoredPosition(), {80, 40}, "anchored from the twin's bottom-left");
}

TEST_F(RectTransformTest, AParentsResizeAndPivotMoveItsChildrenAtOnce) {
  Ref<RectTransform> parent = MakeParent();
  Ref<RectTransform> topRight = MakeRect("TopRight", parent);
  topRight->SetAnchorMin({1, 1});
  topRight->SetAnchorMax({1, 1});
  topRight->SetPivot({1, 1});
  topRight->SetSizeDelta({40, 20});
  // Pivot and anchors are both at the top-right, so the local position is the parent's own
  // top-right corner and follows it directly.
  ExpectNear(topRight->LocalPosition(), {200, 150}, "before");

  parent->SetSizeDelta({600, 100});
  ExpectNear(topRight->LocalPosition(), {300, 50}, "after the resize");
  parent->SetPivot({0, 0});
  // With the pivot at its bottom-left the parent's rect is (0, 0, 600, 100), so the same corner
  // now has local coordinates (600, 100) although the size did not change.
  ExpectNear(topRight->LocalPosition(), {600, 100}, "after the pivot moved");
  ExpectNear(topRight->GetWorldCorners()[2], {1000 + 1200, 500 + 200}, "its top-right corner");
}

// A move keeps the anchor reference its rect's last sync found; every change of what that
// reference depends on must sync the rect again, or moves after it would land where the rect
// used to be anchored. After each change a move is compared, bit for bit, with the same rect
// synced whole.
TEST_F(RectTransformTest, AMoveAfterAnyChangeLandsWhereAWholeSyncPutsIt) {
  struct Case {
    const char* what;
    // Applied after the child was placed once, so a reference from before the change already
    // exists and can be caught if it goes stale.
    std::function<void(const Ref<RectTransform>& parent, const Ref<RectTransform>& child)> change;
  };
  const std::vector<Case> cases = {
      {"the parent resized",
       [](const Ref<RectTransform>& parent, const Ref<RectTransform>&) {
         parent->SetSizeDelta({333.3f, 77.7f});
       }},
      {"the parent's pivot",
       [](const Ref<RectTransform>& parent, const Ref<RectTransform>&) {
         parent->SetPivot({0.1f, 0.9f});
       }},
      {"the grandparent resized a stretched parent",
       [this](const Ref<RectTransform>& parent, const Ref<RectTransform>&) {
         Ref<RectTransform> top = MakeRect("Top");
         top->SetSizeDelta({500, 500});
         parent->SetParent(top, false);
         parent->SetAnchorMin({0, 0});
         parent->SetAnchorMax({1, 1});
         // Resizes the parent only through its stretch, with no setter called on it, so the update
         // has to travel two levels down to the child.
         top->SetSizeDelta({640.5f, 123.25f});
       }},
      {"its own anchors",
       [](const Ref<RectTransform>&, const Ref<RectTransform>& child) {
         child->SetAnchorMin({0.25f, 0.7f});
         child->SetAnchorMax({0.25f, 0.7f});
       }},
      {"its own pivot",
       [](const Ref<RectTransform>&, const Ref<RectTransform>& child) {
         child->SetPivot({0.0f, 1.0f});
       }},
      {"another parent",
       [this](const Ref<RectTransform>&, const Ref<RectTransform>& child) {
         Ref<RectTransform> other = MakeRect("Other");
         other->SetSizeDelta({91.1f, 47.3f});
         other->SetPivot({0.3f, 0.6f});
         child->SetParent(other, false);
       }},
      {"another parent, keeping the world position",
       [this](const Ref<RectTransform>&, const Ref<RectTransform>& child) {
         Ref<RectTransform> other = MakeRect("Other");
         other->SetSizeDelta({91.1f, 47.3f});
         child->SetParent(other, true);
       }},
      {"a plain parent that becomes a rect",
       [this](const Ref<RectTransform>&, const Ref<RectTransform>& child) {
         Ref<GameObject> plain = world_.CreateObject("Plain");
         child->SetParent(plain->GetTransform(), false);
         // Placed while the parent has no size, so the reference found here is the origin. Once
         // the parent is a 100 x 100 rect with pivot (0.2, 0.2), the child's anchor (0.7, 0.3)
         // lies at (50, 10) instead.
         child->SetAnchoredPosition({3.5f, 4.5f});
         Ref<RectTransform> rect = plain->AddComponent<RectTransform>();
         rect->SetPivot({0.2f, 0.2f});
       }},
      {"fields read from data",
       [](const Ref<RectTransform>& parent, const Ref<RectTransform>&) {
         *parent->FindField<Vector2>("sizeDelta") = {250.75f, 61.5f};
         // The write through the field does not sync anything by itself; this call has to bring
         // both the parent and its child up to date.
         parent->ForceUpdateRectTransforms();
       }},
      {"a local position set from outside",
       [](const Ref<RectTransform>&, const Ref<RectTransform>& child) {
         child->SetLocalPosition({-17.3f, 8.1f, 2.0f});
       }},
  };
  for (const Case& c : cases) {
    Ref<RectTransform> parent = MakeParent();
    Ref<RectTransform> child = MakeRect("Child", parent);
    child->SetAnchorMin({0.7f, 0.3f});
    child->SetAnchorMax({0.7f, 0.3f});
    child->SetSizeDelta({30, 10});
    child->SetAnchoredPosition({1.0f, 2.0f});
    c.change(parent, child);
    // Two moves in a row, the second one tiny, so that the result must come from the reference and
    // not from rounding left by the move before.
    for (const Vector2 step : {Vector2(12.34f, -5.67f), Vector2(-0.001f, 1e-7f)}) {
      child->SetAnchoredPosition(step);
      const Vector3 moved = child->LocalPosition();
      // Recomputes the rect from its stored values. Reading the position before and after it
      // compares the quick move with the full solve, and a stale reference would make the two
      // differ.
      child->ForceUpdateRectTransforms();
      const Vector3 whole = child->LocalPosition();
      EXPECT_EQ(moved.x, whole.x) << c.what;
      EXPECT_EQ(moved.y, whole.y) << c.what;
      EXPECT_EQ(moved.z, whole.z) << c.what;
    }
  }
}

TEST_F(RectTransformTest, AddingARectTransformKeepsThePlacementAndAdoptsTheChildren) {
  Ref<GameObject> object = world_.CreateObject("Panel");
  object->GetTransform()->SetLocalPosition({30, 40, 5});
  Ref<RectTransform> child = MakeRect("Child", object->GetTransform());
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetSizeDelta({0, 0});
  // The parent is still a plain Transform without a size, so a full stretch with no size delta is
  // 0 wide.
  EXPECT_FLOAT_EQ(child->Rect().Width(), 0);

  Ref<RectTransform> rect = object->AddComponent<RectTransform>();
  ExpectNear3(rect->LocalPosition(), {30, 40, 5}, "kept");
  // The panel has no parent rect, so the reference is the origin and the anchored position equals
  // the kept x and y.
  ExpectNear(rect->AnchoredPosition(), {30, 40}, "anchored from the position");
  EXPECT_EQ(child->Parent(), rect);
  EXPECT_FLOAT_EQ(child->Rect().Width(), 100);  // the new parent's default size
  ExpectNear(child->LocalPosition(), {0, 0}, "the child's local position follows");
}

// ---- Data ----

TEST_F(RectTransformTest, PrefabsCarryTheStoredValuesAndTheLocalPositionIsDerived) {
  Ref<GameObject> root = world_.InstantiateJson(R"({"objects": [{"name": "Root",
      "transform": {"type": "RectTransform", "fields": {"sizeDelta": [400, 300]}},
      "children": [{"name": "Bar", "transform": {"type": "RectTransform", "fields": {
        "localPosition": [999, 999, 3], "anchorMin": [0, 1], "anchorMax": [1, 1],
        "pivot": [0.5, 1], "sizeDelta": [0, 40], "anchoredPosition": [0, -10]}}}]}]})");
  Ref<RectTransform> bar = root->GetTransform()->Find("Bar").As<RectTransform>();
  ASSERT_TRUE(bar);
  // Full width of the 400 wide root, 40 high, hanging down from a pivot on its top edge.
  ExpectRect(bar->Rect(), {-200, -40, 400, 40});
  // The root's top edge is at 150, less 10 for the anchored position. The 999s in the data must
  // not survive loading.
  ExpectNear3(bar->LocalPosition(), {0, 140, 3}, "x, y derived; z from the data");

  const std::string dump = PrefabData::DumpComponent(bar);
  for (const char* field : {"anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot"}) {
    // The quotes make sure a whole field name is found and not part of a longer one.
    EXPECT_NE(dump.find(std::string("\"") + field + "\""), std::string::npos)
        << field << ": " << dump;
  }

  // A copy placed under another parent keeps its stored values there.
  Ref<RectTransform> host = MakeRect("Host");
  host->SetSizeDelta({100, 50});
  Ref<GameObject> copy = Object::Instantiate(bar->GetGameObject(), host);
  Ref<RectTransform> copied = copy->GetTransform().As<RectTransform>();
  ExpectRect(copied->Rect(), {-50, -40, 100, 40});
  // The host's top edge is at 25, less 10; the width above becomes the host's 100 in the same way.
  ExpectNear(copied->LocalPosition(), {0, 15}, "under the host");
}

TEST_F(RectTransformTest, ForceUpdateRectTransformsCatchesUpWithFieldsWrittenBehindTheSetters) {
  Ref<RectTransform> parent = MakeParent();
  Ref<RectTransform> child = MakeRect("Child", parent);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  Ref<SizeWatcher> watcher = child->GetGameObject()->AddComponent<SizeWatcher>();

  *parent->FindField<Vector2>("sizeDelta") = {100, 100};
  *parent->FindField<Vector2>("anchoredPosition") = {0, 0};
  // Fields written directly neither resize anything nor send messages until the forced update.
  EXPECT_EQ(watcher->changes, 0);
  parent->ForceUpdateRectTransforms();
  ExpectNear(parent->LocalPosition(), {0, 0}, "parent");
  // Width and height both changed, but in one update, so there is one message.
  EXPECT_EQ(watcher->changes, 1);
  // The child still has its default size delta of 100, added to the parent's new 100.
  EXPECT_FLOAT_EQ(child->Rect().Width(), 200);
}

// ---- OnRectTransformDimensionsChange ----

TEST_F(RectTransformTest, AResizeReachesStretchedChildrenOncePerRealChange) {
  std::vector<std::string> journal;
  Ref<RectTransform> parent = MakeParent();
  auto watch = [&journal](const Ref<RectTransform>& rect) {
    Ref<SizeWatcher> watcher = rect->GetGameObject()->AddComponent<SizeWatcher>();
    watcher->journal = &journal;
    return watcher;
  };
  Ref<SizeWatcher> parentWatcher = watch(parent);
  Ref<RectTransform> stretched = MakeRect("Stretched", parent);
  stretched->SetAnchorMin({0, 0});
  stretched->SetAnchorMax({1, 1});
  stretched->SetSizeDelta({0, 0});
  Ref<SizeWatcher> stretchedWatcher = watch(stretched);
  Ref<RectTransform> grandchild = MakeRect("Grandchild", stretched);
  grandchild->SetAnchorMin({0, 0});
  grandchild->SetAnchorMax({0.5f, 1});
  grandchild->SetSizeDelta({0, 0});
  Ref<SizeWatcher> grandchildWatcher = watch(grandchild);
  Ref<RectTransform> fixed = MakeRect("Fixed", parent);
  Ref<SizeWatcher> fixedWatcher = watch(fixed);
  // Drops whatever the setup recorded, so the journal below holds only the messages of the resize.
  journal.clear();

  parent->SetSizeDelta({500, 300});
  // Parents first, and every rect already has its new size when the first handler runs.
  EXPECT_EQ(journal, (std::vector<std::string>{"Parent 500x300", "Stretched 500x300",
                                               "Grandchild 250x300"}));
  journal.clear();
  parent->SetSizeDelta({500, 300});  // the same size: nothing
  parent->SetPivot({0, 0});          // moves, does not resize
  parent->SetAnchoredPosition({3, 3});
  // Writing a value that is already stored must stay silent too, here and in the next line.
  stretched->SetAnchorMin({0, 0});
  grandchild->SetSizeDelta({0.0f, 0.0f});
  EXPECT_TRUE(journal.empty());
  fixed->SetSizeDelta({100, 101});
  EXPECT_EQ(journal, (std::vector<std::string>{"Fixed 100x101"}));

  // An inactive object is not told, and its size counts as known afterwards.
  journal.clear();
  stretched->GetGameObject()->SetActive(false);
  parent->SetSizeDelta({600, 300});
  // The grandchild is missing as well, since it is inactive through its parent. Fixed never
  // appears on a parent resize because its anchors meet at one point.
  EXPECT_EQ(journal, (std::vector<std::string>{"Parent 600x300"}));
  stretched->GetGameObject()->SetActive(true);
  parent->SetSizeDelta({600, 300});
  // Still only the parent's entry: the 500 to 600 change that happened while the branch was
  // inactive is not reported later.
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(RectTransformTest, AResizeInsideItsOwnHandlerIsReportedAgainAfterItAndALoopIsCut) {
  Ref<RectTransform> rect = MakeRect("Growing");
  Ref<SizeWatcher> watcher = rect->GetGameObject()->AddComponent<SizeWatcher>();
  std::vector<float> widthsSeen;
  watcher->inside = [&widthsSeen](SizeWatcher& self) {
    Ref<RectTransform> own = self.GetTransform().As<RectTransform>();
    widthsSeen.push_back(own->Rect().Width());
    // Grows in steps of 10 and stops at 130, so the outer resize to 110 leads to exactly two more
    // messages.
    if (own->Rect().Width() < 130) own->SetSizeDelta(own->SizeDelta() + Vector2(10, 0));
  };
  rect->SetSizeDelta({110, 100});
  EXPECT_EQ(widthsSeen, (std::vector<float>{110, 120, 130}));
  EXPECT_EQ(watcher->deepest, 1);  // one after the other, never nested
  EXPECT_EQ(world_.FailureCount(), 0u);

  // A handler that never lets the size settle is cut after a fixed number of rounds.
  watcher->changes = 0;
  watcher->inside = [](SizeWatcher& self) {
    Ref<RectTransform> own = self.GetTransform().As<RectTransform>();
    own->SetSizeDelta(own->SizeDelta() + Vector2(1, 0));
  };
  rect->SetSizeDelta({0, 0});
  // The count is exact: the first message is one of the allowed rounds, and the resize made in the
  // last one is no longer reported.
  EXPECT_EQ(watcher->changes, GameObject::kMaxDimensionRounds);
  EXPECT_TRUE(world_.Logged(LogType::Error, "'Growing' did not settle"));
}

}  // namespace
}  // namespace Engine::UiTests
