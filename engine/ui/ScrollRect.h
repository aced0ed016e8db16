#pragma once
// Engine::ScrollRect: moves a content rect inside a viewport (the viewport rect, or the scroll
// rect's own rect when none is set) by dragging, the wheel, code and linked scrollbars.
//   positions    horizontal 0 = content's left edge at the view's left, 1 = its right edge at
//                the view's right; vertical 0 = bottom, 1 = top; content no larger than the
//                view answers 0 or 1 and does not move. Setting one moves the content at once
//                and raises onValueChanged(normalised position) at once.
//   dragging     the content follows the pointer (from the drag's begin: past the event
//                system's threshold); Elastic lets it pass the edges with a rubber-band
//                resistance, Clamped never.
//   LateUpdate   on unscaled time (a paused game scrolls): released content keeps its
//                velocity, multiplied by decelerationRate every second (inertia; below one
//                unit a second it stops); Elastic content outside the view springs back
//                within about elasticity seconds; Clamped content is put back inside. When
//                the content moved (or the view or content changed size) the linked
//                scrollbars get their size and value (raising their events) and
//                onValueChanged is raised; the first LateUpdate after enabling only syncs
//                the scrollbars.
//   wheel        moves the content by the scroll delta times scrollSensitivity (up shows
//                what lies above); a one-axis rect takes the larger component.
//   scrollbars   a scrollbar's value drives its axis while the scroll rect is enabled.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEvent1.h"

namespace Engine {

// How content may move past the view's edges, with the engine's numbering.
enum class ScrollRectMovementType : std::int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  ENGINE_COMPONENT(ScrollRect, Behaviour)
  ENGINE_FIELDS(content_, horizontal_, vertical_, movementType_, elasticity_, inertia_,
                decelerationRate_, scrollSensitivity_, viewport_, horizontalScrollbar_,
                verticalScrollbar_, onValueChanged_)

 public:
  class ScrollRectEvent : public UiEvent1<Vector2> {};

  ScrollRect() = default;

  // ---- Settings ----
  const Ref<RectTransform>& Content() const { return content_; }
  void SetContent(Ref<RectTransform> content) { content_ = std::move(content); }
  const Ref<RectTransform>& Viewport() const { return viewport_; }
  void SetViewport(Ref<RectTransform> viewport) { viewport_ = std::move(viewport); }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  ScrollRectMovementType MovementType() const { return movementType_; }
  void SetMovementType(ScrollRectMovementType value) { movementType_ = value; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float value) { elasticity_ = value; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float value) { decelerationRate_ = value; }
  float ScrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
  const Ref<Scrollbar>& HorizontalScrollbar() const { return horizontalScrollbar_; }
  void SetHorizontalScrollbar(Ref<Scrollbar> scrollbar);
  const Ref<Scrollbar>& VerticalScrollbar() const { return verticalScrollbar_; }
  void SetVerticalScrollbar(Ref<Scrollbar> scrollbar);
  ScrollRectEvent& OnValueChanged() { return onValueChanged_; }

  // ---- Position and movement ----
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  Vector2 NormalizedPosition();
  void SetNormalizedPosition(Vector2 value);
  // Content units per second.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 value) { velocity_ = value; }
  void StopMovement() { velocity_ = Vector2::Zero(); }
  // The rect the content is seen through.
  Ref<RectTransform> ViewRect() const;

  // ---- Handlers ----
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Box {
    Vector2 min;
    Vector2 max;
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    friend bool operator==(const Box&, const Box&) = default;
  };

  void SetNormalizedPosition(float value, int axis);
  void UpdateBounds();
  Box ContentBoundsInView() const;
  // How far the content (moved by delta) must move to lie inside the view, per axis.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void UpdateScrollbars(Vector2 offset);
  // Raises onValueChanged and syncs the scrollbars when the position, view or content
  // changed since the last time.
  void ReportIfChanged(Vector2 offset);
  void UpdatePrevData();
  void Listen(const Ref<Scrollbar>& scrollbar, int axis, bool add);

  Ref<RectTransform> content_;
  bool horizontal_ = true;
  bool vertical_ = true;
  ScrollRectMovementType movementType_ = ScrollRectMovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1.0f;
  Ref<RectTransform> viewport_;
  Ref<Scrollbar> horizontalScrollbar_;
  Ref<Scrollbar> verticalScrollbar_;
  ScrollRectEvent onValueChanged_;

  Box viewBounds_;
  Box contentBounds_;
  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Box prevViewBounds_;
  Box prevContentBounds_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace Engine
