/*
 * Shows hover and selection on a tab, and steps through pages. A clicked tab does not select
 * itself: it passes itself to its listeners, and SetSelected is what changes its state. In the
 * pager each page change goes through Refresh, which updates the buttons and the label, while only
 * the two step methods raise the event.
 */
#include "Tarv.UI/Kit/Navigation/TabButton.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"

namespace Tarv::UI {

void TabButton::Awake() {
  // Scale factors multiply this stored scale, not the current one, so repeated hovers do not add
  // up: from a base of 1 each ends at 1.08.
  baseScale_ = GetTransform()->LocalScale();
  SetHighlightAlpha(0.0f);
}

void TabButton::SetHighlightAlpha(float alpha) {
  if (!highlight_) return;
  highlight_->SetColor({kHoverColour.r, kHoverColour.g, kHoverColour.b, alpha});
}

void TabButton::TweenScale(float factor, bool outBack) {
  // Tweens already running on the transform are ended first, or two could write its scale at once.
  Engine::Tweens::Kill(GetTransform());
  Engine::TransformTweens::LocalScaleTo(GetTransform(), baseScale_ * factor, kTweenSeconds)
      .SetEase(outBack ? Engine::Ease::OutBack : Engine::Ease::OutQuad)
      .SetUnscaledTime(true);
}

void TabButton::Init(std::string payload) {
  payload_ = std::move(payload);
  // SetSelected(false) below does not touch the scale, so an unselected tab is sent back to its
  // base here. A selected one is already there or on its way.
  if (!selected_) {
    hovered_ = false;
    SetHighlightAlpha(0.0f);
    TweenScale(1.0f, true);
  }
  SetSelected(false);
}

void TabButton::SetSelected(bool on) {
  selected_ = on;
  if (selectionMark_) {
    Engine::Color mark = selectionMark_->Color();
    mark.a = on ? 0.7f : 0.0f;
    selectionMark_->SetColor(mark);
  }
  if (!on) {
    // The scale stays where it is.
    SetHighlightAlpha(0.0f);
    return;
  }
  hovered_ = false;
  TweenScale(1.0f, false);
  if (highlight_) highlight_->SetColor(kSelectedColour);
}

void TabButton::SetHover(bool on) {
  if (selected_) return;
  hovered_ = on;
  SetHighlightAlpha(on ? 1.0f : 0.0f);
  TweenScale(on ? kHoverScale : 1.0f, true);
}

void TabButton::OnPointerEnter(Engine::PointerEventData&) {
  // hovered_ records a hover set through SetHover, not the pointer's own. While it is on, the
  // pointer coming or going changes nothing.
  if (selected_ || hovered_) return;
  SetHighlightAlpha(1.0f);
  TweenScale(kHoverScale, true);
}

void TabButton::OnPointerExit(Engine::PointerEventData&) {
  if (selected_ || hovered_) return;
  SetHighlightAlpha(0.0f);
  TweenScale(1.0f, false);
}

void TabButton::OnPointerClick(Engine::PointerEventData&) {
  if (selected_) return;
  onClick_.Invoke(Engine::Ref<TabButton>(this));
}

void PagerControl::SetPage(std::int32_t current, std::int32_t total) {
  pageLabels_.reset();
  Refresh(current, total);
}

void PagerControl::SetPageLabels(std::int32_t current,
                                 std::optional<std::vector<std::string>> labels) {
  pageLabels_ = std::move(labels);
  Refresh(current, pageLabels_ ? static_cast<std::int32_t>(pageLabels_->size()) : 0);
}

void PagerControl::Refresh(std::int32_t current, std::int32_t total) {
  // Pages count from 1, and lower values are raised to 1. Page 2 of 3 shows both buttons and "2 /
  // 3"; page 1 of 0 shows neither. A page past the end of the labels falls back to the numbers.
  current_ = current < 1 ? 1 : current;
  total_ = total;
  if (nextButton_) nextButton_->SetActive(current_ < total_);
  if (previousButton_) previousButton_->SetActive(current_ > 1 && total_ > 1);
  if (!label_) return;
  if (pageLabels_ && current_ <= static_cast<std::int32_t>(pageLabels_->size())) {
    label_->SetText((*pageLabels_)[static_cast<std::size_t>(current_ - 1)]);
  } else {
    label_->SetText(std::to_string(current_) + std::string(kSeparator) + std::to_string(total_));
  }
}

void PagerControl::NextPage() {
  if (current_ >= total_) return;
  Refresh(current_ + 1, total_);
  // Raised after Refresh, so Current() already gives the new page.
  onPageChanged_.Invoke(current_);
}

void PagerControl::PreviousPage() {
  if (current_ < 2) return;
  Refresh(current_ - 1, total_);
  onPageChanged_.Invoke(current_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TabButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::PagerControl)
