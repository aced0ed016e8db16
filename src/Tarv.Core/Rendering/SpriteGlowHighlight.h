#pragma once
// SpriteGlowHighlight: turns the glow builder on its object into a hover and selection
// highlight. A primary (selected, white) and a secondary (targeted, red) state, of which
// PrimaryMode decides which one SetState honours, so that a primary request wins. While a
// state is active or the glow is fading it refreshes the builder's renderer list from the
// SpriteGlowTargets on its object every quarter second (unscaled time), fades the builder's
// strength towards 1 or 0 over FadeTime (scaled time: it stands still at time scale 0) and
// renders every frame; once faded out it frees the builder's resources.
// Owned by: its GameObject; it holds no resources of its own. Thread: main thread.

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"

namespace Tarv::Core {

class SpriteMeshBuilder;
class SpriteGlowTargets;

class SpriteGlowHighlight final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGlowHighlight, Engine::Behaviour)
  ENGINE_FIELDS(primaryMode_, primaryColour_, secondaryColour_, fadeTime_)

 public:
  static constexpr float kRefreshInterval = 0.25f;

  SpriteGlowHighlight() = default;

  bool PrimaryMode() const { return primaryMode_; }
  void SetPrimaryMode(bool value) { primaryMode_ = value; }
  Engine::Color PrimaryColour() const { return primaryColour_; }
  void SetPrimaryColour(Engine::Color value) { primaryColour_ = value; }
  Engine::Color SecondaryColour() const { return secondaryColour_; }
  void SetSecondaryColour(Engine::Color value) { secondaryColour_ = value; }
  // Seconds of scaled time for the strength to go from 0 to 1 or back (at least 0.001).
  float FadeTime() const { return fadeTime_; }
  void SetFadeTime(float seconds) { fadeTime_ = seconds; }

  bool PrimaryActive() const { return primaryActive_; }
  bool SecondaryActive() const { return secondaryActive_; }
  // Shown in either state.
  bool IsActive() const { return primaryActive_ || secondaryActive_; }
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& TargetList() const { return targets_; }

  // Primary active = first and PrimaryMode; secondary active = second unless PrimaryMode.
  // Answers second.
  bool SetState(bool first, bool second);
  // The targets collected again and handed to the builder, with the targets' mask rules.
  void Refresh();
  // The highlight's look on the builder at full strength (the settings asset writes it with
  // strength 0 instead).
  void ConfigureBuilder();
  // The per-frame step.
  void Tick();

 protected:
  void Awake() override;
  void Update() override { Tick(); }
  void OnDisable() override;

 private:
  bool primaryMode_ = false;
  Engine::Color primaryColour_{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Color secondaryColour_{1.0f, 0.06f, 0.03f, 1.0f};
  float fadeTime_ = 0.15f;

  std::vector<Engine::Ref<Engine::SpriteRenderer>> targets_;
  Engine::Ref<SpriteMeshBuilder> builder_;
  Engine::Ref<SpriteGlowTargets> chooser_;
  bool primaryActive_ = false;
  bool secondaryActive_ = false;
  float nextRefreshTime_ = 0.0f;
};

}  // namespace Tarv::Core
