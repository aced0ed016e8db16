/*
 * Swaps the materials of graphics and sprite renderers for generated ones on the style shader, and
 * writes layer settings into them. UiStyleWriter does the writing and hashes the settings;
 * UiStyleScope uses it for the components below its object, with one material for each, and
 * UiStyleEffect for its own object alone. Both compare the hash in Update and write again there
 * only on a change. Both also remember the former material and put it back before destroying their
 * own. The effect can further enlarge a graphic's mesh.
 */
#include "Tarv.Core/Rendering/UiStyle.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Tarv.Core/Rendering/KitTexts.h"
#include "Tarv.Core/Rendering/RenderTexts.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/ui/VertexHelper.h"

namespace Tarv::Core {
namespace {

namespace Texts = RenderTexts;

float Flag(bool value) { return value ? 1.0f : 0.0f; }
// Layers hold whole percentages and the shader gets fractions: 75 becomes 0.75. Nothing is
// clamped, so 150 becomes 1.5.
float Percent(std::int32_t value) { return static_cast<float>(value) / 100.0f; }

// FNV-1a over the bytes of each value.
class Hasher {
 public:
  template <class T>
  void Add(const T& value) {
    // Hashes the raw bytes, so T must have no padding, whose bytes could differ between equal
    // values. Colours take the overload below, channel by channel.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t k = 0; k < sizeof(T); ++k) hash_ = (hash_ ^ bytes[k]) * 16777619u;
  }
  void Add(const Engine::Color& c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
  }
  std::uint32_t Value() const { return hash_; }

 private:
  std::uint32_t hash_ = 2166136261u;
};

std::shared_ptr<Engine::Material> NewStyleMaterial(const Engine::Ref<Engine::Shader>& shader) {
  std::shared_ptr<Engine::Material> material = Engine::Material::Create(shader);
  material->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  return material;
}

// Resets the caller's pointer after destroying the object, so a second call does nothing.
void DestroyMaterial(std::shared_ptr<Engine::Material>& material) {
  if (!material) return;
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(material.get()));
  material.reset();
}

}  // namespace

// ---- UiStyleWriter

void UiStyleWriter::Apply(const Engine::Ref<Engine::Material>& material,
                          const UiStyleLayers& layers) {
  if (!material) return;
  Engine::Material& m = *material;
  const UiStyleLayer1& a = layers.layer1;
  // A disabled layer still has all its values written; only this switch tells the shader that it
  // is off.
  m.SetFloat(Texts::kUiShadowOnProperty, Flag(a.enabled));
  m.SetFloat(Texts::kUiShadowXProperty, a.sizeX);
  // With linkXY set, the X size serves both axes: sizes 4 and 9 are written as 4 and 4, and the 9
  // stays in the layer for when the link is lifted.
  m.SetFloat(Texts::kUiShadowYProperty, a.linkXY ? a.sizeX : a.sizeY);
  m.SetFloat(Texts::kUiShadowLevelProperty, static_cast<float>(a.level));
  const UiStyleLayer2& b = layers.layer2;
  m.SetFloat(Texts::kUiGlowOnProperty, Flag(b.enabled));
  m.SetFloat(Texts::kUiGlowSizeXProperty, b.sizeX);
  m.SetFloat(Texts::kUiGlowSizeYProperty, b.linkXY ? b.sizeX : b.sizeY);
  m.SetFloat(Texts::kUiGlowAmountProperty, Percent(b.percentage));
  m.SetColor(Texts::kUiGlowColorProperty, b.colour);
  m.SetFloat(Texts::kUiGlowOverProperty, Flag(b.flagA));
  m.SetFloat(Texts::kUiGlowHollowProperty, Flag(b.flagB));
  m.SetFloat(Texts::kUiGlowLevelProperty, static_cast<float>(b.level));
  const UiStyleLayer3& c = layers.layer3;
  m.SetFloat(Texts::kUiEdgeOnProperty, Flag(c.enabled));
  m.SetFloat(Texts::kUiEdgeSizeXProperty, c.sizeX);
  m.SetFloat(Texts::kUiEdgeSizeYProperty, c.linkXY ? c.sizeX : c.sizeY);
  m.SetFloat(Texts::kUiEdgeValue1Property, c.firstValue);
  m.SetFloat(Texts::kUiEdgeValue2Property, c.secondValue);
  m.SetFloat(Texts::kUiEdgeMixProperty, Percent(c.percentage));
  m.SetColor(Texts::kUiEdgeColorProperty, c.colour);
  m.SetFloat(Texts::kUiEdgeHollowProperty, Flag(c.flagA));
  m.SetFloat(Texts::kUiEdgeFlagBProperty, Flag(c.flagB));
  m.SetFloat(Texts::kUiEdgeFlagCProperty, Flag(c.flagC));
  m.SetFloat(Texts::kUiEdgeLevelProperty, static_cast<float>(c.level));
  const UiStyleLayer4& d = layers.layer4;
  m.SetFloat(Texts::kUiColorOnProperty, Flag(d.enabled));
  m.SetFloat(Texts::kUiGreyProperty, Percent(d.firstPercentage));
  m.SetFloat(Texts::kUiColorLevelProperty, static_cast<float>(d.level));
  m.SetFloat(Texts::kUiFlashProperty, Percent(d.secondPercentage));
  m.SetFloat(Texts::kUiInvertProperty, Percent(d.thirdPercentage));
}

