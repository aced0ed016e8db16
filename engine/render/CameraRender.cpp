// Camera::Render and the scene pass: which renderers a camera draws and in what order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ScenePass.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/raster/Screen.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::int32_t MainTexId() {
  static const std::int32_t id = Shader::PropertyToID(BuiltinShaders::kMainTex);
  return id;
}

// The material of a renderer with none: one of the default sprite shader, made again once
// the static reset destroyed it.
const Material* DefaultSpriteMaterial() {
  static auto* slot = new std::shared_ptr<Material>;
  if (!*slot || !(*slot)->IsAlive()) {
    const Ref<Shader> shader = Shader::Find(BuiltinShaders::kSpriteDefault);
    if (!shader) return nullptr;
    *slot = Material::Create(shader);
  }
  return slot->get();
}

// A clear writes like any draw: one quantisation, to nearest.
std::uint8_t Quantise(float value) {
  if (!(value > 0.0f)) return 0;
  if (value >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::nearbyint(value * 255.0f));
}

Color32 Quantise(Color c) { return {Quantise(c.r), Quantise(c.g), Quantise(c.b), Quantise(c.a)}; }

// One level of the sort: a sorting group or a renderer, keyed by layer value, order,
// distance from the camera (farther first) and hierarchy position.
struct SortNode {
  const void* identity = nullptr;
  std::int32_t layerValue = 0;
  std::int32_t order = 0;
  float distance = 0.0f;
  std::size_t hierarchy = 0;
};

bool DrawsBefore(const SortNode& a, const SortNode& b) {
  if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
  if (a.order != b.order) return a.order < b.order;
  if (a.distance != b.distance) return a.distance > b.distance;
  return a.hierarchy < b.hierarchy;
}

struct DrawItem {
  SpriteRenderer* renderer = nullptr;
  // Outermost group first, the renderer itself last.
  std::vector<SortNode> path;
};

// Items sort by the first level at which their paths part: members of one group stay
// together at the group's place, ordered inside it by their own keys.
bool ItemDrawsBefore(const DrawItem& a, const DrawItem& b) {
  const std::size_t common = std::min(a.path.size(), b.path.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a.path[i].identity != b.path[i].identity) return DrawsBefore(a.path[i], b.path[i]);
  }
  return a.path.size() < b.path.size();
}

// The enabled sorting group on an object (the first, should there be several).
SortingGroup* GroupOn(const GameObject& object) {
  for (const Ref<SortingGroup>& group : object.GetComponents<SortingGroup>()) {
    if (SortingGroup* live = group.Get(); live != nullptr && live->IsActiveAndEnabled()) {
      return live;
    }
  }
  return nullptr;
}

class SceneDraw {
 public:
  explicit SceneDraw(const Camera& camera)
      : camera_(camera), worldToCamera_(camera.WorldToCameraMatrix()) {}

  void Run(Raster::Target& target, const Rect& viewport) {
    Collect();
    std::stable_sort(items_.begin(), items_.end(), ItemDrawsBefore);
    const Matrix4x4 viewProjection = camera_.ProjectionMatrix() * worldToCamera_;
    for (const DrawItem& item : items_) Draw(*item.renderer, target, viewport, viewProjection);
  }

 private:
  float DistanceOf(const Transform& transform) const {
    return -worldToCamera_.MultiplyPoint3x4(transform.Position()).z;
  }

  void Collect() {
    // One walk gives the hierarchy position of renderers and groups alike.
    const std::vector<Ref<Behaviour>> behaviours = Object::FindObjectsByType<Behaviour>();
    for (std::size_t i = 0; i < behaviours.size(); ++i) hierarchy_[behaviours[i].Get()] = i;
    for (const Ref<Behaviour>& behaviour : behaviours) {
      auto* renderer = dynamic_cast<SpriteRenderer*>(behaviour.Get());
      if (renderer == nullptr || !Draws(*renderer)) continue;
      const float distance = DistanceOf(*renderer->GetTransform());
      if (!(distance >= camera_.NearClipPlane() && distance <= camera_.FarClipPlane())) continue;
      DrawItem item;
      item.renderer = renderer;
      item.path.push_back({renderer, SortingLayer::GetLayerValueFromID(renderer->SortingLayerID()),
                           renderer->SortingOrder(), distance, hierarchy_[renderer]});
      for (Ref<Transform> at = renderer->GetTransform(); at; at = at->Parent()) {
        SortingGroup* group = GroupOn(*at->GetGameObject());
        if (group == nullptr) continue;
        item.path.push_back({group, SortingLayer::GetLayerValueFromID(group->SortingLayerID()),
                             group->SortingOrder(), DistanceOf(*at), hierarchy_[group]});
        if (group->SortAtRoot()) break;
      }
      std::reverse(item.path.begin(), item.path.end());
      items_.push_back(std::move(item));
    }
  }

