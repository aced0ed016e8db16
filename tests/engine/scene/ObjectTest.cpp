/*
 * Pins down the rules for the lifetime, identity, lookup and flags of engine objects and of the
 * refs that point to them. Each test gets a new fixture, and so its own world and an empty
 * journal, and makes its objects through that world. Objects end either at once through
 * DestroyImmediate or at the end of a frame, which the tests bring about with Step. The off-thread
 * test exists in debug builds only, because it expects the process to abort.
 */
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

class ObjectTest : public testing::Test {
 protected:
  // The journal is reached through static calls, so lines from an earlier test would still be
  // there. The members are built before this body runs, so whatever building world_ wrote is
  // cleared too.
  ObjectTest() { Journal::Clear(); }
  Orlith::Testing::TestWorld world_;
};

TEST_F(ObjectTest, ARefTestsFalseOnceItsObjectIsDestroyedAndThenThrowsOnAccess) {
  Ref<GameObject> object = world_.CreateObject("Thing");
  // Only the first ref is handed to DestroyImmediate; the second shows that every ref to the
  // object notices the end, not just the one used.
  Ref<GameObject> copy = object;
  EXPECT_TRUE(object);
  EXPECT_EQ(object->Name(), "Thing");
  Object::DestroyImmediate(object);

  EXPECT_FALSE(copy);
  EXPECT_TRUE(copy == nullptr);  // destroyed counts as absent
  // IsAssigned tells the two kinds of null apart: this ref once had an object and stays assigned,
  // while the default-built one below does not.
  EXPECT_TRUE(copy.IsAssigned());
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_THROW((void)copy->Name(), NullReferenceError);

  Ref<GameObject> empty;
  EXPECT_FALSE(empty.IsAssigned());
  EXPECT_THROW((void)empty->Name(), NullReferenceError);
}

TEST_F(ObjectTest, RefsCompareByIdentityAndEveryDestroyedObjectEqualsNull) {
  Ref<GameObject> a = world_.CreateObject("A");
  Ref<GameObject> b = world_.CreateObject("B");
  Ref<Object> aAsObject = a;
  EXPECT_TRUE(a == aAsObject);
  EXPECT_FALSE(a == b);
  Object::DestroyImmediate(a);
  Object::DestroyImmediate(b);
  // Two different objects compare equal here because both now count as null. Identity still tells
  // them apart.
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == Ref<GameObject>());
  EXPECT_NE(a.Identity(), b.Identity());
}

TEST_F(ObjectTest, ARefCastsToTheTypesItsObjectHas) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>();
  Ref<Object> plain = recorder;
  EXPECT_TRUE(plain.As<Behaviour>());
  EXPECT_TRUE(plain.As<Recorder>());
  EXPECT_FALSE(plain.As<Holder>());
  EXPECT_FALSE(plain.As<GameObject>());
}

TEST_F(ObjectTest, ADeferredDestroyStaysAliveUntilTheEndOfTheFrame) {
  Ref<Recorder> watcher = world_.CreateWith<Recorder>("Watcher");
  Ref<GameObject> victim = world_.CreateObject("Victim");
  // One frame passes before the callbacks are attached, so they see a watcher that is already
  // running.
  world_.Step();
  bool aliveInUpdate = false;
  bool aliveInLateUpdate = false;
  watcher->On("Update", [&](Recorder&) {
    Object::Destroy(victim);
    aliveInUpdate = static_cast<bool>(victim);
  });
  watcher->On("LateUpdate", [&](Recorder&) { aliveInLateUpdate = static_cast<bool>(victim); });
  world_.Step();
  EXPECT_TRUE(aliveInUpdate);
  EXPECT_TRUE(aliveInLateUpdate);
  EXPECT_FALSE(victim);
}

