#pragma once
// SceneFadeCover: fades a scene's cover out once the scene has loaded (the scene loader runs
// it on the transition scene): the canvas group's alpha and the sprite's alpha go from 1 to
// 0 over the fade time on unscaled time, so the fade runs while the game is paused. Both
// parts are taken at awake from the object and its children (inactive ones included); a
// missing one is skipped.
// Owned by: its GameObject (placed in the transition scene). Thread: main thread only.

#include <optional>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarv::Core {

class SceneFadeCover final : public Engine::Behaviour {
  ENGINE_COMPONENT(SceneFadeCover, Engine::Behaviour)
  ENGINE_FIELDS(defaultDuration_)

 public:
  static constexpr float kDefaultDuration = 0.25f;

  // To alpha 0 over seconds (the default duration when none); 0 or less sets it at once.
  // A cover already at 0 starts again from 1.
  Engine::Coroutine FadeOut(std::optional<float> seconds = std::nullopt);
  void SetAlpha(float alpha);

  float DefaultDuration() const { return defaultDuration_; }
  void SetDefaultDuration(float seconds) { defaultDuration_ = seconds; }
  const Engine::Ref<Engine::CanvasGroup>& Group() const { return group_; }
  const Engine::Ref<Engine::SpriteRenderer>& Sprite() const { return sprite_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::CanvasGroup> group_;
  Engine::Ref<Engine::SpriteRenderer> sprite_;
  float defaultDuration_ = kDefaultDuration;
};

}  // namespace Tarv::Core
