#pragma once
// DayNightTint: darkens the sprites below it at night by the local clock (19:00 to 05:59),
// fading over fadeSeconds of game time; checked every checkSeconds. Disabling restores the
// colours the sprites had at awake.
// AnchoredFollower: moves its target's anchored position smoothly (critically damped, 0.05 s)
// towards its own every frame.
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

class DayNightTint final : public Engine::Behaviour {
  ENGINE_COMPONENT(DayNightTint, Engine::Behaviour)
  ENGINE_FIELDS(mode_, tint_, fadeSeconds_, checkSeconds_)

 public:
  enum Mode : std::int32_t { kFollowClock = 0, kAlwaysDay = 1, kAlwaysNight = 2 };
  static constexpr int kNightFromHour = 19;
  static constexpr int kDayFromHour = 6;

  DayNightTint() = default;

  // 1 (night) or 0 (day) for the mode, reading the local clock in kFollowClock.
  float ModeTarget() const;
  float Current() const { return current_; }

  std::int32_t mode_ = kFollowClock;
  Engine::Color tint_{0.42f, 0.47f, 0.68f, 1.0f};
  float fadeSeconds_ = 2.0f;
  float checkSeconds_ = 30.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Apply();

  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers_;
  std::vector<Engine::Color> baseColours_;
  float current_ = 0.0f;
  float target_ = 0.0f;
  float nextCheck_ = 0.0f;
};

class AnchoredFollower final : public Engine::Behaviour {
  ENGINE_COMPONENT(AnchoredFollower, Engine::Behaviour)
  ENGINE_FIELDS(target_)

 public:
  static constexpr float kSmoothTime = 0.05f;

  AnchoredFollower() = default;
  // The set-up message prefabs send: the follower drives its own rect.
  void Reset() { target_ = GetComponent<Engine::RectTransform>(); }

  Engine::Ref<Engine::RectTransform> target_;

 protected:
  void LateUpdate() override;

 private:
  Engine::Vector2 velocity_;
};

}  // namespace Tarv::UI