std::uint32_t UiStyleWriter::Fingerprint(const UiStyleLayers& layers) {
  // Every layer field that Apply reads has to be added here as well, or Update would miss a change
  // to it. The Y sizes count even while linked, which at worst costs one write of unchanged
  // values.
  Hasher h;
  const UiStyleLayer1& a = layers.layer1;
  h.Add(a.enabled), h.Add(a.sizeX), h.Add(a.sizeY), h.Add(a.linkXY), h.Add(a.level);
  const UiStyleLayer2& b = layers.layer2;
  h.Add(b.enabled), h.Add(b.sizeX), h.Add(b.sizeY), h.Add(b.linkXY), h.Add(b.percentage);
  h.Add(b.colour), h.Add(b.flagA), h.Add(b.flagB), h.Add(b.level);
  const UiStyleLayer3& c = layers.layer3;
  h.Add(c.enabled), h.Add(c.sizeX), h.Add(c.sizeY), h.Add(c.linkXY), h.Add(c.firstValue);
  h.Add(c.secondValue), h.Add(c.percentage), h.Add(c.colour), h.Add(c.flagA), h.Add(c.flagB);
  h.Add(c.flagC), h.Add(c.level);
  const UiStyleLayer4& d = layers.layer4;
  h.Add(d.enabled), h.Add(d.firstPercentage), h.Add(d.level), h.Add(d.secondPercentage);
  h.Add(d.thirdPercentage);
  return h.Value();
}

Engine::Ref<Engine::Material> UiStyleWriter::FallbackMaterial() {
  // One material is shared by all callers, so a change to it would show on each renderer that
  // received it. It is made anew if its shader has gone, and the result is empty when the fallback
  // shader cannot be found.
  static std::shared_ptr<Engine::Material> fallback;
  if (!fallback || !fallback->Shader()) {
    Engine::Ref<Engine::Shader> shader = Engine::Shader::Find(Texts::kUiStyleFallbackShader);
    if (!shader) return nullptr;
    fallback = Engine::Material::Create(shader);
    fallback->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  }
  return Engine::Ref<Engine::Material>(fallback.get());
}

// ---- UiStyleScope

void UiStyleScope::OnEnable() {
  shader_ = Engine::Shader::Find(Texts::kUiStyleShader);
  if (!shader_) {
    Engine::Debug::LogError(KitTexts::kUiStyleScopeNoShader, this);
    SetEnabled(false);
    return;
  }
  // Collect needs shader_ to build the materials, and ApplyAll fills only those that Collect has
  // entered, so the order is fixed.
  Collect();
  ApplyAll();
}

void UiStyleScope::Update() {
  // Reading the layers anew each time catches a change however it was made, with no setter to
  // call. Components added below the object are not looked for here; Refresh does that.
  const std::uint32_t f = UiStyleWriter::Fingerprint(Layers());
  if (f == fingerprint_) return;
  fingerprint_ = f;
  ApplyAll();
}

