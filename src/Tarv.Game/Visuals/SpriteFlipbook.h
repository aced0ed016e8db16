#pragma once
// A sprite shown for a moment as a small animated appearance: it grows in, rises into place,
// wobbles while held and fades out, on unscaled time so that it keeps running while the game
// is paused or slowed. A SpriteMeshBuilder draws a glow behind it whose tint follows the
// entry's kind. The reaction relay shows players' reactions with it; SpriteFlipbookRepeater
// replays one entry of a list whenever the display is idle.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game {

// The kinds an entry may have; 1, 2 and 3 pick the second, third and fourth style.
enum class FlipbookKind : std::int32_t { Plain = 0, Cool = 1, Arcane = 2, Warm = 3 };

// Whether the number is one of FlipbookKind's values.
bool IsDefinedFlipbookKind(std::int32_t kind);

// One showable entry, also the element of a definition list.
struct FlipbookEntry {
  std::string id;
  std::shared_ptr<void> second;  // carried with the entry, never read by the display
  std::int32_t kind = 0;
  Engine::Ref<Engine::Sprite> sprite;
};

// The glow settings of one kind.
struct FlipbookStyle {
  Engine::Color tint = Engine::Color::White();
  float opacity = 0.85f;
  float compositeFactor = 3.0f;
  float margin = 0.25f;
  float compositeLevel = 0.6f;
};

// A list of entries (a reaction group, or the repeater's list).
class FlipbookDefinition : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(FlipbookDefinition, Engine::ScriptableObject)

 public:
  std::string id;
  std::vector<FlipbookEntry> entries;

  // The entry whose id equals the text; null when none.
  const FlipbookEntry* FindById(const std::string& entryId) const;
};

class SpriteFlipbook : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteFlipbook, Engine::Behaviour)
  ENGINE_FIELDS(required_, visual_, renderer_, meshBuilder_, clip_, fadeInTime_, holdTime_,
                fadeOutTime_, riseDistance_, wobbleAmplitude_, wobbleFrequency_)

 public:
  SpriteFlipbook();

  // ---- Settings ----
  Engine::Ref<Engine::Object> Required() const { return required_; }
  void SetRequired(Engine::Ref<Engine::Object> value) { required_ = std::move(value); }
  Engine::Ref<Engine::Transform> Visual() const { return visual_; }
  void SetVisual(Engine::Ref<Engine::Transform> value) { visual_ = std::move(value); }
  Engine::Ref<Engine::SpriteRenderer> Renderer() const { return renderer_; }
  void SetRenderer(Engine::Ref<Engine::SpriteRenderer> value) { renderer_ = std::move(value); }
  Engine::Ref<Core::SpriteMeshBuilder> MeshBuilder() const { return meshBuilder_; }
  void SetMeshBuilder(Engine::Ref<Core::SpriteMeshBuilder> value) {
    meshBuilder_ = std::move(value);
  }
  Engine::Ref<Engine::AudioClip> Clip() const { return clip_; }
  void SetClip(Engine::Ref<Engine::AudioClip> value) { clip_ = std::move(value); }
  float FadeInTime() const { return fadeInTime_; }
  void SetFadeInTime(float value) { fadeInTime_ = value; }
  float HoldTime() const { return holdTime_; }
  void SetHoldTime(float value) { holdTime_ = value; }
  float FadeOutTime() const { return fadeOutTime_; }
  void SetFadeOutTime(float value) { fadeOutTime_ = value; }
  float RiseDistance() const { return riseDistance_; }
  void SetRiseDistance(float value) { riseDistance_ = value; }
  float WobbleAmplitude() const { return wobbleAmplitude_; }
  void SetWobbleAmplitude(float value) { wobbleAmplitude_ = value; }
  float WobbleFrequency() const { return wobbleFrequency_; }
  void SetWobbleFrequency(float value) { wobbleFrequency_ = value; }
  // The four styles, by kind 0..3.
  FlipbookStyle& Style(std::int32_t index) { return styles_.at(static_cast<std::size_t>(index)); }

  // ---- State ----
  const std::string& CurrentId() const { return currentId_; }
  void SetCurrentId(std::string value) { currentId_ = std::move(value); }
  float CurrentAlpha() const { return alpha_; }
  bool Fading() const { return fading_; }
  // The hold of the current showing (infinity: until hidden or stopped).
  float CurrentHold() const { return hold_; }
  // The style of the current showing; null while idle before the first showing.
  const FlipbookStyle* CurrentStyle() const { return style_; }
  // The renderer exists and is enabled.
  bool IsShowing() const;

  // ---- Commands ----
  // Shows the entry from the beginning. A negative hold is the default hold. An absent entry,
  // one without a sprite or of an undefined kind is an ArgumentError; missing references or
  // an inactive component an InvalidOperationError; either way nothing changes.
  void Play(const FlipbookEntry& entry, float hold, bool skipFadeIn);
  // Starts the fade-out now (nothing while idle or already fading).
  void Hide();
  // Clears the display at once.
  void Stop();
  // Advances the display by dt seconds (nothing while idle).
  void Tick(float dt);
  // Draws the glow for the shown sprite (nothing while idle).
  void RenderGlow();

 protected:
  // A copy whose renderer was left switched on starts idle: it has shown nothing yet, and
  // showing without a style would fail every frame.
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyVisual(float alpha, float totalTime);
  float FadeIn() const;

  Engine::Ref<Engine::Object> required_;
  Engine::Ref<Engine::Transform> visual_;
  Engine::Ref<Engine::SpriteRenderer> renderer_;
  Engine::Ref<Core::SpriteMeshBuilder> meshBuilder_;
  Engine::Ref<Engine::AudioClip> clip_;
  float fadeInTime_ = 0.22f;
  float holdTime_ = 2.5f;
  float fadeOutTime_ = 0.2f;
  float riseDistance_ = 0.12f;
  float wobbleAmplitude_ = 3.0f;
  float wobbleFrequency_ = 0.65f;
  std::vector<FlipbookStyle> styles_;

  std::string currentId_;
  float progress_ = 0.0f;
  float total_ = 0.0f;
  float hold_ = 0.0f;
  float alpha_ = 0.0f;
  float fadeStartAlpha_ = 0.0f;
  bool fading_ = false;
  const FlipbookStyle* style_ = nullptr;
};

// Replays one entry of a list, one pause after the display went idle.
class SpriteFlipbookRepeater : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteFlipbookRepeater, Engine::Behaviour)
  ENGINE_FIELDS(definition_, index_, kind_, repeatPause_)

 public:
  SpriteFlipbookRepeater() = default;

  Engine::Ref<FlipbookDefinition> Definition() const { return definition_; }
  void SetDefinition(Engine::Ref<FlipbookDefinition> value) { definition_ = std::move(value); }
  std::int32_t Index() const { return index_; }
  void SetIndex(std::int32_t value) { index_ = value; }
  std::int32_t Kind() const { return kind_; }
  void SetKind(std::int32_t value) { kind_ = value; }
  float RepeatPause() const { return repeatPause_; }
  void SetRepeatPause(float value) { repeatPause_ = value; }
  // The unscaled time from which it may replay.
  float NextTime() const { return nextTime_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<FlipbookDefinition> definition_;
  std::int32_t index_ = 0;
  std::int32_t kind_ = 0;
  float repeatPause_ = 0.8f;
  Engine::Ref<SpriteFlipbook> display_;
  float nextTime_ = 0.0f;
};

}  // namespace Tarv::Game
