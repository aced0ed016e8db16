#pragma once
// Engine::MaskUtilities: what the masks above a graphic do to it, computed from the
// hierarchy now (nothing waits for a canvas update): the pointer test the raycaster asks,
// and the clip rect and mask depth the canvas update gives maskable graphics.
// The masks that act on a graphic are the enabled RectMask2Ds on its own object and the
// objects above it, and the working Masks on the objects above it (its own object's Mask is
// the one it shapes), up to its sorting canvas's object (a nested canvas with override
// sorting starts unmasked). A graphic with maskable off, or one that is not maskable, has
// none.
// Thread: main thread only.

#include <cstdint>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

class MaskUtilities {
 public:
  MaskUtilities() = delete;

  // Whether a screen point lies inside every RectMask2D (its padded rect) and every Mask
  // (its graphic's rect and hit test) that acts on the graphic. eventCamera is the camera
  // of the graphic's canvas (empty for an overlay).
  static bool PassesMasks(const Graphic& graphic, Vector2 screenPoint,
                          const Ref<Camera>& eventCamera);
  // The intersection of the acting RectMask2Ds' canvas rects (root canvas space), or
  // nothing when none acts. Empty (zero size) when they do not overlap.
  static std::optional<Rect> ClipRectOf(const Graphic& graphic);
  // The number of working Masks that act on the graphic.
  static std::int32_t MaskDepthOf(const Graphic& graphic);
  // Whether masks act on the graphic at all (a maskable graphic with maskable on).
  static bool IsMasked(const Graphic& graphic);
};

}  // namespace Engine
