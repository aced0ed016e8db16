/*
 * Looks up an anchor point by key, records its target as the current one and passes it to the
 * stage in slot 3, either with a timed move or with a direct placement. Both paths run FindPoint
 * first, so a failed lookup leaves the current target and the handed list unchanged. AttachCurrent
 * is the way back and works on the target that Hand recorded last.
 */
#include "Tarv.DataGame/ActionSets/AnchorRegistry.h"

#include <string>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {

namespace {
// The engine's float constant for "is zero".
constexpr float kZeroSquaredLength = 9.99999944e-11f;
}  // namespace

bool AnchorRegistry::IsZero(Engine::Vector2 value) {
  // In float, 0.00001 squared rounds onto the constant itself; such a pair is zero too.
  const float squared = value.x * value.x + value.y * value.y;
  // The limit applies to the sum: (0.00001, 0.00001) gives about 2e-10 and is not zero.
  return squared <= kZeroSquaredLength;
}

const AnchorPoint& AnchorRegistry::FindPoint(std::string_view key, const char* step) const {
  if (anchors_) {
    for (const AnchorPoint& point : *anchors_) {
      if (point.Key == key) return point;
    }
  }
  throw Engine::NullReferenceError(std::string(step) + ": no anchor point '" + std::string(key) +
                                   "'");
}

void AnchorRegistry::Hand(const Engine::Ref<Engine::GameObject>& target) {
  current_ = target;
  SpawnedList().push_back(target);
}

void AnchorRegistry::AttachCurrent() {
  if (!current_)
    throw Engine::NullReferenceError("AnchorRegistry.AttachCurrent: no current target");
  current_->GetTransform()->SetParent(GetTransform(), false);
}

void AnchorRegistryA::MoveToAnchor(std::string_view key) {
  // Copied, because FindPoint returns a reference into anchors_, a list that SetAnchors replaces
  // as a whole.
  const AnchorPoint point = FindPoint(key, "AnchorRegistry.MoveToAnchor");
  Hand(point.Target);
  auto stage = Core::SceneReferenceRegistry::GetSlot3();
  stage->AttachWithOffset(point.Target, point.MoveTime,
                          Engine::Vector3{point.Offset.x, point.Offset.y, 0.0f});
  if (!point.Target) throw Engine::NullReferenceError("AnchorRegistry.MoveToAnchor: no target");
  // The pair is taken as a whole: (0, 2) is not zero, so its x of 0 is used and not filled from
  // the own scale.
  const Engine::Vector2 scale = IsZero(point.Scale) ? OwnScale() : point.Scale;
  point.Target->GetTransform()->SetLocalScale(Engine::Vector3{scale.x, scale.y, 1.0f});
}

void AnchorRegistryB::UseAnchor(std::string_view key) {
  const AnchorPoint point = FindPoint(key, "AnchorRegistry.UseAnchor");
  Engine::Vector2 scale = OwnScale();
  Hand(point.Target);
  if (!IsZero(point.Scale)) scale = point.Scale;
  auto stage = Core::SceneReferenceRegistry::GetSlot3();
  stage->Attach(point.Target, scale);
}

}  // namespace Tarv::DataGame
