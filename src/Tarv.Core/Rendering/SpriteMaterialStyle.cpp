/*
 * Keeps one working copy of the look's values and pushes it into the renderer's property block.
 * Presets feed that copy: SetPreset takes their values over at once, while BlendTo names a target
 * that Update approaches frame by frame, and Apply does the sending. Awake has to find the
 * renderer and make the block first, as Apply does nothing without them. The randomizer at the end
 * is independent and writes its renderer's block once, at Start.
 */
#include "Tarv.Core/Rendering/SpriteMaterialStyle.h"

#include <algorithm>
#include <array>

#include "Tarv.Core/Rendering/KitTexts.h"
#include "Tarv.Core/Rendering/RenderTexts.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

namespace Texts = RenderTexts;
using Engine::Mathf;

// The twelve property ids in the order of the values, resolved once.
const std::array<std::int32_t, 12>& StyleIds() {
  static const std::array<std::int32_t, 12> ids = [] {
    // Apply reaches these by fixed index, with colours at 4, 7 and 9 and floats elsewhere, so a
    // change of order here needs the same change there.
    const std::array<std::string_view, 12> names = {
        Texts::kStyleGreyProperty,     Texts::kStyleBrightnessProperty,
        Texts::kStyleContrastProperty, Texts::kStyleAlphaProperty,
        Texts::kStyleTintProperty,     Texts::kStyleEdgeWidthProperty,
        Texts::kStyleEdgeMixProperty,  Texts::kStyleEdgeColorProperty,
        Texts::kStyleFlashMixProperty, Texts::kStyleFlashColorProperty,
        Texts::kStyleFlashAddProperty, Texts::kStyleInvertProperty};
    std::array<std::int32_t, 12> result{};
    for (std::size_t k = 0; k < names.size(); ++k)
      result[k] = Engine::Shader::PropertyToID(names[k]);
    return result;
  }();
  return ids;
}

void Require(const Engine::Ref<SpriteMaterialStylePreset>& preset, const char* step) {
  if (!preset)
    throw Engine::NullReferenceError(std::string("SpriteMaterialStyle.") + step + ": no preset");
}

}  // namespace

// Covers a share of the remaining gap, not a fixed distance: from 0 towards 1 with t = 0.1 the
// value goes 0.1, 0.19, 0.271. t is not clamped here; Update does that.
void SpriteStyleValues::MoveTowards(const SpriteStyleValues& target, float t) {
  auto move = [t](float& value, float goal) { value = value + (goal - value) * t; };
  auto moveColour = [&](Engine::Color& value, const Engine::Color& goal) {
    move(value.r, goal.r);
    move(value.g, goal.g);
    move(value.b, goal.b);
    move(value.a, goal.a);
  };
  move(param1, target.param1);
  move(param2, target.param2);
  move(param3, target.param3);
  move(param4, target.param4);
  moveColour(colour1, target.colour1);
  move(param5, target.param5);
  move(param6, target.param6);
  moveColour(colour2, target.colour2);
  move(param7, target.param7);
  moveColour(colour3, target.colour3);
  move(param8, target.param8);
  move(param9, target.param9);
}

// Compares with a default-constructed set, so the defaults in the struct are the one definition of
// neutral. A look that differs in its colours alone counts as neutral.
bool SpriteStyleValues::FloatsNeutral() const {
  const SpriteStyleValues neutral;
  return Mathf::Approximately(param1, neutral.param1) &&
         Mathf::Approximately(param2, neutral.param2) &&
         Mathf::Approximately(param3, neutral.param3) &&
         Mathf::Approximately(param4, neutral.param4) &&
         Mathf::Approximately(param5, neutral.param5) &&
         Mathf::Approximately(param6, neutral.param6) &&
         Mathf::Approximately(param7, neutral.param7) &&
         Mathf::Approximately(param8, neutral.param8) &&
         Mathf::Approximately(param9, neutral.param9);
}

SpriteMaterialStylePreset::SpriteMaterialStylePreset() : label(KitTexts::kStylePresetLabel) {}

// The renderer and block are fetched before the shader test: without the shader the renderer keeps
// its own material, and Apply can still write to its block.
void SpriteMaterialStyle::Awake() {
  renderer_ = GetComponent<Engine::SpriteRenderer>();
  block_ = std::make_unique<Engine::MaterialPropertyBlock>();
  Engine::Ref<Engine::Shader> shader = Engine::Shader::Find(Texts::kSpriteMaterialStyleShader);
  if (!shader) {
    Engine::Debug::LogWarning(KitTexts::kStyleShaderMissing, this);
    return;
  }
  if (!renderer_)
    throw Engine::NullReferenceError("SpriteMaterialStyle: no sprite renderer on " + Name());
  // Taken before the swap below, or Restore would hand back the style material.
  previousMaterial_ = renderer_->SharedMaterial();
  styleMaterial_ = Engine::Material::Create(shader);
  styleMaterial_->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  renderer_->SetSharedMaterial(Engine::Ref<Engine::Material>(styleMaterial_.get()));
  Apply();
}

