/*
 * Funnels four behaviour callbacks into one request to rebuild the vertices of the graphic on the
 * same object; each looks it up anew, and without a graphic nothing happens.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Ref<Graphic> BaseMeshEffect::Graphic() const { return GetComponent<Engine::Graphic>(); }

void BaseMeshEffect::MarkGraphicDirty() const {
  if (const Ref<Engine::Graphic> graphic = Graphic()) graphic->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() { MarkGraphicDirty(); }

void BaseMeshEffect::OnDisable() { MarkGraphicDirty(); }

void BaseMeshEffect::OnDidApplyAnimationProperties() { MarkGraphicDirty(); }

void BaseMeshEffect::OnFieldsChanged() { MarkGraphicDirty(); }

}  // namespace Engine
