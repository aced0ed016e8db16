/*
 * Draws a group of sprites into a square texture, blurs it if asked, and shows it on a quad behind
 * or in front of the group. RenderToTexture is the full path: gather the meshes, fit the square,
 * run the commands, place the quad. RenderSingle moves the quad and keeps the picture when a lone
 * sprite has just moved or turned. Meshes come in layers: GetSkinnedMesh bends what
 * GetRendererMesh has masked from GetSpriteMesh's shared copy. Resources are built on first need,
 * and again after a release.
 */
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Core/Rendering/SpriteGlowMember.h"
#include "engine/platform/ProfilerMarker.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteSkin.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

namespace Texts = RenderTexts;
using Engine::Matrix4x4;
using Engine::Ref;
using Engine::SpriteRenderer;
using Engine::Vector3;
using Engine::Vector4;

constexpr std::int32_t kHideAndDontSave =
    static_cast<std::int32_t>(Engine::HideFlags::HideAndDontSave);
constexpr std::int32_t kOrderMin = -32768;
constexpr std::int32_t kOrderMax = 32767;
// Seconds of real time between two searches for members below the root.
constexpr double kCollectionInterval = 0.25;

// Resolved once for the class: the property ids the builder writes at every render.
struct Ids {
  std::int32_t mainTex = Engine::Shader::PropertyToID(Engine::BuiltinShaders::kMainTex);
  std::int32_t spriteAlpha = Engine::Shader::PropertyToID(Texts::kGlowSpriteAlphaProperty);
  std::int32_t drawTransform = Engine::Shader::PropertyToID(Texts::kGlowDrawTransformProperty);
  std::int32_t blurDirection = Engine::Shader::PropertyToID(Texts::kGlowBlurDirectionProperty);
  std::int32_t tint = Engine::Shader::PropertyToID(Texts::kGlowTintProperty);
};
const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}
const Engine::ProfilerMarker& RenderMarker() {
  static const Engine::ProfilerMarker marker(Texts::kGlowProfilerMarker);
  return marker;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The box around the mesh's bounds taken through m: a zero-size box at the centre, grown by
// the eight corners.
Engine::Bounds WorldBox(const Engine::Bounds& local, const Matrix4x4& m) {
  const Vector3 c = local.Center();
  const Vector3 e = local.Extents();
  // The centre lies inside the result, so starting there adds nothing; a default box would pull in
  // the world origin.
  Engine::Bounds box(m.MultiplyPoint3x4(c), Vector3());
  for (int i = 0; i < 8; ++i) {
    // Each bit of i picks the side on one axis: i = 5 (binary 101) is +x, -y, +z.
    const Vector3 corner((i & 1) ? c.x + e.x : c.x - e.x, (i & 2) ? c.y + e.y : c.y - e.y,
                         (i & 4) ? c.z + e.z : c.z - e.z);
    box.Encapsulate(m.MultiplyPoint3x4(corner));
  }
  return box;
}

// Takes 64 bits so that callers can add or subtract 1 before the clamp without overflow: -32768 -
// 1 comes back as -32768.
std::int32_t ClampOrder(std::int64_t order) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(order, kOrderMin, kOrderMax));
}

}  // namespace

SpriteMeshBuilder::~SpriteMeshBuilder() = default;

// ---- Static steps ----

std::int32_t SpriteMeshBuilder::TextureEdge(std::int32_t resolution) {
  // Rounds up to a power of two: the shifts copy the highest bit into all lower ones, and adding 1
  // gives the next power. Subtracting 1 first keeps an exact power as it is: 256 stays 256, 300
  // becomes 512, 20 becomes 32 and is raised to 64. Zero and negative input also end at 64, and 64
  // bits leave room for the final + 1.
  std::int64_t v = static_cast<std::int64_t>(resolution) - 1;
  v |= v >> 16;
  v |= v >> 8;
  v |= v >> 4;
  v |= v >> 2;
  v |= v >> 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v + 1, 64, 512));
}

// Destroy leaves the object alive until the end of the frame, so callers that need it out of sight
// now must hide it first. Outside play mode the object goes at once.
void SpriteMeshBuilder::DestroySafe(const Ref<Engine::Object>& object) {
  if (!object) return;
  if (Engine::Application::IsPlaying()) {
    Engine::Object::Destroy(object);
  } else {
    Engine::Object::DestroyImmediate(object);
  }
}

std::shared_ptr<Engine::Material> SpriteMeshBuilder::CreateMaterial(
    const Ref<Engine::Shader>& shader) {
  std::shared_ptr<Engine::Material> material = Engine::Material::Create(shader);
  material->SetHideFlags(kHideAndDontSave);
  return material;
}

