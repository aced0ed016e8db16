/*
 * Checks a Button built from scene JSON, whose click event carries a persistent call to a receiver
 * and can take listeners at run time as well. Press has to reach both kinds of listener, or
 * neither, depending on the state of the button and its object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestComponents.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

// A button wired to a receiver in data, as scenes wire them.
constexpr const char* kButton = R"({"objects": [{"name": "Ok", "id": 1, "components": [
    {"type": "UiReceiver", "id": 2},
    {"type": "Button", "fields": {"interactable": false, "onClick": {"persistentCalls": [
      {"target": {"ref": 2}, "methodName": "Hit"}]}}}]}]})";

TEST(ButtonTest, TheClickEventIsTheDeclaredOnClickFieldReadFromData) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> object = world.InstantiateJson(kButton);
  Ref<Button> button = object->GetComponent<Button>();
  EXPECT_FALSE(button->Interactable());
  // The addresses are compared: the field found by its data name and the event returned by OnClick
  // must be one object, or calls read from data would never run on a press.
  EXPECT_EQ(button->FindField<Button::ButtonClickedEvent>("onClick"), &button->OnClick());
  EXPECT_EQ(button->OnClick().GetPersistentEventCount(), 1);
}

TEST(ButtonTest, APressInvokesTheClickOnlyWhenActiveEnabledAndInteractable) {
  struct Case {
    bool active;
    bool enabled;
    bool interactable;
    int clicks;
  };
  // The first row has every condition met, and each of the others switches off just one, so a
  // failing row points at the condition that was ignored.
  const Case cases[] = {
      {true, true, true, 1},
      {false, true, true, 0},
      {true, false, true, 0},
      {true, true, false, 0},
  };
  for (const Case& c : cases) {
    // A new world for each case starts the receiver's call list empty and keeps listeners from
    // piling up.
    Orlith::Testing::TestWorld world;
    Ref<GameObject> object = world.InstantiateJson(kButton);
    Ref<Button> button = object->GetComponent<Button>();
    int runTime = 0;
    button->OnClick().AddListener(UiEvent::Listener([&] { ++runTime; }));
    // The data sets interactable to false, so even the row that expects a click has to set it.
    button->SetInteractable(c.interactable);
    button->SetEnabled(c.enabled);
    object->SetActive(c.active);
    button->Press();
    SCOPED_TRACE(testing::Message() << "active " << c.active << ", enabled " << c.enabled
                                    << ", interactable " << c.interactable);
    EXPECT_EQ(runTime, c.clicks);
    // The call wired in data must follow the same rule as the listener added in code.
    EXPECT_EQ(object->GetComponent<UiReceiver>()->calls.size(), static_cast<std::size_t>(c.clicks));
  }
}

}  // namespace
}  // namespace Engine::UiTests
