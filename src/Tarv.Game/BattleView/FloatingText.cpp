#include "Tarv.Game/BattleView/FloatingText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/ColorUtility.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::Game::BattleView {

namespace FloatingTextFade {

// The first float from `guess` on at which `reached` holds, for a test that is false below
// some value and true from it on; searched a float at a time from the guess, which lies a few
// steps from the answer. None (infinity) when the answer is not near the guess.
template <class Test>
float FirstWhere(const Test& reached, float guess) {
  constexpr int kMostSteps = 64;
  float at = guess;
  if (reached(at)) {
    for (int i = 0; i < kMostSteps; ++i) {
      const float below = std::nextafter(at, -std::numeric_limits<float>::infinity());
      if (!reached(below)) return at;
      at = below;
    }
  } else {
    for (int i = 0; i < kMostSteps; ++i) {
      at = std::nextafter(at, std::numeric_limits<float>::infinity());
      if (reached(at)) return at;
    }
  }
  return std::numeric_limits<float>::infinity();
}

}  // namespace FloatingTextFade

void FloatingText::FindPlateau() {
  plateauStart_ = 0.0f;
  plateauEnd_ = 0.0f;
  const float duration = duration_;
  if (!(duration > 0.0f) || !std::isfinite(duration)) return;
  // Both parts are monotonic in the elapsed time (a quotient of a growing numerator is never
  // smaller), so the fade is 1 exactly on one interval: from the first elapsed time whose fade
  // in is whole to the first whose fade out is under 1.
  const float start = FloatingTextFade::FirstWhere(
      [duration](float elapsed) { return (elapsed / duration) / kFadeInPart >= 1.0f; },
      kFadeInPart * duration);
  const float end = FloatingTextFade::FirstWhere(
      [duration](float elapsed) { return (1.0f - elapsed / duration) / kFadeOutPart < 1.0f; },
      (1.0f - kFadeOutPart) * duration);
  if (!(start < end) || !std::isfinite(end)) return;
  plateauStart_ = start;
  plateauEnd_ = end;
}

Engine::Color FloatingText::ParseColour(const std::string& colorText) {
  return Engine::ColorUtility::ParseHtmlString(colorText).value_or(Engine::Color::White());
}

void FloatingText::Init() {
  if (initialised_) return;
  rect_ = GetTransform().As<Engine::RectTransform>();
  if (!rect_)
    throw Engine::InvalidCastError("FloatingText.Init: the text's transform is no RectTransform");
  ownRect_ = rect_.Get();
  initialised_ = true;
  baseSize_ = rect_->SizeDelta();
  animator_ = GetComponent<Engine::Animator>();
  if (animator_) {
    if (auto controller = animator_->RuntimeAnimatorController()) {
      for (const auto& clip : controller->AnimationClips()) {
        if (clip) clipLength_ = std::max(clipLength_, clip->Length());
      }
    }
  }
  for (const auto& text : GetComponentsInChildren<Engine::Text>(true)) {
    if (text == mainText_) continue;
    secondText_ = text;
    break;
  }
  if (secondText_) {
    secondObject_ = secondText_->GetGameObject();
    if (auto rect = secondText_->GetTransform().As<Engine::RectTransform>())
      secondBaseSize_ = rect->SizeDelta();
    secondColour_ = secondText_->Color();
  }
}

