#pragma once
// Engine::BaseMeshEffect: the base of components that change the mesh of the graphic on
// their object (outlines, gradients, the game's ray and ring effects). ModifyMesh runs at
// each mesh rebuild, after the graphic's own OnPopulateMesh, for every effect on the object
// that is enabled, in component order (each sees the previous one's result). Enabling,
// disabling, an animation or data writing its fields mark the graphic's mesh dirty; a
// derived effect whose settings change in code calls SetVerticesDirty on its graphic.
// Owned by: its GameObject. Thread: main thread only.

#include "engine/scene/Behaviour.h"

namespace Engine {

class Graphic;
class VertexHelper;

class BaseMeshEffect : public Behaviour {
  ENGINE_ABSTRACT_COMPONENT(BaseMeshEffect, Behaviour)

 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;
  // The graphic on the same object, or empty.
  Ref<Engine::Graphic> Graphic() const;

 protected:
  BaseMeshEffect() = default;

  void OnEnable() override;
  void OnDisable() override;
  void OnDidApplyAnimationProperties() override;
  void OnFieldsChanged() override;

 private:
  void MarkGraphicDirty() const;
};

}  // namespace Engine
