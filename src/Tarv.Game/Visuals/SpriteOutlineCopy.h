#pragma once
// Shows its object's sprite outlined: when it starts it puts a copy of the sprite directly
// behind it, enlarged by Margin() world units, drawn with a material of the outline shader in
// Color(), Width() and two further floats. The copy is a child object, so it follows the
// source and goes with it; a child of the copy's name that already holds a sprite renderer is
// reused as it is. The material is this component's, destroyed with it.
// Owned by: its GameObject (it owns the material it made). Thread: main thread.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"

namespace Tarv::Game {

class SpriteOutlineCopy final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteOutlineCopy, Engine::Behaviour)
  ENGINE_FIELDS(color_, width_, second_, third_, margin_)

 public:
  SpriteOutlineCopy() = default;

  // ---- Settings, read once when the component starts ----
  Engine::Color Color() const { return color_; }
  void SetColor(Engine::Color color) { color_ = color; }
  float Width() const { return width_; }  // the first float
  void SetWidth(float width) { width_ = width; }
  float Second() const { return second_; }
  void SetSecond(float value) { second_ = value; }
  float Third() const { return third_; }
  void SetThird(float value) { third_ = value; }
  // World units added to the sprite's width and height when the copy is sized.
  float Margin() const { return margin_; }
  void SetMargin(float value) { margin_ = value; }

  // The material made for the copy: empty before Start, when nothing could be made, and
  // once the component was destroyed.
  // A reused copy's material is its renderer's own, and is then held the same way.
  Engine::Ref<Engine::Material> CreatedMaterial() const { return material_; }
  Engine::Ref<Engine::SpriteRenderer> CopyRenderer() const { return copy_; }

  // Builds the copy and its material, or takes over an existing copy. Without a sprite
  // renderer or a sprite on the object there is nothing to copy: a warning, nothing is made.
  void Setup();
  // The copy's scale from the source's world box: ((w + margin) / w, (h + margin) / h, 1).
  // A box without width or height leaves that axis at 1 (with a warning).
  void FitScale();
  // The colour, the three floats and the drawn width over height into the material.
  void ApplyProperties();
  // The colour and the three floats again (not the aspect), then FitScale; nothing without
  // a material.
  void Refresh();

 protected:
  void Start() override;
  void OnValidate() override;
  void OnDestroy() override;

 private:
  Engine::Color color_ = Engine::Color::Red();
  float width_ = 0.05f;
  float second_ = 0.5f;
  float third_ = 1.0f;
  float margin_ = 0.15f;
  Engine::Ref<Engine::SpriteRenderer> source_;
  Engine::Ref<Engine::SpriteRenderer> copy_;
  Engine::Ref<Engine::Material> material_;
  std::shared_ptr<Engine::Material> createdMaterial_;
};

}  // namespace Tarv::Game
