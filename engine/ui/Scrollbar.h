#pragma once
// Engine::Scrollbar: a handle that slides along a track, a Selectable; value 0..1 is where
// the handle is (0 at the direction's start: the left, or the bottom of a bottom-to-top
// bar), size 0..1 how much of the track it covers. Setting the value raises onValueChanged
// when it changes, whether a drag or code set it (a scroll rect syncing its bars sets it
// too); SetValueWithoutNotify does not. The handle rect's anchors follow at once. Dragging
// the handle (without the event system's threshold) moves the value; a press on the track
// beside the handle does nothing (paging is not built).
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvent1.h"

namespace Engine {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
  ENGINE_COMPONENT(Scrollbar, Selectable)
  ENGINE_FIELDS(handleRect_, direction_, value_, size_, onValueChanged_)

 public:
  class ScrollEvent : public UiEvent1<float> {};

  Scrollbar() = default;

  // Clamped into 0..1.
  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float Size() const { return size_; }
  void SetSize(float value);
  ScrollEvent& OnValueChanged() { return onValueChanged_; }
  // The scrollbars use the slider's numbering of directions.
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection value);
  const Ref<RectTransform>& HandleRect() const { return handleRect_; }
  void SetHandleRect(Ref<RectTransform> rect);

  // ---- Handlers ----
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnFieldsChanged() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  bool MayDrag(const PointerEventData& eventData) const;
  std::int32_t Axis() const;
  bool Reversed() const;

  Ref<RectTransform> handleRect_;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  float value_ = 0.0f;
  float size_ = 0.2f;
  ScrollEvent onValueChanged_;
  // The press point's offset from the handle's centre, in the handle's local space.
  Vector2 offset_;
};

}  // namespace Engine
