/*
 * Supplies the state and shared drawing code that kinds of renderer build on. A kind overrides the
 * virtual hooks (default shader name, drawn box, whether it has something to draw) and hands its
 * triangles to DrawTriangles, which picks the material and passes one request to the rasteriser.
 * Setters that change what is seen call SceneChanges::Mark before they write.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Transform.h"

namespace Engine {

std::int32_t Renderer::SortingLayerID() const { return SortingLayer::NameToID(sortingLayerName_); }

void Renderer::SetSortingLayerID(std::int32_t id) {
  SceneChanges::Mark();
  std::string name = SortingLayer::IDToName(id);
  // Only the name is stored, so an id that yields an empty name falls back to the default layer
  // instead of leaving the field blank.
  sortingLayerName_ = name.empty() ? std::string(SortingLayer::kDefaultName) : std::move(name);
}

Ref<Engine::Material> Renderer::Material() {
  // The first test matters when both Refs are empty: they could compare equal, and an empty Ref
  // would come back instead of a new copy.
  if (ownMaterial_ && sharedMaterial_ == ownMaterial_) return ownMaterial_;
  std::shared_ptr<Engine::Material> copy;
  if (sharedMaterial_) {
    copy = Engine::Material::Create(sharedMaterial_);
  } else {
    const Ref<Engine::Shader> shader = Engine::Shader::Find(DefaultShaderName());
    if (!shader) return {};
    copy = Engine::Material::Create(shader);
  }
  copy->SetName(copy->Name() + " (Instance)");
  // ownedCopies_ holds the strong reference; without it the copy could die when the local pointer
  // goes out of scope.
  ownedCopies_.push_back(copy);
  ownMaterial_ = copy;
  sharedMaterial_ = copy;
  return ownMaterial_;
}

void Renderer::SetMaterial(Ref<Engine::Material> material) {
  SceneChanges::Mark();
  ownMaterial_ = material;
  sharedMaterial_ = std::move(material);
}

MaterialPropertyBlock Renderer::GetPropertyBlock() const {
  return propertyBlock_ ? *propertyBlock_ : MaterialPropertyBlock();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
  SceneChanges::Mark();
  // An empty block is stored as no block, so HasPropertyBlock() answers false and PropertyBlock()
  // answers nullptr for it.
  if (block == nullptr || block->IsEmpty()) {
    propertyBlock_.reset();
    return;
  }
  propertyBlock_ = *block;
}

Engine::Bounds Renderer::LocalBounds() const {
  return localBounds_ ? *localBounds_ : DrawnLocalBounds();
}

Engine::Bounds Renderer::DrawnLocalBounds() const { return Engine::Bounds(); }

std::string_view Renderer::DefaultShaderName() const { return BuiltinShaders::kSpriteDefault; }

Engine::Bounds Renderer::Bounds() const {
  const Engine::Bounds local = LocalBounds();
  const Vector3 min = local.Min();
  const Vector3 max = local.Max();
  // Every corner goes through the transform, so rotation and negative scale give the box
  // around the turned or mirrored box.
  const Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
  // Starts as a zero-size box at corner 0 (all minimums), so the world origin is not pulled into
  // the result. The loop adds corners 1 to 7, each bit choosing max over min on one axis: corner 5
  // (binary 101) is max.x, min.y, max.z.
  Engine::Bounds box(toWorld.MultiplyPoint3x4(min), Vector3::Zero());
  for (int corner = 1; corner < 8; ++corner) {
    box.Encapsulate(toWorld.MultiplyPoint3x4(Vector3((corner & 1) != 0 ? max.x : min.x,
                                                     (corner & 2) != 0 ? max.y : min.y,
                                                     (corner & 4) != 0 ? max.z : min.z)));
  }
  return box;
}

bool Renderer::DrawsFor(const Camera& camera) const {
  (void)camera;
  return !forceRenderingOff_ && HasSomethingToDraw();
}

const Engine::Material* Renderer::DrawMaterial() const {
  if (const Engine::Material* shared = sharedMaterial_.Get()) return shared;
  return Engine::Material::Shared(DefaultShaderName());
}

void Renderer::DrawTriangles(const SceneDrawContext& context, std::span<const VertexInput> vertices,
                             std::span<const std::int32_t> indices, const Matrix4x4& objectToWorld,
                             const MaterialPropertyBlock& block, std::string_view what,
                             const std::optional<MaskState>& mask) const {
  const Engine::Material* material = DrawMaterial();
  if (material == nullptr || context.target == nullptr) return;
  Raster::DrawRequest request;
  request.material = material;
  // The request points at the caller's block, vertices and indices without copying them, so they
  // must stay alive until Raster::Draw returns.
  request.block = &block.Properties();
  request.objectToWorld = objectToWorld;
  request.viewProjection = context.viewProjection;
  request.vertices = vertices;
  request.indices = indices;
  request.viewport = context.viewport;
  request.mask = mask;
  request.what = what;
  Raster::Draw(*context.target, request);
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Renderer)
