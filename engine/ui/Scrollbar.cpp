/*
 * Turns a scrollbar's value and size into anchors for its handle, and a pointer drag back into a
 * value. Changes to value, size, direction or handle end in UpdateVisuals, which places the handle
 * as fractions of its parent rect. OnBeginDrag stores the grip in offset_, and OnDrag subtracts it
 * before setting the value. Both conversions use Axis and Reversed, so they must stay each other's
 * inverse.
 */
#include "engine/ui/Scrollbar.h"

#include <utility>

#include "engine/scene/Math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

Ref<RectTransform> ContainerOf(const Ref<RectTransform>& handle) {
  if (!handle) return nullptr;
  const Ref<Transform> parent = handle->Parent();
  return parent ? parent.As<RectTransform>() : nullptr;
}

}  // namespace

void Scrollbar::Set(float value, bool notify) {
  const float next = Mathf::Clamp01(value);
  // An unchanged value stops here, so a listener that sets the same value back does not start
  // another round of events.
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Scrollbar::SetSize(float value) {
  const float next = Mathf::Clamp01(value);
  if (next == size_) return;
  size_ = next;
  UpdateVisuals();
}

void Scrollbar::SetDirection(SliderDirection value) {
  direction_ = value;
  UpdateVisuals();
}

void Scrollbar::SetHandleRect(Ref<RectTransform> rect) {
  handleRect_ = std::move(rect);
  UpdateVisuals();
}

std::int32_t Scrollbar::Axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
             ? 0
             : 1;
}

bool Scrollbar::Reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Scrollbar::UpdateVisuals() {
  if (!handleRect_ || !ContainerOf(handleRect_)) return;
  const int axis = Axis();
  Vector2 anchorMin = Vector2::Zero();
  Vector2 anchorMax = Vector2::One();
  // The handle travels only over the part of the track it does not cover: value 0.5 with size 0.2
  // gives movement 0.4 and anchors 0.4 to 0.6.
  const float movement = Mathf::Clamp01(value_) * (1.0f - size_);
  if (Reversed()) {
    anchorMin[axis] = 1.0f - movement - size_;
    anchorMax[axis] = 1.0f - movement;
  } else {
    anchorMin[axis] = movement;
    anchorMax[axis] = movement + size_;
  }
  handleRect_->SetAnchorMin(anchorMin);
  handleRect_->SetAnchorMax(anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
  return IsActiveAndEnabled() && IsInteractable() && eventData.Button() == InputButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData) || !ContainerOf(handleRect_)) return;
  offset_ = Vector2::Zero();
  const Vector2 pressAt = eventData.PointerPressRaycast().screenPosition;
  if (RectTransformUtility::RectangleContainsScreenPoint(*handleRect_, pressAt,
                                                         eventData.PressEventCamera())) {
    if (const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *handleRect_, pressAt, eventData.PressEventCamera())) {
      // A drag that starts off the handle leaves the offset zero, so the handle's centre goes to
      // the pointer.
      offset_ = *local - handleRect_->Rect().Center();
    }
  }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  const Ref<RectTransform> container = ContainerOf(handleRect_);
  if (!container) return;
  const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *container, eventData.Position(), eventData.PressEventCamera());
  if (!local) return;
  const int axis = Axis();
  const Rect containerRect = container->Rect();
  // Where the handle's lower corner is to be, relative to the track's lower corner.
  const Vector2 handleCentre = *local - offset_ - containerRect.Position();
  // Rect size minus size delta is the size the anchors give the handle. On a track 200 long with
  // size 0.2 that is 40, so a centre at 100 puts the corner at 80, and 80 of the remaining 160 is
  // 0.5.
  const Vector2 handleCorner =
      handleCentre - (handleRect_->Rect().Size() - handleRect_->SizeDelta()) * 0.5f;
  const float remaining = containerRect.Size()[axis] * (1.0f - size_);
  // A handle that fills the track has nowhere to go, and the division below would be by zero.
  if (remaining <= 0.0f) return;
  const float along = Mathf::Clamp01(handleCorner[axis] / remaining);
  SetValue(Reversed() ? 1.0f - along : along);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.SetUseDragThreshold(false);
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::OnFieldsChanged() {
  Selectable::OnFieldsChanged();
  // The fields were written without passing through Set, so the range is restored here, and no
  // event is raised.
  value_ = Mathf::Clamp01(value_);
  size_ = Mathf::Clamp01(size_);
  UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() { UpdateVisuals(); }

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Scrollbar)
