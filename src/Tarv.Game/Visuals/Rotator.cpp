#include "Tarv.Game/Visuals/Rotator.h"

#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game {

void Rotator::Update() {
  Engine::Ref<Engine::Transform> transform = GetTransform();
  // A turn about the object's own forward axis: the local rotation followed by it.
  transform->SetLocalRotation(
      transform->LocalRotation() *
      Engine::Quaternion::Euler(0.0f, 0.0f, Speed * Engine::Time::DeltaTime()));
}

}  // namespace Tarv::Game

ENGINE_DEFINE_FIELDS(Tarv::Game::Rotator)
