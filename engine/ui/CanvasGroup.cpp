#include "engine/ui/CanvasGroup.h"

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/SceneChanges.h"
#include "engine/ui/CanvasDrawList.h"

namespace Engine {
namespace {

// Every enabled group at or above the object, nearest first, until `visit` answers false.
// Inactive ancestors count too: an inactive object's subtree is inactive anyway, and the
// answer must not depend on where the walk starts.
void VisitGroups(const GameObject& object, const std::function<bool(const CanvasGroup&)>& visit) {
  object.VisitComponentsInParents(true, [&visit](Component& component) {
    const auto* group = dynamic_cast<const CanvasGroup*>(&component);
    if (group == nullptr || !group->Enabled()) return true;
    return visit(*group);
  });
}

}  // namespace

void CanvasGroup::SetAlpha(float value) {
  SceneChanges::Mark();
  const float alpha = Mathf::Clamp01(value);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  if (Enabled()) CanvasDrawList::MarkDirtyBelow(*GetGameObject());
}

void CanvasGroup::OnEnable() { CanvasDrawList::MarkDirtyBelow(*GetGameObject()); }

void CanvasGroup::OnDisable() { CanvasDrawList::MarkDirtyBelow(*GetGameObject()); }

void CanvasGroup::OnFieldsChanged() {
  if (IsActiveAndEnabled()) CanvasDrawList::MarkDirtyBelow(*GetGameObject());
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  VisitGroups(object, [&alpha](const CanvasGroup& group) {
    alpha *= Mathf::Clamp01(group.alpha_);
    return true;
  });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
  bool interactable = true;
  VisitGroups(object, [&interactable](const CanvasGroup& group) {
    interactable = group.interactable_;
    return interactable;
  });
  return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
  bool blocks = true;
  VisitGroups(object, [&blocks](const CanvasGroup& group) {
    blocks = group.blocksRaycasts_;
    return blocks;
  });
  return blocks;
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::CanvasGroup)
