/*
 * Shows a fading trail made of copies of the builder's texture, held in a ring that is filled slot
 * by slot. Begin hands the group to the builder and picks the sorting; from then on Update or Tick
 * leads into Step, which captures when due and then updates the snapshots' quads, in that order. A
 * snapshot's texture is made at capture, its object when it is first shown, and both are kept for
 * the slot's next turn. The container, material and quad mesh are shared by the slots and built on
 * demand.
 */
#include "Tarv.Core/Rendering/SpriteGroupTrail.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Tarv.Core/Rendering/GlowShaderLookup.h"
#include "Tarv.Core/Rendering/KitShaders.h"
#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SystemInfo.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

namespace Texts = RenderTexts;
constexpr std::int32_t kHideAndDontSave =
    static_cast<std::int32_t>(Engine::HideFlags::HideAndDontSave);

// Built on the first call of PropertyIds, so the ids are looked up once and not during static
// initialisation.
struct Ids {
  std::int32_t mainTex = Engine::Shader::PropertyToID(Engine::BuiltinShaders::kMainTex);
  std::int32_t tint = Engine::Shader::PropertyToID(Texts::kGlowTintProperty);
};
const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}

void DestroyAtOnce(const Engine::Ref<Engine::Object>& object) {
  if (object) Engine::Object::DestroyImmediate(object);
}

}  // namespace

// The floor keeps the division by the lifetime in UpdateSnapshots away from zero: 5 intervals of
// 0.05 s give 0.25 s, while a trailLength of 0 gives 0.01 s.
float SpriteGroupTrail::Lifetime() const {
  return std::max(kLifetimeFloor, static_cast<float>(trailLength) * captureInterval);
}

// Runs at Awake and again at every Begin, so settings changed on the builder in between are
// overwritten.
void SpriteGroupTrail::Configure() {
  if (!builder_) builder_ = GetComponent<SpriteMeshBuilder>();
  SpriteMeshBuilder& builder = *builder_;  // a builder on this object is required
  builder.SetAutoRefresh(false);
  builder.SetShowOutput(false);
  builder.SetBlurEnabled(false);
  builder.SetIgnoreSpriteAlpha(true);
  // The builder refuses to render when strength, opacity or composite factor is 0, so they must be
  // positive here although its output stays hidden.
  builder.SetStrength(1.0f);
  builder.SetOpacity(1.0f);
  builder.SetCompositeFactor(1.0f);
  builder.SetResolution(256);
  if (!AssignGlowShaders(builder)) Engine::Debug::LogError(Texts::kTrailShadersMissing, this);
}

// The old snapshots are hidden before the list is checked: a null list throws with them gone,
// while active_, the sorting and the builder's previous group stay as they were.
void SpriteGroupTrail::Begin(const Engine::Ref<Engine::Transform>& root,
                             const std::vector<Engine::Ref<Engine::SpriteRenderer>>* renderers) {
  Configure();
  HideAll();
  if (renderers == nullptr) throw Engine::ArgumentNullError("SpriteGroupTrail.Begin: renderers");
  // SetRenderers empties the builder's list before it reads its argument, so the copy keeps a
  // reference to that very list from being read back as empty.
  const std::vector<Engine::Ref<Engine::SpriteRenderer>> copy = *renderers;
  builder_->SetRoot(root);
  builder_->SetRenderers(copy);
  ComputeSorting(root, copy);
  active_ = true;
}

// Walks up from root to the nearest active sorting group and sorts one below it. Without one, the
// lowest order among the present renderers decides: orders 3 and 7 give 2, and no renderer at all
// gives 0.
void SpriteGroupTrail::ComputeSorting(
    const Engine::Ref<Engine::Transform>& root,
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers) {
  if (root) {
    for (Engine::Ref<Engine::Transform> t = root; t; t = t->Parent()) {
      const Engine::Ref<Engine::SortingGroup> group = t->GetComponent<Engine::SortingGroup>();
      if (!group) continue;
      if (!group->IsActiveAndEnabled()) continue;  // only an active group counts
      sortingLayer_ = group->SortingLayerID();
      // Widened to 64 bits before the subtraction, so the smallest int can't overflow; the result
      // stops at -32768.
      sortingOrder_ =
          std::max<std::int64_t>(static_cast<std::int64_t>(group->SortingOrder()) - 1, -32768);
      return;
    }
  }
  std::int32_t order = std::numeric_limits<std::int32_t>::max();
  bool any = false;
  for (const auto& renderer : renderers) {
    if (!renderer) continue;
    any = true;
    sortingLayer_ = renderer->SortingLayerID();
    order = std::min(order, renderer->SortingOrder());
  }
  sortingOrder_ = any ? static_cast<std::int32_t>(
                            std::max<std::int64_t>(static_cast<std::int64_t>(order) - 1, -32768))
                      : 0;
}

