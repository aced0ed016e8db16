/*
 * Keeps an overlay sprite in step with the sprite it decorates and writes its shader values
 * through a property block. ResolveReferences caches the map, mask, scale, style and binding found
 * in the hierarchy; Apply, run on each LateUpdate, turns them into a sprite, flips, colour,
 * floats, spread axes and a border. OverlayScale and the overlay's own validation and animation
 * hooks just raise a dirty flag, which the next Apply answers by resolving again. The map's
 * version tells overlays that a cached lookup is out of date, and hasLast_ tells whether the
 * stored values may be used to skip a write.
 */
#include "Tarv.Items/Rendering/SpriteOverlay.h"

#include <algorithm>
#include <array>

#include "Tarv.Items/Rendering/ItemTexts.h"
#include "Tarv.Items/Rendering/SpriteEffects.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::Items {
namespace {

namespace Texts = ItemTexts;
using Engine::Vector2;
using Engine::Vector3;

// Used when the material lacks the border property and there is no pair of sprites to measure.
constexpr float kDefaultBorder = 96.0f;

// Colour, intensity, size, softness, border.
const std::array<std::int32_t, 5>& OverlayIds() {
  static const std::array<std::int32_t, 5> ids = {
      Engine::Shader::PropertyToID(Texts::kOverlayColorProperty),
      Engine::Shader::PropertyToID(Texts::kOverlayIntensityProperty),
      Engine::Shader::PropertyToID(Texts::kOverlaySizeProperty),
      Engine::Shader::PropertyToID(Texts::kOverlaySoftnessProperty),
      Engine::Shader::PropertyToID(Texts::kOverlayBorderProperty)};
  return ids;
}

// The nearest T on the object or its ancestors, inactive ones too.
template <class T>
Engine::Ref<T> NearestUp(const Engine::Ref<Engine::Transform>& from) {
  return from ? from->GetGameObject()->template GetComponentInParent<T>(true) : nullptr;
}

// Width in local units: 200 pixels at 100 pixels per unit give 2.
float WorldWidth(const Engine::Sprite& sprite) {
  return sprite.Rect().Width() / sprite.PixelsPerUnit();
}

}  // namespace

// ---- OverlaySpriteMap

Engine::Ref<Engine::SpriteRenderer> OverlaySpriteMap::GetRenderer() {
  // A failed search is not remembered, so a renderer added later is found on the next call.
  if (!renderer_) renderer_ = GetComponent<Engine::SpriteRenderer>();
  return renderer_;
}

Engine::Ref<Engine::Sprite> OverlaySpriteMap::GetSprite() {
  Engine::Ref<Engine::SpriteRenderer> renderer = GetRenderer();
  if (!renderer)
    throw Engine::NullReferenceError("OverlaySpriteMap: no sprite renderer on " + Name());
  return renderer->Sprite();
}

void OverlaySpriteMap::SetEntries(std::vector<OverlaySpriteEntry> newEntries) {
  entries = std::move(newEntries);
  // Overlays compare this number before reusing a lookup; code that edits entries directly has to
  // call BumpVersion for the change to show.
  ++version_;
}

Engine::Ref<Engine::Sprite> OverlaySpriteMap::Lookup(
    const Engine::Ref<Engine::Sprite>& sprite) const {
  if (!sprite) return nullptr;
  for (const OverlaySpriteEntry& entry : entries) {
    if (entry.source == sprite) return entry.overlay;
  }
  return nullptr;
}

// ---- OverlayScale

void OverlayScale::MarkOverlaysDirty() {
  // Inactive overlays are flagged too and act on it in their first Apply after being enabled.
  for (const Engine::Ref<SpriteOverlay>& overlay : GetComponentsInChildren<SpriteOverlay>(true)) {
    if (overlay) overlay->MarkDirty();
  }
}

// ---- SpriteOverlay

void SpriteOverlay::OnEnable() {
  // The check keeps a second enabling from adding a second marker.
  if (!GetComponent<SpriteGlowExclusion>()) GetGameObject()->AddComponent<SpriteGlowExclusion>();
  renderer_ = GetComponent<Engine::SpriteRenderer>();
  ResolveReferences();
  hasLast_ = false;
  Apply();
}

void SpriteOverlay::OnTransformParentChanged() {
  ResolveReferences();
  hasLast_ = false;
}