TEST_F(ObjectTest, DestroyingAnEmptyOrDestroyedRefIsHarmless) {
  Ref<GameObject> object = world_.CreateObject();
  Object::DestroyImmediate(object);
  Object::Destroy(object);
  Object::DestroyImmediate(object);
  Object::Destroy(Ref<Object>());
  // Destroy leaves its work to the end of the frame, so a failure in it could be counted only
  // after a step.
  world_.Step();
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(ObjectTest, InstanceIdsAreUniqueAndNamesFollowTheGameObject) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>("Named");
  Ref<GameObject> object = recorder->GetGameObject();
  EXPECT_NE(recorder->GetInstanceID(), object->GetInstanceID());
  EXPECT_EQ(recorder->Name(), "Named");
  recorder->SetName("Renamed");
  EXPECT_EQ(object->Name(), "Renamed");
  EXPECT_EQ(recorder->TypeName(), "Recorder");
  EXPECT_EQ(object->ToString(), "Renamed (GameObject)");
}

TEST_F(ObjectTest, FindByTypeSeesInactiveObjectsOnlyWhenAsked) {
  Ref<Recorder> active = world_.CreateWith<Recorder>("Active");
  Ref<Recorder> hidden = world_.CreateWith<Recorder>("Hidden");
  hidden->GetGameObject()->SetActive(false);
  EXPECT_EQ(Object::FindObjectsByType<Recorder>().size(), 1u);
  EXPECT_EQ(Object::FindObjectsByType<Recorder>(FindObjectsInactive::Include).size(), 2u);
  EXPECT_EQ(Object::FindAnyObjectByType<Recorder>(), active);
  EXPECT_FALSE(Object::FindAnyObjectByType<Holder>());
}

TEST_F(ObjectTest, DontDestroyOnLoadRefusesObjectsThatHaveAParent) {
  Ref<GameObject> parent = world_.CreateObject("Parent");
  Ref<GameObject> child = world_.CreateObject("Child");
  child->GetTransform()->SetParent(parent->GetTransform());
  // The refusal is a warning, not an error thrown, and leaves the child where it was. Moving the
  // parent afterwards takes the child along.
  Object::DontDestroyOnLoad(child);
  EXPECT_TRUE(world_.Logged(LogType::Warning, "root"));
  EXPECT_EQ(child->GetScene(), parent->GetScene());
  Object::DontDestroyOnLoad(parent);
  EXPECT_EQ(parent->GetScene().BuildIndex(), -1);
  EXPECT_EQ(parent->GetScene().Name(), "DontDestroyOnLoad");
  EXPECT_EQ(child->GetScene(), parent->GetScene());
}

#ifndef NDEBUG
TEST_F(ObjectTest, TouchingEngineObjectsOffTheMainThreadAbortsInDebugBuilds) {
  // This style runs the test program afresh for the child instead of only forking, which suits a
  // statement that starts a thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        std::thread other([] { GameObject::Create("From another thread"); });
        other.join();
      },
      "main thread only");
}
#endif

TEST_F(ObjectTest, HideFlagsReadBackAsSetOnEveryKindOfObject) {
  Ref<GameObject> object = world_.CreateObject("Flagged");
  EXPECT_EQ(object->GetHideFlags(), 0);
  struct Case {
    HideFlags flags;
    std::int32_t value;
  };
  // In bits, 20 is 16 + 4, 52 adds 32, and 61 adds 8 + 1 to that. None comes last, so it must also
  // clear the bits left by the rows before it.
  const Case cases[] = {{HideFlags::HideAndDontSave, 61},
                        {HideFlags::DontSave, 52},
                        {HideFlags::DontSaveInEditor | HideFlags::DontSaveInBuild, 20},
                        {HideFlags::None, 0}};
  for (const Case& c : cases) {
    object->SetHideFlags(c.flags);
    EXPECT_EQ(object->GetHideFlags(), c.value);
    // The transform is given the plain number where the object got the enumerator, which covers
    // both forms of the call.
    object->GetTransform()->SetHideFlags(c.value);
    EXPECT_EQ(object->GetTransform()->GetHideFlags(), c.value);
  }
  // The combinations are their bits: DontSave holds DontUnloadUnusedAsset, None holds nothing.
  object->SetHideFlags(HideFlags::DontSave);
  EXPECT_TRUE(object->HasHideFlag(HideFlags::DontUnloadUnusedAsset));
  EXPECT_FALSE(object->HasHideFlag(HideFlags::HideInHierarchy));
  // A value outside the enumerators is kept as it is.
  object->SetHideFlags(1 << 20);
  EXPECT_EQ(object->GetHideFlags(), 1 << 20);
}

}  // namespace
}  // namespace Engine::SceneTests