void SpriteGroupTrail::Update() {
  if (externalClock_) return;
  if (!active_) return;
  Step(Engine::Time::ScaledTime());
}

void SpriteGroupTrail::Tick(float t) {
  if (!active_) return;
  Step(t);
}

// Capturing before updating shows a new snapshot in the step that took it. lastTime_ starts at
// minus infinity, so a first step is not taken for a clock that went back.
void SpriteGroupTrail::Step(float t) {
  // HideAll also clears lastCaptureTime_; without that, no capture would come due until the clock
  // had passed the old time again.
  if (t < lastTime_) HideAll();  // the clock went back
  lastTime_ = t;
  // The tolerance absorbs small timing differences: at an interval of 0.05 s, 0.0495 s already
  // counts as due, since the limit is 0.049 s.
  if (emitting && t - lastCaptureTime_ >= captureInterval - kCaptureTolerance) Capture(t);
  UpdateSnapshots(t);
}

void SpriteGroupTrail::Capture(float t) {
  builder_->RenderToTexture();
  const Engine::Ref<Engine::RenderTexture> source = builder_->Texture();
  // Nothing drawn leaves the slot and lastCaptureTime_ untouched, so the next step tries again.
  if (!source || builder_->DrawnCount() == 0) return;
  TrailSnapshot& s = GetOrCreateSnapshot(nextSlot_);
  // After slot 7 comes slot 0, even if its snapshot still shows: with trailLength 12 and an
  // interval of 0.05 s the lifetime is 0.6 s, yet a slot is taken again after about 0.4 s.
  nextSlot_ = (nextSlot_ + 1) % kSlots;
  // The builder's textures are square, so the width stands for the size.
  if (!(s.texture && s.texture->IsAlive() && s.texture->Width() == source->Width())) {
    if (s.texture && s.texture->IsAlive()) {
      s.texture->Release();
      DestroyAtOnce(Engine::Ref<Engine::Object>(s.texture.get()));
    }
    s.texture = Engine::RenderTexture::Create(source->Descriptor());
    s.texture->SetName(std::string(Texts::kTrailSnapshotTexture));
    s.texture->SetHideFlags(kHideAndDontSave);
    s.texture->Create();
  }
  CopyTexture(source, Engine::Ref<Engine::RenderTexture>(s.texture.get()));
  const Engine::Bounds bounds = builder_->Bounds();
  s.position = bounds.Center();
  // The builder's full render makes bounds that are square in x and y, and the quad has side 1, so
  // twice the x extent is its scale: 1.5 gives 3.
  s.scale = 2.0f * bounds.Extents().x;
  s.captureTime = t;
  s.live = true;
  lastCaptureTime_ = t;
}

void SpriteGroupTrail::CopyTexture(const Engine::Ref<Engine::RenderTexture>& source,
                                   const Engine::Ref<Engine::RenderTexture>& destination) {
  if (Engine::SystemInfo::CopyTextureSupport() != Engine::CopyTextureSupport::None) {
    Engine::Graphics::CopyTexture(source, destination);
    return;
  }
  const Engine::Ref<Engine::RenderTexture> active = Engine::RenderTexture::Active();
  Engine::Graphics::Blit(source, destination);
  Engine::RenderTexture::SetActive(active);
}

void SpriteGroupTrail::UpdateSnapshots(float t) {
  const float life = Lifetime();
  const Ids& ids = PropertyIds();
  for (TrailSnapshot& s : snapshots_) {
    const float age = t - s.captureTime;
    if (s.live && age >= 0.0f && age < life) {
      EnsureSnapshotObject(s);
      s.gameObject->SetActive(true);
      s.gameObject->GetTransform()->SetPosition(s.position);
      s.gameObject->GetTransform()->SetLocalScale(Engine::Vector3(s.scale, s.scale, 1.0f));
      if (!block_) block_ = std::make_unique<Engine::MaterialPropertyBlock>();
      Engine::Color colour = trailColour;
      // At half the lifetime with the default values, 0.5 to the power 1.5 is 0.354, times 0.7
      // gives an alpha of about 0.25. The age test above keeps the base above 0 and at most 1.
      colour.a = std::pow(1.0f - age / life, fadeExponent) * trailColour.a;
      block_->Clear();
      block_->SetTexture(ids.mainTex, Engine::Ref<Engine::Texture>(s.texture.get()));
      block_->SetColor(ids.tint, colour);
      s.renderer->SetPropertyBlock(block_.get());
      s.renderer->SetSortingLayerID(sortingLayer_);
      s.renderer->SetSortingOrder(sortingOrder_);
    } else if (s.gameObject) {
      // An expired snapshot keeps its texture and object for the slot's next capture.
      s.gameObject->SetActive(false);
    }
  }
}

