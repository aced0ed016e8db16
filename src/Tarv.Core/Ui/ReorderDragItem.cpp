#include "Tarv.Core/Ui/ReorderDragItem.h"

#include <cmath>
#include <optional>
#include <string>

#include "Tarv.Core/CoreServiceTexts.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarv::Core {

using Engine::Ref;

namespace {

// The placeholder grows the row a little, so the gap it opens reads as a gap.
constexpr float kPlaceholderWidthFactor = 1.15f;

Ref<ReorderSiblingMarker> MarkerOf(Engine::GameObject& object) {
  Ref<ReorderSiblingMarker> marker = object.GetComponent<ReorderSiblingMarker>();
  if (!marker) marker = object.AddComponent<ReorderSiblingMarker>();
  return marker;
}

}  // namespace

void ReorderDragItem::Awake() {
  rectTransform_ = GetTransform().As<Engine::RectTransform>();
  canvasGroup_ = GetGameObject()->GetComponent<Engine::CanvasGroup>();
  // Without a group the floating element would keep taking the pointer from the row below
  // it; the group is what lets the drag pass through.
  if (!canvasGroup_) canvasGroup_ = GetGameObject()->AddComponent<Engine::CanvasGroup>();
}

void ReorderDragItem::OnBeginDrag(Engine::PointerEventData& eventData) {
  (void)eventData;
  if (!draggable_ || dragging_ || !rectTransform_) return;
  const Ref<Engine::RectTransform> parent = rectTransform_->Parent().As<Engine::RectTransform>();
  if (!parent) return;  // not in a row
  dragging_ = true;
  startParent_ = parent;
  startIndex_ = rectTransform_->GetSiblingIndex();

  MakePlaceholder();
  placeholder_->GetTransform()->SetSiblingIndex(startIndex_);
  MarkerOf(*placeholder_);

  dragRoot_ = startParent_->Root();
  rectTransform_->SetParent(dragRoot_, true);
  if (canvasGroup_) canvasGroup_->SetBlocksRaycasts(false);

  siblingMarkers_.clear();
  for (std::int32_t i = 0; i < startParent_->ChildCount(); ++i) {
    const Ref<Engine::Transform> child = startParent_->GetChild(i);
    if (child->GetGameObject() == placeholder_) continue;
    siblingMarkers_.push_back(MarkerOf(*child->GetGameObject()));
  }
}

void ReorderDragItem::MakePlaceholder() {
  if (placeholderPrefab_) {
    placeholder_ = Engine::Object::Instantiate(placeholderPrefab_,
                                               Ref<Engine::Transform>(startParent_));
    placeholderLayout_ = {};
    return;
  }
  placeholder_ = Engine::GameObject::Create(std::string(CoreServiceTexts::kReorderPlaceholderName));
  const Ref<Engine::RectTransform> rect = placeholder_->AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta(rectTransform_->SizeDelta());
  rect->SetParent(Ref<Engine::Transform>(startParent_), false);
  placeholderLayout_ = placeholder_->AddComponent<Engine::LayoutElement>();
  placeholderLayout_->SetPreferredWidth(rectTransform_->Rect().Width() * kPlaceholderWidthFactor);
  placeholderLayout_->SetFlexibleWidth(0.0f);
  placeholderLayout_->SetIgnoreLayout(false);
}

float ReorderDragItem::WorldHalfWidth() const {
  return rectTransform_->Rect().Width() * rectTransform_->LossyScale().x * 0.5f;
}

void ReorderDragItem::OnDrag(Engine::PointerEventData& eventData) {
  if (!dragging_ || !rectTransform_ || !startParent_ || !placeholder_) return;
  const std::optional<Engine::Vector3> point =
      Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
          *rectTransform_, eventData.Position(), eventData.PressEventCamera());
  if (point) {
    const std::array<Engine::Vector3, 4> corners = startParent_->GetWorldCorners();
    const float half = WorldHalfWidth();
    float x = point->x;
    if (x < corners[0].x + half) {
      x = corners[0].x + half;
    } else if (x > corners[2].x - half) {
      x = corners[2].x - half;
    }
    rectTransform_->SetPosition({x, placeholder_->GetTransform()->Position().y, 0.0f});
  }
  MovePlaceholderPastNeighbours();
}

void ReorderDragItem::MovePlaceholderPastNeighbours() {
  // World units throughout: a neighbour's centre and the element's are world positions, so
  // the reach is the world half width too (on a scaled canvas local units would pass
  // neighbours at the wrong place).
  const float half = WorldHalfWidth();
  const float elementX = rectTransform_->Position().x;
  const Ref<Engine::Transform> placeholder = placeholder_->GetTransform();
  const std::int32_t p = placeholder->GetSiblingIndex();
  for (std::int32_t i = 0; i < startParent_->ChildCount(); ++i) {
    const Ref<Engine::Transform> child = startParent_->GetChild(i);
    if (child == placeholder) continue;
    const float dx = elementX - child->Position().x;
    if (std::abs(dx) < half && ((dx < 0.0f && i < p) || (dx > 0.0f && i > p))) {
      placeholder->SetSiblingIndex(i);
      return;
    }
  }
  const std::int32_t count = startParent_->ChildCount();
  const Ref<Engine::Transform> last = startParent_->GetChild(count - 1);
  if (last != placeholder && elementX > last->Position().x) {
    placeholder->SetSiblingIndex(count - 1);
  }
  const Ref<Engine::Transform> first = startParent_->GetChild(0);
  if (first != placeholder && elementX < first->Position().x) placeholder->SetSiblingIndex(0);
}

void ReorderDragItem::OnEndDrag(Engine::PointerEventData& eventData) {
  (void)eventData;
  if (!dragging_) return;
  dragging_ = false;
  if (rectTransform_ && startParent_) {
    rectTransform_->SetParent(Ref<Engine::Transform>(startParent_), true);
    if (placeholder_) {
      rectTransform_->SetSiblingIndex(placeholder_->GetTransform()->GetSiblingIndex());
    }
  }
  if (canvasGroup_) canvasGroup_->SetBlocksRaycasts(true);
  // At once, not at the end of the frame: Reordered reads the row, which must not still
  // hold the placeholder.
  if (placeholder_) Engine::Object::DestroyImmediate(Ref<Engine::Object>(placeholder_));
  placeholder_ = {};
  placeholderLayout_ = {};
  if (Reordered) Reordered();
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::ReorderDragItem)
