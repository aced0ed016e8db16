#pragma once
// Engine::Mask: makes the graphic on its object a mask for everything below it. The children
// (maskable graphics) are drawn only where the mask graphic draws (its shape: where its
// pixels have alpha above 0) and receive pointers only where the mask graphic would be hit
// (inside its rect, and its own hit test: an image's alpha test). Nested masks intersect.
// With showMaskGraphic off the mask graphic shapes the mask but is not seen.
// A mask works while it is enabled and its graphic is enabled on the same active object;
// masks act within one sorting canvas (a nested canvas with override sorting below starts
// unmasked) and at most kMaxDepth deep (a deeper one masks nothing).
// In the draw list a mask's graphic is a MaskPush item, then its children, then a MaskPop
// item (see CanvasDrawList).
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

class Graphic;
class RectTransform;

class Mask final : public Behaviour {
  ENGINE_COMPONENT(Mask, Behaviour)
  ENGINE_FIELDS(showMaskGraphic_)

 public:
  // Stencil bits: as many nested masks as a byte has bits.
  static constexpr std::int32_t kMaxDepth = 8;

  Mask() = default;

  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value);

  // The graphic on the same object, or empty.
  Ref<Engine::Graphic> Graphic() const;
  Ref<Engine::RectTransform> RectTransform() const;
  // Enabled on an active object, with an enabled graphic beside it.
  bool MaskEnabled() const;
  // Whether a screen point lies inside the mask's shape as pointers see it: the graphic's
  // rect and its own hit test (Graphic::Raycast). True when the mask is not working.
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFieldsChanged() override;

 private:
  void MarkDrawListDirty() const;

  bool showMaskGraphic_ = true;
};

}  // namespace Engine
