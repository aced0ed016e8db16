/*
 * Switches a part between the looks of two sides, either by showing one of two objects or by
 * placing one target object. The setter called last picks the mode, and Apply follows that mode
 * alone. Data set for the other mode stays stored but is not read.
 */
#include "Tarv.DataGame/Figures/SidePose.h"

#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {
namespace {

// Writes local values, so the part stays relative to its parent; a position of (2, 3) becomes (2,
// 3, 0), which overwrites any depth the target had.
void Place(const Engine::Ref<Engine::GameObject>& target, Engine::Vector2 position,
           Engine::Vector3 rotation, Engine::Vector2 scale) {
  const Engine::Ref<Engine::Transform> transform = target->GetTransform();
  transform->SetLocalPosition(Engine::Vector3(position.x, position.y, 0.0f));
  transform->SetLocalEulerAngles(rotation);
  // The pose's depth scale is 0, as the prefabs were made with it.
  transform->SetLocalScale(Engine::Vector3(scale.x, scale.y, 0.0f));
}

}  // namespace

void SidePose::SetObjects(Engine::Ref<Engine::GameObject> forSideA,
                          Engine::Ref<Engine::GameObject> forSideB) {
  useObjects_ = true;
  objectForSideA_ = std::move(forSideA);
  objectForSideB_ = std::move(forSideB);
}

void SidePose::SetPoses(Engine::Ref<Engine::GameObject> target, const Pose& poseA,
                        const Pose& poseB) {
  useObjects_ = false;
  target_ = std::move(target);
  hasPoseA_ = poseA.has;
  positionA_ = poseA.position;
  scaleA_ = poseA.scale;
  rotationA_ = poseA.rotation;
  hasPoseB_ = poseB.has;
  positionB_ = poseB.position;
  scaleB_ = poseB.scale;
  rotationB_ = poseB.rotation;
}

void SidePose::Apply(std::string_view side) {
  if (useObjects_) {
    // A side text that is neither key hides both objects here, whereas in pose mode it leaves the
    // target as it is.
    if (objectForSideA_) objectForSideA_->SetActive(side == DataGameTexts::kSideKeyA);
    if (objectForSideB_) objectForSideB_->SetActive(side == DataGameTexts::kSideKeyB);
    return;
  }
  if (!target_) return;
  if (side == DataGameTexts::kSideKeyA && hasPoseA_) {
    Place(target_, positionA_, rotationA_, scaleA_);
  } else if (side == DataGameTexts::kSideKeyB && hasPoseB_) {
    Place(target_, positionB_, rotationB_, scaleB_);
  }
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::SidePose)