void SpriteOverlay::SetColorSource(const Engine::Ref<SpriteEffectBinding>& binding) {
  colourSource = binding;
  // hasLast_ can stay set: Apply compares the colour and axes that the new binding yields.
  ResolveReferences();
}

void SpriteOverlay::ResolveReferences() {
  const Engine::Ref<Engine::Transform> own = GetTransform();
  const Engine::Ref<Engine::Transform> parent = own->Parent();
  scale_ = NearestUp<OverlayScale>(own);
  styleOverride_ = NearestUp<OverlayStyleOverride>(own);
  if (styleOverride_) {
    // An override whose object is animated by a controller of the skipped kind gives way once
    // to the next one above it.
    Engine::Ref<Engine::Animator> animator = styleOverride_->GetComponent<Engine::Animator>();
    Engine::Ref<Engine::RuntimeAnimatorController> controller =
        animator ? animator->RuntimeAnimatorController() : nullptr;
    // The controller is matched by a part of its name. If there is no other override higher up,
    // this one stays in use.
    if (controller &&
        controller->Name().find(Texts::kSkippedOverrideController) != std::string::npos) {
      if (const Engine::Ref<Engine::Transform> above = styleOverride_->GetTransform()->Parent()) {
        if (Engine::Ref<OverlayStyleOverride> next = NearestUp<OverlayStyleOverride>(above)) {
          styleOverride_ = next;
        }
      }
    }
  }
  map_ = parent ? parent->GetGameObject()->GetComponent<OverlaySpriteMap>() : nullptr;
  parentMask_ = nullptr;
  // The mask is a fallback for a parent without a map, and serves only to measure the border.
  if (!map_ && parent) {
    std::vector<Engine::Ref<Engine::SpriteMask>> masks =
        parent->GetGameObject()->GetComponentsInChildren<Engine::SpriteMask>(true);
    if (!masks.empty()) parentMask_ = masks.front();
  }
  // A different map may carry the same version and source sprite, so the cached lookup cannot be
  // kept.
  lookupValid_ = false;
  // The search starts at the parent, so a binding on the overlay's own object is used only when
  // set as colourSource.
  binding_ =
      colourSource ? colourSource : (parent ? NearestUp<SpriteEffectBinding>(parent) : nullptr);
}

