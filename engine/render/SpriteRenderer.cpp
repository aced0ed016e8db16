#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Transform.h"

namespace Engine {

Engine::Bounds SpriteRenderer::Bounds() const {
  const Engine::Sprite* sprite = sprite_.Get();
  if (sprite == nullptr) return Renderer::Bounds();
  const float unitsPerPixel = 1.0f / sprite->PixelsPerUnit();
  const Vector2 pivot = sprite->Pivot();
  const Vector2 size = sprite->Rect().Size();
  const float left = -pivot.x * unitsPerPixel;
  const float bottom = -pivot.y * unitsPerPixel;
  const float right = (size.x - pivot.x) * unitsPerPixel;
  const float top = (size.y - pivot.y) * unitsPerPixel;
  // Every corner goes through the transform, so rotation and negative scale give the box
  // around the turned or mirrored rect.
  const Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
  Engine::Bounds box(toWorld.MultiplyPoint3x4(Vector3(left, bottom, 0.0f)), Vector3::Zero());
  box.Encapsulate(toWorld.MultiplyPoint3x4(Vector3(right, bottom, 0.0f)));
  box.Encapsulate(toWorld.MultiplyPoint3x4(Vector3(left, top, 0.0f)));
  box.Encapsulate(toWorld.MultiplyPoint3x4(Vector3(right, top, 0.0f)));
  return box;
}

}  // namespace Engine
