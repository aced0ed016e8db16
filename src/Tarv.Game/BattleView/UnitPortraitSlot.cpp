/*
 * Builds a still portrait from a prefab and moves the slot itself to suit the kind. Spawning
 * removes the old instance, clones the prefab, poses and stops its animator, then sets the
 * portrait's scale and the slot's position. A portrait is removed either through the slot's own
 * reference or by the child index of another slot's portrait.
 */
#include "Tarv.Game/BattleView/UnitPortraitSlot.h"

#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/BattleView/StageParts.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Application.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::Game::BattleView {
namespace {
using Sides = BattlePrep::BattleSideKeys;

void DeactivateAndDestroy(const Engine::Ref<Engine::GameObject>& object) {
  if (!object) return;
  // Hidden first, since destruction during play may not take effect at once.
  object->SetActive(false);
  if (Engine::Application::IsPlaying()) {
    Engine::Object::Destroy(object);
  } else {
    Engine::Object::DestroyImmediate(object);
  }
}

}  // namespace

void UnitPortraitSlot::Spawn(const Engine::Ref<Engine::GameObject>& prefab, const std::string& kind,
                             bool raised) {
  Clear();
  if (!prefab) return;
  instance_ = Engine::Object::Instantiate(prefab, GetTransform());
  const Engine::Ref<Engine::Transform> transform = instance_->GetTransform();
  transform->SetLocalPosition(Engine::Vector3{0.0f, 0.0f, 0.0f});

  const bool model = kind == Sides::ModelKindKey;
  if (model) {
    // A portrait never acts: the unit view behaviours of the model lose their visual and are
    // switched off, so nothing moves the frozen pose again.
    for (const auto& view : instance_->GetComponentsInChildren<SpawnedUnitView>(true)) {
      view->SetVisualRoot({});
      view->SetVisual({});
      view->SetEnabled(false);
    }
  }
  if (auto animator = instance_->GetComponent<Engine::Animator>()) {
    animator->Play(model ? kModelPoseState : kPoseState, 0, 0.0f);
    // Zero time is advanced so that the model takes its pose before the animator is switched off
    // below.
    if (model) animator->Update(0.0f);
    animator->SetEnabled(false);
  }

  // Read after the posing steps; x goes on to the slot even when the portrait's own x is zeroed
  // below.
  const Engine::Vector3 local = transform->LocalPosition();
  const float x = local.x;
  float y = local.y;
  if (kind == Sides::PlayerSideKey || kind == Sides::OpponentSideKey) {
    if (kind == Sides::PlayerSideKey)
      transform->SetLocalPosition(Engine::Vector3{0.0f, local.y, local.z});
    // A raised side puts the slot at y 4, a lowered one at -70. A kind that is neither a side nor
    // the model keeps the y just read and its own scale.
    y = raised ? kRaisedY : kLoweredY;
    // The negative x scale mirrors the portrait: -20 across, 20 up.
    transform->SetLocalScale(Engine::Vector3{-kPortraitScale, kPortraitScale, 1.0f});
  }
  if (model) {
    transform->SetLocalScale(Engine::Vector3{-kPortraitScale, kPortraitScale, 1.0f});
    // Set after the side branch, so the model's height of -35 applies whatever raised says.
    y = kModelY;
  }
  if (auto rect = GetTransform().As<Engine::RectTransform>()) {
    rect->SetAnchoredPosition(Engine::Vector2{x, y});
  } else {
    // Without a rectangle the slot moves by local position and keeps its own depth.
    const Engine::Vector3 own = GetTransform()->LocalPosition();
    GetTransform()->SetLocalPosition(Engine::Vector3{x, y, own.z});
  }
}

void UnitPortraitSlot::Clear() {
  if (instance_) DeactivateAndDestroy(instance_);
  instance_ = nullptr;
}

void UnitPortraitSlot::ClearMatching(const Engine::Ref<UnitPortraitSlot>& other) {
  if (!other || !other->Instance()) return;
  // Slots are matched by child position, not by content: if the other portrait is child 2 of its
  // parent, child 2 of this slot is destroyed. The range check keeps GetChild within the existing
  // children.
  const std::int32_t index = other->Instance()->GetTransform()->GetSiblingIndex();
  const Engine::Ref<Engine::Transform> own = GetTransform();
  if (index >= 0 && index < own->ChildCount())
    DeactivateAndDestroy(own->GetChild(index)->GetGameObject());
  instance_ = nullptr;
}

}  // namespace Tarv::Game::BattleView
