#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/SortingLayer.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/CanvasOrder.h"

namespace Engine {
namespace {

// The enabled raycasters, in the order they were enabled.
std::vector<Ref<GraphicRaycaster>>& EnabledRaycasters() {
  static std::vector<Ref<GraphicRaycaster>> raycasters;
  return raycasters;
}

ENGINE_STATIC_RESET("Engine::GraphicRaycaster", { EnabledRaycasters().clear(); })

// One sorting canvas that receives pointers, with what orders it against the others.
struct Target {
  Ref<Canvas> sorting;
  Ref<GraphicRaycaster> module;  // the first raycaster found for it
  Ref<Camera> eventCamera;
  bool overlay = false;
  std::int32_t layerValue = 0;
  std::int32_t layerId = 0;
  std::int32_t order = 0;
  // The canvases of this sorting canvas that carry an enabled raycaster.
  std::vector<const Canvas*> covered;
  std::vector<std::int64_t> hierarchyKey;  // filled only when a tie needs it
};

Ref<Canvas> ParentCanvasOf(const Canvas& canvas) {
  const Ref<Transform> parent = canvas.GetTransform()->Parent();
  return parent ? Canvas::FindCanvasOf(*parent->GetGameObject()) : nullptr;
}

// The sorting canvases that receive pointers, topmost first.
std::vector<Target> OrderedTargets() {
  std::vector<Target> targets;
  for (const Ref<GraphicRaycaster>& raycaster : EnabledRaycasters()) {
    if (!raycaster || !raycaster->IsActiveAndEnabled()) continue;
    const Ref<Canvas> canvas = raycaster->GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) continue;
    const Ref<Canvas> sorting = GraphicRegistry::SortingCanvasOf(*canvas);
    if (!sorting || !sorting->IsActiveAndEnabled()) continue;
    auto found = std::find_if(targets.begin(), targets.end(),
                              [&](const Target& t) { return t.sorting.Get() == sorting.Get(); });
    if (found == targets.end()) {
      Target target;
      target.sorting = sorting;
      target.module = raycaster;
      target.eventCamera = raycaster->EventCamera();
      target.overlay = !target.eventCamera && sorting->RenderMode() != RenderMode::WorldSpace;
      target.layerId = sorting->SortingLayerID();
      target.layerValue = SortingLayer::GetLayerValueFromID(target.layerId);
      target.order = sorting->SortingOrder();
      targets.push_back(std::move(target));
      found = std::prev(targets.end());
    }
    found->covered.push_back(canvas.Get());
  }
  const auto keyed = [](const Target& a, const Target& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.layerValue != b.layerValue) return a.layerValue > b.layerValue;
    if (a.order != b.order) return a.order > b.order;
    return false;
  };
  // Hierarchy order only breaks ties, so it is worked out only for canvases that tie.
  for (std::size_t i = 0; i < targets.size(); ++i) {
    for (std::size_t j = 0; j < targets.size(); ++j) {
      if (i != j && !keyed(targets[i], targets[j]) && !keyed(targets[j], targets[i])) {
        if (targets[i].hierarchyKey.empty()) {
          targets[i].hierarchyKey = detail::CanvasHierarchyKey(*targets[i].sorting);
        }
        break;
      }
    }
  }
  std::stable_sort(targets.begin(), targets.end(), [&](const Target& a, const Target& b) {
    if (keyed(a, b)) return true;
    if (keyed(b, a)) return false;
    return a.hierarchyKey > b.hierarchyKey;  // the later canvas is on top
  });
  return targets;
}

// Whether a raycaster covers a graphic's canvas: one on that canvas, or on a canvas above it
// up to its sorting canvas.
bool IsCovered(const Target& target, const Canvas* canvas) {
  for (Ref<Canvas> at(const_cast<Canvas*>(canvas)); at; at = ParentCanvasOf(*at)) {
    if (std::find(target.covered.begin(), target.covered.end(), at.Get()) !=
        target.covered.end()) {
      return true;
    }
    if (at.Get() == target.sorting.Get()) return false;
  }
  return false;
}

// A screen point's ray as RectTransformUtility takes it: for an overlay along +z from
// z = -100 (world space is screen pixels); for a camera from its near plane along its view.
struct ScreenRay {
  Vector3 origin;
  Vector3 direction;
};

ScreenRay RayFor(Vector2 point, const Camera* camera) {
  if (camera == nullptr) return {{point.x, point.y, -100.0f}, Vector3::Forward()};
  return {camera->ScreenToWorldPoint({point.x, point.y, camera->NearClipPlane()}),
          camera->GetTransform()->Rotation() * Vector3::Forward()};
}

float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

// How transforms map between their own space and the world, worked out once per raycast for
// the parents that many graphics share (a transform's own chain would otherwise be walked
// again for every graphic under it). The same arithmetic as Transform's: the local-to-world
// matrix of the chain, and its inverse step by step with a zero scale giving 0.
class FrameCache {
 public:
  struct Frame {
    Matrix4x4 toWorld = Matrix4x4::Identity();
    Matrix4x4 toLocal = Matrix4x4::Identity();
    Quaternion rotation = Quaternion::Identity();
  };