void SpriteOverlay::Apply() {
  if (dirty_) {
    renderer_ = GetComponent<Engine::SpriteRenderer>();
    ResolveReferences();
    hasLast_ = false;
    dirty_ = false;
  }
  if (!renderer_) renderer_ = GetComponent<Engine::SpriteRenderer>();
  if (!renderer_) return;

  Engine::Ref<Engine::Sprite> source;
  if (map_) {
    Engine::Ref<Engine::SpriteRenderer> sourceRenderer = map_->GetRenderer();
    if (!sourceRenderer)
      throw Engine::NullReferenceError("OverlaySpriteMap: no sprite renderer on " + map_->Name());
    source = sourceRenderer->Sprite();
    // Lookup scans the entries one by one, so its result is kept until the source sprite, the
    // map's version or the references change.
    if (!lookupValid_ || source != lastSource_ || map_->Version() != versionSeen_) {
      mapped_ = map_->Lookup(source);
      // warned_ is not reset, so an overlay logs at most one warning, however many sprites lack an
      // entry.
      if (source && !mapped_ && !warned_) {
        Engine::Debug::LogWarning(std::string(Texts::kOverlayUnmappedLead) + source->Name() +
                                      std::string(Texts::kOverlayUnmappedMiddle) + Name() +
                                      std::string(Texts::kOverlayUnmappedTail),
                                  this);
        warned_ = true;
      }
      versionSeen_ = map_->Version();
      lastSource_ = source;
      lookupValid_ = true;
    }
    // An unmapped source clears the sprite instead of leaving the previous art. Sprite and flips
    // must be set before frame_->Apply, which reads them from the renderer.
    if (renderer_->Sprite() != mapped_) renderer_->SetSprite(mapped_);
    renderer_->SetFlipX(sourceRenderer->FlipX());
    renderer_->SetFlipY(sourceRenderer->FlipY());
  }

  Engine::Color c = styleOverride_ ? styleOverride_->colour : colour;
  float i = styleOverride_ ? styleOverride_->intensity : intensity;
  // The overlay's own multiplier also acts on an override's size: 12 with multipliers of 1.5 here
  // and 2 on the scale gives 36.
  float s = (styleOverride_ ? styleOverride_->size : size) * sizeMultiplier;
  const float soft = styleOverride_ ? styleOverride_->softness : softness;
  if (scale_) {
    i *= scale_->intensityMultiplier;
    s *= scale_->sizeMultiplier;
  }
  Vector2 axisA{0.0f, 0.0f};
  Vector2 axisB{0.0f, 0.0f};
  if (binding_) {
    Engine::Vector4 multiply, add;
    binding_->ComputeColorTransform(multiply, add);
    // Multiply, add, then clamp: 0.6 * 0.5 + 0.2 gives 0.5, while 0.6 * 2 + 0.2 is cut from 1.4 to
    // 1.
    c = Engine::Color(std::clamp(c.r * multiply.x + add.x, 0.0f, 1.0f),
                      std::clamp(c.g * multiply.y + add.y, 0.0f, 1.0f),
                      std::clamp(c.b * multiply.z + add.z, 0.0f, 1.0f),
                      std::clamp(c.a * multiply.w + add.w, 0.0f, 1.0f));
    Vector2 major, minor;
    binding_->ComputeSpread(major, minor);
    // The spread is taken as lying in the binding's local space and carried through world space
    // into the overlay's; MultiplyVector leaves the translation out.
    const Engine::Matrix4x4 m =
        GetTransform()->WorldToLocalMatrix() * binding_->GetTransform()->LocalToWorldMatrix();
    const Vector3 a = m.MultiplyVector(Vector3(major.x, major.y, 0.0f));
    const Vector3 b = m.MultiplyVector(Vector3(minor.x, minor.y, 0.0f));
    axisA = {a.x, a.y};
    axisB = {b.x, b.y};
  }

  if (!block_) block_ = std::make_unique<Engine::MaterialPropertyBlock>();
  *block_ = renderer_->GetPropertyBlock();
  if (!frame_) frame_ = std::make_unique<SpriteUvFrame>();
  // The frame has already recorded its inputs as written when it returns true, so that result must
  // reach SetPropertyBlock. This is why it bars the early return even when colour and floats
  // match.
  const bool changed = frame_->Apply(renderer_, axisA, axisB, block_.get());
  if (hasLast_ && !changed && c == lastColour_ && i == lastIntensity_ && s == lastSize_ &&
      soft == lastSoftness_) {
    return;
  }
  if (!changed) *block_ = renderer_->GetPropertyBlock();
  const std::array<std::int32_t, 5>& id = OverlayIds();
  block_->SetColor(id[0], c);
  block_->SetFloat(id[1], i);
  block_->SetFloat(id[2], s);
  block_->SetFloat(id[3], soft);

  float border = kDefaultBorder;
  if (Engine::Ref<Engine::Material> material = renderer_->SharedMaterial()) {
    if (material->HasProperty(id[4])) border = material->GetFloat(id[4]);
  }
  const Engine::Ref<Engine::Sprite> mask =
      map_ ? source : (parentMask_ ? parentMask_->Sprite() : nullptr);
  const Engine::Ref<Engine::Sprite> target = map_ ? mapped_ : renderer_->Sprite();
  // Half the extra width, in mask pixels: at 100 pixels per unit, a target 4 units wide around a
  // mask 2 wide gives 100 * (4 - 2) * 0.5 = 100. This replaces the material's value.
  if (mask && target)
    border = mask->PixelsPerUnit() * (WorldWidth(*target) - WorldWidth(*mask)) * 0.5f;
  // A target no wider than its mask gives zero or less, so the border is held at 1 or more.
  block_->SetFloat(id[4], std::max(border, 1.0f));
  renderer_->SetPropertyBlock(block_.get());
  lastColour_ = c;
  lastIntensity_ = i;
  lastSize_ = s;
  lastSoftness_ = soft;
  hasLast_ = true;
}

}  // namespace Tarv::Items

ENGINE_DEFINE_FIELDS(Tarv::Items::OverlaySpriteMap)
ENGINE_DEFINE_FIELDS(Tarv::Items::OverlayScale)
ENGINE_DEFINE_FIELDS(Tarv::Items::OverlayStyleOverride)
ENGINE_DEFINE_FIELDS(Tarv::Items::SpriteOverlay)
