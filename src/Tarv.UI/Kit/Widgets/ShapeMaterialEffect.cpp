/*
 * Feeds one material from the effect's fields. Setters, enabling, resizing and validation all lead
 * to Apply, which finds the graphic, creates the material if needed, measures the rectangle,
 * writes the values, settles the mask and marks the graphic dirty. Enabling and disabling bracket
 * the material's life, while the graphic found once is kept. Apply writes the fields as they
 * stand, so limits must be enforced before it runs, by a setter or by ClampValues.
 */
#include "Tarv.UI/Kit/Widgets/ShapeMaterialEffect.h"

#include <algorithm>
#include <string>

#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "engine/render/Shader.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {
namespace {

// The ids are the same for the whole program, so they are taken once.
struct ShapeIds {
  std::int32_t rect = Engine::Shader::PropertyToID(kShapeRectSizeProperty);
  std::int32_t size = Engine::Shader::PropertyToID(kShapeSizeProperty);
  std::int32_t radius = Engine::Shader::PropertyToID(kShapeRadiusProperty);
  std::int32_t power = Engine::Shader::PropertyToID(kShapeCornerPowerProperty);
  std::int32_t softness = Engine::Shader::PropertyToID(kShapeSoftnessProperty);
  std::int32_t border = Engine::Shader::PropertyToID(kShapeBorderWidthProperty);
  std::int32_t borderColour = Engine::Shader::PropertyToID(kShapeBorderColorProperty);
  std::int32_t mode = Engine::Shader::PropertyToID(kShapeModeProperty);
  std::int32_t offset = Engine::Shader::PropertyToID(kShapeOffsetProperty);
  std::int32_t fill = Engine::Shader::PropertyToID(kShapeFillProperty);
  std::int32_t cutoff = Engine::Shader::PropertyToID(kShapeCutoffProperty);
  std::int32_t inset = Engine::Shader::PropertyToID(kShapeInsetProperty);
};

// Built on the first call, so the property lookups wait until an effect first applies its values.
const ShapeIds& Ids() {
  static const ShapeIds ids;
  return ids;
}

}  // namespace

Engine::Ref<ShapeMaterialEffect> ShapeMaterialEffect::AddTo(
    const Engine::Ref<Engine::Component>& target, float radius, bool useAsMask) {
  // An empty target gives an empty reference, so callers that chain on the result must check it.
  if (!target) return {};
  const Engine::Ref<Engine::GameObject> object = target->GetGameObject();
  Engine::Ref<ShapeMaterialEffect> effect = object->GetComponent<ShapeMaterialEffect>();
  // An object that already has the effect gets it reconfigured, so calling this twice leaves one
  // effect with the later radius and mask switch.
  if (!effect) effect = object->AddComponent<ShapeMaterialEffect>();
  effect->radius_ = radius;  // as given: the caller's value is not clamped here
  effect->useAsMask_ = useAsMask;
  // The fields were set directly, past the setters, so this call is what carries them to the
  // material and the mask.
  effect->Apply(true);
  return effect;
}

// Like the other shape setters, this rewrites all the values through Apply(true), so it can also
// add a missing Mask while useAsMask_ is on.
void ShapeMaterialEffect::SetRadius(float value) {
  radius_ = std::max(0.0f, value);
  Apply(true);
}
void ShapeMaterialEffect::SetCornerPower(float value) {
  cornerPower_ = std::clamp(value, 2.0f, 8.0f);
  Apply(true);
}
void ShapeMaterialEffect::SetSoftness(float value) {
  softness_ = std::max(0.001f, value);
  Apply(true);
}
void ShapeMaterialEffect::SetBorderWidth(float value) {
  borderWidth_ = std::max(0.0f, value);
  Apply(true);
}
void ShapeMaterialEffect::SetBorderColour(Engine::Color value) {
  borderColour_ = value;
  Apply(true);
}
void ShapeMaterialEffect::SetMode(std::int32_t value) {
  mode_ = value;
  Apply(true);
}
void ShapeMaterialEffect::SetOffset(Engine::Vector2 value) {
  offset_ = value;
  Apply(true);
}
void ShapeMaterialEffect::SetUseAsMask(bool value) {
  useAsMask_ = value;
  UpdateMask(true);
}

void ShapeMaterialEffect::EnsureGraphic() {
  if (!graphic_) graphic_ = GetComponent<Engine::Graphic>();
}

// Does nothing until a graphic is found, and nothing again once the material exists. If the shader
// is missing, material_ stays empty, so each later call searches and logs again.
void ShapeMaterialEffect::EnsureMaterial() {
  if (!graphic_ || material_) return;
  const Engine::Ref<Engine::Shader> shader = Engine::Shader::Find(kShapeShader);
  if (!shader) {
    Engine::Debug::LogError(kMissingShader, this);
    return;
  }
  material_ = Engine::Material::Create(shader);
  material_->SetName(std::string(kMaterialName));
  material_->SetHideFlags(Engine::HideFlags::DontSave);
  graphic_->SetMaterial(Engine::Ref<Engine::Material>(material_));
}

