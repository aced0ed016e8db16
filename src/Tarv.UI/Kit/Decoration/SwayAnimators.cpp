/*
 * Swings sprites around their top edges, either as a plain list or as hangers on a garland that
 * bends in its shader. Both animators share a rig that records the rest positions once in Start;
 * each Update computes the pose afresh from those and the scaled time, so errors never add up.
 * Disabling puts the rest pose back. Positions and pivots are matched to the transforms by index,
 * so the lists must keep their order after Start.
 */
#include "Tarv.UI/Kit/Decoration/SwayAnimators.h"

#include <numbers>

#include "Tarv.UI/Kit/Decoration/DecorationTexts.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The garland material's four properties, looked up once.
struct GarlandProperties {
  std::int32_t minX = Engine::Shader::PropertyToID(DecorationTexts::kGarlandMinX);
  std::int32_t width = Engine::Shader::PropertyToID(DecorationTexts::kGarlandWidth);
  std::int32_t bend = Engine::Shader::PropertyToID(DecorationTexts::kGarlandBend);
  std::int32_t secondary = Engine::Shader::PropertyToID(DecorationTexts::kGarlandSecondary);
};

const GarlandProperties& Properties() {
  // Built on the first call and not at program start, so the shader lookups wait until a garland
  // needs them.
  static const GarlandProperties properties;
  return properties;
}

// The noise term's effect on the swing: 0.5 noise swings at three quarters of the amplitude.
float SwingAmplitude(float centredNoise, float amplitude) {
  // Centred noise from -1 to 1 scales the amplitude from 0.5 to 1, so the swing weakens but never
  // stops through noise.
  return (centredNoise * 0.25f + 0.75f) * amplitude;
}

}  // namespace

void SwingRig::Capture(const std::vector<Engine::Ref<Engine::Transform>>& transforms) {
  // Sized for the whole list, empty entries included, so that an index means the same object in
  // every list.
  basePositions.assign(transforms.size(), Engine::Vector3());
  pivots.assign(transforms.size(), Engine::Vector3());
  for (std::size_t i = 0; i < transforms.size(); ++i) {
    const Engine::Ref<Engine::Transform>& transform = transforms[i];
    if (!transform) continue;
    const Engine::Vector3 base = transform->LocalPosition();
    float top = 0.0f;
    Engine::Ref<Engine::SpriteRenderer> renderer =
        transform->GetComponent<Engine::SpriteRenderer>();
    if (renderer && renderer->Sprite()) {
      const Engine::Bounds bounds = renderer->Sprite()->Bounds();
      // Height of the sprite's top edge above the transform's origin. A centre of 0, an extent of
      // 0.5 and a y scale of 2 give 1. Without a sprite it stays 0 and the object turns around its
      // own origin.
      top = (bounds.Center().y + bounds.Extents().y) * transform->LocalScale().y;
    }
    basePositions[i] = base;
    pivots[i] = base + Engine::Vector3(0.0f, top, 0.0f);
  }
}

void SwingRig::Swing(Engine::Transform& transform, std::size_t i, float angleDegrees,
                     float lift) const {
  const Engine::Quaternion rotation = Engine::Quaternion::Euler(0.0f, 0.0f, angleDegrees);
  // The lift moves the pivot, and the whole object with it, without changing the swing itself.
  const Engine::Vector3 pivot = pivots[i] + Engine::Vector3(0.0f, lift, 0.0f);
  // Turns the captured offset from pivot to origin. With the pivot 1 above the base, 90 degrees
  // moves the origin from 1 below the pivot to 1 right of it; angle 0 and lift 0 give the base
  // position back.
  transform.SetLocalPosition(pivot + rotation * (basePositions[i] - pivots[i]));
  transform.SetLocalRotation(rotation);
}

void SwingRig::Restore(const std::vector<Engine::Ref<Engine::Transform>>& transforms) const {
  for (std::size_t i = 0; i < transforms.size() && i < basePositions.size(); ++i) {
    if (!transforms[i]) continue;
    transforms[i]->SetLocalPosition(basePositions[i]);
    // Capture records no rotation: the rest pose is the unrotated one.
    transforms[i]->SetLocalRotation(Engine::Quaternion::Identity());
  }
}

void SpriteSway::Start() {
  rig_.Capture(targets_);
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (!targets_[i]) {
      // A missing target is only reported. It keeps its place in the list, so the phases of the
      // others do not shift.
      Engine::Debug::LogWarning(
          Engine::Format(DecorationTexts::kSwayTargetMissing, GetGameObject()->Name(), i), this);
    }
  }
  initialised_ = true;
}

