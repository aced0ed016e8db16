/*
 * Attaches up to two objects to the stage's focus object and then sets their local scale. Both
 * share one focus weight and offset, but each has its own scale choice. On start only the objects
 * that are set are attached, while a direct call to AttachFirst or AttachSecond needs its object
 * present.
 */
#include "Tarv.DataGame/World/StageScaledPair.h"

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {

void StageScaledPair::SetFirst(Engine::Ref<Engine::GameObject> object, Engine::Vector2 scale,
                               bool usesScale) {
  firstObject_ = std::move(object);
  firstScale_ = scale;
  firstUsesScale_ = usesScale;
}

void StageScaledPair::SetSecond(Engine::Ref<Engine::GameObject> object, Engine::Vector2 scale,
                                bool usesScale) {
  secondObject_ = std::move(object);
  secondScale_ = scale;
  secondUsesScale_ = usesScale;
}

void StageScaledPair::AttachFirst() {
  // Listed before the attach, so the entry stays in Spawned even when Attach throws.
  SpawnedList().push_back(firstObject_);
  Attach(firstObject_, firstScale_, firstUsesScale_);
}

void StageScaledPair::AttachSecond() {
  SpawnedList().push_back(secondObject_);
  Attach(secondObject_, secondScale_, secondUsesScale_);
}

void StageScaledPair::Attach(const Engine::Ref<Engine::GameObject>& object,
                             Engine::Vector2 scale, bool usesScale) {
  if (!object) throw Engine::NullReferenceError("StageScaledPair.Attach: the object is missing");
  Tarv::Core::SceneReferenceRegistry::GetSlot3()->AttachWithOffset(
      object, focusWeight_, Engine::Vector3(focusOffset_.x, focusOffset_.y, 0.0f));
  const Engine::Vector2 used = usesScale ? scale : OwnScale();
  // Written after the handover, so this scale is the one that stands. Without usesScale, a
  // component scaled (0.5, 0.5) gives (0.5, 0.5, 1).
  object->GetTransform()->SetLocalScale(Engine::Vector3(used.x, used.y, 1.0f));
}

void StageScaledPair::StageObjects() {
  // Attach throws for a missing object, so an unset one is skipped here.
  if (firstObject_) AttachFirst();
  if (secondObject_) AttachSecond();
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::StageScaledPair)
