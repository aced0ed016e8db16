#include "engine/render/SpriteRenderer.h"

namespace Engine {

Engine::Bounds SpriteRenderer::DrawnLocalBounds() const {
  const Engine::Sprite* sprite = sprite_.Get();
  if (sprite == nullptr) return Renderer::DrawnLocalBounds();
  const float unitsPerPixel = 1.0f / sprite->PixelsPerUnit();
  const Vector2 pivot = sprite->Pivot();
  const Vector2 size = sprite->Rect().Size();
  Engine::Bounds box;
  box.SetMinMax(Vector3(-pivot.x * unitsPerPixel, -pivot.y * unitsPerPixel, 0.0f),
                Vector3((size.x - pivot.x) * unitsPerPixel, (size.y - pivot.y) * unitsPerPixel,
                        0.0f));
  return box;
}

}  // namespace Engine
