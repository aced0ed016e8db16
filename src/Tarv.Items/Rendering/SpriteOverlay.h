#pragma once
// Overlay sprites: a child sprite drawn by the item overlay shader on top of or around its
// parent's sprite (an enlarged copy of the parent's art, coloured by the shader). SpriteOverlay
// shows the overlay sprite that OverlaySpriteMap gives for the parent's current sprite,
// mirrors the parent's flips and feeds the shader a colour, three floats and a border width,
// with the UV frame and, through a SpriteEffectBinding it follows, the colour effects and
// spread of the sprite it decorates. OverlayScale (two multipliers) and OverlayStyleOverride
// (colour and floats that replace the overlay's own) act from any ancestor.
// Owned by: their GameObjects. Thread: main thread.

#include <memory>
#include <vector>

#include "Tarv.Core/Rendering/SpriteGlowExclusion.h"
#include "Tarv.Items/Rendering/SpriteUvFrame.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"

namespace Tarv::Items {

class SpriteEffectBinding;

// Keeps its object's sub-hierarchy out of glow highlights (the presentation kit's marker).
using SpriteGlowExclusion = Core::SpriteGlowExclusion;

struct OverlaySpriteEntry {
  ENGINE_STRUCT_FIELDS(source, overlay)
  Engine::Ref<Engine::Sprite> source;
  Engine::Ref<Engine::Sprite> overlay;
};

class OverlaySpriteMap final : public Engine::Behaviour {
  ENGINE_COMPONENT(OverlaySpriteMap, Engine::Behaviour)
  ENGINE_FIELDS(entries)

 public:
  OverlaySpriteMap() = default;

  std::vector<OverlaySpriteEntry> entries;

  std::int32_t Version() const { return version_; }
  void SetVersion(std::int32_t version) { version_ = version; }
  void BumpVersion() { ++version_; }
  Engine::Ref<Engine::SpriteRenderer> GetRenderer();
  // NullReferenceError when the object has no sprite renderer.
  Engine::Ref<Engine::Sprite> GetSprite();
  void SetEntries(std::vector<OverlaySpriteEntry> newEntries);
  // The first entry's overlay for the sprite; none for none or no entry.
  Engine::Ref<Engine::Sprite> Lookup(const Engine::Ref<Engine::Sprite>& sprite) const;

 protected:
  void OnValidate() override { BumpVersion(); }

 private:
  std::int32_t version_ = 0;
  Engine::Ref<Engine::SpriteRenderer> renderer_;
};

class OverlayScale final : public Engine::Behaviour {
  ENGINE_COMPONENT(OverlayScale, Engine::Behaviour)
  ENGINE_FIELDS(intensityMultiplier, sizeMultiplier)

 public:
  OverlayScale() = default;

  float intensityMultiplier = 1.0f;
  float sizeMultiplier = 1.0f;

  // Every overlay on the object and below resolves and writes again next frame.
  void MarkOverlaysDirty();

 protected:
  void OnEnable() override { MarkOverlaysDirty(); }
  void OnValidate() override { MarkOverlaysDirty(); }
  void OnDidApplyAnimationProperties() override { MarkOverlaysDirty(); }
};

class OverlayStyleOverride final : public Engine::Behaviour {
  ENGINE_COMPONENT(OverlayStyleOverride, Engine::Behaviour)
  ENGINE_FIELDS(colour, intensity, size, softness)

 public:
  OverlayStyleOverride() = default;

  Engine::Color colour{1, 1, 1, 1};
  float intensity = 0.0f;
  float size = 0.0f;
  float softness = 1.0f;
};

class SpriteOverlay final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteOverlay, Engine::Behaviour)
  ENGINE_FIELDS(colour, intensity, size, softness, sizeMultiplier, colourSource)

 public:
  SpriteOverlay() = default;

  Engine::Color colour{1.0f, 0.6f, 0.2f, 1.0f};
  float intensity = 1.0f;
  float size = 12.0f;
  float softness = 1.0f;
  float sizeMultiplier = 1.0f;
  // The binding whose colour effects and spread the overlay follows; none: the nearest above.
  Engine::Ref<SpriteEffectBinding> colourSource;

  void SetColorSource(const Engine::Ref<SpriteEffectBinding>& binding);
  void ResolveReferences();
  void Apply();
  void MarkDirty() { dirty_ = true; }

  Engine::Ref<OverlayStyleOverride> StyleOverride() const { return styleOverride_; }
  Engine::Ref<SpriteEffectBinding> BindingInUse() const { return binding_; }

 protected:
  void OnEnable() override;
  void OnTransformParentChanged() override;
  void OnValidate() override { dirty_ = true; }
  void OnDidApplyAnimationProperties() override { dirty_ = true; }
  void LateUpdate() override { Apply(); }

 private:
  Engine::Ref<OverlaySpriteMap> map_;
  Engine::Ref<Engine::SpriteMask> parentMask_;
  Engine::Ref<Engine::Sprite> lastSource_;
  Engine::Ref<Engine::Sprite> mapped_;
  bool lookupValid_ = false;
  std::int32_t versionSeen_ = 0;
  bool warned_ = false;
  std::unique_ptr<SpriteUvFrame> frame_;
  Engine::Ref<Engine::SpriteRenderer> renderer_;
  std::unique_ptr<Engine::MaterialPropertyBlock> block_;
  Engine::Ref<OverlayScale> scale_;
  Engine::Ref<OverlayStyleOverride> styleOverride_;
  Engine::Ref<SpriteEffectBinding> binding_;
  bool hasLast_ = false;
  Engine::Color lastColour_;
  float lastIntensity_ = 0.0f;
  float lastSize_ = 0.0f;
  float lastSoftness_ = 0.0f;
  bool dirty_ = false;
};

}  // namespace Tarv::Items