  bool Draws(const SpriteRenderer& renderer) const {
    if (!renderer.IsActiveAndEnabled() || renderer.ForceRenderingOff()) return false;
    const std::int32_t layer = renderer.GetGameObject()->Layer();
    if (layer < 0 || layer > 31) return false;
    if (((static_cast<std::uint32_t>(camera_.CullingMask()) >> layer) & 1U) == 0) return false;
    const Sprite* sprite = renderer.Sprite().Get();
    return sprite != nullptr && sprite->GetTexture().Get() != nullptr;
  }

  static void Draw(SpriteRenderer& renderer, Raster::Target& target, const Rect& viewport,
                   const Matrix4x4& viewProjection) {
    const Sprite& sprite = *renderer.Sprite().Get();
    const Texture2D& texture = *sprite.GetTexture().Get();
    const Material* material = renderer.SharedMaterial().Get();
    if (material == nullptr) material = DefaultSpriteMaterial();
    if (material == nullptr) return;

    // The sprite's rect about its pivot, in units; flips mirror it about the origin.
    const float unitsPerPixel = 1.0f / sprite.PixelsPerUnit();
    const Rect rect = sprite.Rect();
    const Vector2 pivot = sprite.Pivot();
    const float sx = renderer.FlipX() ? -1.0f : 1.0f;
    const float sy = renderer.FlipY() ? -1.0f : 1.0f;
    const float x0 = -pivot.x * unitsPerPixel * sx;
    const float x1 = (rect.Width() - pivot.x) * unitsPerPixel * sx;
    const float y0 = -pivot.y * unitsPerPixel * sy;
    const float y1 = (rect.Height() - pivot.y) * unitsPerPixel * sy;
    const float tw = static_cast<float>(texture.Width());
    const float th = static_cast<float>(texture.Height());
    const float u0 = rect.XMin() / tw;
    const float u1 = rect.XMax() / tw;
    const float v0 = rect.YMin() / th;
    const float v1 = rect.YMax() / th;
    const Color tint = renderer.Color();
    const VertexInput vertices[4] = {{{x0, y0, 0.0f}, tint, {u0, v0}, {u0, v0}},
                                     {{x1, y0, 0.0f}, tint, {u1, v0}, {u1, v0}},
                                     {{x1, y1, 0.0f}, tint, {u1, v1}, {u1, v1}},
                                     {{x0, y1, 0.0f}, tint, {u0, v1}, {u0, v1}}};
    static const std::int32_t kIndices[6] = {0, 1, 2, 0, 2, 3};

    // The sprite's texture is the draw's _MainTex, over whatever the block says.
    MaterialPropertyBlock block = renderer.GetPropertyBlock();
    block.SetTexture(MainTexId(), Ref<Texture>(sprite.GetTexture().Get()));

    Raster::DrawRequest request;
    request.material = material;
    request.block = &block.Properties();
    request.objectToWorld = renderer.GetTransform()->LocalToWorldMatrix();
    request.viewProjection = viewProjection;
    request.vertices = vertices;
    request.indices = kIndices;
    request.viewport = viewport;
    request.what = "SpriteRenderer";
    Raster::Draw(target, request);
  }

  const Camera& camera_;
  Matrix4x4 worldToCamera_;
  std::unordered_map<const void*, std::size_t> hierarchy_;
  std::vector<DrawItem> items_;
};

}  // namespace

void Camera::Render() {
  Raster::Target* target = nullptr;
  if (!targetTexture_.IsAssigned()) {
    target = &Raster::ScreenTarget();
  } else if (RenderTexture* live = targetTexture_.Get()) {
    target = &live->Surface();
  }
  if (target == nullptr) return;  // the target texture was destroyed
  const Engine::Rect viewport = PixelRect();
  const Raster::PixelRect area = Raster::PixelRect::Covering(viewport).Intersect(target->Bounds());
  if (area.IsEmpty()) return;
  switch (clearFlags_) {
    case CameraClearFlags::Skybox:  // there are no skyboxes: the background colour shows
    case CameraClearFlags::SolidColor:
      target->Fill(area, Quantise(backgroundColor_));
      target->FillMask(area, 0);
      break;
    case CameraClearFlags::Depth:
      target->FillMask(area, 0);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  Raster::SetEngineGlobals(*target);
  SceneDraw(*this).Run(*target, viewport);
}

namespace ScenePass {

std::vector<Ref<Camera>> CamerasByDepth(bool withTarget) {
  std::vector<Ref<Camera>> cameras;
  for (const Ref<Camera>& camera : Camera::AllCameras()) {
    if (camera->TargetTexture().IsAssigned() == withTarget) cameras.push_back(camera);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
    return a->Depth() < b->Depth();
  });
  return cameras;
}

void RenderTargetCameras() {
  for (const Ref<Camera>& camera : CamerasByDepth(true)) {
    if (Camera* live = camera.Get(); live != nullptr && live->IsActiveAndEnabled()) live->Render();
  }
}

void RenderScreen() {
  Raster::Target& screen = Raster::ScreenTarget();
  screen.Fill(screen.Bounds(), Color32(0, 0, 0, 255));
  for (const Ref<Camera>& camera : CamerasByDepth(false)) {
    if (Camera* live = camera.Get(); live != nullptr && live->IsActiveAndEnabled()) live->Render();
  }
}

}  // namespace ScenePass
}  // namespace Engine
