/*
 * Puts one canvas in front of others by changing its sorting layer and order. KeepAboveOpener
 * looks up the opener's sorting canvas, or scans the scene when there is no opener, and both paths
 * end in KeepAbove, the one place that changes a canvas. That happens only when the other canvas
 * draws at or above ours.
 */
#include "Tarv.UI/Kit/Popups/PopupSorting.h"

#include <limits>
#include <vector>

#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Tarv::UI::PopupSorting {
namespace {

std::int32_t LayerValue(const Engine::Canvas& canvas) {
  return Engine::SortingLayer::GetLayerValueFromName(canvas.SortingLayerName());
}

bool IsSortingCanvas(const Engine::Canvas& canvas) {
  return canvas.IsRootCanvas() || canvas.OverrideSorting();
}

bool Inside(const Engine::Canvas& other, const Engine::Canvas& ours) {
  return other.GetTransform()->IsChildOf(ours.GetTransform());
}

}  // namespace

Engine::Ref<Engine::Canvas> SortingCanvasOf(const Engine::Transform& object) {
  Engine::Ref<Engine::Canvas> canvas = Engine::Canvas::FindCanvasOf(*object.GetGameObject());
  // Each step searches from the parent, to get past the canvas already found. When nothing further
  // up qualifies, the last canvas found is returned.
  while (canvas && !IsSortingCanvas(*canvas)) {
    Engine::Ref<Engine::Transform> parent = canvas->GetTransform()->Parent();
    if (!parent) break;
    Engine::Ref<Engine::Canvas> above = Engine::Canvas::FindCanvasOf(*parent->GetGameObject());
    if (!above) break;
    canvas = above;
  }
  return canvas;
}

bool DrawsAtOrAbove(const Engine::Canvas& a, const Engine::Canvas& b) {
  const std::int32_t valueA = LayerValue(a);
  const std::int32_t valueB = LayerValue(b);
  if (valueA != valueB) return valueA > valueB;
  return a.SortingOrder() >= b.SortingOrder();
}

void KeepAbove(Engine::Canvas& ours, const Engine::Canvas& theirs) {
  if (&ours == &theirs || Inside(theirs, ours)) return;
  if (!DrawsAtOrAbove(theirs, ours)) return;
  // Adding kStep to an order beyond this limit would overflow, so ours stays unchanged.
  if (theirs.SortingOrder() > std::numeric_limits<std::int32_t>::max() - kStep) return;
  ours.SetOverrideSorting(true);
  // After the check above, a differing layer value can only be a higher one. In a shared layer
  // with both orders at 10, ours becomes 12.
  if (LayerValue(theirs) != LayerValue(ours)) ours.SetSortingLayerName(theirs.SortingLayerName());
  ours.SetSortingOrder(theirs.SortingOrder() + kStep);
}

void KeepAboveShowing(Engine::Canvas& ours) {
  const std::vector<Engine::Ref<Engine::Canvas>> canvases =
      Engine::Object::FindObjectsByType<Engine::Canvas>();
  // Within one layer, from order 0, canvases at 3 and 7 take ours to 5, then 9; visiting 7 first
  // gives 9 and 3 changes nothing.
  for (const Engine::Ref<Engine::Canvas>& other : canvases) {
    if (!other || other.Get() == &ours || !other->IsActiveAndEnabled()) continue;
    if (!IsSortingCanvas(*other) || !other->DrawsOverScreen()) continue;
    if (other->SortingOrder() >= kFrontOrder || Inside(*other, ours)) continue;
    if (!other->GetComponent<Engine::GraphicRaycaster>()) continue;
    KeepAbove(ours, *other);
  }
}

void KeepAboveOpener(Engine::Canvas& ours, const Engine::Ref<Engine::Transform>& opener) {
  if (!opener) {
    KeepAboveShowing(ours);
    return;
  }
  if (Engine::Ref<Engine::Canvas> theirs = SortingCanvasOf(*opener)) KeepAbove(ours, *theirs);
}

}  // namespace Tarv::UI::PopupSorting
