#pragma once
// Particles inside the interface without a particle system: each emitter clones a template
// image into a fixed pool at start, then moves, scales, turns, tints and recycles the copies
// itself every frame on scaled game time. Copies sit under the template's parent, placed by
// anchored position in its space, and are named with the emitter's prefix so a second start
// (or copies left in a saved hierarchy) never doubles the pool. No allocation after start.
//   FlockSpawner: every few seconds a flock of animated images crosses an area sideways.
//   EmberEmitter: embers rise from an area in a noisy wind, stretching with their speed and
//     cooling from pale yellow to dark red; Boost adds clusters and a faster rate for a while.
//   MoteEmitter: motes rise from source points, swaying and fading.
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

// One pooled copy of the template.
struct UiParticleCopy {
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Ref<Engine::Image> image;
  bool active = false;

  void Activate();
  void Deactivate();
};

class FlockSpawner final : public Engine::Behaviour {
  ENGINE_COMPONENT(FlockSpawner, Engine::Behaviour)
  ENGINE_FIELDS(template_, frames_, area_, poolSize_, intervalMin_, intervalMax_, countMin_,
                countMax_, speedMin_, speedMax_, scaleMin_, scaleMax_, frameRate_, bandMin_,
                bandMax_)

 public:
  static constexpr std::string_view kCopyPrefix = "FlockBird_";

  struct Bird : UiParticleCopy {
    float speed = 0.0f;  // signed by the direction
    float phase = 0.0f;
    float baseY = 0.0f;
  };

  FlockSpawner() = default;

  void SpawnFlock();

  Engine::Ref<Engine::Image> template_;
  std::vector<Engine::Ref<Engine::Sprite>> frames_;
  Engine::Ref<Engine::RectTransform> area_;
  std::int32_t poolSize_ = 7;
  float intervalMin_ = 5.0f;
  float intervalMax_ = 10.0f;
  float countMin_ = 3.0f;
  float countMax_ = 7.0f;
  float speedMin_ = 160.0f;
  float speedMax_ = 260.0f;
  float scaleMin_ = 0.25f;
  float scaleMax_ = 0.5f;
  float frameRate_ = 10.0f;
  float bandMin_ = 0.72f;
  float bandMax_ = 0.95f;

  const std::vector<Bird>& Birds() const { return birds_; }
  float NextFlockTime() const { return nextFlockTime_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void MoveBird(Bird& bird, float dt, float limit) const;

  std::vector<Bird> birds_;
  bool pooled_ = false;
  float nextFlockTime_ = 0.0f;
};

class EmberEmitter final : public Engine::Behaviour {
  ENGINE_COMPONENT(EmberEmitter, Engine::Behaviour)
  ENGINE_FIELDS(template_, area_, poolSize_, rate_, clusterChance_, clusterMin_, clusterMax_,
                riseMin_, riseMax_, endSpeedFactor_, lifeMin_, lifeMax_, windBias_, windStrength_,
                windFrequency_, jitterStrength_, jitterFrequency_, sizeMin_, sizeMax_, stretchMin_,
                stretchMax_, colourStart_, colourMid_, colourEnd_, maxAlpha_, flickerFrequency_,
                emitting_)

 public:
  static constexpr std::string_view kCopyPrefix = "Ember_";

  struct Ember : UiParticleCopy {
    float x = 0.0f;
    float y = 0.0f;
    float riseSpeed = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
    float seed = 0.0f;
    float size = 0.0f;
    float stretch = 0.0f;
  };

  EmberEmitter() = default;

  // Spawns that many clusters at once, then multiplies the steady rate for duration seconds.
  void Boost(std::int32_t clusters, float rateMultiplier, float duration);
  // Off: no steady embers and no clusters; the living ones finish.
  void SetEmitting(bool emitting) { emitting_ = emitting; }

  Engine::Ref<Engine::Image> template_;
  Engine::Ref<Engine::RectTransform> area_;
  std::int32_t poolSize_ = 40;
  float rate_ = 4.0f;
  float clusterChance_ = 0.25f;
  std::int32_t clusterMin_ = 3;
  std::int32_t clusterMax_ = 6;
  float riseMin_ = 40.0f;
  float riseMax_ = 90.0f;
  float endSpeedFactor_ = 0.35f;
  float lifeMin_ = 2.0f;
  float lifeMax_ = 4.0f;
  float windBias_ = 12.0f;
  float windStrength_ = 22.0f;
  float windFrequency_ = 0.15f;
  float jitterStrength_ = 18.0f;
  float jitterFrequency_ = 0.9f;
  float sizeMin_ = 4.0f;
  float sizeMax_ = 7.0f;
  float stretchMin_ = 10.0f;
  float stretchMax_ = 18.0f;
  Engine::Color colourStart_{1.0f, 0.92f, 0.62f, 1.0f};
  Engine::Color colourMid_{1.0f, 0.52f, 0.16f, 1.0f};
  Engine::Color colourEnd_{0.72f, 0.12f, 0.05f, 1.0f};
  float maxAlpha_ = 0.9f;
  float flickerFrequency_ = 7.0f;
  bool emitting_ = true;

  const std::vector<Ember>& Embers() const { return embers_; }
  std::size_t ActiveCount() const;
  float BoostMultiplier() const { return boostMultiplier_; }
  float BoostUntil() const { return boostUntil_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Vector2 RandomPoint() const;
  void Spawn(Engine::Vector2 position);
  void SpawnCluster();
  void StepEmber(Ember& ember, float windX, float dt) const;

  std::vector<Ember> embers_;
  bool pooled_ = false;
  float accumulator_ = 0.0f;
  float windSeed_ = 0.0f;
  float boostMultiplier_ = 1.0f;
  float boostUntil_ = 0.0f;
};

class MoteEmitter final : public Engine::Behaviour {
  ENGINE_COMPONENT(MoteEmitter, Engine::Behaviour)
  ENGINE_FIELDS(template_, sources_, poolSize_, rate_, jitterX_, jitterY_, riseMin_, riseMax_,
                lifeMin_, lifeMax_, sizeMin_, sizeMax_, sway_, maxAlpha_)

 public:
  static constexpr std::string_view kCopyPrefix = "Mote_";

  struct Mote : UiParticleCopy {
    float x = 0.0f;
    float y = 0.0f;
    float riseSpeed = 0.0f;
    float driftX = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
    float phase = 0.0f;
  };

  MoteEmitter() = default;

  Engine::Ref<Engine::Image> template_;
  std::vector<Engine::Ref<Engine::Transform>> sources_;
  std::int32_t poolSize_ = 50;
  float rate_ = 14.0f;
  float jitterX_ = 16.0f;
  float jitterY_ = 6.0f;
  float riseMin_ = 35.0f;
  float riseMax_ = 70.0f;
  float lifeMin_ = 2.5f;
  float lifeMax_ = 5.0f;
  float sizeMin_ = 8.0f;
  float sizeMax_ = 20.0f;
  float sway_ = 14.0f;
  float maxAlpha_ = 1.0f;

  const std::vector<Mote>& Motes() const { return motes_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Spawn();
  void StepMote(Mote& mote, float dt) const;

  std::vector<Mote> motes_;
  bool pooled_ = false;
  float accumulator_ = 0.0f;
};

}  // namespace Tarv::UI
