#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColliderMouseEvents.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace Engine::UiTests {
namespace {

// Takes only clicks.
class ClickOnly final : public Behaviour, public IPointerClickHandler {
  ENGINE_COMPONENT(ClickOnly, Behaviour)

 public:
  void OnPointerClick(PointerEventData&) override {
    EventJournal::Note(GetGameObject()->Name() + ".Click");
  }
};

// Takes the press and its release, no clicks (a long-press trigger).
class DownOnly final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  ENGINE_COMPONENT(DownOnly, Behaviour)

 public:
  void OnPointerDown(PointerEventData&) override { EventJournal::Note(GetGameObject()->Name() + ".Down"); }
  void OnPointerUp(PointerEventData&) override { EventJournal::Note(GetGameObject()->Name() + ".Up"); }
};

// Wires a listener to the button beside it in Start, as screens do.
class StartWirer final : public Behaviour {
  ENGINE_COMPONENT(StartWirer, Behaviour)

 public:
  int clicks = 0;

 protected:
  void Start() override {
    GetComponent<Button>()->OnClick().AddListener(UiEvent::Listener([this] { ++clicks; }));
  }
};

// Journals the collider mouse messages of its object.
class MouseRecorder final : public Behaviour {
  ENGINE_COMPONENT(MouseRecorder, Behaviour)

 protected:
  void OnMouseEnter() override { Note("MouseEnter"); }
  void OnMouseExit() override { Note("MouseExit"); }
  void OnMouseDown() override { Note("MouseDown"); }
  void OnMouseUp() override { Note("MouseUp"); }
  void OnMouseUpAsButton() override { Note("MouseUpAsButton"); }

 private:
  void Note(const std::string& message) {
    EventJournal::Note(GetGameObject()->Name() + "." + message);
  }
};

class EventSystemTest : public UiEventWorld {
 protected:
  Ref<PointerProbe> Probe(const std::string& name, const Ref<GameObject>& parent, Rect place) {
    return MakeBoxWith<PointerProbe>(name, parent, place);
  }
};

