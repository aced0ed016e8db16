/*
 * Keeps a graphic's cached clip rect in step with the rect masks above it. Changes only queue the
 * graphic for the Clipping stage; Rebuild then recalculates, and the draw list is marked only if
 * the clip differs.
 */
#include "engine/ui/MaskableGraphic.h"

#include <optional>

#include "engine/ui/MaskUtilities.h"

namespace Engine {

void MaskableGraphic::SetMaskable(bool value) {
  if (value == maskable_) return;
  maskable_ = value;
  SetClippingDirty();
  SetDrawListDirty();  // the mask depth too
}

void MaskableGraphic::SetClippingDirty() {
  if (!IsActiveAndEnabled()) return;  // OnEnable marks it again
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Clipping, *this);
}

void MaskableGraphic::RecalculateClipping() {
  const std::optional<Engine::Rect> clip = MaskUtilities::ClipRectOf(*this);
  const bool hasClip = clip.has_value();
  const Engine::Rect rect = clip.value_or(Engine::Rect());
  // The flag is compared as well, since a default rect can mean either no clip or an actual clip
  // with those values.
  if (hasClip == hasClip_ && rect == clipRect_) return;
  hasClip_ = hasClip;
  clipRect_ = rect;
  SetDrawListDirty();
}

void MaskableGraphic::Rebuild(CanvasUpdateStage stage) {
  if (stage == CanvasUpdateStage::Clipping) {
    // A graphic disabled after it was queued keeps the cleared clip that OnDisable left.
    if (IsActiveAndEnabled()) RecalculateClipping();
    return;
  }
  Graphic::Rebuild(stage);
}

void MaskableGraphic::OnEnable() {
  Graphic::OnEnable();
  SetClippingDirty();
}

void MaskableGraphic::OnDisable() {
  Graphic::OnDisable();
  hasClip_ = false;
  clipRect_ = Engine::Rect();
}

void MaskableGraphic::OnTransformParentChanged() {
  Graphic::OnTransformParentChanged();
  SetClippingDirty();
}

void MaskableGraphic::OnFieldsChanged() {
  Graphic::OnFieldsChanged();
  SetClippingDirty();
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::MaskableGraphic)