void FloatingText::Show(const Engine::Ref<Engine::Transform>& parent,
                        const Engine::Ref<Engine::Transform>& home, const std::string& text,
                        const std::string& colorText, bool big, bool showSecond, float duration,
                        Engine::Vector2 start) {
  Init();
  home_ = home;
  colour_ = ParseColour(colorText);
  const auto overflow =
      big ? Engine::TextOverflowModes::Overflow : Engine::TextOverflowModes::Ellipsis;
  if (mainText_) {
    mainText_->SetText(text);
    mainText_->SetColor(colour_);
    mainText_->SetFontSize(big ? kBigFontSize : kFontSize);
    mainText_->SetEnabled(true);
    mainText_->SetTextWrappingMode(Engine::TextWrappingModes::NoWrap);
    mainText_->SetOverflowMode(overflow);
  }
  if (animator_) animator_->SetEnabled(false);
  duration_ = duration;
  elapsed_ = 0.0f;
  start_ = start;
  active_ = true;
  big_ = big;

  const Engine::Ref<Engine::Transform> transform = GetTransform();
  transform->SetParent(parent, false);
  transform->SetLocalPosition(Engine::Vector3::Zero());
  transform->SetLocalRotation(Engine::Quaternion::Identity());
  transform->SetLocalScale(Engine::Vector3(kShownScale, kShownScale, kShownScale));
  rect_->SetAnchoredPosition(start);

  animated_ = big && animator_ && clipLength_ > 0.0f;
  rect_->SetSizeDelta(baseSize_);
  if (animated_) {
    duration_ = clipLength_;
    if (mainText_) mainText_->SetEnableAutoSizing(false);
    if (secondText_) {
      secondText_->GetGameObject()->SetActive(showSecond);
      if (auto rect = secondText_->GetTransform().As<Engine::RectTransform>())
        rect->SetSizeDelta(secondBaseSize_);
      secondText_->SetColor(secondColour_);
    }
    mainFade_ = 1.0f;
    HoldMainColour();
    secondFade_ = secondColour_.a;
    GetGameObject()->SetActive(true);
    animator_->SetEnabled(true);
    const Engine::AnimatorStateInfo state = animator_->GetCurrentAnimatorStateInfo(0);
    animator_->Play(state.FullPathHash(), 0, 0.0f);
    animator_->Update(0.0f);
    return;
  }
  if (mainText_) {
    mainText_->SetTextWrappingMode(Engine::TextWrappingModes::NoWrap);
    mainText_->SetOverflowMode(overflow);
    mainText_->SetEnableAutoSizing(true);
    mainText_->SetFontSizeMin(big ? kBigMinFontSize : kMinFontSize);
    mainText_->SetFontSizeMax(big ? kBigFontSize : kFontSize);
    mainText_->SetRaycastTarget(false);
  }
  if (secondText_) {
    secondText_->GetGameObject()->SetActive(showSecond);
    secondText_->SetFontSize(kSecondFontSize);
    if (auto rect = secondText_->GetTransform().As<Engine::RectTransform>())
      rect->SetSizeDelta(kSecondSize);
    secondText_->SetColor(kSecondColor);
    secondText_->SetRaycastTarget(false);
  }
  GetGameObject()->SetActive(true);
  if (mainText_) mainText_->SetColor(Engine::Color(colour_.r, colour_.g, colour_.b, 0.0f));
  mainFade_ = 0.0f;
  HoldMainColour();
  secondFade_ = kSecondColor.a;
  FindPlateau();
}

void FloatingText::SetContent(const std::string& text, const std::string& colorText,
                              const Engine::Ref<Engine::Transform>& home, float fontSize) {
  Init();
  home_ = home;
  colour_ = ParseColour(colorText);
  if (!mainText_) return;
  mainText_->SetText(text);
  mainText_->SetColor(colour_);
  mainFade_ = 1.0f;
  HoldMainColour();
  mainText_->SetFontSize(fontSize);
}

void FloatingText::HoldMainColour() {
  if (const Engine::Text* text = mainText_.Get()) mainHeld_ = text->Color();
}

void FloatingText::TickFade(float t) {
  // Before the plateau the fade out is still whole (its part is at least 1 up to the
  // plateau's end, which lies after), and after it the fade in is, so each ramp computes only
  // its own part: the minimum with a clamped 1 is the other part, bit for bit.
  float fade;
  if (elapsed_ < plateauStart_) {
    fade = FadeInPart(t);
  } else if (elapsed_ < plateauEnd_) {
    fade = 1.0f;
  } else if (plateauStart_ < plateauEnd_) {
    fade = FadeOutPart(t);
  } else {
    fade = FadeOf(t);  // no plateau: both parts
  }
  // Between the fade in and the fade out the fade holds still: nothing is read or written
  // then (the texts' objects are not even touched).
  if (fade != mainFade_) {
    // The graphic ignores a colour within its tolerance of the one it holds, which is what
    // most ticks of a fade give. The same test is made here against the colour it was left
    // with, so such a tick touches neither the graphic nor its handle.
    const Engine::Color faded(colour_.r, colour_.g, colour_.b, colour_.a * fade);
    if (!(faded == mainHeld_)) {
      if (Engine::Text* text = mainText_.Get()) {
        text->SetColor(faded);
        mainHeld_ = text->Color();
      }
    }
    mainFade_ = fade;
  }
  if (fade != secondFade_) {
    Engine::Text* second = secondText_.Get();
    const Engine::GameObject* secondObject = secondObject_.Get();
    if (second != nullptr && secondObject != nullptr && secondObject->ActiveSelf()) {
      const Engine::Color current = second->Color();
      second->SetColor(Engine::Color(current.r, current.g, current.b, fade));
      secondFade_ = fade;
    }
  }
}

void FloatingText::OnAnimationEnd() {
  if (!active_ || animated_) Hide();
}

void FloatingText::Hide() {
  active_ = false;
  const Engine::Ref<Engine::GameObject> object = GetGameObject();
  object->SetActive(false);
  const Engine::Ref<Engine::Transform> transform = GetTransform();
  try {
    transform->SetParent(home_, false);
  } catch (const Engine::InvalidOperationError&) {
    // The text goes down with the unit it was shown over (a stage torn down with the scene
    // stops its emitters while it is being destroyed): nothing is left to take home.
    return;
  }
  transform->SetLocalPosition(Engine::Vector3::Zero());
  transform->SetLocalRotation(Engine::Quaternion::Identity());
  transform->SetLocalScale(Engine::Vector3::One());
}

}  // namespace Tarv::Game::BattleView

ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::FloatingText)
