#pragma once
// Engine::BaseEventData and Engine::PointerEventData: what the event system hands its
// handlers. Selection handlers get a BaseEventData; pointer handlers the PointerEventData of
// their pointer. The input module keeps one PointerEventData per pointer (the mouse, id -1;
// each touch, its finger id) from the pointer's first frame to its last, so a press, the
// drags after it and the release see the same data. A handler may change what the event
// system reads back (SetUseDragThreshold in a potential-drag handler) but should keep
// nothing of it past its call.
// Owned by: the input module (or a test). Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {

class EventSystem;

class BaseEventData {
 public:
  explicit BaseEventData(Ref<Engine::EventSystem> eventSystem = {})
      : eventSystem_(std::move(eventSystem)) {}
  virtual ~BaseEventData() = default;
  BaseEventData(const BaseEventData&) = default;
  BaseEventData& operator=(const BaseEventData&) = default;

  // The event system that sent the event (empty for data a test made).
  const Ref<Engine::EventSystem>& EventSystem() const { return eventSystem_; }

 private:
  Ref<Engine::EventSystem> eventSystem_;
};

// The mouse button a pointer event is about (touches are Left).
enum class InputButton : std::int32_t { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
 public:
  // The mouse's pointer id; touches use their finger ids (0 and up).
  static constexpr std::int32_t kMousePointerId = -1;

  using BaseEventData::BaseEventData;

  // ---- Where the pointer is ----
  std::int32_t PointerId() const { return pointerId_; }
  void SetPointerId(std::int32_t id) { pointerId_ = id; }
  // In screen pixels from the bottom-left.
  Vector2 Position() const { return position_; }
  void SetPosition(Vector2 value) { position_ = value; }
  // This frame's move (zero in the frame of a press).
  Vector2 Delta() const { return delta_; }
  void SetDelta(Vector2 value) { delta_ = value; }
  // Where the current press began.
  Vector2 PressPosition() const { return pressPosition_; }
  void SetPressPosition(Vector2 value) { pressPosition_ = value; }
  // This frame's wheel movement (y: up is positive); zero for touches.
  Vector2 ScrollDelta() const { return scrollDelta_; }
  void SetScrollDelta(Vector2 value) { scrollDelta_ = value; }
  InputButton Button() const { return button_; }
  void SetButton(InputButton value) { button_ = value; }
  bool IsPointerMoving() const { return delta_.x != 0.0f || delta_.y != 0.0f; }
  bool IsScrolling() const { return scrollDelta_.x != 0.0f || scrollDelta_.y != 0.0f; }

  // ---- What it hit ----
  // This frame's raycast, and the one of the frame the current press began.
  const RaycastResult& PointerCurrentRaycast() const { return currentRaycast_; }
  void SetPointerCurrentRaycast(RaycastResult value) { currentRaycast_ = std::move(value); }
  const RaycastResult& PointerPressRaycast() const { return pressRaycast_; }
  void SetPointerPressRaycast(RaycastResult value) { pressRaycast_ = std::move(value); }
  // The event camera of the canvas the press began on (empty for an overlay canvas or a
  // press on nothing), and of the canvas the pointer is over now.
  const Ref<Camera>& PressEventCamera() const { return pressRaycast_.eventCamera; }
  const Ref<Camera>& EnterEventCamera() const { return currentRaycast_.eventCamera; }

  // ---- What the event system decided ----
  // The object that got the last enter (innermost), and the hovered chain, innermost first.
  const Ref<GameObject>& PointerEnter() const { return pointerEnter_; }
  void SetPointerEnter(Ref<GameObject> value) { pointerEnter_ = std::move(value); }
  const std::vector<Ref<GameObject>>& Hovered() const { return hovered_; }
  std::vector<Ref<GameObject>>& MutableHovered() { return hovered_; }
  // The pressed object: the one that took the down, else the nearest with a click handler;
  // empty when the press hit no handler or a drag took the pointer over.
  const Ref<GameObject>& PointerPress() const { return pointerPress_; }
  void SetPointerPress(Ref<GameObject> value) { pointerPress_ = std::move(value); }
  // The object the press hit, handler or not.
  const Ref<GameObject>& RawPointerPress() const { return rawPointerPress_; }
  void SetRawPointerPress(Ref<GameObject> value) { rawPointerPress_ = std::move(value); }
  // The drag target: the nearest object with a drag handler at or above the object pressed.
  const Ref<GameObject>& PointerDrag() const { return pointerDrag_; }
  void SetPointerDrag(Ref<GameObject> value) { pointerDrag_ = std::move(value); }
  bool Dragging() const { return dragging_; }
  void SetDragging(bool value) { dragging_ = value; }
  // Whether releasing over the pressed object still clicks it (a drag cancels it).
  bool EligibleForClick() const { return eligibleForClick_; }
  void SetEligibleForClick(bool value) { eligibleForClick_ = value; }
  // Whether the drag begins only once the pointer moved the event system's threshold from the
  // press (true at each press); a potential-drag handler may clear it to begin at once.
  bool UseDragThreshold() const { return useDragThreshold_; }
  void SetUseDragThreshold(bool value) { useDragThreshold_ = value; }

 private:
  std::int32_t pointerId_ = kMousePointerId;
  Vector2 position_;
  Vector2 delta_;
  Vector2 pressPosition_;
  Vector2 scrollDelta_;
  InputButton button_ = InputButton::Left;
  RaycastResult currentRaycast_;
  RaycastResult pressRaycast_;
  Ref<GameObject> pointerEnter_;
  std::vector<Ref<GameObject>> hovered_;
  Ref<GameObject> pointerPress_;
  Ref<GameObject> rawPointerPress_;
  Ref<GameObject> pointerDrag_;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  bool useDragThreshold_ = true;
};

}  // namespace Engine
