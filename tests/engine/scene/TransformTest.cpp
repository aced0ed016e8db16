/*
 * Checks the transform hierarchy: placement through parent chains, reparenting, sibling order,
 * lookup by path, messages and the kept world matrix. The fixture builds small trees in a
 * TestWorld and compares world and local values with results worked out by hand or from a fresh
 * product. Recorder components write the messages they get to a shared Journal, which the tests
 * clear before the step they want to observe. Several tests build on the state of their own
 * earlier lines, so their statements cannot be reordered freely.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

using Lines = std::vector<std::string>;

// The tolerance is absolute and applies to each component, which absorbs the rounding of rotations
// at the small magnitudes used here.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public testing::Test {
 protected:
  // The journal is shared between tests, so it is emptied after world_ has been built and before a
  // test body runs.
  TransformTest() { Journal::Clear(); }

  Ref<Transform> Make(const std::string& name, const Ref<Transform>& parent = nullptr) {
    Ref<GameObject> object = world_.CreateObject(name);
    // Passing false keeps the local values, so a new child starts at its parent's origin with no
    // compensation for the parent's placement.
    if (parent) object->GetTransform()->SetParent(parent, false);
    return object->GetTransform();
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
  Ref<Transform> parent = Make("Parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  parent->SetLocalScale({2, 2, 2});
  Ref<Transform> child = Make("Child", parent);
  child->SetLocalPosition({1, 0, 0});

  // Scale comes first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turns to (0, 2,
  // 0) and moves to (10, 2, 0).
  ExpectNear(child->Position(), {10, 2, 0});
  ExpectNear(child->LossyScale(), {2, 2, 2});
  ExpectNear(parent->TransformPoint({1, 0, 0}), {10, 2, 0});
  ExpectNear(parent->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
  // A direction is only rotated: neither the scale of 2 nor the position of 10 enters the result.
  ExpectNear(parent->TransformDirection({1, 0, 0}), {0, 1, 0});
  ExpectNear(parent->InverseTransformDirection({0, 1, 0}), {1, 0, 0});
  ExpectNear(child->EulerAngles(), {0, 0, 90});

  // Setting a world position runs the chain backwards: (10, 4, 0) less the parent's position is
  // (0, 4, 0), turned back by 90 degrees it is (4, 0, 0), and halved it is (2, 0, 0).
  child->SetPosition({10, 4, 0});
  ExpectNear(child->LocalPosition(), {2, 0, 0});
  child->SetRotation(Quaternion::Identity());
  // The local rotation has to cancel the parent's 90 degrees; the resulting -90 is reported as
  // 270.
  ExpectNear(child->LocalEulerAngles(), {0, 0, 270});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalValuesAsAsked) {
  Ref<Transform> parent = Make("Parent");
  parent->SetPosition({5, 0, 0});
  parent->SetLocalScale({2, 1, 1});

  Ref<Transform> kept = Make("Kept");
  kept->SetPosition({1, 1, 1});
  kept->SetParent(parent, true);
  ExpectNear(kept->Position(), {1, 1, 1});
  // To stay at x = 1 under a parent at 5 with scale 2, the local x becomes (1 - 5) / 2 = -2. The
  // local scale has to shrink as well for the lossy scale to remain 1.
  ExpectNear(kept->LocalPosition(), {-2, 1, 1});
  ExpectNear(kept->LossyScale(), {1, 1, 1});

  Ref<Transform> local = Make("Local");
  local->SetPosition({1, 1, 1});
  local->SetParent(parent, false);
  ExpectNear(local->LocalPosition(), {1, 1, 1});
  // Here the local 1 is kept and the world x moves instead: 5 + 2 x 1 = 7.
  ExpectNear(local->Position(), {7, 1, 1});

  local->SetParent(nullptr, true);
  ExpectNear(local->Position(), {7, 1, 1});
  EXPECT_FALSE(local->Parent());
}

// A turn in Self space multiplies on the right of the rotation, and one in World space on the
// left. Parent and child are turned about different axes so that the two orders give different
// results. Rotated vectors are compared rather than quaternions, because q and -q describe the
// same rotation.
TEST_F(TransformTest, RotateTurnsAboutTheOwnAxesOrTheWorldsAsAsked) {
  Ref<Transform> parent = Make("Parent");
  parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  Ref<Transform> child = Make("Child", parent);
  child->SetLocalRotation(Quaternion::Euler(90, 0, 0));

  // About its own z (which points along the world's -y): the local rotation gains the turn.
  child->Rotate({0, 0, 30});
  ExpectNear(child->LocalRotation() * Vector3::Right(),
             Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 30) * Vector3::Right());
  // About the world's z: the world rotation gains the turn in front.
  const Quaternion before = child->Rotation();
  child->Rotate(0, 0, 45, Space::World);
  ExpectNear(child->Rotation() * Vector3::Up(),
             Quaternion::Euler(0, 0, 45) * before * Vector3::Up());
  // An axis and an angle, in either space.
  const Quaternion again = child->Rotation();
  child->Rotate(Vector3::Forward(), 20, Space::Self);
  ExpectNear(child->Rotation() * Vector3::Up(),
             again * Quaternion::AngleAxis(20, Vector3::Forward()) * Vector3::Up());
  const Quaternion last = child->Rotation();
  child->Rotate(Vector3::Up(), -60, Space::World);
  ExpectNear(child->Rotation() * Vector3::Right(),
             Quaternion::AngleAxis(-60, Vector3::Up()) * last * Vector3::Right());
}

// Such a parent would close the chain into a loop, and a walk up through Parent() would never end.
// The refusal has to come before anything is changed, so the root still has no parent afterwards.
TEST_F(TransformTest, AParentInsideTheOwnSubtreeIsRefused) {
  Ref<Transform> root = Make("Root");
  Ref<Transform> child = Make("Child", root);
  Ref<Transform> grandchild = Make("Grandchild", child);
  EXPECT_THROW(root->SetParent(grandchild), InvalidOperationError);
  EXPECT_THROW(root->SetParent(root), InvalidOperationError);
  EXPECT_FALSE(root->Parent());
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
  Ref<Transform> parent = Make("Parent");
  Ref<Transform> a = Make("A", parent);
  Ref<Transform> b = Make("B", parent);
  Ref<Transform> c = Make("C", parent);
  auto names = [&] {
    std::vector<std::string> result;
    for (std::int32_t i = 0; i < parent->ChildCount(); ++i)
      result.push_back(parent->GetChild(i)->Name());
    return result;
  };
  EXPECT_EQ(names(), (Lines{"A", "B", "C"}));
  c->SetAsFirstSibling();
  EXPECT_EQ(names(), (Lines{"C", "A", "B"}));
  // This restores A, B, C; moving A to the end then gives B, C, A.
  c->SetAsLastSibling();
  a->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(names(), (Lines{"B", "C", "A"}));
  EXPECT_EQ(a->GetSiblingIndex(), 2);
  // Three children have the indices 0 to 2. Reading past the end throws, while setting a sibling
  // index past it is clamped.
  EXPECT_THROW(parent->GetChild(3), IndexOutOfRangeError);
  EXPECT_EQ(a->Root(), parent);
  EXPECT_TRUE(a->IsChildOf(parent));
  EXPECT_FALSE(parent->IsChildOf(a));
}

// Each part between slashes names a direct child of the transform reached so far, so Button is
// found only by way of Panel. A missing part gives an empty reference and no error.
TEST_F(TransformTest, FindFollowsAPathThroughInactiveChildrenToo) {
  Ref<Transform> root = Make("Root");
  Ref<Transform> panel = Make("Panel", root);
  Ref<Transform> button = Make("Button", panel);
  panel->GetGameObject()->SetActive(false);
  EXPECT_EQ(root->Find("Panel/Button"), button);
  EXPECT_EQ(root->Find("Panel"), panel);
  EXPECT_FALSE(root->Find("Panel/Missing"));
  EXPECT_FALSE(root->Find("Button"));  // not a direct child
}

TEST_F(TransformTest, ReparentingSendsParentAndChildrenMessagesAndMovesActivation) {
  Ref<Transform> oldParent = Make("Old");
  Ref<Transform> newParent = Make("New");
  newParent->GetGameObject()->SetActive(false);
  Ref<Transform> child = Make("Child", oldParent);
  // The label is set before each AddComponent, and the journal lines below carry it. The new
  // parent gets no Recorder, so nothing is logged for it.
  Recorder::NextLabel() = "Old";
  oldParent->GetGameObject()->AddComponent<Recorder>();
  Recorder::NextLabel() = "Child";
  child->GetGameObject()->AddComponent<Recorder>();
  Recorder::NextLabel() = "R";
  newParent->GetGameObject()->SetActive(true);
  Journal::Clear();

  child->SetParent(newParent);
  // Both parents are active, so the move causes no enable or disable message. The child hears of
  // it before the parent it left.
  EXPECT_EQ(Journal::Lines(),
            (Lines{"Child.OnTransformParentChanged", "Old.OnTransformChildrenChanged"}));
  Journal::Clear();
  newParent->GetGameObject()->SetActive(false);
  EXPECT_EQ(Journal::Lines(), (Lines{"Child.OnDisable"}));
  Journal::Clear();
  // Leaving an inactive parent for an active one enables the child first, and only then are the
  // parent and children messages sent.
  child->SetParent(oldParent);
  EXPECT_EQ(Journal::Lines(), (Lines{"Child.OnEnable", "Child.OnTransformParentChanged",
                                     "Old.OnTransformChildrenChanged"}));
}

TEST_F(TransformTest, DestroyingAChildRemovesItFromItsParent) {
  Ref<Transform> parent = Make("Parent");
  Ref<Transform> child = Make("Child", parent);
  Object::DestroyImmediate(child->GetGameObject());
  EXPECT_EQ(parent->ChildCount(), 0);
  Ref<Transform> other = Make("Other", parent);
  Object::DestroyImmediate(parent->GetGameObject());
  // Destroying a parent takes its children along, and a reference to a destroyed object tests as
  // false.
  EXPECT_FALSE(other);
}

// The world matrix is kept from read to read while the local values and the parents' do not
// change: each change below, anywhere up the chain, must reach the next read, which must be
// the chain's product worked out afresh.
TEST_F(TransformTest, TheWorldMatrixFollowsEveryChangeUpTheChain) {
  Ref<Transform> top = Make("Top");
  Ref<Transform> middle = Make("Middle", top);
  Ref<Transform> leaf = Make("Leaf", middle);
  Ref<Transform> other = Make("Other");
  top->SetLocalPosition({1, 2, 3});
  middle->SetLocalRotation(Quaternion::Euler(0, 0, 30));
  leaf->SetLocalScale({2, 3, 1});
  other->SetLocalPosition({-5, 0, 0});

  // Works the product out from the node upwards, as top * (middle * leaf), reading only local
  // values so that no kept matrix is involved.
  const auto fresh = [](const Ref<Transform>& t) {
    Matrix4x4 world = Matrix4x4::Identity();
    for (Ref<Transform> at = t; at; at = at->Parent()) {
      world = Matrix4x4::TRS(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * world;
    }
    return world;
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes build on each other and run in this order. The first does nothing, so that every
  // matrix has been read once before the first real change. Later ones alter the leaf itself, an
  // ancestor one or two levels up, or the chain through SetParent, both with local values kept and
  // with the world placement kept.
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"the leaf's position", [&] { leaf->SetLocalPosition({4, 0, 0}); }},
      {"the middle's rotation", [&] { middle->SetLocalRotation(Quaternion::Euler(0, 0, 75)); }},
      {"the top's position", [&] { top->SetLocalPosition({7, 1, 0}); }},
      {"the top's scale", [&] { top->SetLocalScale({0.5f, 0.5f, 1}); }},
      {"the top's world position", [&] { top->SetPosition({-2, 3, 0}); }},
      {"the middle under another parent", [&] { middle->SetParent(other, false); }},
      {"that parent moved", [&] { other->SetLocalPosition({9, 9, 0}); }},
      {"the middle back under the top", [&] { middle->SetParent(top, false); }},
      {"the top moved again", [&] { top->SetLocalPosition({1, 2, 3}); }},
      {"the middle to the root", [&] { middle->SetParent(nullptr, false); }},
      {"the leaf to the root keeping its place", [&] { leaf->SetParent(nullptr, true); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    // All four transforms are read after each change, so the next change always meets matrices
    // that were already worked out.
    for (const Ref<Transform>& t : {top, middle, leaf, other}) {
      const Matrix4x4 expected = fresh(t);
      const Matrix4x4 actual = t->LocalToWorldMatrix();
      for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
          // The match is exact, with no tolerance. Grouping the float products differently in
          // fresh could alter the last bits and fail here.
          EXPECT_EQ(actual(row, column), expected(row, column))
              << t->GetGameObject()->Name() << " at " << row << ", " << column;
        }
      }
    }
  }
}

// A parent destroyed and another made in its place (the allocator may hand out the same
// memory) is a new chain for the child put under it.
TEST_F(TransformTest, TheWorldMatrixOfAChildUnderAParentMadeAgainIsTheNewParents) {
  // Repeating the round gives the allocator several chances to reuse the destroyed parent's
  // memory.
  for (int round = 0; round < 8; ++round) {
    Ref<Transform> parent = Make("Parent");
    parent->SetLocalPosition({static_cast<float>(round), 0, 0});
    Ref<Transform> child = Make("Child", parent);
    // Column 3 holds the translation. The child's local position is zero, so the parent's x shows
    // through unchanged, and this read also leaves a matrix to be kept.
    EXPECT_EQ(child->LocalToWorldMatrix().GetColumn(3).x, static_cast<float>(round));
    // The child is detached first, since destroying the parent would destroy it too. Its matrix is
    // not read again until it has the new parent, so a stale one would still show the old place.
    child->SetParent(nullptr, false);
    Object::DestroyImmediate(parent->GetGameObject());
    Ref<Transform> again = Make("Again");
    again->SetLocalPosition({100.0f + static_cast<float>(round), 0, 0});
    child->SetParent(again, false);
    // The new parent stands 100 further on: in round 3 the child must read 103, and a leftover
    // matrix would give 3.
    EXPECT_EQ(child->LocalToWorldMatrix().GetColumn(3).x, 100.0f + static_cast<float>(round));
    Object::DestroyImmediate(child->GetGameObject());
    Object::DestroyImmediate(again->GetGameObject());
  }
}

}  // namespace
}  // namespace Engine::SceneTests
