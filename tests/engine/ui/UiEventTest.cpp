/*
 * Drives UiEvent and its one-argument form UiEvent1 through listeners wired in JSON and listeners
 * added in code. The fixture instantiates a panel whose receiver notes each invoked member in its
 * calls list, and run-time listeners made by Recording write to that same list. Comparing the list
 * therefore checks which listeners ran and in what order across both kinds. Two tests outside the
 * fixture load JSON of their own, for other argument types and for wiring that must be refused at
 * load.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/scene/PrefabData.h"
#include "engine/ui/UiEvent.h"
#include "tests/engine/ui/UiTestComponents.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

using Strings = std::vector<std::string>;

// A receiver and a holder whose events are wired to it in data.
constexpr const char* kWired = R"({"objects": [{"name": "Panel", "id": 1, "components": [
    {"type": "UiReceiver", "id": 2},
    {"type": "UiEventHolder", "fields": {
      "clicked": {"persistentCalls": [{"target": {"ref": 2}, "methodName": "Hit"},
                                      {"target": null, "methodName": ""}]},
      "picked": {"persistentCalls": [{"target": {"ref": 2}, "methodName": "Take"},
                                     {"target": {"ref": 2}, "methodName": "Hit"}]}}}]}]})";

class UiEventTest : public testing::Test {
 protected:
  // The wiring in the data names the receiver by its id 2; instantiating turns that into a
  // reference to the live component, which sits on the same panel as the holder.
  void SetUp() override {
    panel_ = world_.InstantiateJson(kWired);
    receiver_ = panel_->GetComponent<UiReceiver>();
    holder_ = panel_->GetComponent<UiEventHolder>();
  }

  // The text is copied into the closure, but receiver_ is read when the listener runs. A listener
  // made here must not be invoked once the receiver has been destroyed.
  UiEvent::Listener Recording(std::string text) {
    return UiEvent::Listener([this, text] { receiver_->calls.push_back(text); });
  }

  Orlith::Testing::TestWorld world_;
  Ref<GameObject> panel_;
  Ref<UiReceiver> receiver_;
  Ref<UiEventHolder> holder_;
};

TEST_F(UiEventTest, PersistentListenersRunBeforeRunTimeOnesAndRemoveAllKeepsThem) {
  UiEvent& clicked = holder_->clicked;
  EXPECT_EQ(clicked.GetPersistentEventCount(), 2);
  EXPECT_EQ(clicked.GetPersistentMethodName(0), "Hit");
  EXPECT_EQ(clicked.GetPersistentTarget(0), receiver_);
  // Valid indices are 0 and 1, since the unset entry counts as well. The first index past the end
  // and a negative one both throw.
  EXPECT_THROW(clicked.GetPersistentMethodName(2), ArgumentOutOfRangeError);
  EXPECT_THROW(clicked.GetPersistentTarget(-1), ArgumentOutOfRangeError);

  clicked.AddListener(Recording("code"));
  EXPECT_EQ(clicked.GetPersistentEventCount(), 2);  // run-time listeners are not counted
  clicked.Invoke();                                 // the unset second entry does nothing
  EXPECT_EQ(receiver_->calls, (Strings{"Hit", "code"}));

  clicked.RemoveAllListeners();
  clicked.Invoke();
  EXPECT_EQ(receiver_->calls, (Strings{"Hit", "code", "Hit"}));
  // The entry with a null target was passed over in both runs without being reported as a failure.
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(UiEventTest, AnArgumentReachesMembersThatTakeItAndIsIgnoredByOthers) {
  std::string seen;
  holder_->picked.AddListener(UiEvent1<std::string>::Listener([&](std::string t) { seen = t; }));
  holder_->picked.Invoke("gold");
  // Both members are wired to the same text event: Take receives "gold", while Hit has no
  // parameter and is called without it.
  EXPECT_EQ(receiver_->calls, (Strings{"Take gold", "Hit"}));
  EXPECT_EQ(seen, "gold");
}

TEST(UiEventArgumentTest, FlagAndVectorArgumentsReachTheMembersWiredInData) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> panel = world.InstantiateJson(
      R"({"objects": [{"name": "Panel", "components": [{"type": "UiReceiver", "id": 2},
      {"type": "UiEventHolder", "fields": {
        "toggled": {"persistentCalls": [{"target": {"ref": 2}, "methodName": "Flag"},
                                        {"target": {"ref": 2}, "methodName": "Hit"}]},
        "moved": {"persistentCalls": [{"target": {"ref": 2}, "methodName": "Move"}]},
        "picked": {"persistentCalls": [{"target": {"ref": 2}, "methodName": "Flag"}]}}}]}]})");
  Ref<UiReceiver> receiver = panel->GetComponent<UiReceiver>();
  Ref<UiEventHolder> holder = panel->GetComponent<UiEventHolder>();
  holder->toggled.Invoke(false);
  holder->moved.Invoke(Vector2(0.25f, 1.0f));
  // std::to_string prints six decimals, so 0.25 is recorded as 0.250000.
  EXPECT_EQ(receiver->calls, (Strings{"Flag off", "Hit", "Move 0.250000 1.000000"}));
  // A member wired to an event of another argument type says what it wanted.
  try {
    // This mismatch gets through loading and surfaces when the event is invoked, unlike a missing
    // member name, which is refused as the data loads.
    holder->picked.Invoke("yes");
    ADD_FAILURE() << "a text reached a member that takes a flag";
  } catch (const ArgumentError& error) {
    EXPECT_NE(std::string(error.what()).find("a flag"), std::string::npos) << error.what();
  }
}

TEST_F(UiEventTest, RemoveListenerTakesOutEveryEqualListenerAndNoOther) {
  UiEvent& clicked = holder_->clicked;
  // Kept in a variable because removal goes by equality: the same listener is added twice and then
  // handed to RemoveListener.
  const UiEvent::Listener twice = Recording("twice");
  clicked.AddListener(twice);
  clicked.AddListener(Recording("other"));
  clicked.AddListener(twice);
  clicked.AddListener(UiEvent::Listener());  // empty: adds nothing
  clicked.RemoveListener(twice);
  // This closure has the same type as the one recording "other", which must survive, so equality
  // has to look beyond the type of the callable.
  clicked.RemoveListener(Recording("never added"));
  clicked.Invoke();
  EXPECT_EQ(receiver_->calls, (Strings{"Hit", "other"}));
}

TEST_F(UiEventTest, AnInvocationRunsTheListenersAsTheyStoodWhenItBegan) {
  UiEvent& clicked = holder_->clicked;
  clicked.AddListener(UiEvent::Listener([&] {
    receiver_->calls.push_back("first");
    // The closure removes itself from the list while it is running and still uses its captures on
    // the next line.
    clicked.RemoveAllListeners();
    clicked.AddListener(Recording("added"));
  }));
  clicked.AddListener(Recording("second"));
  clicked.Invoke();
  // "second" ran although it had been removed by then, and "added" did not run yet; the next
  // Invoke shows the new list.
  EXPECT_EQ(receiver_->calls, (Strings{"Hit", "first", "second"}));
  clicked.Invoke();
  EXPECT_EQ(receiver_->calls, (Strings{"Hit", "first", "second", "Hit", "added"}));
}

TEST_F(UiEventTest, AThrowingListenerStopsTheLaterOnesAndItsErrorLeavesInvoke) {
  holder_->clicked.AddListener(UiEvent::Listener([] { throw std::runtime_error("boom"); }));
  holder_->clicked.AddListener(Recording("later"));
  // The exception keeps its own type on the way out. Hit had already run and stays recorded;
  // "later" is never reached.
  EXPECT_THROW(holder_->clicked.Invoke(), std::runtime_error);
  EXPECT_EQ(receiver_->calls, (Strings{"Hit"}));
}

TEST_F(UiEventTest, ACopyKeepsBothListsApartFromTheOriginal) {
  holder_->clicked.AddListener(Recording("code"));
  const UiEvent copy = holder_->clicked;
  // Emptying the original must not reach the copy, which still holds both wired entries and the
  // run-time listener. Its wired target stays the same receiver, unlike after Instantiate.
  holder_->clicked = UiEvent();
  copy.Invoke();
  EXPECT_EQ(receiver_->calls, (Strings{"Hit", "code"}));
  EXPECT_EQ(holder_->clicked.GetPersistentEventCount(), 0);
  EXPECT_EQ(copy.GetPersistentEventCount(), 2);
}

TEST_F(UiEventTest, InstantiateRemapsPersistentTargetsIntoTheCopyAndDropsRunTimeListeners) {
  holder_->clicked.AddListener(Recording("code"));
  Ref<GameObject> copy = Object::Instantiate(panel_);
  Ref<UiReceiver> copiedReceiver = copy->GetComponent<UiReceiver>();
  UiEvent& copied = copy->GetComponent<UiEventHolder>()->clicked;
  EXPECT_EQ(copied.GetPersistentTarget(0), copiedReceiver);
  copied.Invoke();
  EXPECT_EQ(copiedReceiver->calls, (Strings{"Hit"}));
  // Covers two mistakes at once: a target still pointing at the original, and a surviving run-time
  // listener, since Recording writes to the original receiver even when the copy is invoked.
  EXPECT_TRUE(receiver_->calls.empty());

  // The dump spells the wiring in the data format.
  const std::string dump = PrefabData::Dump(copy);
  // The searched text stops before the id, which the test does not fix.
  EXPECT_NE(dump.find(R"("clicked":{"persistentCalls":[{"target":{"ref":)"), std::string::npos)
      << dump;
  EXPECT_NE(dump.find(R"("methodName":"Hit")"), std::string::npos) << dump;
}

TEST_F(UiEventTest, AListenerWhoseTargetWasDestroyedIsSkipped) {
  int runTime = 0;
  // A local counter and not Recording, because that would touch the destroyed receiver. It ends at
  // 1, as picked has no run-time listener.
  holder_->clicked.AddListener(UiEvent::Listener([&] { ++runTime; }));
  Object::DestroyImmediate(receiver_);
  EXPECT_NO_THROW(holder_->clicked.Invoke());
  EXPECT_NO_THROW(holder_->picked.Invoke("x"));
  EXPECT_EQ(runTime, 1);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// The three entries name a member the receiver does not declare, target the game object's id and
// not the component's, and put text where an object belongs.
TEST(UiEventDataTest, WiringThatCannotWorkIsRefusedWhenTheDataLoads) {
  struct Case {
    const char* call;
    const char* fragment;
  };
  const Case cases[] = {
      {R"({"target": {"ref": 2}, "methodName": "Missing"})", "declares no invokable member"},
      {R"({"target": {"ref": 1}, "methodName": "Hit"})", "fields.clicked.persistentCalls[0]"},
      {R"("Hit")", "expected an object"},
  };
  for (const Case& c : cases) {
    Orlith::Testing::TestWorld world;
    // The entry is spliced in as the sole persistent call, which is why the expected path ends in
    // index 0.
    const std::string json =
        std::string(R"({"objects": [{"id": 1, "components": [{"type": "UiReceiver", "id": 2},
        {"type": "UiEventHolder", "fields": {"clicked": {"persistentCalls": [)") +
        c.call + "]}}}]}]}";
    try {
      // Loading alone must throw; nothing is instantiated or invoked.
      world.LoadPrefab(json);
      ADD_FAILURE() << "accepted " << c.call;
    } catch (const FormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace Engine::UiTests
