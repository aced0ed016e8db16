/*
 * Runs decorations that repeat on their own, two as endless tween sequences and one as a countdown
 * advanced every frame. Both sequence effects follow one order in Play: kill the old loop, put the
 * start look in place, check the times, and only then build and store a new sequence, so rejected
 * times still leave a defined look. The keyword switch takes its material in Start and keeps its
 * clocks in Update. All of them report unusable times through one shared helper.
 */
#include "Tarv.UI/Kit/Decoration/LoopingEffects.h"

#include <algorithm>
#include <cmath>

#include "Tarv.UI/Kit/Decoration/LoopingEffectTexts.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/TweenBinding.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI {

namespace {

// A span of time the tweening facility takes: finite and not negative.
bool IsTime(float seconds) { return std::isfinite(seconds) && seconds >= 0.0f; }

// The text's {0} becomes the name of the object that carries the component.
void Warn(std::string_view text, const Engine::Behaviour& component) {
  Engine::Debug::LogWarning(Engine::Format(text, component.GetGameObject()->Name()), &component);
}

}  // namespace

// ---- PulseEffect ----

float PulseEffect::FadeInShare() const {
  // The comparison is false for not-a-number, so that gives 0 like any negative share; 1.5 gives
  // 1.
  return fadeInShare_ > 0.0f ? std::min(fadeInShare_, 1.0f) : 0.0f;
}

void PulseEffect::ResetVisual() {
  if (!graphic_) return;
  if (const Engine::Ref<Engine::RectTransform> rect = graphic_->RectTransform()) {
    rect->SetLocalScale({startScale_.x, startScale_.y, 1.0f});
  }
  Engine::Color colour = graphic_->Color();
  colour.a = FadeInShare() > 0.0f ? 0.0f : peakAlpha_;
  graphic_->SetColor(colour);
}

void PulseEffect::Play() {
  // Killed before anything else, so two sequences never write the same scale and alpha.
  sequence_.Kill();
  sequence_ = {};
  if (!graphic_) return;
  ResetVisual();
  const Engine::Ref<Engine::RectTransform> rect = graphic_->RectTransform();
  if (!rect) return;
  // IsTime lets 0 through, which suits the delay; the duration needs the extra check.
  if (!IsTime(duration_) || duration_ <= 0.0f || !IsTime(delay_)) {
    Warn(LoopingEffectTexts::kPulseTimes, *this);
    return;
  }
  Engine::Sequence sequence = Engine::Sequence::Create();
  sequence.Append(
      Engine::TransformTweens::LocalScaleTo(rect, {endScale_.x, endScale_.y, 1.0f}, duration_)
          .SetEase(Engine::Ease::OutQuad));
  const float share = FadeInShare();
  if (share > 0.0f) {
    // With a duration of 2.4 and a share of 0.25 the alpha rises for 0.6 seconds, then falls from
    // 0.6 for the remaining 1.8. Both positions count from the start of the growth, since the
    // delay is put in front only afterwards. A share of 1 leaves a fall of length 0 at the very
    // end.
    const float fadeIn = duration_ * share;
    sequence.Insert(
        0.0f,
        Engine::UiTweens::AlphaTo(graphic_, peakAlpha_, fadeIn).SetEase(Engine::Ease::OutQuad));
    sequence.Insert(fadeIn,
                    Engine::UiTweens::AlphaTo(graphic_, 0.0f, std::max(0.0f, duration_ - fadeIn))
                        .SetEase(Engine::Ease::InQuad));
  } else {
    // Joined to the scale tween, so growth and fade start together and take the same time.
    sequence.Join(
        Engine::UiTweens::AlphaTo(graphic_, 0.0f, duration_).SetEase(Engine::Ease::OutQuad));
  }
  // In front of the pulse, so every restart waits again before it grows.
  if (delay_ > 0.0f) sequence.PrependInterval(delay_);
  sequence.SetTarget(Engine::Ref<Engine::Object>(this));
  // The link ties the sequence to the game object's life, in addition to the kill in OnDestroy.
  sequence.SetLink(GetGameObject());
  sequence.SetLoops(-1, Engine::LoopType::Restart);
  sequence_ = sequence;
}

void PulseEffect::Stop() {
  sequence_.Kill();
  sequence_ = {};
  ResetVisual();
}

void PulseEffect::OnEnable() { Play(); }
void PulseEffect::OnDisable() { Stop(); }
// Only kills: the graphic may be going away as well, so its look is not touched here.
void PulseEffect::OnDestroy() { sequence_.Kill(); }

// ---- ShineSweep ----

