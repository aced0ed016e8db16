#pragma once
// Hanging decorations swaying in a light wind. SpriteSway swings its targets like pendulums
// about the top edge of their sprites; GarlandSway also bends the garland sprite through its
// material (four floats in a property block) and lets its hangers ride on the bent line.
// Both combine a sine of game time with slow noise and restore the captured poses when
// disabled.
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

// The captured rest poses of swinging transforms: each one's local position and the pivot
// at the top edge of its sprite (its own position without a sprite).
struct SwingRig {
  std::vector<Engine::Vector3> basePositions;
  std::vector<Engine::Vector3> pivots;

  void Capture(const std::vector<Engine::Ref<Engine::Transform>>& transforms);
  // The transform i turned by angleDegrees about its pivot, the pivot raised by lift.
  void Swing(Engine::Transform& transform, std::size_t i, float angleDegrees, float lift) const;
  void Restore(const std::vector<Engine::Ref<Engine::Transform>>& transforms) const;
};

class SpriteSway final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteSway, Engine::Behaviour)
  ENGINE_FIELDS(targets_, amplitude_, frequency_, phaseStep_, noiseStrength_, noiseSpeed_)

 public:
  SpriteSway() = default;

  std::vector<Engine::Ref<Engine::Transform>> targets_;
  float amplitude_ = 5.0f;  // degrees
  float frequency_ = 0.4f;  // per second
  float phaseStep_ = 0.8f;  // radians per target index
  float noiseStrength_ = 0.5f;
  float noiseSpeed_ = 0.12f;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  SwingRig rig_;
  bool initialised_ = false;
};

class GarlandSway final : public Engine::Behaviour {
  ENGINE_COMPONENT(GarlandSway, Engine::Behaviour)
  ENGINE_FIELDS(garland_, hangers_, bendAmplitude_, frequency_, secondaryAmplitude_, noiseStrength_,
                noiseSpeed_, hangerAmplitude_, hangerFrequency_, hangerPhaseStep_)

 public:
  GarlandSway() = default;

  void ApplyShader(float bend, float secondary);
  void MoveHangers(float time, float bend, float secondary, float noiseTerm);

  Engine::Ref<Engine::SpriteRenderer> garland_;
  std::vector<Engine::Ref<Engine::Transform>> hangers_;
  float bendAmplitude_ = 0.08f;
  float frequency_ = 0.1f;
  float secondaryAmplitude_ = 0.02f;
  float noiseStrength_ = 0.5f;
  float noiseSpeed_ = 0.04f;
  float hangerAmplitude_ = 5.0f;  // degrees
  float hangerFrequency_ = 0.14f;
  float hangerPhaseStep_ = 0.8f;

  float MinX() const { return minX_; }
  float Width() const { return width_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  Engine::MaterialPropertyBlock propertyBlock_;
  SwingRig rig_;
  float minX_ = 0.0f;
  float width_ = 0.0f;
  bool initialised_ = false;
};

}  // namespace Tarv::UI