void UiStyleScope::Refresh() {
  // Restoring first lets Collect read the components' former materials instead of the ones this
  // scope had put there.
  RestoreAll();
  Collect();
  ApplyAll();
}

void UiStyleScope::Take(const Engine::Ref<Engine::Component>& component,
                        Engine::Ref<Engine::Material> current) {
  if (!includeOwnObject && component->GetGameObject() == GetGameObject()) return;
  // An excluded object is passed over; if it was taken before the exclusion was added, it gets its
  // former material back.
  if (component->GetGameObject()->GetComponent<UiStyleExclusion>()) {
    if (instances_.contains(component.Identity())) Restore(component);
    return;
  }
  // Taking a component twice would save this scope's own material as the former one and lose the
  // real one.
  if (instances_.contains(component.Identity())) return;
  std::shared_ptr<Engine::Material> created = NewStyleMaterial(shader_);
  // Made before created is moved into the entry, which owns the material from then on.
  const Engine::Ref<Engine::Material> mine(created.get());
  instances_[component.Identity()] = Entry{component, std::move(created), std::move(current)};
  if (auto graphic = component.As<Engine::Graphic>()) {
    graphic->SetMaterial(mine);
  } else if (auto renderer = component.As<Engine::SpriteRenderer>()) {
    renderer->SetSharedMaterial(mine);
  }
}

void UiStyleScope::Collect() {
  if (!shader_) return;
  for (const Engine::Ref<Engine::Graphic>& graphic :
       GetComponentsInChildren<Engine::Graphic>(true)) {
    Take(graphic, graphic->Material());
  }
  for (const Engine::Ref<Engine::SpriteRenderer>& renderer :
       GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
    Take(renderer, renderer->SharedMaterial());
  }
}

void UiStyleScope::ApplyAll() {
  const UiStyleLayers layers = Layers();
  for (auto& [identity, entry] : instances_) {
    UiStyleWriter::Apply(Engine::Ref<Engine::Material>(entry.created.get()), layers);
  }
}

void UiStyleScope::RestoreAll() {
  // Restore erases from instances_, which would invalidate the iterator of a loop running over the
  // map, so the components are copied out first.
  std::vector<Engine::Ref<Engine::Component>> components;
  for (auto& [identity, entry] : instances_) components.push_back(entry.component);
  for (const Engine::Ref<Engine::Component>& component : components) Restore(component);
  instances_.clear();
}

void UiStyleScope::Restore(const Engine::Ref<Engine::Component>& component) {
  auto found = instances_.find(component.Identity());
  if (found == instances_.end()) return;
  // A component destroyed in the meantime is left alone, but its material and its entry are still
  // removed.
  if (component) {
    if (auto graphic = component.As<Engine::Graphic>()) {
      graphic->SetMaterial(found->second.saved);
    } else if (auto renderer = component.As<Engine::SpriteRenderer>()) {
      // A sprite renderer without a former material gets the fallback, while a graphic is handed
      // the saved value even when it is empty.
      renderer->SetSharedMaterial(found->second.saved ? found->second.saved
                                                      : UiStyleWriter::FallbackMaterial());
    }
  }
  DestroyMaterial(found->second.created);
  instances_.erase(found);
}

// ---- UiStyleEffect

void UiStyleEffect::OnEnable() {
  BaseMeshEffect::OnEnable();
  Engine::Ref<Engine::Shader> shader = Engine::Shader::Find(Texts::kUiStyleShader);
  if (!shader) {
    Engine::Debug::LogError(KitTexts::kUiStyleEffectNoShader, this);
    SetEnabled(false);
    return;
  }
  if (!material_) material_ = NewStyleMaterial(shader);
  graphic_ = GetComponent<Engine::Graphic>();
  renderer_ = GetComponent<Engine::SpriteRenderer>();
  const Engine::Ref<Engine::Material> mine(material_.get());
  if (graphic_) {
    // Read before the swap; afterwards it would return this effect's own material. On an object
    // with both kinds of component, the graphic is the one styled.
    saved_ = graphic_->Material();
    graphic_->SetMaterial(mine);
  } else if (renderer_) {
    saved_ = renderer_->SharedMaterial();
    renderer_->SetSharedMaterial(mine);
  } else {
    Engine::Debug::LogWarning(KitTexts::kUiStyleEffectNoTarget, this);
    SetEnabled(false);
    return;
  }
  UiStyleWriter::Apply(mine, Layers());
}

