#pragma once
// SpriteMaterialStyle: gives a sprite renderer a material of the sprite material style shader
// and drives its twelve values (nine floats, three colours) through the renderer's property
// block, set at once from a preset or blended towards one a share of the way every frame (a
// status look, a highlight look, the neutral look). Disabling or destroying it gives the
// renderer its own material back.
// SpriteParamRandomizer: starts a self-animating sprite at a random point of its waves, so
// that copies sharing one material do not move in step.
// Owned by: their GameObjects; the style material is the component's. Thread: main thread.

#include <memory>
#include <string>

#include "engine/content/ScriptableObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"

namespace Tarv::Core {

// The twelve values in their order of sending, copying and blending; the neutral look by
// default.
struct SpriteStyleValues {
  ENGINE_STRUCT_FIELDS(param1, param2, param3, param4, colour1, param5, param6, colour2, param7,
                       colour3, param8, param9)

  float param1 = 0.0f;
  float param2 = 1.0f;
  float param3 = 1.0f;
  float param4 = 1.0f;
  Engine::Color colour1{1.0f, 1.0f, 1.0f, 1.0f};
  float param5 = 0.0f;
  float param6 = 0.0f;
  Engine::Color colour2{0.0f, 0.0f, 0.0f, 1.0f};
  float param7 = 0.0f;
  Engine::Color colour3{1.0f, 1.0f, 1.0f, 1.0f};
  float param8 = 0.0f;
  float param9 = 0.0f;

  // Each value t of the way towards target (colours channel by channel).
  void MoveTowards(const SpriteStyleValues& target, float t);
  // The nine floats approximately at their neutral values; colours are not compared.
  bool FloatsNeutral() const;
};

class SpriteMaterialStylePreset final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(SpriteMaterialStylePreset, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(label, values)

 public:
  SpriteMaterialStylePreset();

  std::string label;
  SpriteStyleValues values;

  bool IsNeutral() const { return values.FloatsNeutral(); }
};

class SpriteMaterialStyle final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteMaterialStyle, Engine::Behaviour)
  ENGINE_FIELDS(blendSpeed)

 public:
  SpriteMaterialStyle() = default;

  float blendSpeed = 5.0f;

  // NullReferenceError without a preset.
  void SetPreset(const Engine::Ref<SpriteMaterialStylePreset>& preset);
  // The values move towards it every frame, without end; none (or a preset destroyed later)
  // freezes them.
  void BlendTo(const Engine::Ref<SpriteMaterialStylePreset>& preset);
  // NullReferenceError without a preset.
  void CopyValues(const Engine::Ref<SpriteMaterialStylePreset>& preset);
  void ResetToNeutral();
  // Sends the twelve values onto the renderer's block, keeping what others put there.
  void Apply();
  void Restore();

  const SpriteStyleValues& Values() const { return values_; }
  bool Blending() const { return blending_; }
  const Engine::Ref<SpriteMaterialStylePreset>& Preset() const { return preset_; }
  const std::shared_ptr<Engine::Material>& StyleMaterial() const { return styleMaterial_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { Restore(); }
  void OnDestroy() override { Restore(); }

 private:
  Engine::Ref<SpriteMaterialStylePreset> preset_;
  SpriteStyleValues values_;
  bool blending_ = false;
  Engine::Ref<Engine::SpriteRenderer> renderer_;
  std::unique_ptr<Engine::MaterialPropertyBlock> block_;
  Engine::Ref<Engine::Material> previousMaterial_;
  std::shared_ptr<Engine::Material> styleMaterial_;
};

class SpriteParamRandomizer final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteParamRandomizer, Engine::Behaviour)
  ENGINE_FIELDS(tintColour, paramA, paramB, fixedRate, paramC, paramD, randomize, rateMin, rateMax)

 public:
  SpriteParamRandomizer() = default;

  Engine::Color tintColour{0.0f, 3.0f, 3.0f, 1.0f};
  float paramA = 0.6f;
  float paramB = 1.4f;
  float fixedRate = 1.5f;
  float paramC = 0.015f;
  float paramD = 1.0f;
  bool randomize = true;
  float rateMin = 1.2f;
  float rateMax = 1.8f;

 protected:
  // NullReferenceError without a sprite renderer on the object.
  void Start() override;
};

}  // namespace Tarv::Core
