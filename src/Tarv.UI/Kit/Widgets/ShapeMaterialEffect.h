#pragma once
// ShapeMaterialEffect: draws the graphic beside it as a procedural shape (the shape shader,
// Kit/Rendering/UiShaderTexts.h) through a private material it creates on enable and destroys on
// disable, keeping the shader's twelve values in step with its settings and the graphic's
// rectangle. Optionally the graphic also masks its children through the object's Mask, which
// is added on request and only switched off, never removed, when masking is turned off.
// Values and their limits (every setter and validation keep them):
//   radius        >= 0          (24)      corner power  2..8        (4)
//   softness      >= 0.001      (1)       border width  >= 0        (0)
//   cutoff        0.001..0.999  (0.001)   inset         0..8        (0)
//   custom size: used only when both sides exceed 4; mode 0 (rectangle) resets it on validation.
// Owned by: its GameObject; it owns its material. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace Tarv::UI {

class ShapeMaterialEffect final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShapeMaterialEffect, Engine::Behaviour)
  ENGINE_FIELDS(radius_, cornerPower_, softness_, customSize_, mode_, borderWidth_, borderColour_,
                offset_, fill_, cutoff_, inset_, useAsMask_, showMaskGraphic_, graphic_)

 public:
  static constexpr std::string_view kMaterialName = "ShapeMaterialEffect (private)";
  static constexpr std::string_view kMissingShader =
      "ShapeMaterialEffect: the shape shader is not available; the graphic keeps its own look";
  // A custom size is used only when both its sides exceed this.
  static constexpr float kMinimumCustomSide = 4.0f;

  ShapeMaterialEffect() = default;

  // The effect of the target's object (added when missing) with the radius (as given) and
  // the mask switch, applied; none for a missing target.
  static Engine::Ref<ShapeMaterialEffect> AddTo(const Engine::Ref<Engine::Component>& target,
                                                float radius, bool useAsMask);

  float Radius() const { return radius_; }
  void SetRadius(float value);
  float CornerPower() const { return cornerPower_; }
  void SetCornerPower(float value);
  float Softness() const { return softness_; }
  void SetSoftness(float value);
  float BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(float value);
  Engine::Color BorderColour() const { return borderColour_; }
  void SetBorderColour(Engine::Color value);
  std::int32_t Mode() const { return mode_; }
  void SetMode(std::int32_t value);
  Engine::Vector2 Offset() const { return offset_; }
  void SetOffset(Engine::Vector2 value);
  bool UseAsMask() const { return useAsMask_; }
  // Only the mask follows; the shape values are not written again.
  void SetUseAsMask(bool value);
  // Fields without a setter of their own: the next Apply (or validation) writes them.
  Engine::Vector2 customSize_{0.0f, 0.0f};
  bool fill_ = true;
  float cutoff_ = 0.001f;
  float inset_ = 0.0f;
  bool showMaskGraphic_ = true;

  // Writes the twelve values to the material, brings the mask in line (adding a missing
  // Mask only when allowed) and marks the graphic dirty. Nothing without a graphic or shader.
  void Apply(bool allowAddingMask);
  void UpdateMask(bool allowAdding);
  void MarkGraphicDirty();
  // The editor's validation (the player never sends it): every value back in its limits, the
  // custom size dropped in mode 0, then applied.
  void OnValidate() override;

  const Engine::Ref<Engine::Graphic>& TargetGraphic() const { return graphic_; }
  Engine::Ref<Engine::Material> CreatedMaterial() const { return material_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void EnsureGraphic();
  void EnsureMaterial();
  void ClampValues();

  float radius_ = 24.0f;
  float cornerPower_ = 4.0f;
  float softness_ = 1.0f;
  std::int32_t mode_ = 0;
  float borderWidth_ = 0.0f;
  Engine::Color borderColour_ = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  Engine::Vector2 offset_{0.0f, 0.0f};
  bool useAsMask_ = false;
  Engine::Ref<Engine::Graphic> graphic_;
  std::shared_ptr<Engine::Material> material_;
};

}  // namespace Tarv::UI
