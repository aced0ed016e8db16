#pragma once
// Engine::GraphicRaycaster: marks a canvas as one that receives pointers (a canvas without
// one is never hit). The raycasting itself belongs to the event system.
// Owned by: its GameObject (beside the Canvas). Thread: main thread only.

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class GraphicRaycaster final : public Behaviour {
  ENGINE_COMPONENT(GraphicRaycaster, Behaviour)

 public:
  GraphicRaycaster() = default;

  // The camera pointer positions are taken through: none for an overlay canvas (or a camera
  // canvas without a camera, or no canvas), else the canvas's camera, else Camera::Main().
  Ref<Camera> EventCamera() const;
};

}  // namespace Engine
