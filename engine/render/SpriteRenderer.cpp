#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::int32_t MainTexId() {
  static const std::int32_t id = Shader::PropertyToID(BuiltinShaders::kMainTex);
  return id;
}

}  // namespace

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

bool SpriteRenderer::HasSomethingToDraw() const {
  const Engine::Sprite* sprite = sprite_.Get();
  return sprite != nullptr && sprite->GetTexture().Get() != nullptr;
}

void SpriteRenderer::DrawScene(const SceneDrawContext& context) {
  const Engine::Sprite& sprite = *sprite_.Get();
  const Texture2D& texture = *sprite.GetTexture().Get();

  // The sprite's rect about its pivot, in units; flips mirror it about the origin.
  const float unitsPerPixel = 1.0f / sprite.PixelsPerUnit();
  const Engine::Rect rect = sprite.Rect();
  const Vector2 pivot = sprite.Pivot();
  const float sx = flipX_ ? -1.0f : 1.0f;
  const float sy = flipY_ ? -1.0f : 1.0f;
  const float x0 = -pivot.x * unitsPerPixel * sx;
  const float x1 = (rect.Width() - pivot.x) * unitsPerPixel * sx;
  const float y0 = -pivot.y * unitsPerPixel * sy;
  const float y1 = (rect.Height() - pivot.y) * unitsPerPixel * sy;
  const float tw = static_cast<float>(texture.Width());
  const float th = static_cast<float>(texture.Height());
  const float u0 = rect.XMin() / tw;
  const float u1 = rect.XMax() / tw;
  const float v0 = rect.YMin() / th;
  const float v1 = rect.YMax() / th;
  const VertexInput vertices[4] = {{{x0, y0, 0.0f}, color_, {u0, v0}, {u0, v0}},
                                   {{x1, y0, 0.0f}, color_, {u1, v0}, {u1, v0}},
                                   {{x1, y1, 0.0f}, color_, {u1, v1}, {u1, v1}},
                                   {{x0, y1, 0.0f}, color_, {u0, v1}, {u0, v1}}};
  static const std::int32_t kIndices[6] = {0, 1, 2, 0, 2, 3};

  // The sprite's texture is the draw's _MainTex, over whatever the block says.
  MaterialPropertyBlock block = GetPropertyBlock();
  block.SetTexture(MainTexId(), Ref<Texture>(sprite.GetTexture().Get()));
  DrawTriangles(context, vertices, kIndices, GetTransform()->LocalToWorldMatrix(), block,
                "SpriteRenderer");
}

}  // namespace Engine
