/*
 * Moves a content rect inside a view by drag, wheel, scrollbar or code, and keeps scrollbars and
 * listeners told. Handlers and setters change the content's anchored position; LateUpdate then
 * adds spring and inertia and reports differences from the last recorded state. The arithmetic
 * runs on viewBounds_ and contentBounds_, both in the view's local space and only cached:
 * UpdateBounds must run before they are read and again after the content moves.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

// How far content dragged overStretching past an edge of a view of viewSize shows: always
// less than the pull, approaching the view's size.
float RubberDelta(float overStretching, float viewSize) {
  // At 100 past the edge of a 200 view: 100 * 0.55 / 200 = 0.275, 1 - 1 / 1.275 = 0.216, so about
  // 43 shows. The sign is that of overStretching.
  return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
         Mathf::Sign(overStretching);
}

using ScrollbarListener = UiEvent1<float>::Listener;

}  // namespace

// ---- Settings ----

void ScrollRect::SetHorizontalScrollbar(Ref<Scrollbar> scrollbar) {
  // The old scrollbar is released before it is overwritten, or it would go on moving this content.
  // While disabled nothing is wired; OnEnable does it.
  if (IsActiveAndEnabled()) Listen(horizontalScrollbar_, 0, false);
  horizontalScrollbar_ = std::move(scrollbar);
  if (IsActiveAndEnabled()) Listen(horizontalScrollbar_, 0, true);
}

void ScrollRect::SetVerticalScrollbar(Ref<Scrollbar> scrollbar) {
  if (IsActiveAndEnabled()) Listen(verticalScrollbar_, 1, false);
  verticalScrollbar_ = std::move(scrollbar);
  if (IsActiveAndEnabled()) Listen(verticalScrollbar_, 1, true);
}

void ScrollRect::Listen(const Ref<Scrollbar>& scrollbar, int axis, bool add) {
  if (!scrollbar) return;
  const ScrollbarListener listener =
      axis == 0 ? ScrollbarListener::Bind(this, &ScrollRect::SetHorizontalNormalizedPosition)
                : ScrollbarListener::Bind(this, &ScrollRect::SetVerticalNormalizedPosition);
  // Removing first keeps a repeated add from registering the same listener twice.
  scrollbar->OnValueChanged().RemoveListener(listener);
  if (add) scrollbar->OnValueChanged().AddListener(listener);
}

Ref<RectTransform> ScrollRect::ViewRect() const {
  if (viewport_) return viewport_;
  return GetTransform().As<RectTransform>();
}

// ---- Bounds ----

ScrollRect::Box ScrollRect::ContentBoundsInView() const {
  const Ref<RectTransform> view = ViewRect();
  if (!content_ || !view) return {};
  Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vector3& corner : content_->GetWorldCorners()) {
    const Vector3 local = view->InverseTransformPoint(corner);
    min = Vector2(std::min(min.x, local.x), std::min(min.y, local.y));
    max = Vector2(std::max(max.x, local.x), std::max(max.y, local.y));
  }
  return {min, max};
}

void ScrollRect::UpdateBounds() {
  const Ref<RectTransform> view = ViewRect();
  viewBounds_ = view ? Box{view->Rect().Min(), view->Rect().Max()} : Box{};
  contentBounds_ = ContentBoundsInView();
  if (!content_) return;
  // Content smaller than the view counts as the view's size, grown away from its pivot, so
  // that it cannot scroll (and a top-pivoted list stays at the top).
  Vector2 size = contentBounds_.Size();
  Vector2 center = contentBounds_.Center();
  const Vector2 pivot = content_->Pivot();
  const Vector2 excess = viewBounds_.Size() - size;
  for (int axis = 0; axis < 2; ++axis) {
    // Example: view height 200, content 100 high from -100 to 0 with pivot y 1: the excess of 100
    // moves the center from -50 to -100, and the box becomes -200 to 0, its top edge unmoved.
    if (excess[axis] > 0.0f) {
      center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
      size[axis] = viewBounds_.Size()[axis];
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// The correction that brings the content, once moved by delta, back to cover the view; zero on an
// axis that is locked or already covered. With the view at 0..100 and the content at 20..220,
// minOffset is -20 and becomes the offset. The 0.001 tolerance keeps rounding from counting as
// overshoot.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == ScrollRectMovementType::Unrestricted) return offset;
  const Vector2 min = contentBounds_.min + delta;
  const Vector2 max = contentBounds_.max + delta;
  if (horizontal_) {
    const float minOffset = viewBounds_.min.x - min.x;
    const float maxOffset = viewBounds_.max.x - max.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical_) {
    const float minOffset = viewBounds_.min.y - min.y;
    const float maxOffset = viewBounds_.max.y - max.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

// Needs content_ set. Axes that may not scroll keep their value whatever the caller asks, and the
// bounds are refreshed for whoever reads them next.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 current = content_->AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position.x != current.x || position.y != current.y) {
    content_->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

// ---- Position ----

float ScrollRect::HorizontalNormalizedPosition() {
  UpdateBounds();
  const float content = contentBounds_.Size().x;
  const float view = viewBounds_.Size().x;
  if (content <= view || Mathf::Approximately(content, view)) {
    return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
  }
  // 0 with the left edges together, 1 with the right ones: view 0..100 and content -50..250 give
  // 50 / 200 = 0.25. Content pulled past an edge answers below 0 or above 1.
  return (viewBounds_.min.x - contentBounds_.min.x) / (content - view);
}

float ScrollRect::VerticalNormalizedPosition() {
  UpdateBounds();
  const float content = contentBounds_.Size().y;
  const float view = viewBounds_.Size().y;
  if (content <= view || Mathf::Approximately(content, view)) {
    return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
  }
  return (viewBounds_.min.y - contentBounds_.min.y) / (content - view);
}

Vector2 ScrollRect::NormalizedPosition() {
  return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

// Each axis moves and reports by itself, so a change on both can reach the listeners twice.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content_) return;
  UpdateBounds();
  // What the move is reported against, when no frame has recorded it yet.
  if (!hasPrev_) UpdatePrevData();
  // Zero when the content fits, as its bounds were grown to the view. With 200 hidden and the view
  // starting at 0, value 0.25 puts the content's lower corner at -50.
  const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
  // Where the content's lower corner is to be, in the view's space.
  const float contentMin = viewBounds_.min[axis] - value * hidden;
  Vector2 anchored = content_->AnchoredPosition();
  const float target = anchored[axis] + contentMin - contentBounds_.min[axis];
  // Ends the round trip with a scrollbar, which is given the current position and may hand it
  // straight back.
  if (std::fabs(anchored[axis] - target) <= 0.01f) return;
  anchored[axis] = target;
  content_->SetAnchoredPosition(anchored);
  // Inertia must not carry the content away from the place just set.
  velocity_[axis] = 0.0f;
  UpdateBounds();
  ReportIfChanged(CalculateOffset(Vector2::Zero()));
}

// ---- Reporting ----

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content_ ? content_->AnchoredPosition() : Vector2::Zero();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

void ScrollRect::ReportIfChanged(Vector2 offset) {
  if (!content_) return;
  const bool changed = !hasPrev_ || !(viewBounds_ == prevViewBounds_) ||
                       !(contentBounds_ == prevContentBounds_) ||
                       content_->AnchoredPosition() != prevPosition_;
  if (!changed) return;
  // Recorded first: a scrollbar or listener that moves the content reports once more.
  UpdatePrevData();
  UpdateScrollbars(offset);
  onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  if (Scrollbar* bar = horizontalScrollbar_.Get()) {
    const float content = contentBounds_.Size().x;
    // The visible share of the content, less what is pulled past the edge: a view of 100 over
    // content of 400 gives 0.25, and 0.2 with an offset of 20.
    bar->SetSize(content > 0.0f
                     ? Mathf::Clamp01((viewBounds_.Size().x - std::fabs(offset.x)) / content)
                     : 1.0f);
    bar->SetValue(HorizontalNormalizedPosition());
  }
  if (Scrollbar* bar = verticalScrollbar_.Get()) {
    const float content = contentBounds_.Size().y;
    bar->SetSize(content > 0.0f
                     ? Mathf::Clamp01((viewBounds_.Size().y - std::fabs(offset.y)) / content)
                     : 1.0f);
    bar->SetValue(VerticalNormalizedPosition());
  }
}

// ---- Handlers ----

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.Button() != InputButton::Left) return;
  velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.Button() != InputButton::Left || !IsActiveAndEnabled() || !content_) return;
  UpdateBounds();
  pointerStartLocalCursor_ = Vector2::Zero();
  if (const Ref<RectTransform> view = ViewRect()) {
    if (const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *view, eventData.Position(), eventData.PressEventCamera())) {
      pointerStartLocalCursor_ = *local;
    }
  }
  // Together with the cursor this is the fixed start each OnDrag measures from.
  contentStartPosition_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.Button() != InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.Button() != InputButton::Left || !IsActiveAndEnabled() ||
      !content_) {
    return;
  }
  const Ref<RectTransform> view = ViewRect();
  if (!view) return;
  const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *view, eventData.Position(), eventData.PressEventCamera());
  if (!local) return;
  UpdateBounds();
  // Measured from the drag's start, not from the last event, so that clamping and rubber
  // resistance do not add up and the content returns with the pointer.
  Vector2 position = contentStartPosition_ + (*local - pointerStartLocalCursor_);
  // Where the content would have to go to lie inside the view.
  const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
  position += offset;
  if (movementType_ == ScrollRectMovementType::Elastic) {
    // The content now sits at the edge; taking the reduced part off lets it overshoot. Pulled 100
    // past in a view of 200, offset is -100, RubberDelta about -43, and the content stops 43
    // beyond.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !content_) return;
  UpdateBounds();
  Vector2 delta = eventData.ScrollDelta();
  // The wheel's up shows what lies above: the content moves down.
  delta.y *= -1.0f;
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  if (eventData.IsScrolling()) scrolling_ = true;
  Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
  // Elastic content may be wheeled past the edge here; LateUpdate springs it back.
  if (movementType_ == ScrollRectMovementType::Clamped) {
    position += CalculateOffset(position - content_->AnchoredPosition());
  }
  SetContentAnchoredPosition(position);
}

// ---- Messages ----

void ScrollRect::OnEnable() {
  Listen(horizontalScrollbar_, 0, true);
  Listen(verticalScrollbar_, 1, true);
  hasPrev_ = false;
}

void ScrollRect::OnDisable() {
  Listen(horizontalScrollbar_, 0, false);
  Listen(verticalScrollbar_, 1, false);
  dragging_ = false;
  scrolling_ = false;
  velocity_ = Vector2::Zero();
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  UpdateBounds();
  const float dt = Time::UnscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::Zero());
  // Without elapsed time nothing moves, and the drag speed below would divide by zero; bounds and
  // reports still go on.
  if (dt > 0.0f) {
    if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
      const Vector2 current = content_->AnchoredPosition();
      Vector2 position = current;
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType_ == ScrollRectMovementType::Elastic && offset[axis] != 0.0f) {
          // Spring back inside the view.
          float speed = velocity_[axis];
          // A wheel event since the last LateUpdate triples the time, so the spring pulls back
          // more gently while the wheel pushes.
          const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
          position[axis] =
              Mathf::SmoothDamp(current[axis], current[axis] + offset[axis], speed, smoothTime,
                                std::numeric_limits<float>::infinity(), dt);
          if (std::fabs(speed) < 1.0f) speed = 0.0f;
          velocity_[axis] = speed;
        } else if (inertia_) {
          // The rate is the share of speed left after one second, so the slowdown does not depend
          // on the frame rate: at 0.25 and dt 0.5 the factor is 0.5, and 100 becomes 50, a move of
          // 25.
          velocity_[axis] *= std::pow(decelerationRate_, dt);
          if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
          position[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0.0f;
        }
      }
      if (movementType_ == ScrollRectMovementType::Clamped) {
        offset = CalculateOffset(position - current);
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
      // Must come before the report below, which overwrites prevPosition_. The blend smooths the
      // speed handed to inertia on release: at dt 0.02 it goes a fifth of the way to the newest
      // value.
      const Vector2 moved = (content_->AnchoredPosition() - prevPosition_) / dt;
      velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
    }
  }
  if (hasPrev_) {
    ReportIfChanged(offset);
  } else {
    // The first frame after enabling syncs the scrollbars without reporting a change.
    UpdatePrevData();
    UpdateScrollbars(offset);
  }
  scrolling_ = false;
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::ScrollRect)
