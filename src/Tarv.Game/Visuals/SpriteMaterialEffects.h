#pragma once
// Two sprite effects drawn with a material made at run time, beside SpriteOutlineCopy:
// SpriteShaderMaterial replaces the sprite's own material with one of its shader and feeds
// it a colour and four floats; SpriteSilhouetteFlash puts a tinted copy behind the sprite,
// fades it in, holds it, fades it out (scaled time) and then removes it. Both own and destroy
// the materials they make; neither destroys the copy when it goes away.
// Owned by: its GameObject. Thread: main thread.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Math/Color.h"

namespace Tarv::Game {

class SpriteShaderMaterial final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteShaderMaterial, Engine::Behaviour)
  ENGINE_FIELDS(color_, first_, second_, third_, fourth_)

 public:
  SpriteShaderMaterial() = default;

  Engine::Color Color() const { return color_; }
  void SetColor(Engine::Color value) { color_ = value; }
  float First() const { return first_; }
  void SetFirst(float value) { first_ = value; }
  float Second() const { return second_; }
  void SetSecond(float value) { second_ = value; }
  float Third() const { return third_; }
  void SetThird(float value) { third_ = value; }
  float Fourth() const { return fourth_; }
  void SetFourth(float value) { fourth_ = value; }

  Engine::Ref<Engine::Material> CreatedMaterial() const { return material_; }

  // Writes the colour and the four floats into the material (nothing without one).
  void Apply();

 protected:
  void Awake() override;  // makes the material
  void Start() override;  // applies the settings
  void OnValidate() override;
  void OnDestroy() override;

 private:
  Engine::Color color_ = Engine::Color::White();
  float first_ = 1.0f;
  float second_ = 1.0f;
  float third_ = 1.0f;
  float fourth_ = 1.2f;
  std::shared_ptr<Engine::Material> material_;
};

class SpriteSilhouetteFlash final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteSilhouetteFlash, Engine::Behaviour)
  ENGINE_FIELDS(fadeInTime_, holdTime_, fadeOutTime_, color_, edgeWidth_)

 public:
  SpriteSilhouetteFlash() = default;

  float FadeInTime() const { return fadeInTime_; }
  void SetFadeInTime(float value) { fadeInTime_ = value; }
  float HoldTime() const { return holdTime_; }
  void SetHoldTime(float value) { holdTime_ = value; }
  float FadeOutTime() const { return fadeOutTime_; }
  void SetFadeOutTime(float value) { fadeOutTime_ = value; }
  // Only red, green and blue are used; the alpha is the flash's.
  Engine::Color Color() const { return color_; }
  void SetColor(Engine::Color value) { color_ = value; }
  float EdgeWidth() const { return edgeWidth_; }
  void SetEdgeWidth(float value) { edgeWidth_ = value; }

  Engine::Ref<Engine::Material> CreatedMaterial() const { return material_; }
  Engine::Ref<Engine::SpriteRenderer> CopyRenderer() const { return copy_; }

  // Builds the copy and its material. Without an own sprite renderer: NullReferenceError.
  void Setup();
  // The material's main colour = the silhouette colour with this alpha.
  void SetAlpha(float alpha);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Coroutine FlashRoutine();

  float fadeInTime_ = 1.0f;
  float holdTime_ = 2.0f;
  float fadeOutTime_ = 1.0f;
  Engine::Color color_ = Engine::Color::Red();
  float edgeWidth_ = 0.05f;
  Engine::Ref<Engine::SpriteRenderer> copy_;
  std::shared_ptr<Engine::Material> material_;
};

}  // namespace Tarv::Game
