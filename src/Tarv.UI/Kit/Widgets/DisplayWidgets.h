#pragma once
// Small display components prefabs use for simple jobs:
// - OptionalLabel: a label that hides itself with nothing to show and hides its
//   alternatives when it has something;
// - DigitSpriteImage: an image showing one of nine sprites chosen by the key "1" to "9";
// - SpriteGroupAlpha: one alpha for every sprite renderer in its object and below;
// - Spinner: one full clockwise turn about local z per second of scaled time;
// - BobbingMotion: moves a rect up and down on a sine wave in unscaled time, so it keeps
//   moving while the game is paused.
// Owned by: its GameObject. Thread: main thread only.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class OptionalLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(OptionalLabel, Engine::Behaviour)
  ENGINE_FIELDS(text_, alternatives_, hideAtStart_)

 public:
  OptionalLabel() = default;
  // Empty or none: the label's object goes inactive. Otherwise rich text off, the text set,
  // the text's own object and every alternative inactive, the label's object active.
  void SetText(const std::optional<std::string>& text);

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Text> text_;
  std::vector<Engine::Ref<Engine::GameObject>> alternatives_;
  bool hideAtStart_ = false;
};

class DigitSpriteImage final : public Engine::Behaviour {
  ENGINE_COMPONENT(DigitSpriteImage, Engine::Behaviour)
  ENGINE_FIELDS(sprite1_, sprite2_, sprite3_, sprite4_, sprite5_, sprite6_, sprite7_, sprite8_,
                sprite9_, image_)

 public:
  DigitSpriteImage() = default;
  // Any key other than exactly "1" to "9" leaves the current sprite.
  void SetKey(const std::optional<std::string>& key);

 private:
  Engine::Ref<Engine::Sprite> sprite1_, sprite2_, sprite3_, sprite4_, sprite5_, sprite6_, sprite7_,
      sprite8_, sprite9_;
  Engine::Ref<Engine::Image> image_;
};

class SpriteGroupAlpha final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGroupAlpha, Engine::Behaviour)
  ENGINE_FIELDS(alpha_, includeInactive_)

 public:
  SpriteGroupAlpha() = default;
  // Clamped to [0, 1]. Renderers added since the last Collect are not included.
  void SetAlpha(float alpha);
  void Collect();
  void Apply();
  float Alpha() const { return alpha_; }

 protected:
  void Awake() override { CollectAndApply(); }
  // A renderer added while the group was disabled joins when it is enabled again.
  void OnEnable() override { CollectAndApply(); }

 private:
  void CollectAndApply() {
    Collect();
    Apply();
  }

  float alpha_ = 1.0f;
  bool includeInactive_ = true;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers_;
};

class Spinner final : public Engine::Behaviour {
  ENGINE_COMPONENT(Spinner, Engine::Behaviour)

 public:
  Spinner() = default;

 protected:
  void Update() override;
};

class BobbingMotion final : public Engine::Behaviour {
  ENGINE_COMPONENT(BobbingMotion, Engine::Behaviour)
  ENGINE_FIELDS(target_, amplitude_, period_)

 public:
  BobbingMotion() = default;

  Engine::Vector2 BasePosition() const { return basePosition_; }

 protected:
  void OnEnable() override;
  void Update() override;
  // Puts the target back where it rested, so a disable mid-wave leaves no offset behind.
  void OnDisable() override;

 private:
  Engine::Ref<Engine::RectTransform> target_;
  float amplitude_ = 10.0f;
  float period_ = 2.6f;
  Engine::Vector2 basePosition_;
  float phase_ = 0.0f;
};

}  // namespace Tarv::UI
