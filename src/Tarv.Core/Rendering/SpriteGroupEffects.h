#pragma once
// Three presentations of a figure's sprites as one group (each through a glow builder of its
// own once the glow renderer lands) and the group fade. What they are bound to is kept, so
// that the figure code that binds them can be checked; A also remembers each renderer's
// alpha at binding, which it restores from.
// Owned by: their GameObjects. Thread: main thread.

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Tarv::Core {

using SpriteRendererList = std::vector<Engine::Ref<Engine::SpriteRenderer>>;

// What the three effects share: the bound figure and its renderers.
class SpriteGroupBinding : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(SpriteGroupBinding, Engine::Behaviour)

 public:
  virtual void Bind(Engine::Ref<Engine::Transform> figure, const SpriteRendererList& renderers) {
    figure_ = std::move(figure);
    renderers_ = renderers;
  }
  Engine::Ref<Engine::Transform> BoundFigure() const { return figure_; }
  const SpriteRendererList& BoundRenderers() const { return renderers_; }

 protected:
  SpriteGroupBinding() = default;

 private:
  Engine::Ref<Engine::Transform> figure_;
  SpriteRendererList renderers_;
};

class SpriteGroupEffectA final : public SpriteGroupBinding {
  ENGINE_COMPONENT(SpriteGroupEffectA, SpriteGroupBinding)

 public:
  SpriteGroupEffectA() = default;
  void Bind(Engine::Ref<Engine::Transform> figure, const SpriteRendererList& renderers) override;
  // The colour alpha of each bound renderer at binding, in list order (1 for an absent one).
  const std::vector<float>& BoundAlphas() const { return alphas_; }

 private:
  std::vector<float> alphas_;
};

class SpriteGroupEffectB final : public SpriteGroupBinding {
  ENGINE_COMPONENT(SpriteGroupEffectB, SpriteGroupBinding)

 public:
  SpriteGroupEffectB() = default;
};

class SpriteGroupEffectC final : public SpriteGroupBinding {
  ENGINE_COMPONENT(SpriteGroupEffectC, SpriteGroupBinding)

 public:
  SpriteGroupEffectC() = default;
};

// Fades a group of sprite renderers (the tween comes with the presentation kit); keeps the
// group and the duration of the last Play.
class SpriteGroupFade final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGroupFade, Engine::Behaviour)
  ENGINE_FIELDS(defaultDuration_)

 public:
  SpriteGroupFade() = default;

  float DefaultDuration() const { return defaultDuration_; }
  void SetDefaultDuration(float seconds) { defaultDuration_ = seconds; }

  void SetRenderers(const SpriteRendererList& renderers) { renderers_ = renderers; }
  const SpriteRendererList& Renderers() const { return renderers_; }
  // A negative duration uses DefaultDuration.
  void Play(float duration) {
    lastDuration_ = duration < 0.0f ? defaultDuration_ : duration;
    ++playCount_;
  }
  float LastDuration() const { return lastDuration_; }
  int PlayCount() const { return playCount_; }

 private:
  float defaultDuration_ = 0.5f;
  SpriteRendererList renderers_;
  float lastDuration_ = 0.0f;
  int playCount_ = 0;
};

}  // namespace Tarv::Core
