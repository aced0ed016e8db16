#pragma once
// WrappingDrifter: drifts its object slowly across a horizontal band, bobbing it up and down,
// and wraps it to the other side when it leaves the band, each time at a new random speed
// and bob phase. The band is set here or taken from the main orthographic camera's view; a
// setting changed at run time takes effect on the next frame. Scaled game time.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::UI {

class WrappingDrifter final : public Engine::Behaviour {
  ENGINE_COMPONENT(WrappingDrifter, Engine::Behaviour)
  ENGINE_FIELDS(direction_, baseSpeed_, speedVariance_, maxSpeed_, speedFromCrossTime_, crossTime_,
                bobAmplitude_, bobFrequency_, leftX_, rightX_, wrapMargin_, boundsFromCamera_,
                cameraMargin_)

 public:
  WrappingDrifter() = default;

  void Init();
  void RecalculateBounds();
  void RandomizePhase();
  void PickSpeed();
  bool SettingsChanged() const;
  void OnValidate() override;

  std::int32_t direction_ = 1;  // 1 right, -1 left
  float baseSpeed_ = 0.02f;
  float speedVariance_ = 0.01f;
  float maxSpeed_ = 0.05f;
  bool speedFromCrossTime_ = false;
  float crossTime_ = 120.0f;
  float bobAmplitude_ = 0.05f;
  float bobFrequency_ = 0.01f;
  float leftX_ = -15.0f;
  float rightX_ = 15.0f;
  float wrapMargin_ = 1.5f;
  bool boundsFromCamera_ = false;
  float cameraMargin_ = 1.5f;

  float Speed() const { return speed_; }
  float TargetSpeed() const { return targetSpeed_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  // The settings a change of which re-initialises (all but the bob's two).
  struct Snapshot {
    std::int32_t direction = 0;
    bool speedFromCrossTime = false;
    bool boundsFromCamera = false;
    float baseSpeed = 0.0f;
    float speedVariance = 0.0f;
    float maxSpeed = 0.0f;
    float crossTime = 0.0f;
    float leftX = 0.0f;
    float rightX = 0.0f;
    float wrapMargin = 0.0f;
    float cameraMargin = 0.0f;
  };

  Snapshot TakeSnapshot() const;
  float HalfWidth() const;

  Snapshot snapshot_;
  float baseY_ = 0.0f;
  float speed_ = 0.0f;
  float bobPhase_ = 0.0f;
  Engine::Ref<Engine::Renderer> renderer_;
  float targetSpeed_ = 0.0f;
};

}  // namespace Tarv::UI
