#include "engine/scene/Collider2D.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The colliders in the world (enabled, on active objects), in the order they were enabled.
std::vector<Ref<Collider2D>>& EnabledColliders() {
  static std::vector<Ref<Collider2D>> colliders;
  return colliders;
}

ENGINE_STATIC_RESET("Engine::Collider2D", { EnabledColliders().clear(); })

// A component's place in hierarchy order, compared lexicographically: the scene's rank, the
// sibling index of every object from the root down, then the component's index on its
// object, shifted below every sibling index: an object's components come before its
// children, and a parent's key sorts before its children's.
std::vector<std::int64_t> HierarchyKey(const Component& component) {
  std::vector<std::int64_t> key;
  const Ref<GameObject> object = component.GetGameObject();
  for (Ref<Transform> at = object->GetTransform(); at; at = at->Parent()) {
    key.push_back(at->GetSiblingIndex());
  }
  const Scene scene = object->GetScene();
  // The survive-scene-loads scene is not among the loaded scenes, and comes after them.
  std::int32_t rank = SceneManager::SceneCount();
  for (std::int32_t i = 0; i < SceneManager::SceneCount(); ++i) {
    if (SceneManager::GetSceneAt(i) == scene) {
      rank = i;
      break;
    }
  }
  key.push_back(rank);
  std::reverse(key.begin(), key.end());
  const std::vector<Ref<Component>> components = object->AllComponents();
  const auto it = std::find_if(components.begin(), components.end(),
                               [&](const Ref<Component>& c) { return c.Get() == &component; });
  constexpr std::int64_t kBelowSiblings = std::numeric_limits<std::int32_t>::min();
  key.push_back(kBelowSiblings + (it - components.begin()));
  return key;
}

}  // namespace

// ---- Placement ----

Vector2 Collider2D::Placement::ToFrame(Vector2 worldPoint) const {
  const Vector2 d = worldPoint - position;
  return {cos * d.x + sin * d.y, -sin * d.x + cos * d.y};
}

Vector2 Collider2D::Placement::FromFrame(Vector2 framePoint) const {
  return position +
         Vector2(cos * framePoint.x - sin * framePoint.y, sin * framePoint.x + cos * framePoint.y);
}

Collider2D::Placement Collider2D::CurrentPlacement() const {
  const Ref<Transform> transform = GetTransform();
  const Vector3 position = transform->Position();
  const float radians = transform->EulerAngles().z * Mathf::Deg2Rad;
  const Vector3 scale = transform->LossyScale();
  Placement placement;
  placement.position = Vector2(position.x, position.y);
  placement.cos = Mathf::Cos(radians);
  placement.sin = Mathf::Sin(radians);
  placement.scale = Vector2(scale.x, scale.y);
  return placement;
}

// ---- Queries ----

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  if (!IsActiveAndEnabled()) return false;
  const Placement placement = CurrentPlacement();
  return ShapeContains(placement, placement.ToFrame(worldPoint));
}

Engine::Bounds Collider2D::Bounds() const {
  Engine::Bounds bounds = ShapeBounds(CurrentPlacement());
  Vector3 center = bounds.Center();
  center.z = GetTransform()->Position().z;
  bounds.SetCenter(center);
  return bounds;
}

std::vector<Collider2D::PointHit> Collider2D::OverlapPointAll(Vector2 worldPoint, float cameraZ) {
  struct Candidate {
    PointHit hit;
    std::vector<std::int64_t> key;
  };
  std::vector<Candidate> candidates;
  for (const Ref<Collider2D>& collider : EnabledColliders()) {
    if (!collider || !collider->OverlapPoint(worldPoint)) continue;
    const float z = collider->GetTransform()->Position().z;
    candidates.push_back({PointHit{collider, z - cameraZ}, {}});
  }
  // Hierarchy order decides ties only, so it is worked out only when there is more than one.
  if (candidates.size() > 1) {
    for (Candidate& candidate : candidates) candidate.key = HierarchyKey(*candidate.hit.collider);
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    const float da = Mathf::Abs(a.hit.depth);
    const float db = Mathf::Abs(b.hit.depth);
    if (da != db) return da < db;
    return a.key > b.key;
  });
  std::vector<PointHit> hits;
  hits.reserve(candidates.size());
  for (Candidate& candidate : candidates) hits.push_back(std::move(candidate.hit));
  return hits;
}

// ---- The colliders in the world ----

void Collider2D::OnEnable() { EnabledColliders().emplace_back(this); }

void Collider2D::OnDisable() {
  auto& colliders = EnabledColliders();
  const Ref<Collider2D> self(this);
  std::erase_if(colliders, [&self](const Ref<Collider2D>& collider) {
    return !collider || collider.Identity() == self.Identity();
  });
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Collider2D)
