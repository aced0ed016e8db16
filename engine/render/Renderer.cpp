#include "engine/render/Renderer.h"

#include "engine/scene/Transform.h"

namespace Engine {

Engine::Bounds Renderer::Bounds() const {
  return Engine::Bounds(GetTransform()->Position(), Vector3::Zero());
}

}  // namespace Engine
