#pragma once
// Engine::SceneDrawable: what the scene pass sorts and draws. Renderers are drawables, and so
// are the UI's canvases (engine/ui implements this interface: engine/render does not know
// them). A camera's pass takes every drawable Behaviour that is active and enabled, whose
// object's layer is in the camera's culling mask, whose distance in front of the camera lies
// between its clip planes and that DrawsFor(camera); it sorts them (sorting layer value,
// order, sorting groups, distance, hierarchy) and calls DrawScene on each in turn. The
// screen's overlay pass, after every screen camera, draws those that DrawsOverScreen, by
// sorting layer value, order and hierarchy.
// Owned by: the implementing component. Thread: main thread only.

#include <cstdint>

#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Rect.h"

namespace Engine {

class Camera;
namespace Raster {
class Target;
}

struct SceneDrawContext {
  Raster::Target* target = nullptr;
  // In target pixels: the camera's pixel rect, or the whole screen for overlays.
  Rect viewport;
  // World to clip space: the camera's projection × world-to-camera; for overlays, screen
  // pixels (bottom-left origin) to clip space.
  Matrix4x4 viewProjection = Matrix4x4::Identity();
  Matrix4x4 worldToCamera = Matrix4x4::Identity();
  // The camera drawing; null in the screen's overlay pass.
  const Camera* camera = nullptr;
};

class SceneDrawable {
 public:
  virtual ~SceneDrawable() = default;

  // Whether it has something to draw in this camera's pass (beyond the pass's own checks).
  virtual bool DrawsFor(const Camera& camera) const = 0;
  // Whether it draws over the screen after every camera instead (overlay canvases).
  virtual bool DrawsOverScreen() const { return false; }
  virtual std::int32_t DrawSortingLayerID() const = 0;
  virtual std::int32_t DrawSortingOrder() const = 0;
  // Draws now; the pass has set the engine's globals for the target.
  virtual void DrawScene(const SceneDrawContext& context) = 0;

 protected:
  SceneDrawable() = default;
  SceneDrawable(const SceneDrawable&) = default;
  SceneDrawable& operator=(const SceneDrawable&) = default;
};

}  // namespace Engine
