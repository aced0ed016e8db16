/*
 * Derives sorting layers and orders from an existing sorting group and writes them to other groups
 * or canvases. PlaceAbove keeps the object's earlier sorting in a SortingOverride on that object,
 * while the two canvas methods save nothing and simply overwrite. All computed orders pass through
 * OffsetOrder.
 */
#include "Tarv.DataGame/World/SortingUtil.h"

#include <limits>
#include <string>

#include "Tarv.DataGame/World/SortingOverride.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace Tarv::DataGame {
namespace {

// order + offset, held inside the 32-bit range a sorting order has.
std::int32_t OffsetOrder(std::int32_t order, std::int32_t offset) {
  // The sum is taken in 64 bits because a 32-bit one could overflow: 2147483647 + 1 becomes
  // 2147483648 here and is then held at 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(order) + offset;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

// Whether a canvas sits between the canvas's parent and `top` (inclusive).
bool HasCanvasAbove(const Engine::Canvas& canvas, const Engine::Transform& top) {
  if (canvas.GetTransform().Get() == &top) return false;
  // The canvas test comes before the check for top, so a canvas on top itself counts as above and
  // keeps all deeper canvases out of the sync.
  for (Engine::Ref<Engine::Transform> t = canvas.GetTransform()->Parent(); t; t = t->Parent()) {
    if (t->GetComponent<Engine::Canvas>()) return true;
    if (t.Get() == &top) break;
  }
  return false;
}

}  // namespace

void SortingUtil::PlaceAbove(const Engine::Ref<Engine::GameObject>& object,
                             const Engine::Ref<Engine::GameObject>& reference) {
  if (!object) throw Engine::NullReferenceError("SortingUtil.PlaceAbove: the object is missing");
  if (!reference)
    throw Engine::NullReferenceError("SortingUtil.PlaceAbove: the reference object is missing");
  Engine::Ref<Engine::SortingGroup> above =
      reference->GetComponentInParent<Engine::SortingGroup>(true);
  // This return comes before the undo, so an earlier placement stays in force when the reference
  // has no group.
  if (!above) return;

  Engine::Ref<SortingOverride> saved = object->GetComponent<SortingOverride>();
  if (!saved) saved = object->AddComponent<SortingOverride>();
  // Must run before Save. If the object's own order is 3 and an earlier call raised it to 8,
  // saving without this would record 8 as its own.
  saved->Restore();

  Engine::Ref<Engine::SortingGroup> group = object->GetComponent<Engine::SortingGroup>();
  if (!group) {
    group = object->AddComponent<Engine::SortingGroup>();
    // Disabled at once, so that restoring leaves the object sorting as it did without one.
    group->SetEnabled(false);
  }
  // Saved before the writes below, which replace all four values.
  saved->Save(group);

  group->SetSortingLayerID(above->SortingLayerID());
  group->SetSortingOrder(OffsetOrder(above->SortingOrder(), 1));
  group->SetSortAtRoot(true);
  group->SetEnabled(true);
}

void SortingUtil::PlaceCanvasAbove(const Engine::Ref<Engine::Component>& component,
                                   const Engine::Ref<Engine::SortingGroup>& group,
                                   std::int32_t offset) {
  if (!component || !group) return;
  Engine::Ref<Engine::Canvas> canvas = component->GetComponent<Engine::Canvas>();
  if (!canvas) canvas = component->GetGameObject()->AddComponent<Engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerID(group->SortingLayerID());
  canvas->SetSortingOrder(OffsetOrder(group->SortingOrder(), offset));
}

void SortingUtil::SyncChildCanvases(const Engine::Ref<Engine::Component>& component,
                                    std::int32_t offset) {
  if (!component)
    throw Engine::NullReferenceError("SortingUtil.SyncChildCanvases: the component is missing");
  // Only a group on the component's own object counts; parents are not searched, unlike in
  // PlaceAbove.
  Engine::Ref<Engine::SortingGroup> group = component->GetComponent<Engine::SortingGroup>();
  if (!group) return;
  const Engine::Ref<Engine::Transform> top = component->GetTransform();
  for (const auto& canvas : component->GetComponentsInChildren<Engine::Canvas>(true)) {
    if (!canvas || HasCanvasAbove(*canvas, *top)) continue;
    canvas->SetSortingLayerID(group->SortingLayerID());
    canvas->SetSortingOrder(OffsetOrder(group->SortingOrder(), offset));
  }
}

}  // namespace Tarv::DataGame
