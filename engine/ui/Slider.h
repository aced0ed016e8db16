#pragma once
// Engine::Slider: a value between minValue and maxValue set by dragging or clicking along
// it, a Selectable. The value is clamped into the range (and rounded with wholeNumbers);
// setting it raises onValueChanged with the new value when it changes (SetValueWithoutNotify
// does not). The fill rect's anchors span the track up to the value, and the handle rect's
// anchors sit at it, along the direction; both are worked out at once. A press on the track
// moves the value to the pointer; a press on the handle keeps the pointer's offset from it
// while dragging; dragging begins without the event system's threshold.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent1.h"

namespace Engine {

// Where a slider's (or a scrollbar's) minimum lies, with the engine's numbering.
enum class SliderDirection : std::int32_t {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3,
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  ENGINE_COMPONENT(Slider, Selectable)
  ENGINE_FIELDS(fillRect_, handleRect_, direction_, minValue_, maxValue_, wholeNumbers_, value_,
                onValueChanged_)

 public:
  class SliderEvent : public UiEvent1<float> {};

  Slider() = default;

  // ---- Value ----
  float Value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0..1 across the range (0 when the range is empty).
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  float MinValue() const { return minValue_; }
  void SetMinValue(float value);
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  SliderEvent& OnValueChanged() { return onValueChanged_; }

  // ---- Look ----
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection value);
  const Ref<RectTransform>& FillRect() const { return fillRect_; }
  void SetFillRect(Ref<RectTransform> rect);
  const Ref<RectTransform>& HandleRect() const { return handleRect_; }
  void SetHandleRect(Ref<RectTransform> rect);

  // ---- Handlers ----
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnFieldsChanged() override;
  void OnRectTransformDimensionsChange() override;

 private:
  float ClampValue(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  bool MayDrag(const PointerEventData& eventData) const;
  void UpdateDrag(const PointerEventData& eventData, const Ref<Camera>& camera);
  std::int32_t Axis() const;
  bool Reversed() const;

  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  SliderEvent onValueChanged_;
  // Where on the handle the press took it, in the handle's local space.
  Vector2 offset_;
};

}  // namespace Engine