std::shared_ptr<Engine::RenderTexture> SpriteMeshBuilder::CreateTexture(std::int32_t edge,
                                                                        std::string_view name) {
  std::shared_ptr<Engine::RenderTexture> texture = Engine::RenderTexture::Create(
      edge, edge, 0, Engine::RenderTextureFormat::ARGB32, Engine::RenderTextureReadWrite::Linear);
  texture->SetName(std::string(name));
  texture->SetFilterMode(Engine::FilterMode::Bilinear);
  texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
  texture->SetUseMipMap(false);
  texture->SetAutoGenerateMips(false);
  texture->SetAntiAliasing(1);
  texture->SetHideFlags(kHideAndDontSave);
  // Size, mip and sampling settings come before this call, as they belong to the texture being
  // created. Creating it now lets EnsureResources test IsCreated straight away.
  texture->Create();
  return texture;
}

void SpriteMeshBuilder::ReleaseTexture(std::shared_ptr<Engine::RenderTexture>& texture) {
  if (!texture) return;
  texture->Release();
  DestroySafe(Ref<Engine::Object>(texture.get()));
  // Emptied last, because the reference passed to DestroySafe is made from this pointer.
  texture.reset();
}

// ---- The renderer list ----

void SpriteMeshBuilder::SetRenderers(const std::vector<Ref<SpriteRenderer>>& renderers) {
  renderers_.clear();
  for (const auto& renderer : renderers) {
    if (!renderer) continue;  // destroyed counts as absent
    // The first occurrence keeps its place, and sprites are drawn in list order: A, B, A gives A,
    // B. Without this, a repeated renderer would be drawn twice and RenderSingle would no longer
    // see a list of one.
    if (std::find(renderers_.begin(), renderers_.end(), renderer) != renderers_.end()) continue;
    renderers_.push_back(renderer);
  }
}

// Replaces the whole list, so with auto refresh on, renderers given through SetRenderers last
// until the next collection.
void SpriteMeshBuilder::CollectFromRoot() {
  renderers_.clear();
  if (!root_) return;
  // Inactive children are collected too; IsRenderable filters them at each render, so one that is
  // switched on shows without waiting for the next collection.
  for (const auto& member : root_->GetComponentsInChildren<SpriteGlowMember>(true)) {
    if (!member) continue;
    if (Ref<SpriteRenderer> renderer = member->GetComponent<SpriteRenderer>()) {
      renderers_.push_back(renderer);
    }
  }
}

bool SpriteMeshBuilder::IsRenderable(const Ref<SpriteRenderer>& renderer) const {
  if (!renderer || !renderer->Enabled()) return false;
  if (!renderer->GetGameObject()->ActiveInHierarchy()) return false;
  // GetSkinnedMesh and the draw loop use the sprite unchecked and rely on this test.
  if (!renderer->Sprite()) return false;
  return ignoreSpriteAlpha_ || renderer->Color().a > 0.0f;
}

std::int64_t SpriteMeshBuilder::TextureMemory() const {
  if (!mainTexture_) return 0;
  // Two textures of the same size at 4 bytes a pixel make 8: an edge of 256 gives 524288 bytes.
  return static_cast<std::int64_t>(mainTexture_->Width()) * mainTexture_->Height() * 8;
}

// ---- Rendering ----

void SpriteMeshBuilder::RefreshTick() {
  if (!autoRefresh_) return;
  // Real time, so collecting goes on while scaled game time stands still.
  const double now = Engine::Time::RealtimeSinceStartupAsDouble();
  if (now >= nextCollectionTime_) {
    CollectFromRoot();
    nextCollectionTime_ = now + kCollectionInterval;
  }
  // Drawing happens at each tick; the interval limits the search through the children alone.
  RenderToTexture();
}

bool SpriteMeshBuilder::CanRender() const {
  return IsActiveAndEnabled() && strength_ > 0.0f && opacity_ > 0.0f && compositeFactor_ > 0.0f;
}

void SpriteMeshBuilder::HideOutput() {
  if (outputRenderer_) outputRenderer_->SetEnabled(false);
}