TEST_F(EventSystemTest, EnterAndExitGoToTheChangedPartOfTheHoveredChain) {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<GameObject> panel = Probe("Panel", canvas->GetGameObject(), Rect(0, 0, 600, 300))->GetGameObject();
  Ref<GameObject> a = Probe("A", panel, Rect(0, 0, 200, 200))->GetGameObject();
  Probe("A1", a, Rect(0, 0, 100, 100));
  Probe("B", panel, Rect(300, 0, 200, 200));
  Probe("Other", canvas->GetGameObject(), Rect(1000, 0, 100, 100));

  struct Step {
    Vector2 to;
    Lines events;
  };
  const Step steps[] = {
      {{50, 50}, {"Panel.Enter", "A.Enter", "A1.Enter"}},  // outermost first
      {{150, 150}, {"A1.Exit"}},
      {{350, 50}, {"A.Exit", "B.Enter"}},
      {{550, 250}, {"B.Exit"}},
      {{1050, 50}, {"Panel.Exit", "Other.Enter"}},
      {{1500, 900}, {"Other.Exit"}},
      {{50, 50}, {"Panel.Enter", "A.Enter", "A1.Enter"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "to " << step.to);
    EventJournal::Clear();
    MoveMouse(step.to);
    EXPECT_EQ(EventJournal::Get(), step.events);
  }
  // Gone from under the pointer: the whole chain is left, innermost first.
  EventJournal::Clear();
  panel->SetActive(false);
  world_.Step();
  EXPECT_EQ(EventJournal::Get(), Lines{});  // inactive handlers hear nothing
  panel->SetActive(true);
  EventJournal::Clear();
  world_.Step();
  EXPECT_EQ(EventJournal::Get(), (Lines{"Panel.Enter", "A.Enter", "A1.Enter"}));
}

TEST_F(EventSystemTest, AClickIsAReleaseOverTheObjectThePressWentTo) {
  struct Case {
    const char* name;
    Vector2 press;
    Vector2 release;
    Lines events;
  };
  const Case cases[] = {
      {"press and release on it", {20, 20}, {30, 30}, {"Ok.Down", "Ok.Up", "Ok.Click"}},
      {"released elsewhere", {20, 20}, {500, 500}, {"Ok.Down", "Ok.Up"}},
      // The label has no handlers: the press goes up to the button.
      {"on its label", {110, 20}, {110, 20}, {"Ok.Down", "Ok.Up", "Ok.Click"}},
      {"label then button", {110, 20}, {20, 20}, {"Ok.Down", "Ok.Up", "Ok.Click"}},
      // Without a down handler the press is the click handler's.
      {"click-only target", {620, 20}, {620, 20}, {"Link.Click"}},
      // A press on nothing ends over the button: nothing was pressed, nothing clicks.
      {"pressed on nothing", {1500, 20}, {20, 20}, {}},
      // A click-only slot inside a down-only holder: the holder takes the press, the slot
      // still its click; released on the holder beside the slot, nothing clicks.
      {"slot inside a holder", {820, 20}, {830, 30}, {"Holder.Down", "Holder.Up", "Slot.Click"}},
      {"slot then holder", {820, 20}, {880, 20}, {"Holder.Down", "Holder.Up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<GameObject> ok = Probe("Ok", canvas->GetGameObject(), Rect(0, 0, 200, 100))->GetGameObject();
    MakeBox("Label", ok, Rect(100, 0, 100, 100));
    MakeBoxWith<ClickOnly>("Link", canvas->GetGameObject(), Rect(600, 0, 100, 100));
    Ref<GameObject> holder = MakeBoxWith<DownOnly>("Holder", canvas->GetGameObject(), Rect(800, 0, 100, 100))->GetGameObject();
    MakeBoxWith<ClickOnly>("Slot", holder, Rect(0, 0, 50, 50));
    MoveMouse(c.press);
    EventJournal::Clear();
    Press(c.press);
    MoveMouse(c.release);
    Release(c.release);
    Lines events;
    for (const std::string& line : EventJournal::Get()) {
      if (line.find("Enter") == std::string::npos && line.find("Exit") == std::string::npos) {
        events.push_back(line);
      }
    }
    EXPECT_EQ(events, c.events);
    Object::DestroyImmediate(canvas->GetGameObject());
    world_.Step();
  }
}

TEST_F(EventSystemTest, AListenerWiredInStartHearsAClickOfTheFirstFrame) {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<GameObject> ok = MakeBox("Ok", canvas->GetGameObject(), Rect(0, 0, 200, 100));
  ok->AddComponent<Button>();
  Ref<StartWirer> wirer = ok->AddComponent<StartWirer>();
  // Both halves of the click arrive before the first frame.
  Input::FeedMousePosition({50, 50});
  Input::FeedMouseButton(0, true);
  Input::FeedMouseButton(0, false);
  world_.Step();
  EXPECT_EQ(wirer->clicks, 1);
}

TEST_F(EventSystemTest, HandlersMayDestroyTheirOwnObjectDuringDispatch) {
  struct Case {
    const char* name;
    const char* event;
    bool immediate;
    Lines events;
  };
  const Case cases[] = {
      // Gone at once: nothing more reaches it, the rest of the frame goes on.
      {"down, at once", "Down", true, {"Ok.Enter", "Ok.Down"}},
      // Deferred: it still takes this frame's events.
      {"down, deferred", "Down", false, {"Ok.Enter", "Ok.Down", "Ok.Up", "Ok.Click"}},
      {"click, at once", "Click", true, {"Ok.Enter", "Ok.Down", "Ok.Up", "Ok.Click"}},
      // The press still finds where the pointer was: no handler there any more.
      {"enter, at once", "Enter", true, {"Ok.Enter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.ClearLog();
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<PointerProbe> ok = Probe("Ok", canvas->GetGameObject(), Rect(0, 0, 200, 100));
    Ref<PointerProbe> below = Probe("Below", canvas->GetGameObject(), Rect(0, 0, 400, 400));
    below->GetTransform()->SetAsFirstSibling();
    const bool immediate = c.immediate;
    ok->On(c.event, [immediate](PointerProbe& self) {
      if (immediate) {
        Object::DestroyImmediate(self.GetGameObject());
      } else {
        Object::Destroy(self.GetGameObject());
      }
    });
    EventJournal::Clear();
    // Press and release in one frame: the whole sequence runs inside one dispatch.
    Input::FeedMousePosition({50, 50});
    Input::FeedMouseButton(0, true);
    Input::FeedMouseButton(0, false);
    world_.Step();
    Lines okEvents;
    for (const std::string& line : EventJournal::Get()) {
      if (line.rfind("Ok.", 0) == 0) okEvents.push_back(line);
    }
    EXPECT_EQ(okEvents, c.events);
    EXPECT_EQ(world_.FailureCount(), 0u);
    // What lies below takes the pointer from the next frame on.
    world_.Step();
    EXPECT_EQ(eventSystem_->LastRaycast(-1).gameObject, below->GetGameObject());
    Object::DestroyImmediate(canvas->GetGameObject());
    world_.Step();
  }
}

TEST_F(EventSystemTest, AHandlerThatSwitchesTheEventSystemOffEndsTheDispatchAtOnce) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    world_.ClearLog();
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<PointerProbe> ok = Probe("Ok", canvas->GetGameObject(), Rect(0, 0, 200, 100));
    Ref<GameObject> system = eventSystem_->GetGameObject();
    ok->On("Down", [system, destroy](PointerProbe&) {
      if (destroy) {
        Object::DestroyImmediate(system);
      } else {
        system->SetActive(false);
      }
    });
    EventJournal::Clear();
    Input::FeedMousePosition({50, 50});
    Input::FeedMouseButton(0, true);
    Input::FeedMouseButton(0, false);
    world_.Step();
    // The module let go of the press (its up, no click) and of the hovered chain.
    EXPECT_EQ(EventJournal::Get(), (Lines{"Ok.Enter", "Ok.Down", "Ok.Up", "Ok.Exit"}));
    EXPECT_EQ(world_.FailureCount(), 0u);
    world_.Step();
    EXPECT_FALSE(EventSystem::Current());
    // A new event system takes over.
    Object::DestroyImmediate(canvas->GetGameObject());
    if (!destroy) Object::DestroyImmediate(system);
    Ref<GameObject> next = world_.CreateObject("EventSystem");
    eventSystem_ = next->AddComponent<EventSystem>();
    module_ = next->AddComponent<StandaloneInputModule>();
  }
}

TEST_F(EventSystemTest, EachTouchIsAPointerOfItsOwn) {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<PointerProbe> a = Probe("A", canvas->GetGameObject(), Rect(0, 0, 100, 100));
  Ref<PointerProbe> b = Probe("B", canvas->GetGameObject(), Rect(200, 0, 100, 100));
  a->showPointer = b->showPointer = true;
  MoveMouse({1500, 900});  // the mouse stays away
  EventJournal::Clear();

  Touch(0, {50, 50}, TouchPhase::Began);
  Touch(1, {250, 50}, TouchPhase::Began);
  EXPECT_TRUE(eventSystem_->IsPointerOverGameObject(0));
  EXPECT_TRUE(eventSystem_->IsPointerOverGameObject(1));
  EXPECT_FALSE(eventSystem_->IsPointerOverGameObject());  // the mouse
  Touch(0, {60, 60}, TouchPhase::Ended);
  // The finger that went is still answered for its last frame, then forgotten.
  EXPECT_TRUE(eventSystem_->IsPointerOverGameObject(0));
  Touch(1, {50, 50}, TouchPhase::Moved);
  EXPECT_FALSE(eventSystem_->IsPointerOverGameObject(0));
  Touch(1, {50, 50}, TouchPhase::Ended);
  EXPECT_EQ(EventJournal::Get(),
            (Lines{"A.Enter#0", "A.Down#0", "B.Enter#1", "B.Down#1", "A.Up#0", "A.Click#0",
                   "A.Exit#0", "B.Exit#1", "A.Enter#1", "B.Up#1", "A.Exit#1"}));

  // A cancelled touch releases without a click.
  EventJournal::Clear();
  Touch(3, {50, 50}, TouchPhase::Began);
  Touch(3, {50, 50}, TouchPhase::Canceled);
  EXPECT_EQ(EventJournal::Get(), (Lines{"A.Enter#3", "A.Down#3", "A.Up#3", "A.Exit#3"}));
}

TEST_F(EventSystemTest, PointerOverAnswersTheLastRaycastAndIsFalseWithoutTheUi) {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<GameObject> box = MakeBox("Box", canvas->GetGameObject(), Rect(0, 0, 100, 100));
  EXPECT_FALSE(eventSystem_->IsPointerOverGameObject());  // no phase ran yet
  MoveMouse({50, 50});
  EXPECT_TRUE(eventSystem_->IsPointerOverGameObject());
  EXPECT_TRUE(eventSystem_->IsPointerOverGameObject(PointerEventData::kMousePointerId));
  EXPECT_FALSE(eventSystem_->IsPointerOverGameObject(4));  // no such finger
  MoveMouse({500, 500});
  EXPECT_FALSE(eventSystem_->IsPointerOverGameObject());
  // A graphic that is not a raycast target is not "over the UI".
  box->GetComponent<Image>()->SetRaycastTarget(false);
  MoveMouse({50, 50});
  EXPECT_FALSE(eventSystem_->IsPointerOverGameObject());

  box->GetComponent<Image>()->SetRaycastTarget(true);
  world_.Step();
  EXPECT_TRUE(eventSystem_->IsPointerOverGameObject());
  module_->SetEnabled(false);  // without an input module nothing is over anything
  world_.Step();
  EXPECT_FALSE(eventSystem_->IsPointerOverGameObject());
  EXPECT_EQ(EventSystem::Current(), eventSystem_);
  eventSystem_->GetGameObject()->SetActive(false);
  EXPECT_FALSE(EventSystem::Current());
}

TEST_F(EventSystemTest, APressSelectsTheNearestSelectableOrClearsTheSelection) {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<Button> first = MakeBoxWith<Button>("First", canvas->GetGameObject(), Rect(0, 0, 200, 100));
  MakeBox("Icon", first->GetGameObject(), Rect(0, 0, 50, 50));
  Ref<Button> second = MakeBoxWith<Button>("Second", canvas->GetGameObject(), Rect(300, 0, 200, 100));
  Ref<Button> locked = MakeBoxWith<Button>("Locked", canvas->GetGameObject(), Rect(600, 0, 200, 100));
  locked->SetInteractable(false);
  MakeBox("Backdrop", canvas->GetGameObject(), Rect(0, 500, 1920, 580));

  Click({10, 10});  // on the icon: its button is selected
  EXPECT_EQ(eventSystem_->CurrentSelectedGameObject(), first->GetGameObject());
  EXPECT_TRUE(first->HasSelection());
  Click({350, 50});
  EXPECT_EQ(eventSystem_->CurrentSelectedGameObject(), second->GetGameObject());
  EXPECT_FALSE(first->HasSelection());  // it was told
  Click({650, 50});  // a selectable that is not interactable takes no selection
  EXPECT_FALSE(eventSystem_->CurrentSelectedGameObject());
  Click({350, 50});
  Click({100, 800});  // a plain graphic: nothing to select
  EXPECT_FALSE(eventSystem_->CurrentSelectedGameObject());
  EXPECT_FALSE(second->HasSelection());
}

TEST_F(EventSystemTest, CanvasGroupsDecideInteractabilityAndBlocking) {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<GameObject> panel = MakeBox("Panel", canvas->GetGameObject(), Rect(0, 0, 400, 400), false);
  Ref<Button> button = MakeBoxWith<Button>("Ok", panel, Rect(0, 0, 200, 100));
  Ref<ClickOnly> under = MakeBoxWith<ClickOnly>("Under", canvas->GetGameObject(), Rect(0, 0, 400, 400));
  under->GetTransform()->SetAsFirstSibling();
  int clicks = 0;
  button->OnClick().AddListener(UiEvent::Listener([&] { ++clicks; }));
  Ref<CanvasGroup> group = panel->AddComponent<CanvasGroup>();

  group->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_TRUE(button->Interactable());
  Click({50, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(EventJournal::Get(), Lines{});  // the button still takes the pointer

  group->SetInteractable(true);
  group->SetBlocksRaycasts(false);
  EXPECT_TRUE(button->IsInteractable());
  Click({50, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(EventJournal::Get(), Lines{"Under.Click"});  // the pointer went through

  group->SetBlocksRaycasts(true);
  Click({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ADragFromAButtonInsideAScrollRectCancelsTheClickAndScrolls) {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<GameObject> view = MakeBox("View", canvas->GetGameObject(), Rect(0, 0, 300, 300));
  Ref<ScrollRect> scroll = view->AddComponent<ScrollRect>();
  Ref<GameObject> content = MakeBox("Content", view, Rect(0, -700, 300, 1000), false);
  scroll->SetContent(content->GetTransform().As<RectTransform>());
  scroll->SetHorizontal(false);
  scroll->SetInertia(false);
  Ref<Button> button = MakeBoxWith<Button>("Row", content, Rect(0, 800, 300, 100));
  Ref<PointerProbe> probe = button->GetGameObject()->AddComponent<PointerProbe>();
  int clicks = 0;
  button->OnClick().AddListener(UiEvent::Listener([&] { ++clicks; }));
  world_.Step();
  const float start = content->GetTransform().As<RectTransform>()->AnchoredPosition().y;

  // Nine pixels is no drag: the click stands.
  Drag({150, 150}, {150, 141});
  EXPECT_EQ(clicks, 1);

  EventJournal::Clear();
  Drag({150, 150}, {150, 250});  // up by 100: the content follows
  EXPECT_EQ(clicks, 1);
  const Lines rowEvents = [] {
    Lines found;
    for (const std::string& line : EventJournal::Get()) {
      if (line == "Row.Down" || line == "Row.Up" || line == "Row.Click") found.push_back(line);
    }
    return found;
  }();
  EXPECT_EQ(rowEvents, (Lines{"Row.Down", "Row.Up"}));  // up when the drag began, no click
  // It follows from where the drag began: the first 25-pixel step crossed the threshold.
  EXPECT_NEAR(content->GetTransform().As<RectTransform>()->AnchoredPosition().y, start + 75.0f,
              0.01f);
  EXPECT_FALSE(button->IsPointerDown());
}

TEST_F(EventSystemTest, AnEventTriggerAddedAtRunTimeRunsItsEnterAndExitEntries) {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<Button> button = MakeBoxWith<Button>("Cell", canvas->GetGameObject(), Rect(0, 0, 100, 100));
  Ref<EventTrigger> trigger = button->GetGameObject()->AddComponent<EventTrigger>();
  Lines hover;
  for (auto [type, text] : {std::pair{EventTriggerType::PointerEnter, "on"},
                            std::pair{EventTriggerType::PointerExit, "off"}}) {
    EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(UiEvent::Listener([&hover, text = std::string(text)] {
      hover.push_back(text);
    }));
    trigger->Triggers().push_back(std::move(entry));
  }
  int clicks = 0;
  button->OnClick().AddListener(UiEvent::Listener([&] { ++clicks; }));
  MoveMouse({50, 50});
  Click({50, 50});  // the trigger takes no press: the button still clicks
  MoveMouse({500, 500});
  EXPECT_EQ(hover, (Lines{"on", "off"}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ColliderMouseMessagesFollowTheMainCameraWhateverTheUiSays) {
  Ref<GameObject> cameraObject = world_.CreateObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
  Ref<Camera> camera = cameraObject->AddComponent<Camera>();
  camera->SetOrthographicSize(5.0f);  // 10 units tall: 108 pixels a unit
  // Two overlapping shapes: the nearer one to the camera wins.
  Ref<GameObject> near = world_.CreateObject("Near");
  near->GetTransform()->SetPosition({0.0f, 0.0f, -1.0f});
  near->AddComponent<BoxCollider2D>();
  near->AddComponent<MouseRecorder>();
  Ref<GameObject> far = world_.CreateObject("Far");
  far->GetTransform()->SetPosition({0.5f, 0.0f, 2.0f});
  far->AddComponent<CircleCollider2D>();
  far->AddComponent<MouseRecorder>();
  // A UI box over the same place does not hide the colliders.
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  MakeBox("Hud", canvas->GetGameObject(), Rect(900, 480, 120, 120));

  const Vector2 centre{960, 540};
  const Vector2 farOnly{960 + 0.9f * 108.0f, 540};
  struct Step {
    std::function<void()> act;
    Lines messages;
  };
  const Step steps[] = {
      {[&] { MoveMouse(centre); }, {"Near.MouseEnter"}},
      {[&] { Press(centre); }, {"Near.MouseDown"}},
      {[&] { MoveMouse(farOnly); }, {"Near.MouseExit", "Far.MouseEnter"}},
      {[&] { Release(farOnly); }, {"Near.MouseUp"}},  // not over it: no up-as-button
      {[&] { Press(farOnly); }, {"Far.MouseDown"}},
      {[&] { Release(farOnly); }, {"Far.MouseUp", "Far.MouseUpAsButton"}},
      {[&] { MoveMouse({10, 10}); }, {"Far.MouseExit"}},
  };
  for (const Step& step : steps) {
    EventJournal::Clear();
    step.act();
    EXPECT_EQ(EventJournal::Get(), step.messages);
  }
  EXPECT_FALSE(ColliderMouseEvents::Hovered());

  // Behind the camera (outside its clip planes) nothing is picked; without a main camera
  // nothing either.
  near->GetTransform()->SetPosition({0.0f, 0.0f, -20.0f});
  far->SetActive(false);
  EventJournal::Clear();
  MoveMouse(centre);
  EXPECT_EQ(EventJournal::Get(), Lines{});
  near->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
  world_.Step();
  EXPECT_EQ(EventJournal::Get(), Lines{"Near.MouseEnter"});
  EXPECT_TRUE(eventSystem_->IsPointerOverGameObject());  // the HUD box: the game's own test
  cameraObject->SetTag("Untagged");
  EventJournal::Clear();
  world_.Step();
  EXPECT_EQ(EventJournal::Get(), Lines{"Near.MouseExit"});
}

}  // namespace
}  // namespace Engine::UiTests
