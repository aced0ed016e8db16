/*
 * Keeps a number inside a range and converts it to and from a 0 to 1 position along a track.
 * Pointer input goes through UpdateDrag, which turns the pointer's place into a fraction and hands
 * it to SetNormalizedValue; from there Set clamps, stores, redraws and raises the event.
 * UpdateVisuals runs the other way, from the value to the anchors of the fill and the handle.
 * OnPointerDown must set offset_ before a drag uses it.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <utility>

#include "engine/scene/Math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

Ref<RectTransform> ParentRect(const Ref<RectTransform>& rect) {
  if (!rect) return nullptr;
  const Ref<Transform> parent = rect->Parent();
  return parent ? parent.As<RectTransform>() : nullptr;
}

}  // namespace

// ---- Value ----

float Slider::Value() const { return wholeNumbers_ ? std::round(value_) : value_; }

float Slider::NormalizedValue() const {
  // An empty range has no meaningful fraction, so it counts as the start of the track.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, Value());
}

// The inverse of NormalizedValue: in a range of 10 to 30, 0.25 gives 15. With whole numbers the
// result is then rounded, so 0.5 of 0 to 5 goes from 2.5 to 3.
void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetMinValue(float value) {
  if (value == minValue_) return;
  minValue_ = value;
  // Clamps the value into the new range and raises the event if that moves it.
  Set(value_, true);
  // Set returns early when the value still fits, yet its position has shifted: 5 in 0 to 10 sits
  // at 0.5, but in 4 to 10 at about 0.17.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (value == maxValue_) return;
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  if (value == wholeNumbers_) return;
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::ClampValue(float value) const {
  float clamped = Mathf::Clamp(value, minValue_, maxValue_);
  if (wholeNumbers_) clamped = std::round(clamped);
  return clamped;
}

void Slider::Set(float value, bool notify) {
  const float next = ClampValue(value);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  // Raised last, so listeners find the value and the anchors already up to date.
  if (notify) onValueChanged_.Invoke(next);
}

// ---- Look ----

void Slider::SetDirection(SliderDirection value) {
  direction_ = value;
  UpdateVisuals();
}

void Slider::SetFillRect(Ref<RectTransform> rect) {
  fillRect_ = std::move(rect);
  UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
  handleRect_ = std::move(rect);
  UpdateVisuals();
}

std::int32_t Slider::Axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
             ? 0
             : 1;
}

bool Slider::Reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
  const float normalized = NormalizedValue();
  const int axis = Axis();
  if (fillRect_ && ParentRect(fillRect_)) {
    Vector2 anchorMin = Vector2::Zero();
    Vector2 anchorMax = Vector2::One();
    if (Reversed()) {
      // A reversed fill grows from the far end: at 0.25 it spans 0.75 to 1.
      anchorMin[axis] = 1.0f - normalized;
    } else {
      anchorMax[axis] = normalized;
    }
    fillRect_->SetAnchorMin(anchorMin);
    fillRect_->SetAnchorMax(anchorMax);
  }
  if (handleRect_ && ParentRect(handleRect_)) {
    Vector2 anchorMin = Vector2::Zero();
    Vector2 anchorMax = Vector2::One();
    // Both anchors meet in one point on this axis, so the handle's length comes from its size
    // delta and does not change with the value.
    anchorMin[axis] = anchorMax[axis] = Reversed() ? 1.0f - normalized : normalized;
    handleRect_->SetAnchorMin(anchorMin);
    handleRect_->SetAnchorMax(anchorMax);
  }
}

// ---- Dragging ----

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActiveAndEnabled() && IsInteractable() && eventData.Button() == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Ref<Camera>& camera) {
  // The handle's parent is the track if there is one; a slider with only a fill is measured along
  // the fill's parent.
  Ref<RectTransform> clickRect = ParentRect(handleRect_);
  if (!clickRect) clickRect = ParentRect(fillRect_);
  if (!clickRect) return;
  const int axis = Axis();
  const Rect rect = clickRect->Rect();
  if (rect.Size()[axis] <= 0.0f) return;
  const std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.Position(),
                                                               camera);
  if (!local) return;
  // Measured from the track's lower corner. On a track from -100 to 100, a pointer at -50 with no
  // offset is 50 along, so 0.25; gripped 10 past the handle's origin, it gives 0.2.
  const Vector2 fromCorner = *local - rect.Position() - offset_;
  const float along = Mathf::Clamp01(fromCorner[axis] / rect.Size()[axis]);
  SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  // Called after the check, so a slider that may not be dragged does not record the press either.
  Selectable::OnPointerDown(eventData);
  offset_ = Vector2::Zero();
  const Vector2 pressAt = eventData.PointerPressRaycast().screenPosition;
  if (handleRect_ && ParentRect(handleRect_) &&
      RectTransformUtility::RectangleContainsScreenPoint(*handleRect_, pressAt,
                                                         eventData.PressEventCamera())) {
    // A press on the handle drags it from where it was taken.
    if (const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *handleRect_, pressAt, eventData.PressEventCamera())) {
      // Taking hold of the handle changes no value; the jump to the pointer happens only for a
      // press elsewhere.
      offset_ = *local;
    }
  } else {
    UpdateDrag(eventData, eventData.PressEventCamera());
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  UpdateDrag(eventData, eventData.PressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.SetUseDragThreshold(false);
}

// ---- Messages ----

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a stored value into the range without raising the event, as enabling is not a change
  // made by the user.
  Set(value_, false);
  // Needed even after Set, which skips the redraw when the value was already valid.
  UpdateVisuals();
}

void Slider::OnFieldsChanged() {
  Selectable::OnFieldsChanged();
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() { UpdateVisuals(); }

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Slider)