void ShineSweep::SetProgress(float t) {
  // Keeps t as given, while the anchors below use the limited value; the tween's getter reads this
  // field back.
  progress_ = t;
  if (!band_) return;
  // Not-a-number fails the comparison and counts as 0.
  const float u = t > 0.0f ? std::min(t, 1.0f) : 0.0f;
  // The left edge runs from -bandWidth to 1. With a width of 0.28 the band spans -0.28 to 0 at u =
  // 0, 0.36 to 0.64 at 0.5, and 1 to 1.28 at 1.
  const float a = -bandWidth_ + (1.0f + bandWidth_) * u;
  band_->SetAnchorMin({a, 0.0f});
  band_->SetAnchorMax({a + bandWidth_, 1.0f});
  // Zero offsets make the band's edges lie exactly on its anchors, so it scales with the parent.
  band_->SetOffsetMin({0.0f, 0.0f});
  band_->SetOffsetMax({0.0f, 0.0f});
}

void ShineSweep::Play() {
  sequence_.Kill();
  sequence_ = {};
  if (!band_) return;
  // Back to the start before the tween is built, so a restarted sweep runs from 0 and not from
  // where Stop left it.
  SetProgress(0.0f);
  if (!IsTime(sweepDuration_) || !IsTime(pause_)) {
    Warn(LoopingEffectTexts::kSweepTimes, *this);
    return;
  }
  Engine::TweenBinding<float> binding;
  binding.target = Engine::Ref<Engine::Object>(this);
  // Both lambdas hold a bare `this`, so the sequence must not outlive the component; OnDestroy
  // kills it for that reason.
  binding.getter = [this] { return progress_; };
  binding.setter = [this](float t) { SetProgress(t); };
  Engine::Sequence sequence = Engine::Sequence::Create();
  sequence.AppendInterval(pause_);
  sequence.Append(Engine::Tweens::To(std::move(binding), 1.0f, sweepDuration_)
                      .SetEase(Engine::Ease::InOutSine));
  sequence.SetTarget(Engine::Ref<Engine::Object>(this));
  sequence.SetLink(GetGameObject());
  sequence.SetLoops(-1, Engine::LoopType::Restart);
  // The band waits out the next pause left of the parent, not over its right edge.
  sequence.OnStepComplete([this] { SetProgress(0.0f); });
  sequence_ = sequence;
}

void ShineSweep::Stop() {
  sequence_.Kill();
  sequence_ = {};
}

void ShineSweep::OnEnable() { Play(); }
void ShineSweep::OnDisable() { Stop(); }
void ShineSweep::OnDestroy() { sequence_.Kill(); }

// ---- PeriodicKeywordToggle ----

void PeriodicKeywordToggle::CacheMaterial() {
  const Engine::Ref<Engine::Renderer> renderer = GetComponent<Engine::Renderer>();
  if (!renderer) {
    Warn(LoopingEffectTexts::kToggleWithoutRenderer, *this);
    return;
  }
  // Without a renderer this is not reached and SetKeyword does nothing, though Update still keeps
  // its clocks and IsOn still changes.
  material_ = renderer->Material();
}

void PeriodicKeywordToggle::SetKeyword(bool on) {
  if (!material_) return;
  if (on) {
    material_->EnableKeyword(kKeyword);
  } else {
    material_->DisableKeyword(kKeyword);
  }
}

void PeriodicKeywordToggle::Start() { CacheMaterial(); }

void PeriodicKeywordToggle::Update() {
  // The negated comparison also catches not-a-number, and IsTime rejects infinity. The check runs
  // every frame, so times corrected later take effect; the warning comes once per component.
  if (!(interval_ > 0.0f) || !IsTime(interval_) || !IsTime(remaining_)) {
    if (!warned_) Warn(LoopingEffectTexts::kToggleTimes, *this);
    warned_ = true;
    return;
  }
  const float dt = Engine::Time::DeltaTime();
  // The time on is counted from the frame after the activation, so the keyword is on for
  // `remaining` seconds and not one frame less.
  if (active_) {
    // Counts down before the interval is checked. If both run out in one frame, the keyword goes
    // off and straight on again, and the effect ends that frame active.
    left_ -= dt;
    if (left_ <= 0.0f) {
      active_ = false;
      SetKeyword(false);
    }
  }
  elapsed_ += dt;
  // The first activation comes a full interval after the start. With an interval of 30 and a time
  // on of 5, the keyword is on from about 30 to 35 seconds, then again from about 60.
  if (elapsed_ >= interval_) {
    active_ = true;
    elapsed_ = 0.0f;
    left_ = remaining_;
    SetKeyword(true);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PulseEffect)
ENGINE_DEFINE_FIELDS(Tarv::UI::ShineSweep)
ENGINE_DEFINE_FIELDS(Tarv::UI::PeriodicKeywordToggle)
