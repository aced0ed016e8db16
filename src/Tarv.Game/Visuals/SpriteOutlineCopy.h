#pragma once
// Shows its object's sprite outlined: when it starts it puts a copy of the sprite directly
// behind it, drawn with a material of the outline shader in Color() and Width(). The copy is
// a child object, so it follows the source and goes with it; the material is this
// component's, destroyed with it.
// Owned by: its GameObject (it owns the material it made). Thread: main thread.

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"

namespace Tarv::Game {

class SpriteOutlineCopy final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteOutlineCopy, Engine::Behaviour)
  ENGINE_FIELDS(color_, width_)

 public:
  SpriteOutlineCopy() = default;

  // ---- Settings, read once when the component starts ----
  Engine::Color Color() const { return color_; }
  void SetColor(Engine::Color color) { color_ = color; }
  float Width() const { return width_; }
  void SetWidth(float width) { width_ = width; }

  // The material made for the copy: empty before Start, when nothing could be made, and
  // once the component was destroyed.
  Engine::Ref<Engine::Material> CreatedMaterial() const { return createdMaterial_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Makes the copy and its material. Without a sprite renderer or a sprite on the object
  // there is nothing to copy: a warning, and nothing is made.
  void Create();

  Engine::Color color_ = Engine::Color::Red();
  float width_ = 0.05f;
  std::shared_ptr<Engine::Material> createdMaterial_;
};

}  // namespace Tarv::Game
