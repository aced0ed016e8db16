/*
 * Switches the empty, icon and highlight objects of a slot on and off, and animates the
 * highlight's alpha with a coroutine. Both views check the index before touching any object, then
 * share one helper to show the sprite. In the pulsing view, pulsing_ is a request that the
 * coroutine reads only between cycles, so clearing it never cuts a fade short.
 */
#include "Tarv.UI/Kit/Controls/IconStateViews.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Checked before anything changes, so a bad index leaves the view as it was.
void CheckIndex(const std::vector<Engine::Ref<Engine::Sprite>>& sprites, std::size_t index,
                const char* owner) {
  if (index >= sprites.size()) {
    throw Engine::IndexOutOfRangeError(std::string(owner) + ": icon " + std::to_string(index) +
                                       " of " + std::to_string(sprites.size()));
  }
}

void ShowSprite(const Engine::Ref<Engine::GameObject>& iconObject,
                const Engine::Ref<Engine::Sprite>& sprite) {
  // The object is shown even when it has no Image to take the sprite.
  SetActive(iconObject, true);
  if (!iconObject) return;
  if (Engine::Ref<Engine::Image> image = iconObject->GetComponent<Engine::Image>()) {
    image->SetSprite(sprite);
  }
}

}  // namespace

void IconStateView::ShowEmpty() {
  SetActive(emptyObject_, true);
  SetActive(iconObject_, false);
}

void IconStateView::ShowHighlight() { SetActive(highlightObject_, true); }

void IconStateView::HideHighlight() { SetActive(highlightObject_, false); }

void IconStateView::ShowIcon(std::size_t index) {
  CheckIndex(sprites_, index, "IconStateView");
  SetActive(emptyObject_, false);
  ShowSprite(iconObject_, sprites_[index]);
}

void PulsingIconStateView::ShowEmpty() {
  // Set before the object is shown, so the highlight does not appear with an old alpha. A pulse
  // still running writes its own alpha over this on its next step.
  SetHighlightAlpha(kEmptyAlpha);
  SetActive(emptyObject_, true);
  SetActive(iconObject_, false);
  SetActive(highlightObject_, true);
}

void PulsingIconStateView::ShowIcon(std::size_t index) {
  CheckIndex(sprites_, index, "PulsingIconStateView");
  SetActive(highlightObject_, false);
  SetActive(emptyObject_, false);
  ShowSprite(iconObject_, sprites_[index]);
}

void PulsingIconStateView::ShowIconPlain() {
  // Only lowers the flag; the coroutine finishes its cycle on the hidden highlight.
  pulsing_ = false;
  SetActive(highlightObject_, false);
  SetActive(emptyObject_, false);
  SetActive(iconObject_, true);
}

void PulsingIconStateView::StartPulse() {
  if (pulsing_) return;
  pulsing_ = true;
  StartCoroutine(Pulse(kPulseSeconds));
}

void PulsingIconStateView::SetHighlightAlpha(float alpha) {
  if (!highlightObject_) return;
  Engine::Ref<Engine::Image> image = highlightObject_->GetComponent<Engine::Image>();
  if (!image) return;
  // The whole colour is copied and written back, so a tint set in the prefab survives.
  Engine::Color color = image->Color();
  color.a = alpha;
  image->SetColor(color);
}

Engine::Coroutine PulsingIconStateView::Pulse(float duration) {
  const float half = duration * 0.5f;
  if (!pulsing_) co_return;
  for (;;) {
    for (float elapsed = 0.0f; elapsed < half; elapsed += Engine::Time::DeltaTime()) {
      // With the one second pulse, half is 0.5, so 0.25 seconds in gives 0.6 * 0.5 = 0.3.
      SetHighlightAlpha(kPeakAlpha * std::clamp(elapsed / half, 0.0f, 1.0f));
      co_yield nullptr;
    }
    // The loop leaves once elapsed reaches half, without writing that step, so the exact peak is
    // set here.
    SetHighlightAlpha(kPeakAlpha);
    for (float elapsed = 0.0f; elapsed < half; elapsed += Engine::Time::DeltaTime()) {
      SetHighlightAlpha(kPeakAlpha - kPeakAlpha * std::clamp(elapsed / half, 0.0f, 1.0f));
      co_yield nullptr;
    }
    // Likewise lands on exactly zero, so a stopped pulse leaves no faint highlight.
    SetHighlightAlpha(0.0f);
    // The one stop check inside the loop, made while the highlight is invisible.
    if (!pulsing_) co_return;
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::IconStateView)
ENGINE_DEFINE_FIELDS(Tarv::UI::PulsingIconStateView)
