/*
 * Marks the layout for a rebuild whenever a hand-set size may start, stop or change its effect,
 * passing the element's own rect to LayoutRebuilder.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutElement::SetDirty() {
  if (!IsActiveAndEnabled()) return;  // enabling marks again
  LayoutRebuilder::MarkLayoutForRebuild(GetTransform().As<RectTransform>());
}

void LayoutElement::OnEnable() { SetDirty(); }

// The element's sizes or its ignoreLayout stop counting.
void LayoutElement::OnDisable() {
  // Bypasses SetDirty, whose check would skip an element that is no longer active and enabled.
  LayoutRebuilder::MarkLayoutForRebuild(GetTransform().As<RectTransform>());
}

void LayoutElement::OnTransformParentChanged() { SetDirty(); }

void LayoutElement::OnDidApplyAnimationProperties() { SetDirty(); }

void LayoutElement::OnFieldsChanged() { SetDirty(); }

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::LayoutElement)
