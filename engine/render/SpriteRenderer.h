#pragma once
// Engine::SpriteRenderer: draws a sprite, tinted by a colour (alpha included).
// Owned by: its GameObject. Thread: main thread only.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Math/Color.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer, Renderer)
  ENGINE_FIELDS(sprite_, color_, flipX_, flipY_)

 public:
  Ref<Engine::Sprite> Sprite() const { return sprite_; }
  void SetSprite(Ref<Engine::Sprite> sprite) { sprite_ = std::move(sprite); }
  Engine::Color Color() const { return color_; }
  void SetColor(Engine::Color color) { color_ = color; }
  // Mirror the drawn sprite about the object's origin along its x or y axis (the bounds
  // follow: the rect is mirrored about the pivot).
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool value) { flipX_ = value; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool value) { flipY_ = value; }

  // Bounds() is the sprite's rect (rect size / pixels per unit, placed by the pivot at the
  // object's origin) taken through the object's transform, as an axis-aligned world box.

 protected:
  // The sprite's rect in the object's space. Without a sprite: the empty box of Renderer.
  Engine::Bounds DrawnLocalBounds() const override;
  // A live sprite with a live texture.
  bool HasSomethingToDraw() const override;
  // The sprite's rect as a quad about the pivot, uvs from the rect over the texture, tinted by
  // the colour, with the sprite's texture as _MainTex over the property block.
  void DrawScene(const SceneDrawContext& context) override;

 private:
  Ref<Engine::Sprite> sprite_;
  Engine::Color color_ = Engine::Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace Engine
