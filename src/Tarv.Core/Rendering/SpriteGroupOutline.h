#pragma once
// SpriteGroupOutline: outlines a group of sprite renderers without a render texture. Behind
// every target it places four copies of the sprite, shifted up, down, left and right and a
// little enlarged, all drawn with one material of the kit's outline shader. The outline fades
// with tweens of its visibility (scaled game time, the tweening facility's default clock) and
// can pulse in size and alpha with the game time.
// Owned by: its GameObject; the material is its own, the copies are children of their
// targets (hide flags 52) and go with them. Thread: main thread.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector3.h"

namespace Tarv::Core {

class SpriteGroupOutline final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGroupOutline, Engine::Behaviour)
  ENGINE_FIELDS(outlineShader, outlineColour, firstFloat, baseAlpha, thirdFloat, growth, offset,
                pulse, pulseSpeed, pulseScale, pulseAlpha, fadeDuration, startHidden)

 public:
  using RendererList = std::vector<Engine::Ref<Engine::SpriteRenderer>>;
  // A target and its four copies: up, down, left, right.
  using Entry = std::pair<Engine::Ref<Engine::SpriteRenderer>,
                          std::array<Engine::Ref<Engine::SpriteRenderer>, 4>>;

  SpriteGroupOutline() = default;

  // Unset: the kit's outline shader, found by name.
  Engine::Ref<Engine::Shader> outlineShader;
  Engine::Color outlineColour{1.0f, 0.0f, 0.0f, 1.0f};
  float firstFloat = 0.05f;  // the outline width
  float baseAlpha = 0.3f;    // the outline's alpha before pulse and visibility
  float thirdFloat = 1.0f;   // the gain on the grown alpha
  float growth = 0.15f;      // world units added to the target's width and height
  float offset = 0.03f;      // each copy's distance from the target, in its local units
  bool pulse = true;
  float pulseSpeed = 1.5f;
  float pulseScale = 0.05f;
  float pulseAlpha = 0.1f;
  float fadeDuration = 0.4f;  // a fade's seconds when the caller passes a negative duration
  bool startHidden = true;

  void SetTargets(const RendererList& targets);
  void SetTargetsVisible(const RendererList& targets);
  void ClearTargets();
  void Reset();
  // Tweens the visibility to 1 (OutQuad) or 0 (InQuad) from where it is; a negative duration
  // is FadeDuration.
  void FadeIn(float duration);
  void FadeOut(float duration);
  void ShowNow();
  void HideNow();
  bool IsVisible() const { return visibility_ > 0.0f; }
  float Visibility() const { return visibility_; }
  void SetVisibility(float value) { visibility_ = value; }

  void EnsureMaterial();
  void Rebuild();
  void AddCopies(const Engine::Ref<Engine::SpriteRenderer>& target, std::int32_t order);
  Engine::Ref<Engine::SpriteRenderer> CreateCopy(const Engine::Ref<Engine::SpriteRenderer>& target,
                                                 std::string_view name, Engine::Vector3 position,
                                                 std::int32_t order, float aspect);
  // The per-frame step: settings onto the material, copies placed, pulse and alpha.
  void Tick();
  void Clear();

  const RendererList& Targets() const { return targets_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  Engine::Ref<Engine::Material> OutlineMaterial() const { return material_; }

 protected:
  void Update() override { Tick(); }
  void OnDisable() override { Teardown(); }
  void OnDestroy() override { Teardown(); }

 private:
  void Teardown();
  void KillTween();
  void StartFade(float goal, float duration, Engine::Ease ease);
  std::array<Engine::Vector3, 4> CopyPositions() const;

  RendererList targets_;
  std::shared_ptr<Engine::Material> material_;
  std::vector<Entry> entries_;
  float visibility_ = 0.0f;
  Engine::Tween tween_;
  bool tweenStarted_ = false;
};

}  // namespace Tarv::Core
