/*
 * Answers whether a mask is working and whether a pointer is inside its shape, and asks for a new
 * draw list when something that affects it changes. Nothing about the graphic is cached: each
 * query looks it up again.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void Mask::SetShowMaskGraphic(bool value) {
  if (value == showMaskGraphic_) return;
  showMaskGraphic_ = value;
  MarkDrawListDirty();
}

// The type is qualified because inside the class the plain name means this method.
Ref<Graphic> Mask::Graphic() const { return GetComponent<Engine::Graphic>(); }

Ref<RectTransform> Mask::RectTransform() const {
  return GetTransform().As<Engine::RectTransform>();
}

bool Mask::MaskEnabled() const {
  if (!IsActiveAndEnabled()) return false;
  const Ref<Engine::Graphic> graphic = Graphic();
  return graphic && graphic->IsActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) const {
  if (!MaskEnabled()) return true;
  const Ref<Engine::RectTransform> rect = RectTransform();
  // A point must pass both the rect and the graphic's own test.
  if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) {
    return false;
  }
  // MaskEnabled returned true above, so the graphic is present here.
  return Graphic()->Raycast(screenPoint, eventCamera);
}

void Mask::MarkDrawListDirty() const {
  // Without a canvas there is no draw list to mark, so nothing happens.
  if (const Ref<Canvas> canvas = Canvas::FindCanvasOf(*GetGameObject())) {
    CanvasDrawList::MarkDirty(*canvas);
  }
}

void Mask::OnEnable() { MarkDrawListDirty(); }

void Mask::OnDisable() { MarkDrawListDirty(); }

void Mask::OnFieldsChanged() { MarkDrawListDirty(); }

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Mask)
