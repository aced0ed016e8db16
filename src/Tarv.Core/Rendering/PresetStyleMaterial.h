#pragma once
// PresetStyleMaterial: drives the preset style shader with 23 values (21 floats, values 14
// and 16 colours) on the sprite renderer or the UI graphic of its object. Presets 1 to 7 load
// built-in value sets; preset 0 leaves the values alone. A renderer is written through its
// property block (a material instance only when it does not use the shader already); a
// graphic gets a material instance of its own.
// Owned by: its GameObject; the instances are the component's. Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/Graphic.h"

namespace Tarv::Core {

// Value k (1-based) of the 23; the colours are values 14 and 16, their float slots unused.
struct PresetStyleValues {
  static constexpr std::size_t kCount = 23;
  static constexpr std::size_t kColourA = 14;
  static constexpr std::size_t kColourB = 16;

  std::array<float, kCount> floats{};
  Engine::Color colourA;
  Engine::Color colourB;

  float& Value(std::size_t k) { return floats[k - 1]; }
  float Value(std::size_t k) const { return floats[k - 1]; }
  // The component's defaults.
  static PresetStyleValues Defaults();
  // The base a preset starts from, overwritten by presets 1 to 7; any other number is the
  // base.
  static PresetStyleValues ForPreset(std::int32_t preset);
};

class PresetStyleMaterial final : public Engine::Behaviour {
  ENGINE_COMPONENT(PresetStyleMaterial, Engine::Behaviour)
  ENGINE_FIELDS(preferGraphic, preset)

 public:
  using FloatWriter = std::function<void(std::int32_t id, float value)>;
  using ColourWriter = std::function<void(std::int32_t id, Engine::Color value)>;

  PresetStyleMaterial() = default;

  bool preferGraphic = false;
  std::int32_t preset = 0;
  PresetStyleValues values = PresetStyleValues::Defaults();

  static Engine::Ref<Engine::Shader> GetShader();
  // Sets preferGraphic for an object with a graphic but no sprite renderer.
  bool PreferGraphicIfNoRenderer();
  void SetPreset(std::int32_t number);
  // false turns off the seven layers the presets add (values 1, 10, 15, 17, 19, 21, 23).
  void SetLayersEnabled(bool enabled);
  void LoadPreset(std::int32_t number) { values = PresetStyleValues::ForPreset(number); }
  void Setup();
  // The preset step, then all 23 values to the target.
  void Apply();
  void ApplyToRenderer();
  void ApplyToGraphic();
  void WriteValues(const FloatWriter& setFloat, const ColourWriter& setColour) const;
  void ReleaseAll();

  bool UsesGraphic() const { return useGraphic_; }
  const std::shared_ptr<Engine::Material>& RendererInstance() const { return rendererInstance_; }
  const std::shared_ptr<Engine::Material>& GraphicInstance() const { return graphicInstance_; }

 protected:
  void OnEnable() override { Setup(); }
  void OnValidate() override { Setup(); }
  void Update() override { Apply(); }
  void OnDisable() override { ReleaseAll(); }
  void OnDestroy() override { ReleaseGraphicInstance(); }

 private:
  void ReleaseRendererMaterial();
  void ReleaseGraphicMaterial();
  void ReleaseGraphicInstance();

  Engine::Ref<Engine::SpriteRenderer> renderer_;
  Engine::Ref<Engine::Graphic> graphic_;
  std::unique_ptr<Engine::MaterialPropertyBlock> block_;
  std::shared_ptr<Engine::Material> graphicInstance_;
  std::shared_ptr<Engine::Material> rendererInstance_;
  std::int32_t appliedPreset_ = 0;
  bool useGraphic_ = false;
};

}  // namespace Tarv::Core
