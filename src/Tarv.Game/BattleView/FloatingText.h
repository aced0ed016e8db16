#pragma once
// One rising, fading text above a unit, taken from the pool and driven by its emitter's lane
// every frame. A plain text rises 120 units over its life and fades in over the first 8 %
// and out over the last 22 %; a big text whose animator has clips plays the longest clip
// instead and ends with it (its animation end event, or its lane's tick past the clip).
// Owned by: its GameObject (pooled under the pool's container while hidden). Thread: main.

#include <algorithm>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Tarv::Game::BattleView {

class FloatingText final : public Engine::Behaviour {
  ENGINE_COMPONENT(FloatingText, Engine::Behaviour)
  ENGINE_FIELDS(mainText_)
  ENGINE_INVOKABLE(OnAnimationEnd)

 public:
  static constexpr float kRiseUnits = 120.0f;
  static constexpr float kFadeInPart = 0.08f;
  static constexpr float kFadeOutPart = 0.22f;
  static constexpr float kShownScale = 0.7f;
  static constexpr float kBigFontSize = 60.0f;
  static constexpr float kFontSize = 34.0f;
  static constexpr float kBigMinFontSize = 18.0f;
  static constexpr float kMinFontSize = 26.0f;
  static constexpr float kSecondFontSize = 26.0f;
  static constexpr Engine::Vector2 kSecondSize{260.0f, 47.43f};
  static constexpr Engine::Color kSecondColor{1.0f, 0.8f, 0.25f, 1.0f};

  FloatingText() = default;

  // The text component that shows the text (set in the prefab).
  Engine::Ref<Engine::Text> MainText() const { return mainText_; }
  void SetMainText(Engine::Ref<Engine::Text> text) { mainText_ = std::move(text); }

  // Takes the rect, the animator and its longest clip, and the second text with its size and
  // colour; once (later calls do nothing). A plain Transform is an InvalidCastError.
  void Init();
  // Starts the text under parent at start (anchored position); home is where Hide puts it.
  // A colour text that is no HTML colour shows white.
  void Show(const Engine::Ref<Engine::Transform>& parent,
            const Engine::Ref<Engine::Transform>& home, const std::string& text,
            const std::string& colorText, bool big, bool showSecond, float duration,
            Engine::Vector2 start);
  // Sets text, colour (white fallback), home and font size without starting anything.
  void SetContent(const std::string& text, const std::string& colorText,
                  const Engine::Ref<Engine::Transform>& home, float fontSize);
  // One frame of the text; false once it has ended (it is hidden then). Inline: every lane
  // runs it for every text it shows, every frame.
  bool Tick(float deltaSeconds);
  // The animation end event: hides an animated text (or one no longer shown).
  void OnAnimationEnd();
  // Back to the pool: inactive, under home, at rest.
  void Hide();

  bool IsShowing() const { return active_; }
  bool IsBig() const { return big_; }
  bool IsAnimated() const { return animated_; }
  float Elapsed() const { return elapsed_; }
  float Duration() const { return duration_; }
  float ClipLength() const { return clipLength_; }
  Engine::Color Colour() const { return colour_; }
  Engine::Vector2 Start() const { return start_; }
  Engine::Ref<Engine::Text> SecondText() const { return secondText_; }
  Engine::Ref<Engine::RectTransform> Rect() const { return rect_; }
  // A plain text's fade at t (its elapsed part of its life): in over the first 8 %, out over
  // the last 22 %.
  static float FadeOf(float t) { return std::min(FadeInPart(t), FadeOutPart(t)); }
  // The elapsed times between which the shown plain text's fade is exactly 1 (start
  // included, end not); both 0 when there are none.
  float PlateauStart() const { return plateauStart_; }
  float PlateauEnd() const { return plateauEnd_; }

 protected:
  void Awake() override { Init(); }
  void OnEnable() override { Init(); }

 private:
  // The fade curve's two parts, each clamped: the fade is the smaller.
  static float FadeInPart(float t) { return Engine::Mathf::Clamp01(t / kFadeInPart); }
  static float FadeOutPart(float t) { return Engine::Mathf::Clamp01((1.0f - t) / kFadeOutPart); }
  // Notes the colour the main text holds after this text set it.
  void HoldMainColour();
  // The tick's fade at t (the elapsed part of the text's life) and the colours that follow it.
  void TickFade(float t);
  static Engine::Color ParseColour(const std::string& colorText);
  // Sets the plateau for the current duration.
  void FindPlateau();

  // What every tick reads first, together (next to the component's own owner pointer), so a
  // text on its plateau touches as few cache lines as it can.
  // The same rect as rect_: the object's own transform, alive while this component is (its
  // object is checked first), so the tick reads no handle for it.
  Engine::RectTransform* ownRect_ = nullptr;
  Engine::Vector2 start_;
  float elapsed_ = 0.0f;
  float duration_ = 0.0f;
  // The elapsed times between which a plain text's fade is exactly 1 (from the first at
  // which the fade in is complete to the first at which the fade out has begun), found when
  // it is shown: a tick in between computes no fade. Empty (both 0) otherwise.
  float plateauStart_ = 0.0f;
  float plateauEnd_ = 0.0f;
  // The fade each text was last given (its alpha over the base colour's): a tick whose fade
  // equals it reads and writes neither text. The texts are the floating text's own while it
  // is shown, so what it wrote is what they hold.
  float mainFade_ = 0.0f;
  float secondFade_ = 1.0f;
  bool active_ = false;
  bool big_ = false;
  bool animated_ = false;
  // The colour the main text holds, as this text last left it (read back after each write,
  // so it is what the graphic kept, tolerance and all).
  Engine::Color mainHeld_;
  Engine::Color colour_ = Engine::Color::White();
  Engine::Ref<Engine::Text> mainText_;
  Engine::Ref<Engine::Transform> home_;
  Engine::Ref<Engine::RectTransform> rect_;
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<Engine::Text> secondText_;
  Engine::Ref<Engine::GameObject> secondObject_;  // read every frame: held, not fetched
  float clipLength_ = 0.0f;
  Engine::Vector2 baseSize_;
  Engine::Vector2 secondBaseSize_;
  Engine::Color secondColour_ = Engine::Color::White();
  bool initialised_ = false;
};

inline bool FloatingText::Tick(float deltaSeconds) {
  // Runs for every shown text every frame: the owner is read without a checked handle.
  if (!active_ || OwnerUnchecked() == nullptr || !OwnerUnchecked()->ActiveSelf()) return false;
  elapsed_ += deltaSeconds;
  if (duration_ <= elapsed_) {
    Hide();
    return false;
  }
  if (animated_) return true;
  const float t = elapsed_ / duration_;
  // The text's own rect: it lives as long as the object checked above.
  ownRect_->SetAnchoredPosition(Engine::Vector2(start_.x, start_.y + t * kRiseUnits));
  // On the plateau the fade is 1 without computing it (most of a text's life): the rest of
  // the tick is out of line.
  if (elapsed_ < plateauStart_ || elapsed_ >= plateauEnd_ || mainFade_ != 1.0f ||
      secondFade_ != 1.0f) {
    TickFade(t);
  }
  return true;
}

}  // namespace Tarv::Game::BattleView
