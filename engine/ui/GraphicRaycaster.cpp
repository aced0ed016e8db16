#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Ref<Camera> GraphicRaycaster::EventCamera() const {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas) return nullptr;
  const RenderMode mode = canvas->RenderMode();
  Ref<Camera> camera = canvas->WorldCamera();
  if (mode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (mode == RenderMode::ScreenSpaceCamera && !camera) return nullptr;
  return camera ? camera : Camera::Main();
}

}  // namespace Engine
