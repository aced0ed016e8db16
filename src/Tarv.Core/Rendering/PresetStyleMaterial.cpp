/*
 * Turns a preset number into 23 shader values and writes them to a sprite renderer or a UI
 * graphic. Setup picks the target and prepares its material or property block; Apply, run from
 * Update, reloads the values when the preset number has changed and then writes all of them. Setup
 * must come first, because the write steps return without effect while the target or its material
 * or block is absent. Both targets share WriteValues, and the release methods detach an instance
 * from its target before destroying it.
 */
#include "Tarv.Core/Rendering/PresetStyleMaterial.h"

#include "Tarv.Core/Rendering/KitTexts.h"
#include "Tarv.Core/Rendering/RenderTexts.h"

namespace Tarv::Core {
namespace {

using Engine::Color;
using Values = PresetStyleValues;

// The value table: rows are values 1..23 (the colour rows hold 0), columns the component's
// default, the preset base, then presets 1 to 7.
constexpr std::size_t kColumns = 9;
// The row index is the value number minus one, so value 8 is row 7. The default and base columns
// differ only there: 0.7 against 0. The order of the rows must match the property names used by
// PropertyIds.
constexpr float kFloatTable[Values::kCount][kColumns] = {
    {0, 0, 0.035f, 0.03f, 0.035f, 0.018f, 0.022f, 0.012f, 0.05f},
    {2, 2, 3, 3.5f, 4, 1.2f, 2.5f, 0.8f, 5},
    {4, 4, 4, 5, 7, 3, 6, 4, 8},
    {3, 3, 3, 4, 4, 2, 3, 2, 5},
    {10, 10, 10, 10, 8, 6, 10, 12, 8},
    {60, 60, 60, 60, 60, 60, 60, 60, 60},
    {1, 1, 1, 1.2f, 1.5f, 0.8f, 1.1f, 0.6f, 2},
    {0.7f, 0, 0.7f, 0.6f, 0.5f, 0.8f, 0.6f, 0.75f, 0.5f},
    {0.25f, 0.25f, 0.2f, 0.2f, 0.15f, 0.3f, 0.2f, 0.3f, 0.15f},
    {0, 0, 0, 0.8f, 1.2f, 0.5f, 0.7f, 0.6f, 1.5f},
    {8, 8, 8, 10, 12, 14, 9, 11, 14},
    {0, 0, 0, 2.5f, 3, 1, 2, 1.2f, 4},
    {0.3f, 0.3f, 0.3f, 0.35f, 0.4f, 0.5f, 0.3f, 0.25f, 0.5f},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // colour A
    {0, 0, 0, 0.15f, 0.2f, 0.3f, 0.35f, 0.25f, 0.4f},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // colour B
    {0, 0, 0, 0.8f, 1.5f, 0.4f, 0.6f, 0.3f, 2},
    {0.1f, 0.1f, 0.1f, 0.08f, 0.12f, 0.05f, 0.06f, 0.04f, 0.15f},
    {0, 0, 0, 3, 5, 2, 4, 1, 6},
    {0.1f, 0.1f, 0.1f, 0.08f, 0.12f, 0.2f, 0.1f, 0.05f, 0.15f},
    {0, 0, 0, 2, 2.5f, 0.8f, 1.5f, 0.5f, 3.5f},
    {0.02f, 0.02f, 0.02f, 0.015f, 0.02f, 0.015f, 0.012f, 0.008f, 0.025f},
    {0, 0, 0, 0.002f, 0.004f, 0.001f, 0.002f, 0.001f, 0.006f},
};
constexpr Color kColourATable[kColumns] = {
    {1, 0.8f, 0.27f, 1},  {1, 0.8f, 0.27f, 1},  {1, 0.8f, 0.27f, 1},
    {1, 0.4f, 0.13f, 1},  {0.27f, 0.8f, 1, 1},  {0.53f, 0.4f, 0.8f, 1},
    {0.27f, 1, 0.27f, 1}, {0.67f, 0.93f, 1, 1}, {1, 0.13f, 0, 1}};
constexpr Color kColourBTable[kColumns] = {
    {1, 0.4f, 0.27f, 1},    {1, 0.4f, 0.27f, 1},  {1, 0.4f, 0.27f, 1},
    {1, 0.27f, 0, 1},       {0.4f, 0.67f, 1, 1},  {0.6f, 0.47f, 0.87f, 1},
    {0.2f, 0.8f, 0.13f, 1}, {0.53f, 0.87f, 1, 1}, {1, 0.07f, 0, 1}};
// The layers the presets add on top of the base.
constexpr std::size_t kLayerValues[] = {1, 10, 15, 17, 19, 21, 23};

// Slots 14 and 16 of the floats receive the table's 0; the real colours come from the two colour
// tables, which use the same column order.
Values Column(std::size_t column) {
  Values values;
  for (std::size_t k = 0; k < Values::kCount; ++k) values.floats[k] = kFloatTable[k][column];
  values.colourA = kColourATable[column];
  values.colourB = kColourBTable[column];
  return values;
}

// Looked up once, on first use, and kept. Entry k belongs to value k + 1, so the name list has to
// follow the table's row order.
const std::array<std::int32_t, Values::kCount>& PropertyIds() {
  static const std::array<std::int32_t, Values::kCount> ids = [] {
    std::array<std::int32_t, Values::kCount> result{};
    for (std::size_t k = 0; k < Values::kCount; ++k) {
      result[k] = Engine::Shader::PropertyToID(RenderTexts::kPresetStyleProperties[k]);
    }
    return result;
  }();
  return ids;
}

Engine::Ref<Engine::Shader>& HeldShader() {
  static Engine::Ref<Engine::Shader> shader;
  return shader;
}

}  // namespace

Values PresetStyleValues::Defaults() { return Column(0); }

Values PresetStyleValues::ForPreset(std::int32_t preset) {
  // Preset 2 reads column 3, so its value 1 is 0.03. Numbers such as 0, -1 or 8 read column 1,
  // which also keeps the index inside the table.
  return preset >= 1 && preset <= 7 ? Column(static_cast<std::size_t>(preset) + 1) : Column(1);
}

Engine::Ref<Engine::Shader> PresetStyleMaterial::GetShader() {
  Engine::Ref<Engine::Shader>& held = HeldShader();
  // Only a shader that was found is kept; after a failed lookup the next call searches again.
  if (!held) held = Engine::Shader::Find(RenderTexts::kPresetStyleShader);
  return held;
}

bool PresetStyleMaterial::PreferGraphicIfNoRenderer() {
  if (GetComponent<Engine::SpriteRenderer>() || !GetComponent<Engine::Graphic>()) return false;
  preferGraphic = true;
  return true;
}

// Loads at once, so the values can be read or changed before the next Apply.
void PresetStyleMaterial::SetPreset(std::int32_t number) {
  preset = number;
  LoadPreset(number);
}

void PresetStyleMaterial::SetLayersEnabled(bool enabled) {
  if (enabled) return;
  // These values are all 0 in the base column, so zeroing them returns the layers to the base
  // while the other values and the colours stay as loaded.
  for (std::size_t k : kLayerValues) values.Value(k) = 0.0f;
}

// Runs on enable and on every validation, so it has to be repeatable: instances and the block that
// already exist are reused.
void PresetStyleMaterial::Setup() {
  renderer_ = GetComponent<Engine::SpriteRenderer>();
  graphic_ = GetComponent<Engine::Graphic>();
  // With both components on the object the renderer wins unless preferGraphic is set; with only a
  // graphic the flag does not matter.
  useGraphic_ = graphic_ && (preferGraphic || !renderer_);
  Engine::Ref<Engine::Shader> shader = GetShader();
  if (!shader) return;
  if (useGraphic_) {
    block_.reset();
    if (!graphicInstance_) {
      graphicInstance_ = Engine::Material::Create(shader);
      graphicInstance_->SetName(std::string(KitTexts::kPresetStyleMaterialName));
    }
    graphic_->SetMaterial(Engine::Ref<Engine::Material>(graphicInstance_.get()));
    return;
  }
  // The graphic may have been the target until now; it must let go of the instance before the
  // renderer takes over.
  ReleaseGraphicMaterial();
  if (!renderer_) return;
  Engine::Ref<Engine::Material> shared = renderer_->SharedMaterial();
  // A renderer already on this shader keeps its material, since the property block carries the
  // values. After a first Setup that material may be the component's own instance, so a repeated
  // call does not build another.
  if (!(shared && shared->Shader() == shader)) {
    ReleaseRendererMaterial();
    rendererInstance_ = Engine::Material::Create(shader);
    renderer_->SetSharedMaterial(Engine::Ref<Engine::Material>(rendererInstance_.get()));
  }
  if (!block_) block_ = std::make_unique<Engine::MaterialPropertyBlock>();
}

void PresetStyleMaterial::Apply() {
  // Comparing with the last applied number lets direct edits of the values survive from frame to
  // frame. Going from 3 to 0 keeps the values but records the 0, so a later return to 3 loads that
  // preset afresh.
  if (preset != appliedPreset_) {
    if (preset != 0) LoadPreset(preset);
    appliedPreset_ = preset;
  }
  if (useGraphic_) {
    ApplyToGraphic();
  } else {
    ApplyToRenderer();
  }
}

void PresetStyleMaterial::ApplyToGraphic() {
  if (!graphic_ || !graphicInstance_) return;
  Engine::Material& material = *graphicInstance_;
  WriteValues([&](std::int32_t id, float value) { material.SetFloat(id, value); },
              [&](std::int32_t id, Color value) { material.SetColor(id, value); });
}

void PresetStyleMaterial::ApplyToRenderer() {
  // The block is filled from the renderer's current one before writing, so properties set there by
  // other code are carried over rather than dropped.
  if (!renderer_ || !block_) return;
  *block_ = renderer_->GetPropertyBlock();
  Engine::MaterialPropertyBlock& block = *block_;
  WriteValues([&](std::int32_t id, float value) { block.SetFloat(id, value); },
              [&](std::int32_t id, Color value) { block.SetColor(id, value); });
  renderer_->SetPropertyBlock(block_.get());
}

void PresetStyleMaterial::WriteValues(const FloatWriter& setFloat,
                                      const ColourWriter& setColour) const {
  const std::array<std::int32_t, Values::kCount>& ids = PropertyIds();
  for (std::size_t k = 1; k <= Values::kCount; ++k) {
    // The loop counts values from 1 and the ids from 0: value 14 is colour A and goes to ids[13].
    if (k == Values::kColourA) {
      setColour(ids[k - 1], values.colourA);
    } else if (k == Values::kColourB) {
      setColour(ids[k - 1], values.colourB);
    } else {
      setFloat(ids[k - 1], values.Value(k));
    }
  }
}

void PresetStyleMaterial::ReleaseRendererMaterial() {
  if (!rendererInstance_) return;
  // The renderer is cleared only while it still shows this instance; a material assigned by other
  // code in the meantime stays.
  if (renderer_ && renderer_->SharedMaterial().Get() == rendererInstance_.get()) {
    renderer_->SetSharedMaterial(nullptr);
  }
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(rendererInstance_.get()));
  rendererInstance_.reset();
}

void PresetStyleMaterial::ReleaseGraphicMaterial() {
  // Same ownership test as for the renderer: a foreign material on the graphic is left in place,
  // but the instance is destroyed in either case.
  if (graphic_ && graphicInstance_ && graphic_->Material().Get() == graphicInstance_.get()) {
    graphic_->SetMaterial(nullptr);
  }
  ReleaseGraphicInstance();
}

// Does not touch the graphic, which is what OnDestroy needs. After OnDisable the instance is
// already empty and this returns at once.
void PresetStyleMaterial::ReleaseGraphicInstance() {
  if (!graphicInstance_) return;
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(graphicInstance_.get()));
  graphicInstance_.reset();
}

void PresetStyleMaterial::ReleaseAll() {
  ReleaseRendererMaterial();
  ReleaseGraphicMaterial();
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::PresetStyleMaterial)