// May grow the vector, which invalidates references returned earlier.
TrailSnapshot& SpriteGroupTrail::GetOrCreateSnapshot(std::size_t index) {
  while (snapshots_.size() <= index) snapshots_.emplace_back();
  return snapshots_[index];
}

void SpriteGroupTrail::EnsureSnapshotObject(TrailSnapshot& s) {
  if (s.gameObject) return;
  if (!container_) {
    // The holder isn't made a child of this object, so the snapshots stay where they were taken
    // while the character moves on.
    Engine::Ref<Engine::GameObject> holder =
        Engine::GameObject::Create(std::string(Texts::kTrailContainerObject));
    holder->SetHideFlags(kHideAndDontSave);
    container_ = holder->GetTransform();
    // Unloaded with this component's scene.
    const Engine::Scene scene = GetGameObject()->GetScene();
    if (scene.IsValid()) Engine::SceneManager::MoveGameObjectToScene(holder, scene);
  }
  // The pointer can outlast the engine object, hence the second test.
  if (!material_ || !material_->IsAlive()) {
    (void)KitShaders::GlowShadersDeclared();
    material_ = Engine::Material::Create(Engine::Shader::Find(Texts::kGlowCompositeShader));
    material_->SetHideFlags(kHideAndDontSave);
    material_->SetFloat(Texts::kGlowFactorProperty, 1.0f);
    material_->SetFloat(Texts::kGlowSoftnessProperty, 0.0f);
  }
  if (!quadMesh_ || !quadMesh_->IsAlive()) quadMesh_ = CreateQuadMesh();
  s.gameObject = Engine::GameObject::Create(std::string(Texts::kTrailSnapshotObject));
  s.gameObject->SetHideFlags(kHideAndDontSave);
  s.gameObject->GetTransform()->SetParent(container_, false);
  s.gameObject->SetLayer(GetGameObject()->Layer());
  s.gameObject->AddComponent<Engine::MeshFilter>()->SetSharedMesh(quadMesh_);
  s.renderer = s.gameObject->AddComponent<Engine::MeshRenderer>();
  s.renderer->SetSharedMaterial(material_);
  s.renderer->SetShadowCastingMode(Engine::ShadowCastingMode::Off);
  s.renderer->SetReceiveShadows(false);
}

// A square of side 1 around the origin, so a snapshot's position is its centre and its scale the
// side. Corners, uv and indices follow the same order as the builder's output quad.
std::shared_ptr<Engine::Mesh> SpriteGroupTrail::CreateQuadMesh() {
  std::shared_ptr<Engine::Mesh> mesh = Engine::Mesh::Create(std::string(Texts::kTrailQuadMesh));
  mesh->SetHideFlags(kHideAndDontSave);
  mesh->SetVertices(
      {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}});
  mesh->SetUv({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
  static constexpr std::int32_t kIndices[6] = {0, 2, 1, 0, 3, 2};
  mesh->SetTriangles(std::vector<std::int32_t>(std::begin(kIndices), std::end(kIndices)));
  mesh->RecalculateBounds();
  return mesh;
}

void SpriteGroupTrail::HideAll() {
  for (TrailSnapshot& s : snapshots_) {
    s.live = false;
    if (s.gameObject) s.gameObject->SetActive(false);
  }
  lastCaptureTime_ = kNever;
}

// active_ stays set, so after being disabled and enabled again the trail goes on with the same
// group and no new Begin.
void SpriteGroupTrail::Stop() {
  HideAll();
  lastTime_ = kNever;
}

void SpriteGroupTrail::ReleaseAll() {
  active_ = false;
  for (TrailSnapshot& s : snapshots_) {
    if (s.texture && s.texture->IsAlive()) {
      s.texture->Release();
      DestroyAtOnce(Engine::Ref<Engine::Object>(s.texture.get()));
    }
  }
  snapshots_.clear();
  nextSlot_ = 0;
  lastTime_ = kNever;
  lastCaptureTime_ = kNever;
  // Destroying the container takes the snapshot objects, its children, with it.
  if (container_) DestroyAtOnce(container_->GetGameObject());
  container_ = nullptr;
  if (material_) DestroyAtOnce(Engine::Ref<Engine::Object>(material_.get()));
  material_.reset();
  if (quadMesh_) DestroyAtOnce(Engine::Ref<Engine::Object>(quadMesh_.get()));
  quadMesh_.reset();
  if (builder_) builder_->Release();
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::SpriteGroupTrail)
