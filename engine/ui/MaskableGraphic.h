#pragma once
// Engine::MaskableGraphic: a graphic that masks act on. While `maskable` is set it is clipped
// by every enabled RectMask2D above it (the intersection of their rects minus padding) and
// drawn only inside the shapes of the enabled Masks above it (its mask depth, the number of
// them, selects the stencil test in the draw list); pointers hit it only inside the same
// areas. Both stop at its sorting canvas: a nested canvas with override sorting starts
// unmasked. With `maskable` off it ignores both kinds of mask.
// The clip rect is worked out in the canvas update's Clipping stage after something changed
// (the graphic was enabled or moved to another parent, a RectMask2D was enabled, disabled,
// resized, moved or given new padding), the mask depth when the draw list is built; pointer
// tests (MaskUtilities) are exact at once.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/scene/Math/Rect.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class MaskableGraphic : public Graphic {
  ENGINE_ABSTRACT_COMPONENT(MaskableGraphic, Graphic)
  ENGINE_FIELDS(maskable_)

 public:
  bool Maskable() const { return maskable_; }
  void SetMaskable(bool value);

  // ---- What the masks gave it (as of the last Clipping stage) ----
  // Whether a RectMask2D clips it, and the clip rect: in the root canvas's local space (the
  // canvas plane), the intersection of the masks' rects minus padding. An empty rect when the
  // masks do not overlap (nothing is drawn).
  bool HasClipRect() const { return hasClip_; }
  Engine::Rect ClipRect() const { return clipRect_; }
  // The number of enabled Masks above it within its sorting canvas (0: none; on the object
  // of a Mask, the masks above that one), as of the last draw list built.
  std::int32_t MaskDepth() const { return maskDepth_; }

  // Works out the clip rect now (the Clipping stage does it after a change).
  void RecalculateClipping();

  // Marks the clip for the next Clipping stage (what a mask does to the graphics below it).
  void SetClippingDirty();

  void Rebuild(CanvasUpdateStage stage) override;

 protected:
  MaskableGraphic() = default;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnFieldsChanged() override;

 private:
  friend class GraphicRegistry;


  bool maskable_ = true;
  bool hasClip_ = false;
  Engine::Rect clipRect_;
  std::int32_t maskDepth_ = 0;
};

}  // namespace Engine