// Copies the values, so later edits to the preset show by themselves only while blending is on. A
// running blend isn't ended; it goes on towards the new preset, where the values already are.
void SpriteMaterialStyle::SetPreset(const Engine::Ref<SpriteMaterialStylePreset>& preset) {
  Require(preset, "SetPreset");
  preset_ = preset;
  values_ = preset->values;
  Apply();
}

// Changes no value until the next Update, which reads the preset afresh each frame and so follows
// edits to it.
void SpriteMaterialStyle::BlendTo(const Engine::Ref<SpriteMaterialStylePreset>& preset) {
  preset_ = preset;
  blending_ = true;
}

// Leaves the preset, the blend and the renderer alone: the copied values show at the next Apply,
// and a running blend continues from them.
void SpriteMaterialStyle::CopyValues(const Engine::Ref<SpriteMaterialStylePreset>& preset) {
  Require(preset, "CopyValues");
  values_ = preset->values;
}

void SpriteMaterialStyle::ResetToNeutral() {
  values_ = SpriteStyleValues();
  // With the target dropped and the flag cleared, Update can't pull the values away from neutral
  // again.
  preset_.Reset();
  blending_ = false;
  Apply();
}

// A call before Awake returns quietly; values_ keeps what was set, and the Apply at the end of
// Awake sends it.
void SpriteMaterialStyle::Apply() {
  if (!renderer_ || !block_) return;
  *block_ = renderer_->GetPropertyBlock();
  const std::array<std::int32_t, 12>& id = StyleIds();
  block_->SetFloat(id[0], values_.param1);
  block_->SetFloat(id[1], values_.param2);
  block_->SetFloat(id[2], values_.param3);
  block_->SetFloat(id[3], values_.param4);
  block_->SetColor(id[4], values_.colour1);
  block_->SetFloat(id[5], values_.param5);
  block_->SetFloat(id[6], values_.param6);
  block_->SetColor(id[7], values_.colour2);
  block_->SetFloat(id[8], values_.param7);
  block_->SetColor(id[9], values_.colour3);
  block_->SetFloat(id[10], values_.param8);
  block_->SetFloat(id[11], values_.param9);
  renderer_->SetPropertyBlock(block_.get());
}

void SpriteMaterialStyle::Update() {
  if (!blending_ || !preset_) return;
  // The clamp stops a long frame from overshooting: at blendSpeed 5 a frame of 1/60 s covers 0.083
  // of the gap, while one of 0.3 s would give 1.5 and lands on the target instead.
  values_.MoveTowards(preset_->values,
                      std::clamp(Engine::Time::DeltaTime() * blendSpeed, 0.0f, 1.0f));
  Apply();
}

// Runs on disable and again on destroy, so it has to bear repeating: the style material is gone by
// the second call, and the renderer may be as well.
void SpriteMaterialStyle::Restore() {
  if (renderer_) {
    if (previousMaterial_) renderer_->SetSharedMaterial(previousMaterial_);
    renderer_->SetPropertyBlock(nullptr);
  }
  if (styleMaterial_) {
    // Destroyed after the renderer has been given its old material, so that it isn't left pointing
    // at a dead one.
    Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(styleMaterial_.get()));
    styleMaterial_.reset();
  }
}

void SpriteParamRandomizer::Start() {
  Engine::Ref<Engine::SpriteRenderer> renderer = GetComponent<Engine::SpriteRenderer>();
  if (!renderer)
    throw Engine::NullReferenceError("SpriteParamRandomizer: no sprite renderer on " + Name());
  // Starts from the renderer's present block, so values this component doesn't write are kept.
  Engine::MaterialPropertyBlock block = renderer->GetPropertyBlock();
  block.SetColor(Texts::kShimmerTintProperty, tintColour);
  block.SetFloat(Texts::kShimmerMinProperty, paramA);
  block.SetFloat(Texts::kShimmerMaxProperty, paramB);
  block.SetFloat(Texts::kShimmerWobbleProperty, paramC);
  block.SetFloat(Texts::kShimmerScaleProperty, paramD);
  if (randomize) {
    block.SetFloat(Texts::kShimmerPhaseProperty, Engine::Random::Range(0.0f, 6.28f));
    block.SetFloat(Texts::kShimmerHuePhaseProperty, Engine::Random::Range(0.0f, 6.28f));
    block.SetFloat(Texts::kShimmerRateProperty, Engine::Random::Range(rateMin, rateMax));
  } else {
    // The two phases are not written on this path and stay as the block already has them.
    block.SetFloat(Texts::kShimmerRateProperty, fixedRate);
  }
  renderer->SetPropertyBlock(&block);
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::SpriteMaterialStyle)
ENGINE_DEFINE_FIELDS(Tarv::Core::SpriteParamRandomizer)
