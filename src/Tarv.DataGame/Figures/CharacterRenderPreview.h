#pragma once
// Plays a character animation outside a battle: builds one figure from a prefab and a visual,
// samples a clip on it (never through its animator) and has the figure's sprite mesh builder
// draw its sprites, with a fade-in, a fade-out and a growing border timed on the clip, a tint,
// and a preview camera whose size and background it sets. Rebuilt by Refresh (at Start) and
// whenever the visual changes; released by Release (on disable); Tick runs every frame.
// Owned by: its GameObject (the built figure lives under it). Thread: main thread.

#include <cstdint>
#include <vector>

#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"

namespace Tarv::DataGame {

class CharacterRenderPreview final : public Engine::Behaviour {
  ENGINE_COMPONENT(CharacterRenderPreview, Engine::Behaviour)
  ENGINE_FIELDS(prefab_, visual_, clip_, previewCamera_, manualTime_, speed_, time_, noFade_,
                fadeInStart_, fadeInDuration_, fadeOutStart_, fadeOutDuration_, tint_,
                builderOpacity_, builderEffectWidth_, borderSize_, builderEffectStrength_,
                borderStartFactor_, builderResolution_, cameraSize_, cameraBackground_)

 public:
  CharacterRenderPreview() = default;

  // ---- Setup ----
  // The figure prefab: a CharacterAppearance and a SpriteMeshBuilder somewhere below its root.
  void SetPrefab(Engine::Ref<Engine::GameObject> prefab) { prefab_ = std::move(prefab); }
  // A component on the visual prefab; its object becomes the figure's base visual.
  Engine::Ref<Engine::Component> Visual() const { return visual_; }
  void SetVisual(Engine::Ref<Engine::Component> visual) { visual_ = std::move(visual); }
  void SetClip(Engine::Ref<Engine::AnimationClip> clip) { clip_ = std::move(clip); }
  void SetPreviewCamera(Engine::Ref<Engine::Camera> camera) { previewCamera_ = std::move(camera); }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetNoFade(bool value) { noFade_ = value; }

  // ---- State ----
  bool ManualTime() const { return manualTime_; }
  float Time() const { return time_; }
  Engine::Ref<Engine::GameObject> Root() const { return root_; }
  Engine::Ref<Core::SpriteMeshBuilder> Builder() const { return builder_; }
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Renderers() const { return renderers_; }
  float ClipLength() const;
  // The clip's rate when it has one above 0, else 30.
  float FrameRate() const;
  // What ApplySample hands the builder at a clip time: alpha and border.
  float AlphaAt(float time) const;
  float BorderAt(float time) const;

  // ---- Commands ----
  void Rebuild();
  void Refresh() { Rebuild(); }
  void Clear();
  void Release() { Clear(); }
  void Tick();
  // Stops the clock and shows the time, held within 0 .. the clip's length.
  void SetTime(float seconds);
  // Moves by whole frames from the nearest frame (a half goes to the even one).
  void StepFrames(std::int32_t frames);
  void ApplySample();

 protected:
  void Start() override { Refresh(); }
  void OnDisable() override { Release(); }
  void Update() override { Tick(); }

 private:
  Engine::Ref<Engine::GameObject> prefab_;
  Engine::Ref<Engine::Component> visual_;
  Engine::Ref<Engine::AnimationClip> clip_;
  Engine::Ref<Engine::Camera> previewCamera_;
  bool manualTime_ = false;
  float speed_ = 1.0f;
  float time_ = 0.0f;
  bool noFade_ = false;
  float fadeInStart_ = 2.0166669f;  // 121/60 s
  float fadeInDuration_ = 0.2f;
  float fadeOutStart_ = 3.2666669f;  // 196/60 s
  float fadeOutDuration_ = 0.3f;
  Engine::Color tint_{0.31f, 0.69f, 0.55f, 1.0f};
  float builderOpacity_ = 0.5f;
  float builderEffectWidth_ = 5.0f;
  float borderSize_ = 0.14f;
  float builderEffectStrength_ = 0.8f;
  float borderStartFactor_ = 0.7f;
  std::int32_t builderResolution_ = 256;
  float cameraSize_ = 2.0f;
  Engine::Color cameraBackground_{0.04f, 0.06f, 0.09f, 1.0f};

  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<Core::SpriteMeshBuilder> builder_;
  Engine::Ref<Engine::Component> lastVisual_;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers_;
};

}  // namespace Tarv::DataGame
