#pragma once
// Engine::RawImage: a graphic that shows a texture (a render target, a downloaded picture)
// over its rect, the part of it given by uvRect (texture space, 0..1 across the texture;
// the default (0, 0, 1, 1) is the whole texture), tinted by its colour. Without a texture
// it is a plain rect in its colour.
// Owned by: its GameObject. Thread: main thread only.

#include "engine/render/Texture.h"
#include "engine/scene/Math/Rect.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine {

class RawImage : public MaskableGraphic {
  ENGINE_COMPONENT(RawImage, MaskableGraphic)
  ENGINE_FIELDS(texture_, uvRect_)

 public:
  RawImage() = default;

  Ref<Engine::Texture> Texture() const { return texture_; }
  void SetTexture(Ref<Engine::Texture> texture);
  Engine::Rect UvRect() const { return uvRect_; }
  void SetUvRect(Engine::Rect value);

  Ref<Engine::Texture> MainTexture() const override { return texture_; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Ref<Engine::Texture> texture_;
  Engine::Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
