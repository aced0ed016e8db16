#pragma once
// On a posed part prefab: how the part looks from each side of a character. In object mode
// one of two objects shows per side; in pose mode a target object takes the side's local
// position, rotation and scale (depth scale 0). A side without a pose changes nothing.
// Owned by: its GameObject. Thread: main thread.

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"

namespace Tarv::DataGame {

class SidePose final : public Engine::Behaviour {
  ENGINE_COMPONENT(SidePose, Engine::Behaviour)
  ENGINE_FIELDS(useObjects_, objectForSideA_, objectForSideB_, target_, hasPoseA_, positionA_,
                scaleA_, rotationA_, hasPoseB_, positionB_, scaleB_, rotationB_)

 public:
  struct Pose {
    bool has = false;
    Engine::Vector2 position;
    Engine::Vector2 scale{1.0f, 1.0f};
    Engine::Vector3 rotation;  // Euler degrees
  };

  SidePose() = default;

  void SetObjects(Engine::Ref<Engine::GameObject> forSideA,
                  Engine::Ref<Engine::GameObject> forSideB);
  void SetPoses(Engine::Ref<Engine::GameObject> target, const Pose& poseA, const Pose& poseB);

  void Apply(std::string_view side);

 private:
  bool useObjects_ = false;
  Engine::Ref<Engine::GameObject> objectForSideA_;
  Engine::Ref<Engine::GameObject> objectForSideB_;
  Engine::Ref<Engine::GameObject> target_;
  bool hasPoseA_ = false;
  Engine::Vector2 positionA_;
  Engine::Vector2 scaleA_{1.0f, 1.0f};
  Engine::Vector3 rotationA_;
  bool hasPoseB_ = false;
  Engine::Vector2 positionB_;
  Engine::Vector2 scaleB_{1.0f, 1.0f};
  Engine::Vector3 rotationB_;
};

}  // namespace Tarv::DataGame
