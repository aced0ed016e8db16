/*
 * Keeps a too-tall stack usable by paging through its children. Button clicks call Shift, which
 * lays out at once, while children switched on or off mark the layout dirty, so that Update runs a
 * single Relayout for however many marks came in. Relayout first puts sibling order and offsets
 * back, then measures, and only then either shows everything or narrows the container and shows a
 * window. The steps depend on that order, because each measurement reads the container height the
 * step before it left.
 */
#include "Tarv.UI/Kit/Layout/OverflowStackLayout.h"

#include <algorithm>
#include <utility>

#include "Tarv.UI/Kit/Layout/LayoutTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Tarv::UI {

namespace {

template <class T>
Engine::Ref<T> GetOrAddComponent(Engine::GameObject& object) {
  if (Engine::Ref<T> found = object.GetComponent<T>()) return found;
  return object.AddComponent<T>();
}

}  // namespace

// ---- OverflowStackItem

float OverflowStackItem::Height() {
  // Looked up on first use and kept; an item without a RectTransform counts as zero height.
  if (!rect_) rect_ = GetGameObject()->GetComponent<Engine::RectTransform>();
  return rect_ ? rect_->Rect().Height() : 0.0f;
}

void OverflowStackItem::SetHidden(bool hidden) {
  // Without a change nothing is touched, so an item that was never hidden never gets the two extra
  // components.
  if (hidden == hidden_) return;
  if (!layoutElement_) {
    layoutElement_ = GetOrAddComponent<Engine::LayoutElement>(*GetGameObject());
    canvasGroup_ = GetOrAddComponent<Engine::CanvasGroup>(*GetGameObject());
  }
  if (layoutElement_) layoutElement_->SetIgnoreLayout(hidden);
  if (canvasGroup_) {
    canvasGroup_->SetAlpha(hidden ? 0.0f : 1.0f);
    canvasGroup_->SetBlocksRaycasts(!hidden);
    canvasGroup_->SetInteractable(!hidden);
  }
  hidden_ = hidden;
}

void OverflowStackItem::OnEnable() {
  // An item that has not been registered yet has no owner and tells nobody.
  if (owner_) owner_->MarkDirty();
}

void OverflowStackItem::OnDisable() {
  // A child switched off while hidden comes back visible when it is switched on again.
  SetHidden(false);
  if (owner_) owner_->MarkDirty();
}

// ---- OverflowStackLayout

OverflowStackLayout::OverflowStackLayout() {
  allItems_.reserve(kInitialCapacity);
  activeItems_.reserve(kInitialCapacity);
}

void OverflowStackLayout::Start() {
  if (!container_) {
    Engine::Debug::LogError(LayoutTexts::kStackNoContainerError, this);
    SetEnabled(false);
    return;
  }
  CollectItems();
}

void OverflowStackLayout::OnEnable() {
  // Listeners go to the buttons held at this moment, so SetButtons has to come before enabling; it
  // adds no listeners itself.
  if (previousButton_) {
    previousButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &OverflowStackLayout::ShowPrevious));
  }
  if (nextButton_) {
    nextButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &OverflowStackLayout::ShowNext));
  }
  dirty_ = true;
}

void OverflowStackLayout::OnDisable() {
  if (previousButton_) {
    // Bound to the same object and method as in OnEnable, so that it matches the listener added
    // there.
    previousButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &OverflowStackLayout::ShowPrevious));
  }
  if (nextButton_) {
    nextButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &OverflowStackLayout::ShowNext));
  }
}

void OverflowStackLayout::Update() {
  if (!dirty_) return;
  // Cleared before the pass, so a mark raised during Relayout survives for the next Update.
  dirty_ = false;
  Relayout();
}

void OverflowStackLayout::Shift(std::int32_t delta) {
  // The index may leave the range here, even below zero; Relayout wraps it, or resets it to 0 when
  // everything fits.
  startIndex_ += delta;
  Relayout();
}

void OverflowStackLayout::CollectItems() {
  if (!container_) return;
  for (std::int32_t i = 0; i < container_->ChildCount(); ++i) {
    Engine::Ref<Engine::GameObject> child = container_->GetChild(i)->GetGameObject();
    Engine::Ref<OverflowStackItem> item = GetOrAddComponent<OverflowStackItem>(*child);
    // Having an owner marks a child as registered, so repeated calls append only new children and
    // allItems_ keeps its order even while ShowWindow has the siblings rearranged.
    if (!item || item->HasOwner()) continue;
    item->SetOwner(Engine::Ref<OverflowStackLayout>(this));
    allItems_.push_back(item);
  }
}

// Adds heights to the padding, with spacing before each item but the first. With height 100,
// padding 5 + 5, spacing 10 and items of 40, 30 and 30, the sum goes 50, 90, then 130, so the
// answer is 2. The start must not be negative; an empty list gives 0 without reaching the modulo.
std::int32_t OverflowStackLayout::CountFitting(std::int32_t start, float height) const {
  const float spacing = layoutGroup_ ? layoutGroup_->Spacing() : 0.0f;
  float used = layoutGroup_ ? static_cast<float>(layoutGroup_->Padding().top + layoutGroup_->Padding().bottom) : 0.0f;
  const auto n = static_cast<std::int32_t>(activeItems_.size());
  std::int32_t i = 0;
  while (i < n) {
    const Engine::Ref<OverflowStackItem>& item = activeItems_[static_cast<std::size_t>((start + i) % n)];
    const float h = item ? item->Height() : 0.0f;
    float step = h;
    if (i > 0) {
      step = h + spacing;
      if (height < used + step) break;
    }
    used += step;
    ++i;
  }
  return i;
}

