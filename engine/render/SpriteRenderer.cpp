#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/SpriteSkin.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::int32_t MainTexId() {
  static const std::int32_t id = Shader::PropertyToID(BuiltinShaders::kMainTex);
  return id;
}

// One axis of a nine-slice: the four positions (units about the pivot) and texture
// coordinates of its three bands. The borders keep their pixel size unless the size is
// smaller than both together; then both shrink by the same factor.
struct SliceAxis {
  float position[4];
  float uv[4];
};

SliceAxis Slice(float size, float pivot, float low, float high, float pixelsPerUnit, float rectMin,
                float rectSize, float textureSize) {
  SliceAxis axis{};
  const float extent = std::max(size, 0.0f);  // NaN falls to 0 as well
  float lowUnits = low / pixelsPerUnit;
  float highUnits = high / pixelsPerUnit;
  const float borders = lowUnits + highUnits;
  if (borders > extent) {
    const float shrink = extent / borders;
    lowUnits *= shrink;
    highUnits *= shrink;
  }
  const float start = -pivot * extent;
  const float end = start + extent;
  axis.position[0] = start;
  axis.position[1] = start + lowUnits;
  axis.position[2] = end - highUnits;
  axis.position[3] = end;
  axis.uv[0] = rectMin / textureSize;
  axis.uv[1] = (rectMin + low) / textureSize;
  axis.uv[2] = (rectMin + rectSize - high) / textureSize;
  axis.uv[3] = (rectMin + rectSize) / textureSize;
  return axis;
}

// The sliced rectangle's corners about the pivot, before flips.
void SlicedExtent(const Sprite& sprite, Vector2 size, Vector2& min, Vector2& max) {
  const Vector2 pivot = sprite.NormalizedPivot();
  const float w = std::max(size.x, 0.0f);
  const float h = std::max(size.y, 0.0f);
  min = Vector2(-pivot.x * w, -pivot.y * h);
  max = Vector2(min.x + w, min.y + h);
}

}  // namespace

void SpriteRenderer::SetSize(Vector2 size) {
  SceneChanges::Mark();
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f) {
    throw ArgumentError("SpriteRenderer::SetSize: the size (" + std::to_string(size.x) + ", " +
                        std::to_string(size.y) + ") must be finite and not negative");
  }
  size_ = size;
}

Engine::Bounds SpriteRenderer::DrawnLocalBounds() const {
  const Engine::Sprite* sprite = sprite_.Get();
  if (sprite == nullptr) return Renderer::DrawnLocalBounds();
  Vector2 min;
  Vector2 max;
  if (drawMode_ == SpriteDrawMode::Sliced) {
    SlicedExtent(*sprite, size_, min, max);
  } else {
    const Engine::Bounds mesh = sprite->Bounds();
    min = Vector2(mesh.Min().x, mesh.Min().y);
    max = Vector2(mesh.Max().x, mesh.Max().y);
  }
  float xMin = min.x;
  float xMax = max.x;
  float yMin = min.y;
  float yMax = max.y;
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
  return sprite != nullptr && sprite->LiveTexture() != nullptr;
}

