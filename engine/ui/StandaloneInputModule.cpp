#include "engine/ui/StandaloneInputModule.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {

bool Contains(const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& object) {
  return std::any_of(chain.begin(), chain.end(), [&](const Ref<GameObject>& entry) {
    return entry.Identity() == object.Identity();
  });
}

// The object and its ancestors, innermost first.
std::vector<Ref<GameObject>> ChainOf(const Ref<GameObject>& target) {
  std::vector<Ref<GameObject>> chain;
  if (!target) return chain;
  for (Ref<Transform> at = target->GetTransform(); at; at = at->Parent()) {
    chain.push_back(at->GetGameObject());
  }
  return chain;
}

bool ShouldStartDrag(const PointerEventData& data, float threshold) {
  if (!data.UseDragThreshold()) return true;
  const Vector2 moved = data.PressPosition() - data.Position();
  return moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
}

// The selectable a press selects: the nearest one at or above the pressed object, if it may
// be selected now.
Ref<GameObject> SelectionFor(const Ref<GameObject>& pressed) {
  if (!pressed) return nullptr;
  for (Ref<Transform> at = pressed->GetTransform(); at; at = at->Parent()) {
    const Ref<GameObject> object = at->GetGameObject();
    for (const Ref<Selectable>& selectable : object->GetComponents<Selectable>()) {
      if (!selectable->IsActiveAndEnabled()) continue;
      return selectable->IsInteractable() ? object : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

const PointerEventData* StandaloneInputModule::GetPointerData(std::int32_t pointerId) const {
  if (auto it = pointers_.find(pointerId); it != pointers_.end()) return it->second.get();
  if (auto it = ended_.find(pointerId); it != ended_.end()) return it->second.get();
  return nullptr;
}

PointerEventData& StandaloneInputModule::DataFor(std::int32_t pointerId, bool& created,
                                                 EventSystem& eventSystem) {
  auto it = pointers_.find(pointerId);
  created = it == pointers_.end();
  if (created) {
    auto data = std::make_unique<PointerEventData>(Ref<EventSystem>(&eventSystem));
    data->SetPointerId(pointerId);
    it = pointers_.emplace(pointerId, std::move(data)).first;
  }
  return *it->second;
}

void StandaloneInputModule::Process(EventSystem& eventSystem) {
  ended_.clear();
  retired_.clear();

  // The mouse, every frame.
  {
    PointerInput mouse;
    const Vector3 position = Input::MousePosition();
    mouse.position = Vector2(position.x, position.y);
    mouse.pressed = Input::GetMouseButtonDown(0);
    mouse.released = Input::GetMouseButtonUp(0);
    mouse.held = Input::GetMouseButton(0);
    mouse.scroll = Input::MouseScrollDelta();
    bool created = false;
    PointerEventData& data = DataFor(PointerEventData::kMousePointerId, created, eventSystem);
    ProcessPointer(data, mouse, created, eventSystem);
  }

  // Every touch; a finger that went is forgotten after its last frame.
  for (const Touch& touch : Input::Touches()) {
    if (!IsAlive() || !IsActiveAndEnabled()) return;
    PointerInput input;
    input.position = touch.position;
    input.pressed = touch.phase == TouchPhase::Began;
    input.released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    input.cancelled = touch.phase == TouchPhase::Canceled;
    input.held = !input.released;
    bool created = false;
    PointerEventData& data = DataFor(touch.fingerId, created, eventSystem);
    if (created && !input.pressed) {
      // A finger that was down before this module ran: it begins here.
      input.pressed = !input.released;
    }
    ProcessPointer(data, input, created, eventSystem);
    if (input.released) {
      auto it = pointers_.find(touch.fingerId);
      if (it != pointers_.end()) {
        std::unique_ptr<PointerEventData> gone = std::move(it->second);
        pointers_.erase(it);
        HandlePointerExitAndEnter(*gone, nullptr);
        ended_[touch.fingerId] = std::move(gone);
      }
    }
  }
  // Fingers the input no longer lists (an Ended frame the module missed) go too.
  const std::vector<Touch> touches = Input::Touches();
  std::vector<std::int32_t> stale;
  for (const auto& [id, data] : pointers_) {
    if (id == PointerEventData::kMousePointerId) continue;
    const bool listed = std::any_of(touches.begin(), touches.end(),
                                    [id = id](const Touch& t) { return t.fingerId == id; });
    if (!listed) stale.push_back(id);
  }
  for (std::int32_t id : stale) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) continue;
    std::unique_ptr<PointerEventData> gone = std::move(it->second);
    pointers_.erase(it);
    Forget(*gone);
  }
}

void StandaloneInputModule::ProcessPointer(PointerEventData& data, const PointerInput& input,
                                           bool created, EventSystem& eventSystem) {
  data.SetDelta(created ? Vector2() : input.position - data.Position());
  data.SetPosition(input.position);
  data.SetScrollDelta(input.scroll);
  data.SetButton(InputButton::Left);
  data.SetPointerCurrentRaycast(GraphicRaycaster::Raycast(input.position));
  // A handler that disables the module (or its event system) ends the pointers' dispatch:
  // OnDisable has released them already.
  const auto live = [this] { return IsAlive() && IsActiveAndEnabled(); };

  HandlePointerExitAndEnter(data, data.PointerCurrentRaycast().gameObject);
  if (!live()) return;

  // A release and a new press in one frame of a held button: the old press ends first.
  const bool releaseFirst = input.pressed && input.released && input.held;
  if (releaseFirst) Release(data);
  if (!live()) return;
  if (input.pressed) Press(data, eventSystem);
  if (!live()) return;
  Drag(data, eventSystem);
  if (!live()) return;
  if (input.released && !releaseFirst) {
    if (input.cancelled) data.SetEligibleForClick(false);
    Release(data);
  }
  if (!live()) return;

  if (data.IsScrolling()) {
    const Ref<GameObject> target =
        ExecuteEvents::GetEventHandler<IScrollHandler>(data.PointerCurrentRaycast().gameObject);
    ExecuteEvents::Execute(target, &IScrollHandler::OnScroll, data);
  }
}

void StandaloneInputModule::Press(PointerEventData& data, EventSystem& eventSystem) {
  const RaycastResult hit = data.PointerCurrentRaycast();
  data.SetEligibleForClick(true);
  data.SetDelta(Vector2());
  data.SetDragging(false);
  data.SetUseDragThreshold(true);
  data.SetPressPosition(data.Position());
  data.SetPointerPressRaycast(hit);

  Ref<GameObject> pressed = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit.gameObject);
  const bool takesDown = static_cast<bool>(pressed);
  if (!takesDown) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject);

  // The selection follows the press before the down is delivered.
  if (eventSystem.IsAlive()) eventSystem.SetSelectedGameObject(SelectionFor(pressed));

  // Recorded before the down: a handler that ends the dispatch finds the press to release.
  data.SetPointerPress(pressed);
  data.SetRawPointerPress(hit.gameObject);
  if (takesDown && !ExecuteEvents::Execute(pressed, &IPointerDownHandler::OnPointerDown, data)) {
    // Its handler went away meanwhile: the press falls to the click handler.
    data.SetPointerPress(ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject));
  }
  if (!IsActiveAndEnabled()) return;

  const Ref<GameObject> drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit.gameObject);
  data.SetPointerDrag(drag);
  if (drag) {
    ExecuteEvents::Execute(drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag,
                           data);
  }
}