// Works in a fixed order: the group's box decides the square, the square decides the blur radius
// and draw transform, and the same square then places the quad. Any early way out hides the
// output, so an old picture doesn't linger.
void SpriteMeshBuilder::RenderToTexture() {
  ++renderCount_;
  // Whatever this render does, the single-renderer path's picture is no longer the texture's.
  lastTexture_ = nullptr;
  const auto sample = RenderMarker().Auto();
  // Cleared before the first exit, so a caller that finds 0 afterwards, as the trail's Capture
  // does, knows that there is no new picture.
  drawnCount_ = 0;
  if (!CanRender()) {
    HideOutput();
    return;
  }

  // Gather: each renderable renderer's mesh and matrix, the group's box and sorting range.
  frame_.clear();
  std::int32_t lowestOrder = std::numeric_limits<std::int32_t>::max();
  std::int32_t highestOrder = std::numeric_limits<std::int32_t>::min();
  std::int32_t outputLayer = 0;
  Engine::Bounds total;
  for (const Ref<SpriteRenderer>& renderer : renderers_) {
    if (!IsRenderable(renderer)) continue;
    Ref<Engine::Mesh> mesh = GetSkinnedMesh(renderer);
    // The sprite's mesh knows nothing of flipping, so the mirror is applied in the sprite's own
    // space, before its transform: with FlipX a vertex at x = 2 goes in as -2.
    const Matrix4x4 m = renderer->GetTransform()->LocalToWorldMatrix() *
                        Matrix4x4::Scale(Vector3(renderer->FlipX() ? -1.0f : 1.0f,
                                                 renderer->FlipY() ? -1.0f : 1.0f, 1.0f));
    const Engine::Bounds box = WorldBox(mesh->Bounds(), m);
    // The first box is assigned rather than added, because a default box would stretch the total
    // to the world origin. The first renderer also settles the sorting layer.
    if (frame_.empty()) {
      total = box;
      outputLayer = renderer->SortingLayerID();
    } else {
      total.Encapsulate(box);
    }
    lowestOrder = std::min(lowestOrder, renderer->SortingOrder());
    if (drawInFront_) highestOrder = std::max(highestOrder, renderer->SortingOrder());
    frame_.push_back({renderer, mesh, m});
  }
  // Resources are asked for after the gathering, so a group with nothing to draw allocates none.
  if (frame_.empty() || !EnsureResources()) {
    HideOutput();
    return;
  }

  // The square the texture covers: the content plus the margin, and two pixels free on each
  // side so that the blur never reads the texture's edge as glow.
  const float margin = blurEnabled_ ? std::max(margin_, 0.001f) : 0.001f;
  const Vector3 size = total.Size();
  const float content = 2.0f * margin + std::max(size.x, size.y);
  const float width = static_cast<float>(mainTexture_->Width());
  // Two pixels on each side are 4 of the texture's width, so the content gets the rest: 3 units at
  // width 256 need 3 / (1 - 4/256) = 3.048 units. The margin is at least 0.001, so even a group of
  // zero size covers more than nothing and the divisions below hold.
  const float covered = content / (1.0f - 4.0f / width);
  const Vector3 centre = total.Center();
  bounds_ = Engine::Bounds(centre, Vector3(covered, covered, 0.01f));
  // The margin in pixels: 0.2 of 3.2 units at width 256 is 16. This needs the blur material, hence
  // its place after EnsureResources.
  SetBlurRadius(margin / covered * width);
  const Ids& ids = PropertyIds();
  // x and y carry the centre, z and w the scale: half the square's side times 2 / covered is 1, so
  // the square spans -1 to 1.
  drawMaterial_->SetVector(ids.drawTransform,
                           Vector4(centre.x, centre.y, 2.0f / covered, 2.0f / covered));

  Engine::CommandBuffer& commands = *commands_;
  // The buffer is reused, and without this the previous render's commands would run again.
  commands.Clear();
  commands.BeginSample(Texts::kGlowSampleName);
  commands.SetRenderTarget(mainTexture_);
  commands.SetViewport(Engine::Rect(0.0f, 0.0f, width, static_cast<float>(mainTexture_->Height())));
  // The texture still holds the last picture, so it is wiped to transparent; it has no depth
  // buffer to clear.
  commands.ClearRenderTarget(false, true, Engine::Color::Clear());
  for (const FrameDraw& draw : frame_) {
    block_.Clear();
    block_.SetTexture(ids.mainTex, Ref<Engine::Texture>(draw.renderer->Sprite()->GetTexture()));
    block_.SetFloat(ids.spriteAlpha, ignoreSpriteAlpha_ ? 1.0f : draw.renderer->Color().a);
    commands.DrawMesh(draw.mesh, draw.matrix, drawMaterial_, 0, 0, &block_);
    ++drawnCount_;
  }
  if (blurEnabled_) {
    // The blur radius as a share of the texture: a margin of 0.2 in 3.2 units is 0.0625, the same
    // as 16 of 256 pixels.
    const float step = margin / covered;
    // One pass along x into the scratch texture, then one along y back again. The result has to
    // end in the main texture, which the composite and the trail's Capture read.
    commands.SetGlobalVector(ids.blurDirection, Vector4(step, 0.0f, 0.0f, 0.0f));
    commands.Blit(Ref<Engine::Texture>(mainTexture_.get()), scratchTexture_, blurMaterial_, 0);
    commands.SetGlobalVector(ids.blurDirection, Vector4(0.0f, step, 0.0f, 0.0f));
    commands.Blit(Ref<Engine::Texture>(scratchTexture_.get()), mainTexture_, blurMaterial_, 0);
  }
  commands.EndSample(Texts::kGlowSampleName);
  // Run here and not left to a camera, so a caller can copy the texture right after this method
  // returns.
  Engine::Graphics::ExecuteCommandBuffer(commands);

  // Set at each render, since EnsureResources may just have replaced the texture.
  compositeMaterial_->SetTexture(ids.mainTex, Ref<Engine::Texture>(mainTexture_.get()));
  WriteComposite();

  // The quad, centred on the group, in this component's space.
  const float h = covered * 0.5f;
  const Ref<Engine::Transform> self = GetTransform();
  // The corners go bottom left, bottom right, top right, top left, matching the uv and indices set
  // in EnsureResources. They are stored in this component's space because the output object is its
  // child; RecordedFullRender reads them again afterwards.
  quadVertices_.clear();
  quadVertices_.push_back(
      self->InverseTransformPoint(Vector3(centre.x - h, centre.y - h, centre.z)));
  quadVertices_.push_back(
      self->InverseTransformPoint(Vector3(centre.x + h, centre.y - h, centre.z)));
  quadVertices_.push_back(
      self->InverseTransformPoint(Vector3(centre.x + h, centre.y + h, centre.z)));
  quadVertices_.push_back(
      self->InverseTransformPoint(Vector3(centre.x - h, centre.y + h, centre.z)));
  quadMesh_->SetVertices(quadVertices_);
  quadMesh_->RecalculateBounds();

  // Just behind the group; in front mode just above it, or above the root's sorting group
  // when the output sorts outside that group.
  std::int32_t layer = outputLayer;
  std::int32_t order = ClampOrder(static_cast<std::int64_t>(lowestOrder) - 1);
  if (drawInFront_) {
    Ref<Engine::SortingGroup> group;
    for (Ref<Engine::Transform> t = root_; t && !group; t = t->Parent()) {
      group = t->GetComponent<Engine::SortingGroup>();
    }
    // Inside the group the output competes with the group's own sprites, outside it with the group
    // as a whole. For a group of order 4 whose highest sprite is at 20, that gives 21 inside and 5
    // outside.
    if (group && !outputObject_->GetTransform()->IsChildOf(group->GetTransform())) {
      layer = group->SortingLayerID();
      order = ClampOrder(static_cast<std::int64_t>(group->SortingOrder()) + 1);
    } else {
      order = ClampOrder(static_cast<std::int64_t>(highestOrder) + 1);
    }
  }
  outputRenderer_->SetSortingLayerID(layer);
  outputRenderer_->SetSortingOrder(order);
  outputObject_->SetLayer(root_ ? root_->GetGameObject()->Layer() : GetGameObject()->Layer());
  // With the output switched off the texture is still complete; the trail uses the builder this
  // way.
  outputRenderer_->SetEnabled(showOutput_);
}