void SpriteSway::Update() {
  if (!initialised_) return;
  const float t = Engine::Time::ScaledTime();
  // Moves along one fixed row of the noise over time. The garland uses another row, so the two do
  // not drift in step.
  const float noise = Engine::Mathf::PerlinNoise(t * noiseSpeed_, 0.61f);
  const float amp = SwingAmplitude((2.0f * noise - 1.0f) * noiseStrength_, amplitude_);
  const float phase = t * kTwoPi * frequency_;
  // Bounded by both sizes, since the target list can be changed after the rig was captured.
  for (std::size_t i = 0; i < targets_.size() && i < rig_.pivots.size(); ++i) {
    if (!targets_[i]) continue;
    // Each target runs phaseStep radians ahead of the one before, so the swing travels along the
    // list; the amplitude is common to all.
    const float angle = Engine::Mathf::Sin(static_cast<float>(i) * phaseStep_ + phase) * amp;
    rig_.Swing(*targets_[i], i, angle, 0.0f);
  }
}

void SpriteSway::OnDisable() {
  // The capture stays valid, so enabling the component again continues from the same rest pose.
  if (initialised_) rig_.Restore(targets_);
}

void GarlandSway::Start() {
  if (!garland_ || !garland_->Sprite()) {
    Engine::Debug::LogWarning(
        Engine::Format(DecorationTexts::kGarlandWithoutSprite, GetGameObject()->Name()), this);
    // initialised_ is still false at this point, so OnDisable returns early and does not touch
    // hangers that were never captured.
    SetEnabled(false);
    return;
  }
  propertyBlock_ = Engine::MaterialPropertyBlock();
  const Engine::Bounds bounds = garland_->Sprite()->Bounds();
  minX_ = bounds.Center().x - bounds.Extents().x;
  // The lower limit keeps the division by the width in MoveHangers away from zero.
  width_ = Engine::Mathf::Max(2.0f * bounds.Extents().x, 0.0001f);
  rig_.Capture(hangers_);
  initialised_ = true;
}

void GarlandSway::Update() {
  if (!initialised_) return;
  const float t = Engine::Time::ScaledTime();
  const float noise = Engine::Mathf::PerlinNoise(t * noiseSpeed_, 0.37f);
  const float c = t * kTwoPi * frequency_;
  const float n = (2.0f * noise - 1.0f) * noiseStrength_;
  const float bend = (Engine::Mathf::Sin(c) + n) * bendAmplitude_;
  // A second wave, 1.7 times as fast and shifted by 1.3 radians, so the garland's shape does not
  // simply repeat with each main swing.
  const float secondary = Engine::Mathf::Sin(1.7f * c + 1.3f) * secondaryAmplitude_;
  // The shader and the hangers get the same bend and secondary values in the same frame; computing
  // them apart would let the hangers come off the garland.
  ApplyShader(bend, secondary);
  MoveHangers(t, bend, secondary, n);
}

void GarlandSway::ApplyShader(float bend, float secondary) {
  if (!garland_) return;
  // Read back first: other properties someone else put in the block are kept.
  propertyBlock_ = garland_->GetPropertyBlock();
  const GarlandProperties& ids = Properties();
  propertyBlock_.SetFloat(ids.minX, minX_);
  propertyBlock_.SetFloat(ids.width, width_);
  propertyBlock_.SetFloat(ids.bend, bend);
  propertyBlock_.SetFloat(ids.secondary, secondary);
  // The block has to be set again after the changes; writing to the member alone does not reach
  // the renderer.
  garland_->SetPropertyBlock(&propertyBlock_);
}

void GarlandSway::MoveHangers(float time, float bend, float secondary, float noiseTerm) {
  const float amp = SwingAmplitude(noiseTerm, hangerAmplitude_);
  const float phase = time * kTwoPi * hangerFrequency_;
  for (std::size_t i = 0; i < hangers_.size() && i < rig_.pivots.size(); ++i) {
    if (!hangers_[i]) continue;
    // Place along the garland, 0 at its left end and 1 at its right. The hangers' local x is
    // compared directly with the sprite's bounds, so both must use the same space and scale.
    const float u = Engine::Mathf::Clamp01((rig_.pivots[i].x - minX_) / width_);
    const float angle = Engine::Mathf::Sin(static_cast<float>(i) * hangerPhaseStep_ + phase) * amp;
    // Both ends stay still. In the middle (u = 0.5) the lift is the full bend and no secondary; at
    // u = 0.25 it is about 0.71 x bend plus the secondary, at 0.75 the same bend part minus the
    // secondary.
    const float lift = Engine::Mathf::Sin(u * std::numbers::pi_v<float>) * bend +
                       Engine::Mathf::Sin(u * kTwoPi) * secondary;
    rig_.Swing(*hangers_[i], i, angle, lift);
  }
}

void GarlandSway::OnDisable() {
  if (!initialised_) return;
  // Straightens the garland as well, so it matches the hangers that return to their rest
  // positions.
  ApplyShader(0.0f, 0.0f);
  rig_.Restore(hangers_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SpriteSway)
ENGINE_DEFINE_FIELDS(Tarv::UI::GarlandSway)