void StandaloneInputModule::Drag(PointerEventData& data, EventSystem& eventSystem) {
  const Ref<GameObject> drag = data.PointerDrag();
  if (!drag || !data.IsPointerMoving()) return;
  if (!data.Dragging() &&
      ShouldStartDrag(data, static_cast<float>(eventSystem.PixelDragThreshold()))) {
    ExecuteEvents::Execute(drag, &IBeginDragHandler::OnBeginDrag, data);
    data.SetDragging(true);
  }
  if (!data.Dragging()) return;
  // A drag taken by another object than the pressed one ends the press: no click.
  const Ref<GameObject> pressed = data.PointerPress();
  if (pressed.IsAssigned() && pressed.Identity() != drag.Identity()) {
    ExecuteEvents::Execute(pressed, &IPointerUpHandler::OnPointerUp, data);
    data.SetEligibleForClick(false);
    data.SetPointerPress(nullptr);
    data.SetRawPointerPress(nullptr);
  }
  ExecuteEvents::Execute(drag, &IDragHandler::OnDrag, data);
}

void StandaloneInputModule::Release(PointerEventData& data) {
  const Ref<GameObject> pressed = data.PointerPress();
  ExecuteEvents::Execute(pressed, &IPointerUpHandler::OnPointerUp, data);
  const Ref<GameObject> clickHandler =
      ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.PointerCurrentRaycast().gameObject);
  // The click goes to the click handler under the press when the release finds the same one,
  // whoever took the down: a long-press trigger around a clickable slot takes the down, and
  // the slot must still get its click.
  const Ref<GameObject> pressedClick =
      ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.RawPointerPress());
  const bool sameAsPressed = clickHandler && pressed && pressed.Identity() == clickHandler.Identity();
  const bool sameAsPressedClick =
      clickHandler && pressedClick && pressedClick.Identity() == clickHandler.Identity();
  if ((sameAsPressed || sameAsPressedClick) && data.EligibleForClick()) {
    ExecuteEvents::Execute(clickHandler, &IPointerClickHandler::OnPointerClick, data);
  }
  data.SetEligibleForClick(false);
  data.SetPointerPress(nullptr);
  data.SetRawPointerPress(nullptr);

  const Ref<GameObject> drag = data.PointerDrag();
  if (drag && data.Dragging()) ExecuteEvents::Execute(drag, &IEndDragHandler::OnEndDrag, data);
  data.SetDragging(false);
  data.SetPointerDrag(nullptr);
}