// Kept apart from the drawing so that Replace can send a new tint or opacity without touching the
// texture.
void SpriteMeshBuilder::WriteComposite() {
  Engine::Color colour = tint_;
  // Strength and opacity are limited to 1 one by one before they multiply: strength 1.5 and
  // opacity 0.5 give 0.5, not 0.75. The composite factor below has no upper limit.
  colour.a *= Clamp01(strength_) * Clamp01(opacity_);
  compositeMaterial_->SetColor(PropertyIds().tint, colour);
  compositeMaterial_->SetFloat(Texts::kGlowFactorProperty, std::max(compositeFactor_, 0.0f));
  compositeMaterial_->SetFloat(Texts::kGlowSoftnessProperty, Clamp01(compositeLevel_));
}

void SpriteMeshBuilder::SetBlurRadius(float radius) {
  // n = ceil(radius), clamped; a radius that is not a number counts as the smallest.
  const double up = std::ceil(static_cast<double>(radius));
  const std::int32_t n = std::isnan(up) ? 2 : static_cast<std::int32_t>(std::clamp(up, 2.0, 64.0));
  // The kernel depends on n alone and stays on the blur material. ReleaseResources sets
  // blurRadius_ to 0, so that a new material is given its kernel again.
  if (n == blurRadius_) return;
  blurRadius_ = n;
  // One tap stands for two neighbouring pixels, k - 1 and k, read at a point between them. n = 64
  // gives 32 taps, so the upper limit on n also bounds the use of kernel_.
  const std::int32_t taps = (n + 1) / 2;
  const float nf = static_cast<float>(n);
  float total = 1.0f;
  for (std::int32_t j = 0; j < taps; ++j) {
    const float k = static_cast<float>(2 * j + 2);
    // A Gaussian whose standard deviation is n / 3, so the weight has fallen to about 0.011 at
    // distance n.
    const float a = std::exp(-4.5f * (k - 1.0f) * (k - 1.0f) / (nf * nf));
    // For an odd n the last pair reaches one pixel past the radius, and that half counts as 0.
    const float b = k <= nf ? std::exp(-4.5f * k * k / (nf * nf)) : 0.0f;
    kernel_[static_cast<std::size_t>(j)] =
        Vector4(((k - 1.0f) * a + k * b) / (nf * (a + b)), a + b, 0.0f, 0.0f);
    // Doubled because each pair is counted on both sides of the centre, whose own weight is the 1
    // that total starts with.
    total += 2.0f * (a + b);
  }
  // Makes all weights add up to 1, so the blur neither brightens nor darkens. For n = 2, a + b is
  // 0.336 and total 1.672: the centre gets 0.598 and each side 0.201.
  for (std::int32_t j = 0; j < taps; ++j) kernel_[static_cast<std::size_t>(j)].y /= total;
  blurMaterial_->SetVectorArray(Texts::kGlowBlurKernelProperty, kernel_);
  blurMaterial_->SetInt(Texts::kGlowBlurTapsProperty, taps);
  blurMaterial_->SetFloat(Texts::kGlowBlurCentreProperty, 1.0f / total);
}

