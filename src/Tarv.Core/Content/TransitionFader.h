#pragma once
// Fades the transition scene out: its group alpha and its sprite's alpha go from 1 to 0 over
// the fade time on unscaled time. This is the least of the UI framework's fader that the
// scene loader needs: the group alpha stands for the canvas group's until the UI framework
// gives one.
// Owned by: its GameObject (placed in the transition scene). Thread: main thread only.

#include <optional>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class TransitionFader final : public Engine::Behaviour {
  ENGINE_COMPONENT(TransitionFader, Engine::Behaviour)
  ENGINE_FIELDS(fadeSeconds_, groupAlpha_)

 public:
  static constexpr float kDefaultFadeSeconds = 0.25f;

  // Runs to alpha 0 over seconds (the default when none); 0 or less sets it at once.
  Engine::Coroutine FadeOut(std::optional<float> seconds = std::nullopt);
  float GroupAlpha() const { return groupAlpha_; }
  void SetGroupAlpha(float alpha) { groupAlpha_ = alpha; }
  const Engine::Ref<Engine::SpriteRenderer>& Renderer() const { return renderer_; }

 protected:
  void Awake() override;

 private:
  void Apply(float alpha);

  float fadeSeconds_ = kDefaultFadeSeconds;
  float groupAlpha_ = 1.0f;
  Engine::Ref<Engine::SpriteRenderer> renderer_;
};

}  // namespace Tarv::Core
