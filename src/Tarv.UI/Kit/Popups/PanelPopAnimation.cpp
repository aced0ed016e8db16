/*
 * Runs the show and hide tweens of a panel and keeps its ShowHideRegistry membership in step with
 * its visibility. Showing goes through Reveal before the tween starts, while hiding deactivates
 * and unregisters in OnHidden only once the tween has completed. The slide variant replaces the
 * scale tween by a horizontal move around a recorded home position and reuses the same two steps.
 * Each new tween first kills the one on the same transform.
 */
#include "Tarv.UI/Kit/Popups/PanelPopAnimation.h"

#include <utility>

#include "Tarv.Core/Registry/ShowHideRegistry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI {
namespace {

constexpr Engine::Vector3 kPopFrom(PanelPopAnimation::kPopFromScale,
                                   PanelPopAnimation::kPopFromScale,
                                   PanelPopAnimation::kPopFromScale);

}  // namespace

// ---- PanelPopAnimation ----

void PanelPopAnimation::Awake() {
  // A panel starts hidden.
  panel_->SetActive(false);
  // Panel and backdrop are used unchecked here and when showing or hiding, so both must be set
  // before Awake; only the close button may be absent.
  backdrop_->SetActive(false);
}

void PanelPopAnimation::OnDestroy() {
  if (panel_) Engine::Tweens::Kill(panel_->GetTransform());
  // Covers a panel destroyed while shown, which never reaches OnHidden.
  Unregister();
}

void PanelPopAnimation::Register() {
  Core::ShowHideRegistry::Register(Engine::Ref<Engine::Object>(this));
}

void PanelPopAnimation::Unregister() {
  Core::ShowHideRegistry::Unregister(Engine::Ref<Engine::Object>(this));
}

void PanelPopAnimation::SetCloseAction(std::function<void()> action) {
  if (!closeButton_) return;
  closeButton_->OnClick().RemoveAllListeners();
  closeButton_->OnClick().AddListener(Engine::Delegate<>([action = std::move(action)] {
    if (action) action();
  }));
}

// The panel must be active before its tween starts, so both Play versions call this first.
void PanelPopAnimation::Reveal() {
  Register();
  backdrop_->SetActive(true);
  panel_->SetActive(true);
}

void PanelPopAnimation::OnHidden() {
  backdrop_->SetActive(false);
  panel_->SetActive(false);
  Unregister();
}

void PanelPopAnimation::Play(bool show) {
  const Engine::Ref<Engine::Transform> transform = panel_->GetTransform();
  Engine::Tweens::Kill(transform);
  if (show) {
    Reveal();
    // Each show starts again from 0.5, even when it interrupts a hide at, say, 0.8.
    transform->SetLocalScale(kPopFrom);
    Engine::TransformTweens::LocalScaleTo(transform, Engine::Vector3::One(), kShowSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetUnscaledTime(true);
    return;
  }
  // Hiding starts from the present scale, so a half-finished show shrinks without a jump. The
  // panel stays active and registered until completion.
  Engine::TransformTweens::LocalScaleTo(transform, kPopFrom, kHideSeconds)
      .SetEase(Engine::Ease::InBack)
      .SetUnscaledTime(true)
      .OnComplete([self = Engine::Ref<PanelPopAnimation>(this)] {
        if (self) self->OnHidden();
      });
}

void PanelPopAnimation::ResetHidden() {
  const Engine::Ref<Engine::Transform> transform = panel_->GetTransform();
  Engine::Tweens::Kill(transform);
  // A finished hide leaves the scale at 0.5; here it goes back to full size.
  transform->SetLocalScale(Engine::Vector3::One());
  backdrop_->SetActive(false);
  panel_->SetActive(false);
  Unregister();
}

// ---- PanelSlideAnimation ----

void PanelSlideAnimation::Awake() {
  PanelPopAnimation::Awake();
  CacheHome();
}

void PanelSlideAnimation::CacheHome() {
  // Home is recorded once, since a later reading could catch the panel in mid-slide. Without a
  // panel or RectTransform nothing is recorded, and the next Play or ResetHidden tries again.
  if (homeRecorded_ || !Panel()) return;
  Engine::Ref<Engine::RectTransform> rect = Panel()->GetTransform().As<Engine::RectTransform>();
  if (!rect) return;
  rect_ = rect;
  homeX_ = rect->AnchoredPosition().x;
  homeRecorded_ = true;
}

// Needs rect_, which Play checks first. A panel 600 wide under a 1920 root with margin 100 gives
// 2620; with no root rect it is 600 + 2000 + 100 = 2700.
float PanelSlideAnimation::OffscreenDistance() {
  float rootWidth = kFallbackRootWidth;
  if (Engine::Ref<Engine::Canvas> canvas = Panel()->GetComponentInParent<Engine::Canvas>(true)) {
    if (Engine::Ref<Engine::Canvas> root = canvas->RootCanvas()) {
      if (auto rootRect = root->GetTransform().As<Engine::RectTransform>()) {
        rootWidth = rootRect->Rect().Width();
      }
    }
  }
  return rect_->Rect().Width() + rootWidth + margin_;
}

void PanelSlideAnimation::Play(bool show) {
  CacheHome();
  // Without a RectTransform there is no anchored position to move, so the scale animation stands
  // in.
  if (!rect_) {
    PanelPopAnimation::Play(show);
    return;
  }
  Engine::Tweens::Kill(rect_);
  const Engine::Vector2 current = rect_->AnchoredPosition();
  const float distance = OffscreenDistance();
  if (!show) {
    Engine::UiTweens::AnchoredPositionXTo(rect_, homeX_ + distance, hideDuration_)
        .SetEase(Engine::Ease::InCubic)
        .SetUnscaledTime(true)
        .OnComplete([self = Engine::Ref<PanelSlideAnimation>(this)] {
          if (self) self->OnHidden();
        });
    return;
  }
  Reveal();
  // With home 0 and distance 2620 the panel enters from -2620 and later leaves towards +2620. Only
  // x is driven; y keeps its current value.
  rect_->SetAnchoredPosition(Engine::Vector2(homeX_ - distance, current.y));
  Engine::UiTweens::AnchoredPositionXTo(rect_, homeX_, showDuration_)
      .SetEase(Engine::Ease::OutCubic)
      .SetUnscaledTime(true);
}

void PanelSlideAnimation::ResetHidden() {
  CacheHome();
  if (rect_) {
    Engine::Tweens::Kill(rect_);
    // Undoes a slide cut short or finished off-screen, before the base class resets scale,
    // visibility and registration.
    rect_->SetAnchoredPosition(Engine::Vector2(homeX_, rect_->AnchoredPosition().y));
  }
  PanelPopAnimation::ResetHidden();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PanelPopAnimation)
ENGINE_DEFINE_FIELDS(Tarv::UI::PanelSlideAnimation)
