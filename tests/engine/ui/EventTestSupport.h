#pragma once
// What the event system, raycast and selectable tests share: a world with an event system
// and its input module, canvases and boxes placed in screen pixels, a probe component that
// writes every pointer event it gets into one journal ("Label.Event"), and helpers that feed
// the mouse and touches through Input and step frames, as a window would.
// Owned by: each test's fixture. Thread: main thread.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {

using Lines = std::vector<std::string>;

// The events seen since the last Clear(), in order.
class EventJournal {
 public:
  static Lines& Get() {
    static Lines lines;
    return lines;
  }
  static void Clear() { Get().clear(); }
  static void Note(std::string line) { Get().push_back(std::move(line)); }
};

// Takes every pointer event and journals it; a test can run an action inside one.
class PointerProbe final : public Behaviour,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
  ENGINE_COMPONENT(PointerProbe, Behaviour)

 public:
  void OnPointerEnter(PointerEventData& data) override { Note("Enter", data); }
  void OnPointerExit(PointerEventData& data) override { Note("Exit", data); }
  void OnPointerDown(PointerEventData& data) override { Note("Down", data); }
  void OnPointerUp(PointerEventData& data) override { Note("Up", data); }
  void OnPointerClick(PointerEventData& data) override { Note("Click", data); }

  // Runs the action when the named event arrives (after it is journaled).
  void On(const std::string& event, std::function<void(PointerProbe&)> action) {
    actions_[event] = std::move(action);
  }
  // Journal lines carry the pointer id ("Ok.Down#3") when set.
  bool showPointer = false;

 private:
  void Note(const std::string& event, const PointerEventData& data) {
    std::string line = GetGameObject()->Name() + "." + event;
    if (showPointer) line += "#" + std::to_string(data.PointerId());
    EventJournal::Note(line);
    auto it = actions_.find(event);
    if (it != actions_.end()) {
      auto action = it->second;
      action(*this);
    }
  }

  std::map<std::string, std::function<void(PointerProbe&)>> actions_;
};

// Takes only the drag events and journals them.
class DragProbe final : public Behaviour,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
  ENGINE_COMPONENT(DragProbe, Behaviour)

 public:
  void OnInitializePotentialDrag(PointerEventData&) override { Note("Potential"); }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Note("Drag"); }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }

 private:
  void Note(const std::string& event) { EventJournal::Note(GetGameObject()->Name() + "." + event); }
};

// A world of 1920 x 1080 pixels with a current event system.
class UiEventWorld : public testing::Test {
 protected:
  UiEventWorld() {
    EventJournal::Clear();
    Ref<GameObject> object = world_.CreateObject("EventSystem");
    eventSystem_ = object->AddComponent<EventSystem>();
    module_ = object->AddComponent<StandaloneInputModule>();
  }

  // ---- Building ----
  // An overlay canvas that receives pointers (its world space is screen pixels).
  Ref<Canvas> MakeCanvas(const std::string& name, const Ref<Transform>& parent = nullptr) {
    Ref<GameObject> object = world_.CreateObject(name);
    if (parent) object->GetTransform()->SetParent(parent, false);
    Ref<Canvas> canvas = object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    if (parent) Stretch(object);
    return canvas;
  }
  // A rect at (x, y, w, h) from the parent rect's bottom-left corner, with an image on it.
  Ref<GameObject> MakeBox(const std::string& name, const Ref<GameObject>& parent, Rect place,
                          bool withImage = true) {
    Ref<GameObject> object = world_.CreateObject(name);
    Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetSizeDelta(place.Size());
    rect->SetAnchoredPosition(place.Position());
    if (withImage) object->AddComponent<Image>();
    return object;
  }
  // Makes a nested object fill its parent's rect.
  static void Stretch(const Ref<GameObject>& object) {
    Ref<RectTransform> rect = object->GetTransform().As<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  template <class T>
  Ref<T> MakeBoxWith(const std::string& name, const Ref<GameObject>& parent, Rect place) {
    return MakeBox(name, parent, place)->template AddComponent<T>();
  }

  // ---- The mouse (fed between frames, as a window does) ----
  void MoveMouse(Vector2 position) {
    Input::FeedMousePosition(position);
    world_.Step();
  }
  void Press(Vector2 position) {
    Input::FeedMousePosition(position);
    Input::FeedMouseButton(0, true);
    world_.Step();
  }
  void Release(Vector2 position) {
    Input::FeedMousePosition(position);
    Input::FeedMouseButton(0, false);
    world_.Step();
  }
  void Click(Vector2 position) {
    Press(position);
    Release(position);
  }
  // A press at `from`, moves in `steps` equal frames to `to`, a release there.
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    Press(from);
    for (int i = 1; i <= steps; ++i) {
      MoveMouse(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    Release(to);
  }
  void Touch(std::int32_t finger, Vector2 position, TouchPhase phase) {
    Input::FeedTouch(finger, position, phase);
    world_.Step();
  }

  Orlith::Testing::TestWorld world_;
  Ref<EventSystem> eventSystem_;
  Ref<StandaloneInputModule> module_;
};

}  // namespace Engine::UiTests