void SpriteRenderer::DrawScene(const SceneDrawContext& context) {
  const Engine::Sprite& sprite = *sprite_.Get();
  const Texture2D& texture = *sprite.LiveTexture();
  const float sx = flipX_ ? -1.0f : 1.0f;
  const float sy = flipY_ ? -1.0f : 1.0f;

  // A sprite's few vertices and indices are made on the stack (two allocations a sprite were
  // a tenth of its recording); a mesh of more (a traced outline) in vectors.
  // The room is left unwritten until a vertex is made in it: sixteen vertices each given
  // their default colour first were most of a sprite's own time here.
  constexpr std::size_t kOnStack = 16;
  static_assert(std::is_trivially_copyable_v<VertexInput> &&
                std::is_trivially_destructible_v<VertexInput>);
  alignas(VertexInput) unsigned char room[sizeof(VertexInput) * kOnStack];
  VertexInput* const local = reinterpret_cast<VertexInput*>(room);
  std::vector<VertexInput> many;
  std::size_t count = 0;
  const auto add = [&](const VertexInput& vertex) {
    if (count < kOnStack) {
      ::new (static_cast<void*>(local + count)) VertexInput(vertex);
    } else {
      if (count == kOnStack) many.assign(local, local + kOnStack);
      many.push_back(vertex);
    }
    ++count;
  };
  std::int32_t fewIndices[54];  // a sliced sprite's nine quads, or a plain sprite's triangles
  std::vector<std::int32_t> manyIndices;
  std::span<const std::int32_t> indices;
  if (drawMode_ == SpriteDrawMode::Sliced) {
    // A 4 x 4 grid of vertices, row by row from the bottom; nine quads. Bands of no width
    // (no border on that side) cover nothing.
    const Engine::Rect rect = sprite.Rect();
    const Vector2 pivot = sprite.NormalizedPivot();
    const Vector4 border = sprite.Border();
    const SliceAxis x = Slice(size_.x, pivot.x, border.x, border.z, sprite.PixelsPerUnit(),
                              rect.XMin(), rect.Width(), static_cast<float>(texture.Width()));
    const SliceAxis y = Slice(size_.y, pivot.y, border.y, border.w, sprite.PixelsPerUnit(),
                              rect.YMin(), rect.Height(), static_cast<float>(texture.Height()));
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        const Vector2 uv(x.uv[column], y.uv[row]);
        add({{x.position[column] * sx, y.position[row] * sy, 0.0f}, color_, uv, uv});
      }
    }
    std::size_t next = 0;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const std::int32_t a = row * 4 + column;
        for (std::int32_t index : {a, a + 1, a + 5, a, a + 5, a + 4}) fewIndices[next++] = index;
      }
    }
    indices = std::span<const std::int32_t>(fewIndices, next);
  } else {
    const std::vector<Vector2>& positions = sprite.Vertices();
    const std::vector<Vector2>& uvs = sprite.Uv();
    std::vector<Vector3> bent;
    bool skinned = false;
    if (sprite.HasBoneWeights()) {
      const Ref<SpriteSkin> skin = GetGameObject()->GetComponent<SpriteSkin>();
      skinned = skin && skin->Enabled() &&
                skin->Deform(sprite, GetTransform()->WorldToLocalMatrix(), bent);
    }
    if (positions.size() > kOnStack) many.reserve(positions.size());
    for (std::size_t k = 0; k < positions.size(); ++k) {
      const Vector3 p = skinned ? bent[k] : Vector3(positions[k].x, positions[k].y, 0.0f);
      add({{p.x * sx, p.y * sy, p.z}, color_, uvs[k], uvs[k]});
    }
    const std::vector<std::uint16_t>& triangles = sprite.Triangles();
    if (triangles.size() <= std::size(fewIndices)) {
      std::copy(triangles.begin(), triangles.end(), fewIndices);
      indices = std::span<const std::int32_t>(fewIndices, triangles.size());
    } else {
      manyIndices.assign(triangles.begin(), triangles.end());
      indices = manyIndices;
    }
  }

  std::optional<MaskState> mask;
  if (maskInteraction_ != SpriteMaskInteraction::None) {
    // Reference 0 against the target's mask, which sprite masks set where they draw.
    MaskState test;
    test.compare = maskInteraction_ == SpriteMaskInteraction::VisibleInsideMask
                       ? MaskCompare::NotEqual
                       : MaskCompare::Equal;
    test.reference = 0;
    test.operation = MaskOperation::Keep;
    mask = test;
  }

  // The sprite's texture is the draw's _MainTex, over whatever the block says. The block is
  // one kept from sprite to sprite (its room kept, emptied after the draw but for the
  // texture): a copy of the renderer's own block was an allocation a sprite, and the
  // texture's handle dropped and made again two atomic counts (sprites mostly share one).
  static MaterialPropertyBlock block;
  if (const MaterialPropertyBlock* own = PropertyBlock()) {
    block = *own;
  } else {
    block.ClearExcept(MainTexId());
  }
  block.SetTextureKept(MainTexId(), const_cast<Texture2D&>(texture));
  const std::span<const VertexInput> vertices =
      count <= kOnStack ? std::span<const VertexInput>(local, count)
                        : std::span<const VertexInput>(many.data(), many.size());
  DrawTriangles(context, vertices, indices, OwnTransform().LocalToWorldMatrix(), block,
                "SpriteRenderer", mask);
  block.ClearExcept(MainTexId());
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::SpriteRenderer)