  const Frame& Of(const Transform& transform) {
    if (auto it = frames_.find(&transform); it != frames_.end()) return it->second;
    Frame frame;
    const Vector3 position = transform.LocalPosition();
    const Quaternion rotation = transform.LocalRotation();
    const Vector3 scale = transform.LocalScale();
    const Matrix4x4 local = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 inverseScale{SafeDivide(1.0f, scale.x), SafeDivide(1.0f, scale.y),
                               SafeDivide(1.0f, scale.z)};
    const Matrix4x4 inverse = Matrix4x4::Scale(inverseScale) *
                              Matrix4x4::Rotate(Quaternion::Inverse(rotation)) *
                              Matrix4x4::Translate(-position);
    if (const Ref<Transform> parent = transform.Parent()) {
      const Frame& up = Of(*parent);  // node-based map: the reference survives inserts
      frame.toWorld = up.toWorld * local;
      frame.toLocal = inverse * up.toLocal;
      frame.rotation = up.rotation * rotation;
    } else {
      frame.toWorld = local;
      frame.toLocal = inverse;
      frame.rotation = rotation;
    }
    return frames_.emplace(&transform, frame).first->second;
  }

 private:
  std::unordered_map<const Transform*, Frame> frames_;
};

// Where the ray meets the rect's plane, in world space and in the rect's own space; nothing
// when it runs parallel to the plane or the plane lies behind the ray's start.
struct PlaneHit {
  Vector3 world;
  Vector2 local;
};

std::optional<PlaneHit> HitPlane(const RectTransform& rect, const ScreenRay& ray,
                                 FrameCache& frames) {
  const Ref<Transform> parent = rect.Parent();
  const FrameCache::Frame* up = parent ? &frames.Of(*parent) : nullptr;
  const Vector3 localPosition = rect.LocalPosition();
  const Quaternion localRotation = rect.LocalRotation();
  const Vector3 position = up ? up->toWorld.MultiplyPoint3x4(localPosition) : localPosition;
  const Quaternion rotation = up ? up->rotation * localRotation : localRotation;
  const Vector3 normal = rotation * Vector3::Back();
  const float facing = Vector3::Dot(ray.direction, normal);
  if (std::fabs(facing) < std::numeric_limits<float>::epsilon()) return std::nullopt;
  const float distance = Vector3::Dot(position - ray.origin, normal) / facing;
  if (distance < 0.0f) return std::nullopt;
  const Vector3 world = ray.origin + ray.direction * distance;
  const Vector3 inParent = up ? up->toLocal.MultiplyPoint3x4(world) : world;
  const Vector3 scale = rect.LocalScale();
  const Vector3 turned = Quaternion::Inverse(localRotation) * (inParent - localPosition);
  return PlaneHit{world, {SafeDivide(turned.x, scale.x), SafeDivide(turned.y, scale.y)}};
}

bool PassesOwnHitTest(const Graphic& graphic, Vector2 point, const Ref<Camera>& camera) {
  try {
    return graphic.Raycast(point, camera);
  } catch (...) {
    // One graphic whose test fails (an unreadable texture) must not stop every pointer.
    Debug::LogException(std::current_exception(), &graphic);
    return false;
  }
}

}  // namespace

Ref<Camera> GraphicRaycaster::EventCamera() const {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas) return nullptr;
  const RenderMode mode = canvas->RenderMode();
  Ref<Camera> camera = canvas->WorldCamera();
  if (mode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (mode == RenderMode::ScreenSpaceCamera && !camera) return nullptr;
  return camera ? camera : Camera::Main();
}

RaycastResult GraphicRaycaster::Raycast(Vector2 screenPoint) {
  FrameCache frames;
  for (const Target& target : OrderedTargets()) {
    const Ref<Camera>& camera = target.eventCamera;
    if (camera && !camera->PixelRect().Contains(screenPoint)) continue;
    const ScreenRay ray = RayFor(screenPoint, camera.Get());
    const std::vector<Ref<Graphic>>& order = GraphicRegistry::DrawOrderOf(*target.sorting);
    // Consecutive graphics mostly share a canvas: remember the last answer.
    const Canvas* lastCanvas = nullptr;
    bool lastCovered = false;
    // By index: a hit test that rebuilds the order must not leave a dangling iterator.
    for (std::size_t i = order.size(); i-- > 0;) {
      if (i >= order.size()) continue;
      Graphic* graphic = order[i].Get();
      if (graphic == nullptr || !graphic->RaycastTarget() || !graphic->IsActiveAndEnabled()) {
        continue;
      }
      const Canvas* canvas = graphic->RegisteredCanvas().Get();
      if (canvas == nullptr) continue;
      if (canvas != lastCanvas) {
        lastCanvas = canvas;
        lastCovered = IsCovered(target, canvas);
      }
      if (!lastCovered) continue;
      const auto* rect = dynamic_cast<const RectTransform*>(graphic->GetTransform().Get());
      if (rect == nullptr) continue;
      const std::optional<PlaneHit> hit = HitPlane(*rect, ray, frames);
      if (!hit || !rect->Rect().Contains(hit->local)) continue;
      if (!PassesOwnHitTest(*graphic, screenPoint, camera)) continue;
      if (!MaskUtilities::PassesMasks(*graphic, screenPoint, camera)) continue;
      if (!CanvasGroup::EffectiveBlocksRaycasts(*graphic->GetGameObject())) continue;
      RaycastResult result;
      result.gameObject = graphic->GetGameObject();
      result.graphic = Ref<Graphic>(graphic);
      result.module = target.module;
      result.eventCamera = camera;
      result.screenPosition = screenPoint;
      result.worldPosition = hit->world;
      result.sortingLayer = target.layerValue;
      result.sortingOrder = target.order;
      result.depth = static_cast<std::int32_t>(i);
      return result;
    }
  }
  RaycastResult none;
  none.screenPosition = screenPoint;
  return none;
}

void GraphicRaycaster::OnEnable() { EnabledRaycasters().emplace_back(this); }

void GraphicRaycaster::OnDisable() {
  const Ref<GraphicRaycaster> self(this);
  std::erase_if(EnabledRaycasters(), [&self](const Ref<GraphicRaycaster>& raycaster) {
    return !raycaster || raycaster.Identity() == self.Identity();
  });
}

}  // namespace Engine
