#include "engine/render/SpriteRenderer.h"

#include <utility>

namespace Engine {

Engine::Bounds SpriteRenderer::DrawnLocalBounds() const {
  const Engine::Sprite* sprite = sprite_.Get();
  if (sprite == nullptr) return Renderer::DrawnLocalBounds();
  const float unitsPerPixel = 1.0f / sprite->PixelsPerUnit();
  const Vector2 pivot = sprite->Pivot();
  const Vector2 size = sprite->Rect().Size();
  float xMin = -pivot.x * unitsPerPixel;
  float xMax = (size.x - pivot.x) * unitsPerPixel;
  float yMin = -pivot.y * unitsPerPixel;
  float yMax = (size.y - pivot.y) * unitsPerPixel;
  if (flipX_) {
    xMin = -xMin;
    xMax = -xMax;
    std::swap(xMin, xMax);
  }
  if (flipY_) {
    yMin = -yMin;
    yMax = -yMax;
    std::swap(yMin, yMax);
  }
  Engine::Bounds box;
  box.SetMinMax(Vector3(xMin, yMin, 0.0f), Vector3(xMax, yMax, 0.0f));
  return box;
}

}  // namespace Engine
