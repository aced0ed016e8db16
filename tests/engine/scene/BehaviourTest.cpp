#include "engine/scene/Behaviour.h"

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/scene/Player.h"
#include "engine/scene/Time.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

using Lines = std::vector<std::string>;

class BehaviourTest : public testing::Test {
 protected:
  BehaviourTest() { Journal::Clear(); }

  static Ref<Recorder> AddRecorder(const Ref<GameObject>& object, const std::string& label) {
    Recorder::NextLabel() = label;
    Ref<Recorder> recorder = object->AddComponent<Recorder>();
    Recorder::NextLabel() = "R";
    return recorder;
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(BehaviourTest, TheLifecycleArrivesInItsDocumentedOrder) {
  Ref<GameObject> object = world_.CreateObject("Host");
  Ref<Recorder> recorder = AddRecorder(object, "A");
  EXPECT_EQ(Journal::Lines(), (Lines{"A.Awake", "A.OnEnable"}));  // inside the call

  world_.Step();
  world_.Step();
  recorder->SetEnabled(false);
  recorder->SetEnabled(true);
  world_.Step();
  Object::Destroy(object);
  EXPECT_TRUE(recorder);  // deferred: alive until the end of the frame
  world_.Step();
  EXPECT_FALSE(recorder);

  EXPECT_EQ(Journal::Lines(), (Lines{"A.Awake", "A.OnEnable",                //
                                     "A.Start", "A.Update", "A.LateUpdate",  // frame 1
                                     "A.Update", "A.LateUpdate",             // frame 2
                                     "A.OnDisable", "A.OnEnable",            //
                                     "A.Update", "A.LateUpdate",             // frame 3
                                     "A.Update", "A.LateUpdate",             // frame 4
                                     "A.OnDisable", "A.OnDestroy"}));        // its end
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(BehaviourTest, AnInactiveObjectsComponentsWakeAtItsFirstActivation) {
  Ref<GameObject> object = world_.CreateObject();
  object->SetActive(false);
  Ref<Recorder> recorder = object->AddComponent<Recorder>();
  world_.Step();
  EXPECT_TRUE(Journal::Lines().empty());

  object->SetActive(true);
  EXPECT_EQ(Journal::Lines(), (Lines{"R.Awake", "R.OnEnable"}));
  world_.Step();
  EXPECT_EQ(Journal::Of("R.Start").size(), 1u);
}

TEST_F(BehaviourTest, ActivatingAParentWakesTheSubtreeParentsFirstComponentByComponent) {
  Ref<GameObject> parent = world_.CreateObject("Parent");
  parent->SetActive(false);
  Ref<GameObject> child = world_.CreateObject("Child");
  child->GetTransform()->SetParent(parent->GetTransform());
  AddRecorder(parent, "P1");
  AddRecorder(parent, "P2");
  AddRecorder(child, "C");
  EXPECT_TRUE(Journal::Lines().empty());
  EXPECT_FALSE(child->ActiveInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(Journal::Lines(),
            (Lines{"P1.Awake", "P1.OnEnable", "P2.Awake", "P2.OnEnable", "C.Awake", "C.OnEnable"}));
  Journal::Clear();
  parent->SetActive(false);
  EXPECT_EQ(Journal::Lines(), (Lines{"P1.OnDisable", "P2.OnDisable", "C.OnDisable"}));
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(BehaviourTest, ADisabledComponentAwakesButGetsNeitherOnEnableNorStartUntilEnabled) {
  Ref<GameObject> object = world_.CreateObject();
  object->SetActive(false);
  Ref<Recorder> recorder = object->AddComponent<Recorder>();
  recorder->SetEnabled(false);
  object->SetActive(true);
  world_.StepFrames(2);
  EXPECT_EQ(Journal::Lines(), (Lines{"R.Awake"}));

  recorder->SetEnabled(true);
  world_.Step();
  EXPECT_EQ(Journal::Lines(),
            (Lines{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
  EXPECT_TRUE(recorder->IsActiveAndEnabled());
}

TEST_F(BehaviourTest, AnObjectMadeAndDestroyedInOneFrameNeverStarts) {
  Ref<Recorder> maker = AddRecorder(world_.CreateObject("Maker"), "M");
  Ref<Recorder> made;
  maker->On("Update", [&](Recorder&) {
    if (made.IsAssigned()) return;
    Ref<GameObject> object = GameObject::Create("Made");
    made = AddRecorder(object, "X");
    Object::Destroy(object);
  });
  world_.Step();
  world_.Step();
  EXPECT_EQ(Journal::Of("X."), (Lines{"X.Awake", "X.OnEnable", "X.OnDisable", "X.OnDestroy"}));
  EXPECT_FALSE(made);
}

TEST_F(BehaviourTest, DestroyImmediateRunsTheMessagesInsideTheCall) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>();
  Ref<GameObject> object = recorder->GetGameObject();
  Journal::Clear();
  Object::DestroyImmediate(object);
  EXPECT_EQ(Journal::Lines(), (Lines{"R.OnDisable", "R.OnDestroy"}));
  EXPECT_FALSE(object);
  EXPECT_FALSE(recorder);
  EXPECT_TRUE(recorder.IsAssigned());
}

TEST_F(BehaviourTest, ANeverAwakenComponentGetsNoOnDestroy) {
  Ref<GameObject> object = world_.CreateObject();
  object->SetActive(false);
  object->AddComponent<Recorder>();
  Object::DestroyImmediate(object);
  EXPECT_TRUE(Journal::Lines().empty());
}

TEST_F(BehaviourTest, DestroyingAComponentLeavesItsObjectAndSiblings) {
  Ref<GameObject> object = world_.CreateObject();
  Ref<Recorder> first = AddRecorder(object, "A");
  Ref<Recorder> second = AddRecorder(object, "B");
  Journal::Clear();
  Object::DestroyImmediate(first);
  EXPECT_EQ(Journal::Lines(), (Lines{"A.OnDisable", "A.OnDestroy"}));
  EXPECT_TRUE(object);
  EXPECT_TRUE(second);
  EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
  EXPECT_EQ(object->GetComponent<Recorder>(), second);
}

TEST_F(BehaviourTest, TheTransformCannotBeDestroyedOnItsOwn) {
  Ref<GameObject> object = world_.CreateObject();
  Object::DestroyImmediate(object->GetTransform());
  EXPECT_TRUE(object->GetTransform());
  EXPECT_TRUE(world_.Logged(LogType::Error, "Transform"));
}

// The Update walk survives what its callbacks do to the list it walks.
TEST_F(BehaviourTest, UpdateWalkSurvivesCallbacksThatDestroyThemselvesOrSiblings) {
  struct Case {
    const char* name;
    bool immediate;
    bool destroySelf;
    Lines expectedSecondFrame;
  };
  const Case cases[] = {
      {"deferred destroy of a later sibling: it still updates this frame",
       false,
       false,
       {"A.Update", "B.Update", "C.Update"}},
      {"immediate destroy of a later sibling: it is skipped",
       true,
       false,
       {"A.Update", "C.Update"}},
      {"immediate destroy of itself: the walk goes on",
       true,
       true,
       {"A.Update", "B.Update", "C.Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal::Clear();
    Ref<Recorder> a = AddRecorder(world_.CreateObject("A"), "A");
    Ref<Recorder> b = AddRecorder(world_.CreateObject("B"), "B");
    Ref<Recorder> c3 = AddRecorder(world_.CreateObject("C"), "C");
    world_.Step();  // everyone started
    const bool immediate = c.immediate;
    Recorder* victim = c.destroySelf ? a.Get() : b.Get();
    a->On("Update", [&, immediate, victim](Recorder& self) {
      self.On("Update", nullptr);
      Ref<Object> target =
          c.destroySelf ? Ref<Object>(self.GetGameObject()) : Ref<Object>(victim->GetGameObject());
      if (immediate) {
        Object::DestroyImmediate(target);
      } else {
        Object::Destroy(target);
      }
    });
    Journal::Clear();
    world_.Step();
    Lines updates;
    for (const auto& line : Journal::Lines()) {
      if (line.find(".Update") != std::string::npos) updates.push_back(line);
    }
    EXPECT_EQ(updates, c.expectedSecondFrame);
    EXPECT_EQ(world_.FailureCount(), 0u);
    for (auto* r : {a.Get(), b.Get(), c3.Get()}) {
      if (r != nullptr) Object::DestroyImmediate(r->GetGameObject());
    }
  }
}

TEST_F(BehaviourTest, AMessageThatThrowsIsLoggedAndTheOthersCarryOn) {
  Ref<Recorder> a = AddRecorder(world_.CreateObject("A"), "A");
  Ref<Recorder> b = AddRecorder(world_.CreateObject("B"), "B");
  a->On("Update", [](Recorder&) { throw InvalidOperationError("update went wrong"); });
  world_.Step();
  EXPECT_EQ(Journal::Of("B.Update").size(), 1u);
  EXPECT_TRUE(world_.Logged(LogType::Exception, "update went wrong"));
  world_.Step();
  EXPECT_EQ(Journal::Of("A.Update").size(), 2u);  // still listed
}

TEST_F(BehaviourTest, AComponentAddedDuringUpdateStartsAndUpdatesNextFrame) {
  Ref<Recorder> maker = AddRecorder(world_.CreateObject("Maker"), "M");
  Ref<Recorder> added;
  maker->On("Update", [&](Recorder& self) {
    self.On("Update", nullptr);
    Ref<GameObject> host = GameObject::Create("Added");
    added = AddRecorder(host, "N");
  });
  world_.Step();
  EXPECT_EQ(Journal::Of("N."), (Lines{"N.Awake", "N.OnEnable"}));
  world_.Step();
  EXPECT_EQ(Journal::Of("N."),
            (Lines{"N.Awake", "N.OnEnable", "N.Start", "N.Update", "N.LateUpdate"}));
}

TEST_F(BehaviourTest, TheDestroyTokenIsCancelledAtDestruction) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>();
  CancellationToken token = recorder->DestroyCancellationToken();
  bool cancelledInOnDestroy = true;
  recorder->On("OnDestroy",
               [&](Recorder&) { cancelledInOnDestroy = token.IsCancellationRequested(); });
  EXPECT_FALSE(token.IsCancellationRequested());
  Object::Destroy(recorder->GetGameObject());
  world_.Step();
  EXPECT_FALSE(cancelledInOnDestroy);
  EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(BehaviourTest, InvokeCallsTheNamedMemberLaterOnScaledTime) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>();
  recorder->Invoke("Ping", 0.5f);
  EXPECT_TRUE(recorder->IsInvoking("Ping"));
  EXPECT_FALSE(recorder->IsInvoking("Say"));
  world_.StepFrames(20, 0.02);  // 0.4 s
  EXPECT_TRUE(Journal::Of("R.Ping").empty());
  world_.StepFrames(6, 0.02);
  EXPECT_EQ(Journal::Of("R.Ping").size(), 1u);
  EXPECT_FALSE(recorder->IsInvoking());

  // Disabled and inactive components still get their invokes; CancelInvoke drops them.
  recorder->Invoke("Ping", 0.0f);
  recorder->SetEnabled(false);
  recorder->GetGameObject()->SetActive(false);
  world_.Step();
  EXPECT_EQ(Journal::Of("R.Ping").size(), 2u);
  recorder->Invoke("Ping", 0.0f);
  recorder->CancelInvoke("Ping");
  world_.Step();
  EXPECT_EQ(Journal::Of("R.Ping").size(), 2u);
}

TEST_F(BehaviourTest, InvokeIsRefusedForAnUndeclaredMember) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>();
  EXPECT_THROW(recorder->Invoke("NoSuchMember", 1.0f), ArgumentError);
}

TEST_F(BehaviourTest, CallMemberPassesTheArgumentTheMemberTakes) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>();
  EXPECT_TRUE(recorder->CallMember("Say", std::string("hello")));
  EXPECT_TRUE(recorder->CallMember("Ping", 3));  // an argument it does not take is ignored
  EXPECT_FALSE(recorder->CallMember("Missing"));
  EXPECT_THROW(recorder->CallMember("Say", 3), ArgumentError);
  EXPECT_EQ(Journal::Of("R.Say"), (Lines{"R.Say hello"}));
  EXPECT_EQ(Journal::Of("R.Ping").size(), 1u);
}

TEST_F(BehaviourTest, DestructionCancelsPendingInvokes) {
  Ref<Recorder> recorder = world_.CreateWith<Recorder>();
  recorder->Invoke("Ping", 0.0f);
  Object::DestroyImmediate(recorder->GetGameObject());
  world_.StepFrames(2);
  EXPECT_TRUE(Journal::Of("R.Ping").empty());
}

TEST_F(BehaviourTest, PauseFocusAndQuitReachAwakeBehavioursOnActiveObjects) {
  Ref<Recorder> active = AddRecorder(world_.CreateObject("On"), "On");
  Ref<GameObject> hidden = world_.CreateObject("Off");
  AddRecorder(hidden, "Off");
  hidden->SetActive(false);
  Journal::Clear();
  Player::SendApplicationPause(true);
  Player::SendApplicationFocus(false);
  Player::RunQuitPath();
  EXPECT_EQ(Journal::Lines(), (Lines{"On.Pause", "On.Blur", "On.OnApplicationQuit", "On.OnDisable",
                                     "On.OnDestroy", "Off.OnDestroy"}));
}

TEST_F(BehaviourTest, TheAnimationMessageReachesOnlyAwakeBehavioursOnActiveObjects) {
  // What the animation code sends after writing an object's fields.
  Ref<Recorder> active = AddRecorder(world_.CreateObject("On"), "On");
  Ref<Recorder> disabled = AddRecorder(world_.CreateObject("Disabled"), "Disabled");
  disabled->SetEnabled(false);
  Ref<GameObject> hidden = world_.CreateObject("Off");
  Ref<Recorder> asleep = AddRecorder(hidden, "Off");
  hidden->SetActive(false);
  Ref<GameObject> never = world_.CreateObject("Never");
  never->SetActive(false);
  Ref<Recorder> unawoken = AddRecorder(never, "Never");
  active->On("OnDidApplyAnimationProperties",
             [](Recorder&) { throw InvalidOperationError("refresh went wrong"); });
  Journal::Clear();

  for (const Ref<Recorder>& recorder : {active, disabled, asleep, unawoken}) {
    recorder->SendDidApplyAnimationProperties();
  }
  EXPECT_EQ(Journal::Lines(), (Lines{"On.OnDidApplyAnimationProperties",
                                     "Disabled.OnDidApplyAnimationProperties"}));
  EXPECT_EQ(world_.LogCount(LogType::Exception), 1u);  // logged, not thrown
}

TEST_F(BehaviourTest, MouseMessagesReachOnlyAwakeBehavioursOnActiveObjects) {
  // What the UI's pointer phase sends to the behaviours of a collider's object.
  using Message = Behaviour::MouseMessage;
  const std::pair<Message, std::string> messages[] = {
      {Message::Enter, "OnMouseEnter"}, {Message::Exit, "OnMouseExit"},
      {Message::Down, "OnMouseDown"},   {Message::Up, "OnMouseUp"},
      {Message::UpAsButton, "OnMouseUpAsButton"}};
  Ref<Recorder> active = AddRecorder(world_.CreateObject("On"), "On");
  Ref<Recorder> disabled = AddRecorder(world_.CreateObject("Disabled"), "Disabled");
  disabled->SetEnabled(false);
  Ref<GameObject> hidden = world_.CreateObject("Off");
  Ref<Recorder> asleep = AddRecorder(hidden, "Off");
  hidden->SetActive(false);
  Ref<GameObject> never = world_.CreateObject("Never");
  never->SetActive(false);
  Ref<Recorder> unawoken = AddRecorder(never, "Never");
  for (const auto& [message, name] : messages) {
    SCOPED_TRACE(name);
    active->On(name, [](Recorder&) { throw InvalidOperationError("handler went wrong"); });
    Journal::Clear();
    world_.ClearLog();
    for (const Ref<Recorder>& recorder : {active, disabled, asleep, unawoken}) {
      recorder->SendMouseMessage(message);
    }
    EXPECT_EQ(Journal::Lines(), (Lines{"On." + name, "Disabled." + name}));
    EXPECT_EQ(world_.LogCount(LogType::Exception), 1u);  // logged, not thrown
  }
}

}  // namespace
}  // namespace Engine::SceneTests