// Pulls the container's edges in until they clear the buttons by the margin. The figures are
// distances from the parent's top and bottom edges, so they suit a container anchored to both. For
// a parent 600 high and a previous button 40 high with anchor and pivot at the top and position
// -10, gap is 50 and, with the margin of 12, top becomes -62. The min and max only ever tighten
// the offsets.
void OverflowStackLayout::ApplyButtonClearance() {
  Engine::Ref<Engine::RectTransform> parent = container_->Parent().As<Engine::RectTransform>();
  const float p = parent ? parent->Rect().Height() : 0.0f;
  float top = container_->OffsetMax().y;
  float bottom = container_->OffsetMin().y;
  if (previousButton_) {
    if (auto r = previousButton_->GetGameObject()->GetComponent<Engine::RectTransform>()) {
      const float gap = (1.0f - r->AnchorMin().y) * p - (r->AnchoredPosition().y - r->Rect().Height() * r->Pivot().y);
      top = std::min(top, -(gap + buttonMargin_));
    }
  }
  if (nextButton_) {
    if (auto r = nextButton_->GetGameObject()->GetComponent<Engine::RectTransform>()) {
      const float edge = (1.0f - r->Pivot().y) * r->Rect().Height() + r->AnchoredPosition().y + r->AnchorMin().y * p;
      bottom = std::max(bottom, edge + buttonMargin_);
    }
  }
  container_->SetOffsetMin({container_->OffsetMin().x, bottom});
  container_->SetOffsetMax({container_->OffsetMax().x, top});
}

void OverflowStackLayout::ShowWindow(std::int32_t count) {
  const auto n = static_cast<std::int32_t>(activeItems_.size());
  for (const Engine::Ref<OverflowStackItem>& item : activeItems_) {
    if (item) item->SetHidden(true);
  }
  if (n == 0) return;
  // Each shown item moves to the end in turn, so a wrapped window still reads in order: with 5
  // items, start 4 and count 2, item 4 comes before item 0.
  for (std::int32_t k = 0; k < count; ++k) {
    const Engine::Ref<OverflowStackItem>& item = activeItems_[static_cast<std::size_t>((k + startIndex_) % n)];
    if (!item) continue;
    item->SetHidden(false);
    item->GetTransform()->SetAsLastSibling();
  }
}

void OverflowStackLayout::ShowAll() {
  for (const Engine::Ref<OverflowStackItem>& item : activeItems_) {
    if (item && item->Hidden()) item->SetHidden(false);
  }
}

// Undoes the moves ShowWindow made. Going upwards keeps the items already placed where they are,
// and those already in position are not touched.
void OverflowStackLayout::RestoreSiblingOrder() {
  for (std::size_t i = 0; i < allItems_.size(); ++i) {
    const Engine::Ref<OverflowStackItem>& item = allItems_[i];
    if (!item) continue;
    const auto index = static_cast<std::int32_t>(i);
    if (item->GetTransform()->GetSiblingIndex() != index) item->GetTransform()->SetSiblingIndex(index);
  }
}

void OverflowStackLayout::RestoreOffsets() {
  container_->SetOffsetMin(savedOffsetMin_);
  container_->SetOffsetMax(savedOffsetMax_);
}

void OverflowStackLayout::SetActiveIfChanged(const Engine::Ref<Engine::Component>& component, bool active) {
  if (component && component->GetGameObject()->ActiveSelf() != active) component->GetGameObject()->SetActive(active);
}

void OverflowStackLayout::Relayout() {
  if (!container_) return;
  if (!layoutGroup_) layoutGroup_ = container_->GetGameObject()->GetComponent<Engine::VerticalLayoutGroup>();
  // Taken only once: after an overflowing pass the container carries narrowed offsets, and saving
  // those would shrink it further each time.
  if (!offsetsSaved_) {
    savedOffsetMin_ = container_->OffsetMin();
    savedOffsetMax_ = container_->OffsetMax();
    offsetsSaved_ = true;
  }
  CollectItems();
  activeItems_.clear();
  for (const Engine::Ref<OverflowStackItem>& item : allItems_) {
    if (item && item->GetGameObject()->ActiveSelf()) activeItems_.push_back(item);
  }
  RestoreSiblingOrder();
  RestoreOffsets();
  const auto n = static_cast<std::int32_t>(activeItems_.size());
  // Measured at full size, before any room is given to the buttons, so the buttons themselves
  // cannot cause the overflow.
  const bool overflow = n > 0 && CountFitting(0, container_->Rect().Height()) < n;
  SetActiveIfChanged(previousButton_, overflow);
  SetActiveIfChanged(nextButton_, overflow);
  if (overflow) {
    ApplyButtonClearance();
    // The remainder keeps the sign in C++, hence the added n: with 5 items, -1 becomes 4 and 5
    // becomes 0.
    startIndex_ = (n + startIndex_ % n) % n;
    // Counted again because the clearance has just made the container shorter.
    ShowWindow(CountFitting(startIndex_, container_->Rect().Height()));
  } else {
    startIndex_ = 0;
    ShowAll();
  }
  Engine::LayoutRebuilder::MarkLayoutForRebuild(container_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OverflowStackLayout)