void UiStyleEffect::OnDisable() {
  BaseMeshEffect::OnDisable();
  Restore();
  DestroyMaterial();
}

void UiStyleEffect::OnDestroy() {
  // If OnDisable has already run, material_ is empty and both calls do nothing.
  Restore();
  DestroyMaterial();
}

void UiStyleEffect::OnValidate() {
  if (material_) UiStyleWriter::Apply(Engine::Ref<Engine::Material>(material_.get()), Layers());
}

void UiStyleEffect::Restore() {
  // Without an own material there is no swap to undo, so a repeated call cannot overwrite a
  // material set since.
  if (!material_) return;
  if (graphic_) {
    graphic_->SetMaterial(saved_);
  } else if (renderer_) {
    renderer_->SetSharedMaterial(saved_ ? saved_ : UiStyleWriter::FallbackMaterial());
  }
}

void UiStyleEffect::DestroyMaterial() {
  // The qualified name is needed to reach the helper above; the plain name would find this method.
  Tarv::Core::DestroyMaterial(material_);
  saved_.Reset();
}

void UiStyleEffect::Update() {
  const std::uint32_t f = UiStyleWriter::Fingerprint(Layers());
  if (f != fingerprint_) {
    fingerprint_ = f;
    UiStyleWriter::Apply(Engine::Ref<Engine::Material>(material_.get()), Layers());
  }
  // The inflation moves vertices and is not part of the hash, so a change to it asks the graphic
  // for a new mesh, which brings ModifyMesh into play. Sprite renderers are not affected.
  if (graphic_ && !Engine::Mathf::Approximately(inflate, lastInflate_)) {
    lastInflate_ = inflate;
    graphic_->SetVerticesDirty();
  }
}

void UiStyleEffect::ModifyMesh(Engine::VertexHelper& vh) {
  if (inflate <= 0.0f || !Enabled() || !graphic_) return;
  std::vector<Engine::UIVertex> vertices = vh.GetUIVertexStream();
  if (vertices.empty()) return;
  constexpr float kBig = std::numeric_limits<float>::max();
  float minX = kBig, minY = kBig, maxX = -kBig, maxY = -kBig;
  float minU = kBig, minV = kBig, maxU = -kBig, maxV = -kBig;
  for (const Engine::UIVertex& v : vertices) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    minU = std::min(minU, v.uv0.x), maxU = std::max(maxU, v.uv0.x);
    minV = std::min(minV, v.uv0.y), maxV = std::max(maxV, v.uv0.y);
  }
  const float w = maxX - minX;
  const float h = maxY - minY;
  // A mesh this thin would make the divisions below blow up, so it stays as it is.
  if (w < 0.001f || h < 0.001f) return;
  for (Engine::UIVertex& v : vertices) {
    // Maps the position to -1..1 across the mesh and pushes it outwards by that share. For x from
    // 0 to 100 and an inflate of 10, 0 moves to -10, 100 to 110, and 50 stays.
    const float x = v.position.x + (2.0f * ((v.position.x - minX) / w) - 1.0f) * inflate;
    const float y = v.position.y + (2.0f * ((v.position.y - minY) / h) - 1.0f) * inflate;
    v.position.x = x;
    v.position.y = y;
    // Extends the texture coordinates by the same proportion, so the picture keeps its size and
    // place: with U from 0 to 1, the corner now at -10 gets -0.1 and the one at 110 gets 1.1.
    v.uv0.x = ((x - minX) / w) * (maxU - minU) + minU;
    v.uv0.y = ((y - minY) / h) * (maxV - minV) + minV;
  }
  // The stream holds the complete mesh, so the old vertices must go first or both would be drawn.
  vh.Clear();
  vh.AddUIVertexTriangleStream(vertices);
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::UiStyleScope)
ENGINE_DEFINE_FIELDS(Tarv::Core::UiStyleEffect)