// False means that there is nothing to draw with, and RenderToTexture then hides the output.
// Shaders that are absent or unsupported end here before anything is created.
bool SpriteMeshBuilder::EnsureResources() {
  if (!drawShader_ || !blurShader_ || !compositeShader_) return false;
  if (!drawShader_->IsSupported() || !blurShader_->IsSupported() ||
      !compositeShader_->IsSupported()) {
    return false;
  }
  // The draw material stands for the whole set: materials, command buffer, quad and output object
  // are made together here and dropped together in ReleaseResources.
  if (!drawMaterial_) {
    drawMaterial_ = CreateMaterial(drawShader_);
    blurMaterial_ = CreateMaterial(blurShader_);
    compositeMaterial_ = CreateMaterial(compositeShader_);
    commands_ = std::make_unique<Engine::CommandBuffer>();
    commands_->SetName(std::string(Texts::kGlowCommandBufferName));
    quadMesh_ = Engine::Mesh::Create(std::string(Texts::kGlowQuadMesh));
    quadMesh_->SetHideFlags(kHideAndDontSave);
    // Placeholders, so that uv and indices have four vertices to refer to; the render writes the
    // real corners.
    quadMesh_->SetVertices(std::vector<Vector3>(4));
    quadMesh_->SetUv({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
    // Counter-clockwise seen from the scene camera (which looks along +z).
    quadMesh_->SetTriangles({0, 2, 1, 0, 3, 2});
    outputObject_ = Engine::GameObject::Create(std::string(Texts::kGlowOutputObject));
    outputObject_->SetHideFlags(kHideAndDontSave);
    // Keeps the child's local transform as it is instead of its world place, so corners in this
    // component's space land where they were computed.
    outputObject_->GetTransform()->SetParent(GetTransform(), false);
    outputObject_->AddComponent<Engine::MeshFilter>()->SetSharedMesh(quadMesh_);
    outputRenderer_ = outputObject_->AddComponent<Engine::MeshRenderer>();
    outputRenderer_->SetSharedMaterial(compositeMaterial_);
    outputRenderer_->SetShadowCastingMode(Engine::ShadowCastingMode::Off);
    outputRenderer_->SetReceiveShadows(false);
    outputRenderer_->SetLightProbeUsage(Engine::LightProbeUsage::Off);
    outputRenderer_->SetReflectionProbeUsage(Engine::ReflectionProbeUsage::Off);
  }
  const std::int32_t edge = TextureEdge(resolution_);
  // A texture object can outlive its device memory, so IsCreated is tested besides the size. If
  // either texture fails, both are replaced and stay equal in size.
  const bool keep = mainTexture_ && mainTexture_->Width() == edge && mainTexture_->IsCreated() &&
                    scratchTexture_ && scratchTexture_->IsCreated();
  if (!keep) {
    ReleaseTexture(mainTexture_);
    ReleaseTexture(scratchTexture_);
    mainTexture_ = CreateTexture(edge, Texts::kGlowMainTexture);
    scratchTexture_ = CreateTexture(edge, Texts::kGlowScratchTexture);
  }
  return mainTexture_->IsCreated() && scratchTexture_->IsCreated();
}

// Not final: the root, the renderer list and the shaders are kept, so the next full render can
// start over.
void SpriteMeshBuilder::Release() {
  ++releaseCount_;
  ReleaseResources();
}

void SpriteMeshBuilder::ReleaseResources() {
  // Forgetting the recorded picture keeps RenderSingle from moving a quad that no longer exists.
  lastRenderer_ = nullptr;
  lastTexture_ = nullptr;
  if (outputRenderer_) {
    // While playing, the destruction waits for the end of the frame, and the quad would still be
    // drawn until then.
    outputRenderer_->SetEnabled(false);
    DestroySafe(outputObject_);
  }
  outputRenderer_ = nullptr;
  outputObject_ = nullptr;
  ReleaseTexture(mainTexture_);
  ReleaseTexture(scratchTexture_);
  for (auto* material : {&drawMaterial_, &blurMaterial_, &compositeMaterial_}) {
    DestroySafe(Ref<Engine::Object>(material->get()));
    material->reset();
  }
  DestroySafe(Ref<Engine::Object>(quadMesh_.get()));
  quadMesh_.reset();
  if (commands_) commands_->Release();
  commands_.reset();
  ReleaseMeshCaches();
  drawnCount_ = 0;
  // Makes the next SetBlurRadius send its kernel, whatever the radius.
  blurRadius_ = 0;
}

void SpriteMeshBuilder::ReleaseMeshCaches() {
  for (auto& [key, entry] : spriteMeshes_) DestroySafe(Ref<Engine::Object>(entry.mesh.get()));
  spriteMeshes_.clear();
  for (auto& [key, entry] : skinnedEntries_) DestroySafe(Ref<Engine::Object>(entry.mesh.get()));
  skinnedEntries_.clear();
  // The gathered draws refer to meshes from the caches being emptied.
  frame_.clear();
  for (auto& [key, entry] : maskedMeshes_) DestroySafe(Ref<Engine::Object>(entry.mesh.get()));
  maskedMeshes_.clear();
}

// ---- Single-renderer re-placement ----

void SpriteMeshBuilder::RenderSingle(const Ref<SpriteRenderer>& renderer) {
  // The short path needs a list holding exactly this renderer; any other case falls back to the
  // full render.
  if (renderers_.size() != 1) {
    RenderToTexture();
    return;
  }
  if (renderers_.front() != renderer || !IsRenderable(renderer) || !CanRender()) {
    RenderToTexture();
    return;
  }
  // Leaves the flips out; they are compared on their own below.
  const Matrix4x4 m = renderer->GetTransform()->LocalToWorldMatrix();
  const Vector3 x = m.MultiplyVector(Vector3(1.0f, 0.0f, 0.0f));
  const Vector3 y = m.MultiplyVector(Vector3(0.0f, 1.0f, 0.0f));
  // Tilted out of its plane: the silhouette changes with the tilt, so nothing can be kept.
  if (std::fabs(x.z) >= 0.00001f || std::fabs(y.z) >= 0.00001f) {
    RenderToTexture();
    return;
  }
  const float x2 = x.SqrMagnitude();
  const float y2 = y.SqrMagnitude();
  const float dot = Vector3::Dot(x, y);
  // Two lengths and the dot product fix the shape of the axes apart from a turn. Turning a unit
  // sprite by 30 degrees keeps 1, 1 and 0, while doubling its x scale makes the first value 4 and
  // forces a full render. The dot product is usually near 0, so its tolerance is taken from the
  // longer axis instead of from itself.
  const bool sameShape = Engine::Mathf::Approximately(x2, lastXLength2_) &&
                         Engine::Mathf::Approximately(y2, lastYLength2_) &&
                         std::fabs(dot - lastDot_) <= std::max(x2, y2) * 0.000001f;
  // These are inputs of the stored picture. Tint, strength and opacity are not among them because
  // Replace sends them through WriteComposite.
  const bool samePicture = renderer == lastRenderer_ && renderer->Sprite() == lastSprite_ &&
                           lastTexture_ && mainTexture_ &&
                           lastTexture_.Get() == mainTexture_.get() && mainTexture_->IsCreated() &&
                           renderer->Color().a == lastAlpha_ && margin_ == lastMargin_ &&
                           resolution_ == lastResolution_ && renderer->FlipX() == lastFlipX_ &&
                           renderer->FlipY() == lastFlipY_;
  if (sameShape && samePicture) {
    Replace(renderer, m);
  } else {
    RecordedFullRender(renderer, x, y);
  }
}

// The corners were stored in the sprite's own space, so taking them through its present matrix
// moves and turns the quad with it. One product leads into this component's space for the mesh,
// the other into the world for the bounds.
void SpriteMeshBuilder::Replace(const Ref<SpriteRenderer>& renderer, const Matrix4x4& m) {
  // No sprite is drawn into the texture on this path.
  drawnCount_ = 0;
  quadVertices_.clear();
  const Matrix4x4 a = GetTransform()->WorldToLocalMatrix() * m;
  Engine::Bounds box;
  for (int i = 0; i < 4; ++i) {
    quadVertices_.push_back(a.MultiplyPoint3x4(corners_[i]));
    const Vector3 world = m.MultiplyPoint3x4(corners_[i]);
    if (i == 0) {
      box = Engine::Bounds(world, Vector3());
    } else {
      box.Encapsulate(world);
    }
  }
  quadMesh_->SetVertices(quadVertices_);
  quadMesh_->RecalculateBounds();
  // An upright box around the turned quad, so it can be larger than the square: a side of 2 turned
  // by 45 degrees gives about 2.83.
  bounds_ = box;
  WriteComposite();
  outputRenderer_->SetSortingLayerID(renderer->SortingLayerID());
  outputRenderer_->SetSortingOrder(
      ClampOrder(static_cast<std::int64_t>(renderer->SortingOrder()) - 1));
  outputObject_->SetLayer(root_ ? root_->GetGameObject()->Layer() : GetGameObject()->Layer());
  outputRenderer_->SetEnabled(true);
  ++fastRenderCount_;
}

void SpriteMeshBuilder::RecordedFullRender(const Ref<SpriteRenderer>& renderer, Vector3 xAxis,
                                           Vector3 yAxis) {
  // Clears lastTexture_ first, so if one of the two checks below returns, the next RenderSingle
  // finds nothing to reuse and renders in full.
  RenderToTexture();
  if (!mainTexture_ || !mainTexture_->IsCreated()) return;
  if (!outputRenderer_ || !outputRenderer_->Enabled()) return;
  lastRenderer_ = renderer;
  lastSprite_ = renderer->Sprite();
  lastTexture_ = Ref<Engine::RenderTexture>(mainTexture_.get());
  lastAlpha_ = renderer->Color().a;
  lastMargin_ = margin_;
  lastResolution_ = resolution_;
  lastFlipX_ = renderer->FlipX();
  lastFlipY_ = renderer->FlipY();
  lastXLength2_ = xAxis.SqrMagnitude();
  lastYLength2_ = yAxis.SqrMagnitude();
  lastDot_ = Vector3::Dot(xAxis, yAxis);
  // Leads from this component's space through the world into the sprite's space, the reverse of
  // the way Replace goes later.
  const Matrix4x4 b =
      renderer->GetTransform()->WorldToLocalMatrix() * GetTransform()->LocalToWorldMatrix();
  for (int i = 0; i < 4; ++i)
    corners_[i] = b.MultiplyPoint3x4(quadVertices_[static_cast<std::size_t>(i)]);
  ++fullRenderCount_;
}

// ---- Mesh sources ----

Ref<Engine::Mesh> SpriteMeshBuilder::GetSpriteMesh(const Ref<Engine::Sprite>& sprite) {
  // Keyed by address, with the reference beside it to tell whether it is still the same sprite.
  // The mesh is shared by all renderers of that sprite, so users that change vertices or triangles
  // work on a copy.
  auto found = spriteMeshes_.find(sprite.Get());
  if (found != spriteMeshes_.end()) {
    if (found->second.sprite == sprite && found->second.mesh) return found->second.mesh;
    // A new sprite at a dead one's address.
    DestroySafe(Ref<Engine::Object>(found->second.mesh.get()));
    spriteMeshes_.erase(found);
  }
  std::shared_ptr<Engine::Mesh> mesh = Engine::Mesh::Create(std::string(Texts::kGlowSpriteMesh));
  mesh->SetHideFlags(kHideAndDontSave);
  std::vector<Vector3> vertices;
  vertices.reserve(sprite->Vertices().size());
  for (const Engine::Vector2& v : sprite->Vertices()) vertices.emplace_back(v.x, v.y, 0.0f);
  mesh->SetVertices(std::move(vertices));
  mesh->SetUv(sprite->Uv());
  mesh->SetTriangles(
      std::vector<std::int32_t>(sprite->Triangles().begin(), sprite->Triangles().end()));
  spriteMeshes_[sprite.Get()] = {sprite, mesh};
  return mesh;
}

void SpriteMeshBuilder::DestroyMaskedMesh(MaskedMesh& entry) {
  DestroySafe(Ref<Engine::Object>(entry.mesh.get()));
  entry.mesh.reset();
}

Ref<Engine::Mesh> SpriteMeshBuilder::GetRendererMesh(const Ref<SpriteRenderer>& renderer) {
  // Returns the shared sprite mesh, or this renderer's own copy with triangles left out when a
  // mask rule fits. A stored copy is good for one renderer and one sprite; another sprite leads to
  // a new search through the rules.
  const Ref<Engine::Sprite> sprite = renderer->Sprite();
  auto stored = maskedMeshes_.find(renderer.Get());
  if (stored != maskedMeshes_.end() && stored->second.renderer != renderer) {
    // A new renderer at a dead one's address: the copy was never its own.
    DestroyMaskedMesh(stored->second);
    maskedMeshes_.erase(stored);
    stored = maskedMeshes_.end();
  }
  if (stored != maskedMeshes_.end() && stored->second.sprite == sprite && stored->second.mesh) {
    return stored->second.mesh;
  }
  Ref<Engine::Mesh> shared = GetSpriteMesh(sprite);
  if (!maskRules_) return shared;
  const SpriteTriangleMask* rule = nullptr;
  // The first fitting rule wins, and rules that hide nothing are passed over so that they cost no
  // copy.
  for (const SpriteTriangleMask& candidate : *maskRules_) {
    if (candidate.renderer == renderer && candidate.sprite == sprite &&
        !candidate.hiddenTriangles.empty()) {
      rule = &candidate;
      break;
    }
  }
  if (rule == nullptr) return shared;
  if (stored != maskedMeshes_.end()) DestroyMaskedMesh(stored->second);
  std::shared_ptr<Engine::Mesh> copy = Engine::Mesh::Instantiate(shared);
  copy->SetHideFlags(kHideAndDontSave);
  // Triangle numbers mean something for the geometry they were made for, so with a different hash
  // nothing is hidden. The unmasked copy is stored all the same, which keeps the warning from
  // coming back at each render.
  if (rule->geometryHash == SpriteTriangleMask::GeometryHash(*sprite)) {
    const std::unordered_set<std::int32_t> hidden(rule->hiddenTriangles.begin(),
                                                  rule->hiddenTriangles.end());
    const std::vector<std::int32_t>& all = shared->Triangles();
    std::vector<std::int32_t> kept;
    kept.reserve(all.size());
    // Three indices make a triangle, and i / 3 is its number: indices 6, 7 and 8 belong to
    // triangle 2. An incomplete group at the end is dropped.
    for (std::size_t i = 0; i + 2 < all.size(); i += 3) {
      if (hidden.count(static_cast<std::int32_t>(i / 3)) != 0) continue;
      kept.insert(kept.end(), {all[i], all[i + 1], all[i + 2]});
    }
    copy->SetTriangles(std::move(kept));
  } else {
    Engine::Debug::LogWarning(Texts::kGlowStaleMaskWarning, renderer.Get());
  }
  maskedMeshes_[renderer.Get()] = {renderer, sprite, copy};
  return copy;
}

// Bends the mesh on the processor into a copy kept for this renderer, and returns the unbent base
// when there is no usable skin. Its order matters: masking comes first, so the bent copy lacks the
// hidden triangles too.
Ref<Engine::Mesh> SpriteMeshBuilder::GetSkinnedMesh(const Ref<SpriteRenderer>& renderer) {
  Ref<Engine::Mesh> base = GetRendererMesh(renderer);
  const Ref<Engine::Sprite> sprite = renderer->Sprite();
  // A sprite without bone weights is drawn as it is whatever skin its object has: the skin's
  // look-up (a cast over each of the object's components) waits until there is something to
  // bend, since the glows draw their figures every frame.
  if (!sprite->HasBoneWeights()) return base;
  const Ref<Engine::SpriteSkin> skin = renderer->GetComponent<Engine::SpriteSkin>();
  if (!skin || !skin->IsActiveAndEnabled()) return base;
  const std::vector<Ref<Engine::Transform>>& bones = skin->BoneTransforms();
  if (bones.empty()) return base;

  auto found = skinnedEntries_.find(renderer.Get());
  if (found == skinnedEntries_.end() || found->second.renderer != renderer ||
      found->second.sprite != sprite || !found->second.mesh) {
    if (found != skinnedEntries_.end()) DestroySafe(Ref<Engine::Object>(found->second.mesh.get()));
    SkinnedMeshEntry entry;
    entry.renderer = renderer;
    entry.sprite = sprite;
    // The copy is made from the base of this moment; SetMaskRules empties the caches, so a change
    // of rules can't leave an old one behind.
    entry.mesh = Engine::Mesh::Instantiate(base);
    entry.mesh->SetHideFlags(kHideAndDontSave);
    // The rest positions are kept apart and each bend starts from them; starting from the last
    // result would add one pose to another.
    entry.baseVertices = base->Vertices();
    entry.deformedVertices.resize(entry.baseVertices.size());
    entry.boneWeights = sprite->BoneWeights();
    entry.bindPoses = sprite->BindPoses();
    entry.skinMatrices.resize(entry.bindPoses.size());
    entry.mesh->MarkDynamic();
    found = skinnedEntries_.insert_or_assign(renderer.Get(), std::move(entry)).first;
  }
  SkinnedMeshEntry& entry = found->second;
  // A skin whose bones don't match the bind poses, or vertices without a weight each, can't be
  // bent and is drawn at rest.
  if (entry.bindPoses.size() != bones.size() ||
      entry.deformedVertices.size() != entry.boneWeights.size()) {
    return base;
  }
  const Matrix4x4 worldToLocal = renderer->GetTransform()->WorldToLocalMatrix();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (!bones[i]) return base;
    // Read from right to left: the bind pose takes a rest vertex into the bone's space, the bone
    // takes it into the world, and the last step into the renderer's space, since the draw applies
    // the renderer's matrix afterwards.
    entry.skinMatrices[i] = worldToLocal * bones[i]->LocalToWorldMatrix() * entry.bindPoses[i];
  }
  const auto matrix = [&entry](std::int32_t index) -> const Matrix4x4& {
    // All four indices of a vertex pass through here, so even one with weight 0 must be in range.
    if (index < 0 || static_cast<std::size_t>(index) >= entry.skinMatrices.size()) {
      throw Engine::IndexOutOfRangeError("SpriteMeshBuilder: bone index " + std::to_string(index) +
                                         " is outside the skin's " +
                                         std::to_string(entry.skinMatrices.size()) + " bones");
    }
    return entry.skinMatrices[static_cast<std::size_t>(index)];
  };
  for (std::size_t k = 0; k < entry.deformedVertices.size(); ++k) {
    const Vector3 v = entry.baseVertices[k];
    const Engine::BoneWeight& w = entry.boneWeights[k];
    // The blend of four bone positions by weight: 0.75 of x = 2 and 0.25 of x = 4 give 2.5. The
    // weights are used as they come and are not scaled to a sum of 1.
    entry.deformedVertices[k] = matrix(w.boneIndex0).MultiplyPoint3x4(v) * w.weight0 +
                                matrix(w.boneIndex1).MultiplyPoint3x4(v) * w.weight1 +
                                matrix(w.boneIndex2).MultiplyPoint3x4(v) * w.weight2 +
                                matrix(w.boneIndex3).MultiplyPoint3x4(v) * w.weight3;
  }
  entry.mesh->SetVertices(entry.deformedVertices);
  // RenderToTexture measures the group by these bounds, so the square follows the pose.
  entry.mesh->RecalculateBounds();
  return entry.mesh;
}

void SpriteMeshBuilder::SetMaskRules(std::shared_ptr<const SpriteTriangleMaskList> rules) {
  // Compares the list's identity, not its content; passing the same list again does nothing.
  if (rules.get() == maskRules_.get()) return;
  // Masked and skinned copies have the old rules built into their triangles, so they must go
  // before the new ones count.
  ReleaseResources();
  maskRules_ = std::move(rules);
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::SpriteMeshBuilder)
