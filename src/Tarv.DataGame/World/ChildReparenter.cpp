#include "Tarv.DataGame/World/ChildReparenter.h"

#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {
namespace {

void MoveUnder(const Engine::Ref<Engine::GameObject>& object,
               const Engine::Ref<Engine::GameObject>& holder) {
  Engine::Ref<Engine::Transform> transform = object->GetTransform();
  transform->SetParent(holder->GetTransform(), true);
  transform->SetLocalPosition(Engine::Vector3::Zero());
  transform->SetLocalRotation(Engine::Quaternion::Identity());
}

}  // namespace

void ChildReparenter::Attach() {
  if (!sourceRoot_) throw Engine::NullReferenceError("ChildReparenter.Attach: SourceRoot is missing");
  Engine::Ref<Engine::GameObject> child = sourceRoot_->GetTransform()->GetChild(0)->GetGameObject();
  if (!targetRoot_) throw Engine::NullReferenceError("ChildReparenter.Attach: TargetRoot is missing");
  attached_ = child;
  if (!attached_) return;
  MoveUnder(attached_, targetRoot_);
}

void ChildReparenter::Detach() {
  if (!attached_) return;
  if (!sourceRoot_) throw Engine::NullReferenceError("ChildReparenter.Detach: SourceRoot is missing");
  MoveUnder(attached_, sourceRoot_);
  attached_.Reset();
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::ChildReparenter)
