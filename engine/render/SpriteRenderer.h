#pragma once
// Engine::SpriteRenderer: draws a sprite, tinted by a colour (alpha included): its mesh, or in
// sliced mode the nine-slice of its border stretched to a size; optionally only inside or
// outside the sprite masks drawn before it, and bent by a SpriteSkin on its object.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

enum class SpriteDrawMode : std::int32_t {
  Simple = 0,  // the sprite's mesh at its own size
  Sliced = 1,  // the nine-slice of the border at Size()
};

// How a sprite draws against the sprite masks (SpriteMask) drawn before it in the same pass.
enum class SpriteMaskInteraction : std::int32_t {
  None = 0,
  VisibleInsideMask = 1,   // only where a mask was drawn (the target's mask is not 0)
  VisibleOutsideMask = 2,  // only where none was (the target's mask is 0)
};

class SpriteRenderer final : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer, Renderer)
  ENGINE_FIELDS(sprite_, color_, flipX_, flipY_, drawMode_, size_, maskInteraction_)

 public:
  Ref<Engine::Sprite> Sprite() const { return sprite_; }
  void SetSprite(Ref<Engine::Sprite> sprite) {
    SceneChanges::Mark();
    sprite_ = std::move(sprite);
  }
  Engine::Color Color() const { return color_; }
  void SetColor(Engine::Color color) {
    SceneChanges::Mark();
    color_ = color;
  }
  // Mirror the drawn sprite about the object's origin along its x or y axis (the bounds
  // follow: the rect is mirrored about the pivot).
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool value) {
    SceneChanges::Mark();
    flipX_ = value;
  }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool value) {
    SceneChanges::Mark();
    flipY_ = value;
  }

  SpriteDrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) {
    SceneChanges::Mark();
    drawMode_ = mode;
  }
  // The size in world units (before the transform) that sliced mode draws at, placed by the
  // sprite's pivot. ArgumentError for a negative or non-finite component; a negative value
  // read from data draws as 0.
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size);
  SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(SpriteMaskInteraction value) {
    SceneChanges::Mark();
    maskInteraction_ = value;
  }

  // Bounds() is what it draws (the sprite's mesh bounds, or the sliced size about the pivot)
  // taken through the object's transform, as an axis-aligned world box. A skin's bending is
  // not followed.

 protected:
  // What it draws in the object's space. Without a sprite: the empty box of Renderer.
  Engine::Bounds DrawnLocalBounds() const override;
  // A live sprite with a live texture.
  bool HasSomethingToDraw() const override;
  // The sprite's mesh (bent by an enabled SpriteSkin on the object in simple mode), or the
  // sliced nine-slice, uvs from the sprite, tinted by the colour, with the sprite's texture
  // as _MainTex over the property block and the mask test of MaskInteraction().
  void DrawScene(const SceneDrawContext& context) override;

 private:
  Ref<Engine::Sprite> sprite_;
  Engine::Color color_ = Engine::Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_ = Vector2(1.0f, 1.0f);
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace Engine
