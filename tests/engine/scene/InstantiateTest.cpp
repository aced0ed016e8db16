// Object::Instantiate: the deep copy with its references remapped, and its messages.

#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

using Lines = std::vector<std::string>;

class InstantiateTest : public testing::Test {
 protected:
  InstantiateTest() { Journal::Clear(); }

  static Ref<Recorder> AddRecorder(const Ref<GameObject>& object, const std::string& label) {
    Recorder::NextLabel() = label;
    Ref<Recorder> recorder = object->AddComponent<Recorder>();
    Recorder::NextLabel() = "R";
    return recorder;
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(InstantiateTest, InternalReferencesFollowTheCopyAndExternalOnesStay) {
  Ref<GameObject> outside = world_.CreateObject("Outside");
  Ref<GameObject> root = world_.CreateObject("Root");
  Ref<GameObject> child = world_.CreateObject("Child");
  child->GetTransform()->SetParent(root->GetTransform());
  Ref<Holder> holder = root->AddComponent<Holder>();
  Ref<Recorder> childRecorder = child->AddComponent<Recorder>();
  holder->target_ = child;
  holder->other_ = childRecorder;
  holder->targets_ = {child, outside, root};
  holder->count_ = 7;
  holder->title_ = "copied";

  Ref<GameObject> copy = Object::Instantiate(root);
  Ref<Holder> copied = copy->GetComponent<Holder>();
  ASSERT_TRUE(copied);
  Ref<GameObject> copiedChild = copy->GetTransform()->GetChild(0)->GetGameObject();
  EXPECT_EQ(copied->target_, copiedChild);
  EXPECT_EQ(copied->other_, Ref<Component>(copiedChild->GetComponent<Recorder>()));
  EXPECT_EQ(copied->targets_, (std::vector<Ref<GameObject>>{copiedChild, outside, copy}));
  EXPECT_EQ(copied->count_, 7);
  EXPECT_EQ(copied->title_, "copied");
  EXPECT_EQ(copy->Name(), "Root(Clone)");
  EXPECT_EQ(copiedChild->Name(), "Child");
  // The original is untouched.
  EXPECT_EQ(holder->target_, child);
}

TEST_F(InstantiateTest, AnActiveCopyWakesInsideTheCallParentsFirst) {
  Ref<GameObject> root = world_.CreateObject("Root");
  root->SetActive(false);  // a template that never woke
  Ref<GameObject> child = world_.CreateObject("Child");
  child->GetTransform()->SetParent(root->GetTransform());
  AddRecorder(root, "P");
  AddRecorder(child, "C");
  root->SetActive(true);
  Journal::Clear();

  Object::Instantiate(root);
  EXPECT_EQ(Journal::Lines(), (Lines{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
}

TEST_F(InstantiateTest, AnInactiveSourceGivesAnInactiveCopyThatWakesWhenActivated) {
  Ref<GameObject> root = world_.CreateObject("Root");
  AddRecorder(root, "P");
  root->SetActive(false);
  Journal::Clear();

  Ref<GameObject> copy = Object::Instantiate(root);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_TRUE(Journal::Lines().empty());
  copy->SetActive(true);
  EXPECT_EQ(Journal::Lines(), (Lines{"P.Awake", "P.OnEnable"}));
}

TEST_F(InstantiateTest, ADisabledComponentIsCopiedDisabled) {
  Ref<GameObject> root = world_.CreateObject("Root");
  Ref<Recorder> recorder = AddRecorder(root, "P");
  recorder->SetEnabled(false);
  Journal::Clear();
  Ref<GameObject> copy = Object::Instantiate(root);
  EXPECT_FALSE(copy->GetComponent<Recorder>()->Enabled());
  EXPECT_EQ(Journal::Lines(), (Lines{"P.Awake"}));
}

TEST_F(InstantiateTest, InstantiatingAComponentAnswersTheCopysMatchingComponent) {
  Ref<GameObject> root = world_.CreateObject("Root");
  root->AddComponent<Holder>();
  Ref<Recorder> recorder = root->AddComponent<Recorder>();
  Ref<Recorder> copied = Object::Instantiate(recorder);
  ASSERT_TRUE(copied);
  EXPECT_NE(copied, recorder);
  EXPECT_EQ(copied->GetGameObject()->Name(), "Root(Clone)");
}

TEST_F(InstantiateTest, PlacementFollowsTheParentAndTheGivenPosition) {
  Ref<GameObject> parent = world_.CreateObject("Parent");
  parent->GetTransform()->SetPosition({10, 0, 0});
  Ref<GameObject> source = world_.CreateObject("Source");
  source->GetTransform()->SetPosition({1, 2, 3});

  Ref<GameObject> local = Object::Instantiate(source, parent->GetTransform());
  EXPECT_EQ(local->GetTransform()->Parent(), parent->GetTransform());
  EXPECT_EQ(local->GetTransform()->LocalPosition(), Vector3(1, 2, 3));

  Ref<GameObject> world = Object::Instantiate(source, parent->GetTransform(), true);
  EXPECT_EQ(world->GetTransform()->Position(), Vector3(1, 2, 3));

  Ref<GameObject> placed = Object::Instantiate(source, Vector3(5, 5, 5), Quaternion::Identity());
  EXPECT_EQ(placed->GetTransform()->Position(), Vector3(5, 5, 5));
  EXPECT_FALSE(placed->GetTransform()->Parent());
}

TEST_F(InstantiateTest, AnEmptyOrDestroyedOriginalIsRefused) {
  Ref<GameObject> object = world_.CreateObject();
  Object::DestroyImmediate(object);
  EXPECT_THROW(Object::Instantiate(object), ArgumentNullError);
  EXPECT_THROW(Object::Instantiate(Ref<GameObject>()), ArgumentNullError);
}

}  // namespace
}  // namespace Engine::SceneTests
