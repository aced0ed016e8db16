#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

using Lines = std::vector<std::string>;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public testing::Test {
 protected:
  TransformTest() { Journal::Clear(); }

  Ref<Transform> Make(const std::string& name, const Ref<Transform>& parent = nullptr) {
    Ref<GameObject> object = world_.CreateObject(name);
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

  ExpectNear(child->Position(), {10, 2, 0});
  ExpectNear(child->LossyScale(), {2, 2, 2});
  ExpectNear(parent->TransformPoint({1, 0, 0}), {10, 2, 0});
  ExpectNear(parent->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
  ExpectNear(parent->TransformDirection({1, 0, 0}), {0, 1, 0});
  ExpectNear(parent->InverseTransformDirection({0, 1, 0}), {1, 0, 0});
  ExpectNear(child->EulerAngles(), {0, 0, 90});

  child->SetPosition({10, 4, 0});
  ExpectNear(child->LocalPosition(), {2, 0, 0});
  child->SetRotation(Quaternion::Identity());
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
  ExpectNear(kept->LocalPosition(), {-2, 1, 1});
  ExpectNear(kept->LossyScale(), {1, 1, 1});

  Ref<Transform> local = Make("Local");
  local->SetPosition({1, 1, 1});
  local->SetParent(parent, false);
  ExpectNear(local->LocalPosition(), {1, 1, 1});
  ExpectNear(local->Position(), {7, 1, 1});

  local->SetParent(nullptr, true);
  ExpectNear(local->Position(), {7, 1, 1});
  EXPECT_FALSE(local->Parent());
}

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
  c->SetAsLastSibling();
  a->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(names(), (Lines{"B", "C", "A"}));
  EXPECT_EQ(a->GetSiblingIndex(), 2);
  EXPECT_THROW(parent->GetChild(3), IndexOutOfRangeError);
  EXPECT_EQ(a->Root(), parent);
  EXPECT_TRUE(a->IsChildOf(parent));
  EXPECT_FALSE(parent->IsChildOf(a));
}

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
  Recorder::NextLabel() = "Old";
  oldParent->GetGameObject()->AddComponent<Recorder>();
  Recorder::NextLabel() = "Child";
  child->GetGameObject()->AddComponent<Recorder>();
  Recorder::NextLabel() = "R";
  newParent->GetGameObject()->SetActive(true);
  Journal::Clear();

  child->SetParent(newParent);
  EXPECT_EQ(Journal::Lines(),
            (Lines{"Child.OnTransformParentChanged", "Old.OnTransformChildrenChanged"}));
  Journal::Clear();
  newParent->GetGameObject()->SetActive(false);
  EXPECT_EQ(Journal::Lines(), (Lines{"Child.OnDisable"}));
  Journal::Clear();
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
  EXPECT_FALSE(other);
}

}  // namespace
}  // namespace Engine::SceneTests
