/*
 * Implements small independent widgets that share no state. The fitter and the flicker work from
 * Update, each with a cheap test that skips most of the work, while the pop-in panel and the close
 * wrapper act only on calls and events. Both of the latter switch their own GameObject, not just
 * the content inside it.
 */
#include "Tarv.UI/Kit/Layout/SmallWidgets.h"

#include <algorithm>

#include "Tarv.UI/Kit/Layout/LayoutTexts.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace Tarv::UI {

// ---- RootCanvasFitter

void RootCanvasFitter::Start() {
  own_ = GetGameObject()->GetComponent<Engine::RectTransform>();
  Engine::Ref<Engine::Canvas> canvas = GetComponentInParent<Engine::Canvas>();
  if (!canvas) {
    Engine::Debug::LogWarning(LayoutTexts::kFitterNoCanvasWarning, this);
    return;
  }
  Engine::Ref<Engine::Canvas> root = canvas->RootCanvas();
  target_ = root ? root->GetGameObject()->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
  Fit();
}

void RootCanvasFitter::Update() {
  if (!target_) return;
  const Engine::Rect r = target_->Rect();
  const Engine::Vector2 size{r.Width(), r.Height()};
  if (size != lastSize_) Fit();
}

// Converts the target's bottom-left and top-right world corners into the parent's space, which
// absorbs the parent's offset and scale. Corners (-300, -200) and (500, 400) around a parent
// centre of (0, 0) give position (100, 100) and size 800 by 600.
void RootCanvasFitter::Fit() {
  if (!own_ || !target_) return;
  Engine::Ref<Engine::RectTransform> parent = own_->Parent().As<Engine::RectTransform>();
  if (!parent) return;
  corners_ = target_->GetWorldCorners();
  const Engine::Vector3 bl = parent->InverseTransformPoint(corners_[0]);
  const Engine::Vector3 tr = parent->InverseTransformPoint(corners_[2]);
  const Engine::Rect r = parent->Rect();
  const Engine::Vector2 centre{r.X() + r.Width() * 0.5f, r.Y() + r.Height() * 0.5f};
  // With both anchors on one point, the size delta is the size itself.
  own_->SetAnchorMin({0.5f, 0.5f});
  own_->SetAnchorMax({0.5f, 0.5f});
  own_->SetPivot({0.5f, 0.5f});
  own_->SetAnchoredPosition({(bl.x + tr.x) * 0.5f - centre.x, (bl.y + tr.y) * 0.5f - centre.y});
  own_->SetSizeDelta({tr.x - bl.x, tr.y - bl.y});
  const Engine::Rect t = target_->Rect();
  // Recorded only after a full fit, so an early return leaves the old size and Update tries again.
  lastSize_ = {t.Width(), t.Height()};
}

// ---- AlphaFlicker

void AlphaFlicker::Update() {
  const float t = Engine::Time::UnscaledTime();
  if (nextUpdate_ > t) return;
  // Counted from now, so a long frame is not followed by catch-up updates.
  nextUpdate_ = t + kUpdateInterval;
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    const Engine::Ref<Engine::CanvasRenderer>& renderer = renderers_[i];
    if (!renderer) continue;
    // The index picks a separate noise row, so the elements do not flicker in step. The clamp is
    // needed because Perlin noise can stray slightly outside 0 to 1; with the default limits, 0.5
    // gives alpha 0.7.
    const float n = std::clamp(Engine::Mathf::PerlinNoise(t * speed_, static_cast<float>(i) * kRowStep), 0.0f, 1.0f);
    renderer->SetAlpha(minAlpha_ + (maxAlpha_ - minAlpha_) * n);
  }
}

// ---- PopInPanel

void PopInPanel::Show() {
  GetGameObject()->SetActive(true);
  if (!panel_) return;
  Engine::Ref<Engine::Transform> transform = panel_->GetTransform();
  // A pop-in already running starts again from the small scale.
  Engine::Tweens::Kill(transform);
  transform->SetLocalScale({kStartScale, kStartScale, kStartScale});
  // OutBack overshoots full size before settling, and unscaled time lets it play while the game is
  // paused.
  Engine::TransformTweens::LocalScaleTo(transform, {1.0f, 1.0f, 1.0f}, kSeconds)
      .SetEase(Engine::Ease::OutBack)
      .SetUnscaledTime(true);
}

void PopInPanel::Hide() { GetGameObject()->SetActive(false); }

// ---- PopupCloseWrapper

void PopupCloseWrapper::Awake() {
  Engine::Ref<Engine::Transform> child = GetTransform()->Find(LayoutTexts::kWrappedWindowPath);
  if (child) window_ = child->GetGameObject()->GetComponent<PopupWindow>();
}

void PopupCloseWrapper::Start() {
  // The callback holds a Ref and tests it, so a close event arriving after the wrapper is gone
  // does nothing.
  Engine::Ref<PopupCloseWrapper> self(this);
  if (window_) {
    window_->OnClose().Add([self] {
      if (self) self->Close();
    });
  }
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PopupCloseWrapper::Close));
}

void PopupCloseWrapper::Close() { GetGameObject()->SetActive(false); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AlphaFlicker)
ENGINE_DEFINE_FIELDS(Tarv::UI::PopInPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::SingletonContentPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::PopupCloseWrapper)
