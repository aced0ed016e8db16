#pragma once
// Engine::Sprite: a rectangle of a texture shown as a 2D image: the rect in texture pixels,
// the pivot (normalised within the rect), pixels per world unit and the 9-slice border
// (left, bottom, right, top in pixels).
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr.
// A sprite keeps its texture alive. Thread: main thread only.

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector4.h"
#include "engine/scene/Object.h"

namespace Engine {

class Sprite final : public Object {
 public:
  // ArgumentNullError without a texture; ArgumentError for a rect outside the texture or
  // pixelsPerUnit not above 0.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = Vector2(0.5f, 0.5f),
                                        float pixelsPerUnit = 100.0f, Vector4 border = Vector4(),
                                        std::string name = {});

  // The texture; empty once it was destroyed.
  Ref<Texture2D> GetTexture() const { return Ref<Texture2D>(texture_); }
  Engine::Rect Rect() const { return rect_; }
  // In the rect's pixels, from its bottom-left corner.
  Vector2 Pivot() const { return Vector2(pivot_.x * rect_.Width(), pivot_.y * rect_.Height()); }
  Vector2 NormalizedPivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 Border() const { return border_; }
  std::string TypeName() const override { return "Sprite"; }

  Sprite() = default;  // use Create; public only for make_shared

 private:
  std::shared_ptr<Texture2D> texture_;
  Engine::Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

}  // namespace Engine