void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data,
                                                      const Ref<GameObject>& target) {
  if (target.IsAssigned() && data.PointerEnter().IsAssigned() &&
      target.Identity() == data.PointerEnter().Identity() && target) {
    return;
  }
  const std::vector<Ref<GameObject>> oldChain = data.Hovered();
  const std::vector<Ref<GameObject>> newChain = ChainOf(target);
  // The new state first: a handler that asks sees where the pointer is now.
  data.MutableHovered() = newChain;
  data.SetPointerEnter(target);
  for (const Ref<GameObject>& object : oldChain) {
    if (object && !Contains(newChain, object)) {
      ExecuteEvents::Execute(object, &IPointerExitHandler::OnPointerExit, data);
    }
  }
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
    if (*it && !Contains(oldChain, *it)) {
      ExecuteEvents::Execute(*it, &IPointerEnterHandler::OnPointerEnter, data);
    }
  }
}

void StandaloneInputModule::Forget(PointerEventData& data) {
  if (data.PointerPress() || data.PointerDrag()) {
    data.SetEligibleForClick(false);
    Release(data);
  }
  HandlePointerExitAndEnter(data, nullptr);
}

void StandaloneInputModule::OnDisable() {
  // The pointers' presses end and their hovered objects get their exits. Their data is kept
  // until the next phase: a dispatch that disabled the module may still be holding it.
  const std::size_t first = retired_.size();
  for (auto* pointers : {&pointers_, &ended_}) {
    for (auto& [id, data] : *pointers) retired_.push_back(std::move(data));
    pointers->clear();
  }
  for (std::size_t i = first; i < retired_.size(); ++i) Forget(*retired_[i]);
}

}  // namespace Engine
