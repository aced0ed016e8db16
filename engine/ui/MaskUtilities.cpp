/*
 * Works out which masks act on a graphic by walking up the hierarchy on every call, with no cached
 * state. MasksOf gathers them once per query; the pointer test then uses both lists, the clip rect
 * only the rect masks, and the depth only the count of the others. The gathered pointers do not
 * own the masks, so they serve only within the call.
 */
#include "engine/ui/MaskUtilities.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {
namespace {

struct ActingMasks {
  std::vector<const RectMask2D*> rectMasks;
  std::vector<const Mask*> masks;  // outermost first, at most Mask::kMaxDepth
};

// The masks acting on a graphic (see the header): from its object up to its sorting
// canvas's object.
ActingMasks MasksOf(const Graphic& graphic) {
  ActingMasks acting;
  // Both lists stay empty here, which makes the point pass, the clip absent and the depth 0.
  if (!MaskUtilities::IsMasked(graphic)) return acting;
  // Stays null without a sorting canvas; the walk then ends at the topmost parent.
  const GameObject* stop = nullptr;
  if (const Ref<Canvas> canvas = graphic.Canvas()) {
    if (const Ref<Canvas> sorting = GraphicRegistry::SortingCanvasOf(*canvas)) {
      stop = sorting->GetGameObject().Get();
    }
  }
  const GameObject* own = graphic.GetGameObject().Get();
  for (Ref<Transform> node = graphic.GetTransform(); node; node = node->Parent()) {
    const GameObject* object = node->GetGameObject().Get();
    for (const Ref<RectMask2D>& rectMask : object->GetComponents<RectMask2D>()) {
      if (rectMask->IsActiveAndEnabled()) acting.rectMasks.push_back(rectMask.Get());
    }
    if (object != own) {
      for (const Ref<Mask>& mask : object->GetComponents<Mask>()) {
        if (mask->MaskEnabled()) {
          acting.masks.push_back(mask.Get());
          break;  // one mask per object, as the draw list has it
        }
      }
    }
    // Tested after the object's masks are gathered, so masks on the sorting canvas's own object
    // still act.
    if (object == stop) break;
  }
  std::reverse(acting.masks.begin(), acting.masks.end());
  // The order is outermost first by now, so the cut drops the masks nearest the graphic: of ten,
  // the inner two go and the depth is 8.
  if (acting.masks.size() > static_cast<std::size_t>(Mask::kMaxDepth)) {
    acting.masks.resize(static_cast<std::size_t>(Mask::kMaxDepth));
  }
  return acting;
}

}  // namespace

bool MaskUtilities::IsMasked(const Graphic& graphic) {
  const auto* maskable = dynamic_cast<const MaskableGraphic*>(&graphic);
  return maskable != nullptr && maskable->Maskable();
}

bool MaskUtilities::PassesMasks(const Graphic& graphic, Vector2 screenPoint,
                                const Ref<Camera>& eventCamera) {
  const ActingMasks acting = MasksOf(graphic);
  for (const RectMask2D* rectMask : acting.rectMasks) {
    if (!rectMask->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
  }
  for (const Mask* mask : acting.masks) {
    if (!mask->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
  }
  return true;
}

std::optional<Rect> MaskUtilities::ClipRectOf(const Graphic& graphic) {
  const ActingMasks acting = MasksOf(graphic);
  if (acting.rectMasks.empty()) return std::nullopt;
  // Infinite bounds leave the first mask's rect unchanged by the intersection.
  float xMin = -std::numeric_limits<float>::infinity();
  float yMin = xMin;
  float xMax = std::numeric_limits<float>::infinity();
  float yMax = xMax;
  for (const RectMask2D* rectMask : acting.rectMasks) {
    const Rect r = rectMask->CanvasRect();
    // The highest minimum and the lowest maximum win. Masks spanning x 0 to 10 and 20 to 30 give
    // xMin 20 and xMax 10, which the final max turns into a zero width at 20.
    xMin = std::max(xMin, r.XMin());
    yMin = std::max(yMin, r.YMin());
    xMax = std::min(xMax, r.XMax());
    yMax = std::min(yMax, r.YMax());
  }
  // Masks that do not overlap leave an empty clip: nothing is drawn.
  return Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
}

std::int32_t MaskUtilities::MaskDepthOf(const Graphic& graphic) {
  return static_cast<std::int32_t>(MasksOf(graphic).masks.size());
}

}  // namespace Engine
