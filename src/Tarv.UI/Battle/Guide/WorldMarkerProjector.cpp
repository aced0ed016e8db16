/*
 * Turns a target's sprites into a pixel rectangle by merging their world bounds into one box first
 * and then projecting that box's eight corners. Interface elements take a separate path, through
 * the camera of their own canvas, and UnionRect joins the results. An empty rectangle is neutral
 * in that union, so a source that yields nothing drops out. The renderer list is the one thing
 * kept from call to call; the boxes are computed afresh.
 */
#include "Tarv.UI/Battle/Guide/WorldMarkerProjector.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarv::UI::Panels {

Engine::Rect WorldMarkerProjector::GetScreenRect() {
  if (!target_) return {};
  // While no renderer has been found, each call searches again; the first list with an entry is
  // kept.
  if (renderers_.empty()) {
    renderers_ = target_->GetComponentsInChildren<Engine::SpriteRenderer>(false);
  }
  const Engine::Ref<Engine::Camera> camera = WorldCameraFor(target_);
  if (!camera) return {};
  std::optional<Engine::Bounds> box;
  for (const Engine::Ref<Engine::SpriteRenderer>& renderer : renderers_) {
    if (!renderer || !renderer->Enabled() || !renderer->Sprite() ||
        !renderer->GetGameObject()->ActiveInHierarchy()) {
      continue;
    }
    // The first visible renderer starts the box. Growing a default box instead would pull the
    // world origin into it.
    if (box) {
      box->Encapsulate(renderer->Bounds());
    } else {
      box = renderer->Bounds();
    }
  }
  if (!box) return {};
  return ProjectBounds(*box, *camera);
}

Engine::Rect WorldMarkerProjector::GetScreenRectWithUi(const Engine::Ref<Engine::RectTransform>& a,
                                                       const Engine::Ref<Engine::RectTransform>& b) {
  return UnionRect(UnionRect(GetScreenRect(), ScreenRectOf(a)), ScreenRectOf(b));
}

Engine::Rect WorldMarkerProjector::ProjectBounds(const Engine::Bounds& box,
                                                 const Engine::Camera& camera) {
  const Engine::Vector3 low = box.Min();
  const Engine::Vector3 high = box.Max();
  float minX = std::numeric_limits<float>::max();
  float minY = std::numeric_limits<float>::max();
  float maxX = -std::numeric_limits<float>::max();
  float maxY = -std::numeric_limits<float>::max();
  // The three low bits of i pick the low or high side per axis: i = 5 (binary 101) gives high x,
  // low y, high z. A turned camera can make any of the eight corners the outermost one.
  for (int i = 0; i < 8; ++i) {
    const Engine::Vector3 corner((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y,
                                 (i & 4) ? high.z : low.z);
    const Engine::Vector3 point = camera.WorldToScreenPoint(corner);
    minX = std::min(minX, point.x);
    minY = std::min(minY, point.y);
    maxX = std::max(maxX, point.x);
    maxY = std::max(maxY, point.y);
  }
  return Engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

Engine::Rect WorldMarkerProjector::ScreenRectOf(const Engine::Ref<Engine::RectTransform>& rect) {
  if (!rect) return {};
  const Engine::Ref<Engine::Camera> camera = UiCameraFor(rect);
  const auto corners = rect->GetWorldCorners();
  const auto toScreen = [&](const Engine::Vector3& corner) {
    if (!camera) return Engine::Vector2(corner.x, corner.y);
    return Engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
  };
  // Corners 0 and 2 lie diagonally opposite. Points (300, 50) and (100, 90) give x 100, y 50,
  // width 200, height 40, so their order does not matter.
  const Engine::Vector2 a = toScreen(corners[0]);
  const Engine::Vector2 b = toScreen(corners[2]);
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return Engine::Rect(x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y);
}

Engine::Rect WorldMarkerProjector::UnionRect(const Engine::Rect& a, const Engine::Rect& b) {
  if (a.Width() <= 0.0f || a.Height() <= 0.0f) return b;
  if (b.Width() <= 0.0f || b.Height() <= 0.0f) return a;
  // Example: (10, 10, 20, 20) with (50, 0, 10, 10) spans x 10 to 60 and y 0 to 30, so the union is
  // (10, 0, 50, 30).
  return Engine::Rect::MinMaxRect(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()),
                                  std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax()));
}

Engine::Ref<Engine::Camera> WorldMarkerProjector::WorldCameraFor(
    const Engine::Ref<Engine::Component>& target) {
  if (target) {
    if (const Engine::Ref<Engine::Canvas> canvas =
            target->GetComponentInChildren<Engine::Canvas>(true)) {
      if (const Engine::Ref<Engine::Camera> camera = canvas->WorldCamera()) return camera;
    }
  }
  return Engine::Camera::Main();
}

Engine::Ref<Engine::Camera> WorldMarkerProjector::UiCameraFor(
    const Engine::Ref<Engine::Component>& element) {
  const Engine::Ref<Engine::Canvas> canvas =
      element ? element->GetComponentInParent<Engine::Canvas>() : Engine::Ref<Engine::Canvas>();
  if (!canvas) return Engine::Camera::Main();
  const Engine::Ref<Engine::Canvas> root = canvas->RootCanvas();
  // A nested canvas follows its root, so the root's mode and camera count.
  const Engine::Ref<Engine::Canvas>& decides = root ? root : canvas;
  if (decides->RenderMode() == Engine::RenderMode::ScreenSpaceOverlay) return {};
  if (const Engine::Ref<Engine::Camera> camera = decides->WorldCamera()) return camera;
  return Engine::Camera::Main();
}

}  // namespace Tarv::UI::Panels