// Brings fields that were written directly back into range: a corner power of 10 becomes 8, a
// softness of 0 becomes 0.001 and a cutoff of 1 becomes 0.999. cutoff_ and inset_ have no setter,
// so this is where their limits are applied.
void ShapeMaterialEffect::ClampValues() {
  radius_ = std::max(0.0f, radius_);
  cornerPower_ = std::clamp(cornerPower_, 2.0f, 8.0f);
  softness_ = std::max(0.001f, softness_);
  borderWidth_ = std::max(0.0f, borderWidth_);
  cutoff_ = std::clamp(cutoff_, 0.001f, 0.999f);
  inset_ = std::clamp(inset_, 0.0f, 8.0f);
  // Apply does not look at the mode when it picks a size, so the custom size has to be emptied
  // here to have no effect.
  if (mode_ == 0) customSize_ = Engine::Vector2(0.0f, 0.0f);
}

void ShapeMaterialEffect::Apply(bool allowAddingMask) {
  EnsureGraphic();
  EnsureMaterial();
  // Leaving here also skips the mask, so without a graphic or material the mask keeps its former
  // state.
  if (!graphic_ || !material_) return;
  const Engine::Ref<Engine::RectTransform> rectTransform =
      GetTransform().As<Engine::RectTransform>();
  const Engine::Rect r = rectTransform ? rectTransform->Rect() : Engine::Rect();
  // Both sides must be strictly larger than the minimum: 100 by 4 falls back to the rectangle, 100
  // by 5 is used.
  const bool custom = customSize_.x > kMinimumCustomSide && customSize_.y > kMinimumCustomSide;
  const Engine::Vector2 size = custom ? customSize_ : Engine::Vector2(r.Width(), r.Height());
  const ShapeIds& ids = Ids();
  // The real rectangle is sent even when a custom size replaces it in the next value, so the
  // shader receives both.
  material_->SetVector(ids.rect, Engine::Vector4(r.Width(), r.Height(), 0.0f, 0.0f));
  material_->SetVector(ids.size, Engine::Vector4(size.x, size.y, 0.0f, 0.0f));
  material_->SetFloat(ids.radius, radius_);
  material_->SetFloat(ids.power, cornerPower_);
  material_->SetFloat(ids.softness, softness_);
  material_->SetFloat(ids.border, borderWidth_);
  material_->SetColor(ids.borderColour, borderColour_);
  material_->SetFloat(ids.mode, static_cast<float>(mode_));
  material_->SetVector(ids.offset, Engine::Vector4(offset_.x, offset_.y, 0.0f, 0.0f));
  material_->SetFloat(ids.fill, fill_ ? 1.0f : 0.0f);
  material_->SetFloat(ids.cutoff, cutoff_);
  material_->SetFloat(ids.inset, inset_);
  UpdateMask(allowAddingMask);
  MarkGraphicDirty();
}

void ShapeMaterialEffect::UpdateMask(bool allowAdding) {
  Engine::Ref<Engine::Mask> mask = GetComponent<Engine::Mask>();
  if (useAsMask_) {
    // Only the adding needs permission: a mask that is already there is still enabled and updated
    // during a resize.
    if (!mask && !allowAdding) return;
    if (!mask) mask = GetGameObject()->AddComponent<Engine::Mask>();
    mask->SetEnabled(true);
    mask->SetShowMaskGraphic(showMaskGraphic_);
  } else if (mask) {
    // The switched-off component stays on the object, and the next request for masking finds it
    // and enables it again.
    mask->SetEnabled(false);
  }
}

void ShapeMaterialEffect::MarkGraphicDirty() {
  if (!graphic_) return;
  graphic_->SetMaterialDirty();
  graphic_->SetVerticesDirty();
  graphic_->SetLayoutDirty();
}

void ShapeMaterialEffect::OnEnable() {
  EnsureGraphic();
  EnsureMaterial();
  // Apply would find the graphic and material itself; what it adds here is writing the current
  // fields into a material that is new after each disable.
  Apply(true);
}

void ShapeMaterialEffect::OnDisable() {
  // The graphic is released only if it still uses this material, so one assigned by other code in
  // the meantime stays. The comparison needs material_, so it comes before the reset below.
  if (graphic_ && material_ && graphic_->Material().Get() == material_.get()) {
    graphic_->SetMaterial({});
  }
  if (material_) {
    const Engine::Ref<Engine::Object> material(material_);
    if (Engine::Application::IsPlaying()) {
      Engine::Object::Destroy(material);
    } else {
      Engine::Object::DestroyImmediate(material);
    }
  }
  // EnsureMaterial returns early while this is set, so without the reset the next enable would go
  // on using the destroyed material.
  material_.reset();
}

// A new rectangle never adds a mask: only an explicit request does.
void ShapeMaterialEffect::OnRectTransformDimensionsChange() { Apply(false); }

void ShapeMaterialEffect::OnValidate() {
  // Clamping comes first because Apply sends the fields unchecked.
  ClampValues();
  EnsureGraphic();
  EnsureMaterial();
  Apply(true);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ShapeMaterialEffect)
