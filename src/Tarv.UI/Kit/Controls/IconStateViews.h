#pragma once
// Slot views that show either an empty state or one icon out of a sprite list filled in the
// prefab. IconStateView toggles a highlight object; PulsingIconStateView fades its
// highlight's alpha in and out (0 to 0.6 and back over one second of scaled time) while
// pulsing, and a pulse always ends its fade-out before it stops.
// Owned by: their GameObjects. Thread: main thread only.

#include <cstddef>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class IconStateView : public Engine::Behaviour {
  ENGINE_COMPONENT(IconStateView, Engine::Behaviour)
  ENGINE_FIELDS(sprites_, emptyObject_, iconObject_, highlightObject_)

 public:
  IconStateView() = default;

  void ShowEmpty();
  void ShowHighlight();
  void HideHighlight();
  // IndexOutOfRangeError for an index outside the sprite list.
  void ShowIcon(std::size_t index);

  std::vector<Engine::Ref<Engine::Sprite>>& Sprites() { return sprites_; }
  const Engine::Ref<Engine::GameObject>& EmptyObject() const { return emptyObject_; }
  const Engine::Ref<Engine::GameObject>& IconObject() const { return iconObject_; }
  const Engine::Ref<Engine::GameObject>& HighlightObject() const { return highlightObject_; }

 private:
  std::vector<Engine::Ref<Engine::Sprite>> sprites_;
  Engine::Ref<Engine::GameObject> emptyObject_;
  Engine::Ref<Engine::GameObject> iconObject_;
  Engine::Ref<Engine::GameObject> highlightObject_;
};

class PulsingIconStateView : public Engine::Behaviour {
  ENGINE_COMPONENT(PulsingIconStateView, Engine::Behaviour)
  ENGINE_FIELDS(sprites_, emptyObject_, iconObject_, highlightObject_)

 public:
  static constexpr float kPulseSeconds = 1.0f;
  static constexpr float kPeakAlpha = 0.6f;
  static constexpr float kEmptyAlpha = 0.5f;

  PulsingIconStateView() = default;

  // The empty look: highlight shown at half alpha.
  void ShowEmpty();
  // IndexOutOfRangeError for an index outside the sprite list.
  void ShowIcon(std::size_t index);
  // The icon as it is, without highlight; ends pulsing after the fade-out in progress.
  void ShowIconPlain();
  // Starts the pulse unless it is already running.
  void StartPulse();
  void StopPulse() { pulsing_ = false; }
  // Keeps the highlight's colour and sets its alpha (nothing without a highlight object).
  void SetHighlightAlpha(float alpha);

  bool Pulsing() const { return pulsing_; }
  std::vector<Engine::Ref<Engine::Sprite>>& Sprites() { return sprites_; }
  const Engine::Ref<Engine::GameObject>& EmptyObject() const { return emptyObject_; }
  const Engine::Ref<Engine::GameObject>& IconObject() const { return iconObject_; }
  const Engine::Ref<Engine::GameObject>& HighlightObject() const { return highlightObject_; }

 private:
  Engine::Coroutine Pulse(float duration);

  std::vector<Engine::Ref<Engine::Sprite>> sprites_;
  Engine::Ref<Engine::GameObject> emptyObject_;
  Engine::Ref<Engine::GameObject> iconObject_;
  Engine::Ref<Engine::GameObject> highlightObject_;
  bool pulsing_ = false;
};

}  // namespace Tarv::UI
