#pragma once
// Engine::Canvas: the root of a UI tree, which decides where the tree is in the world. A
// root canvas (one with no enabled canvas above it) drives its own RectTransform:
//   ScreenSpaceOverlay  rect = screen size / scale factor, scale = scale factor, placed at
//                       the screen centre, so its world space is screen pixels (z = 0)
//   ScreenSpaceCamera   fills its camera's view: rect = the camera's pixel rect / scale
//                       factor, placed planeDistance in front of the camera, turned and
//                       scaled with it; without a live camera it behaves as an overlay
//   WorldSpace          a plain object in the world: nothing is driven
// It drives when it is enabled, when its mode, camera or scale factor are set, and in the
// canvas update when the screen size or its camera changed. A nested canvas is a plain rect
// of its parent's tree: its render mode, camera and scale factor are the root's; with
// overrideSorting it draws and receives pointers at its own sorting layer and order.
// Drawing: each sorting canvas is a SceneDrawable that draws its CanvasDrawList
// (CanvasRendering.cpp): overlays over the screen, camera canvases in their camera's pass,
// world canvases in the pass of every camera that sees their layer (docs/render.md,
// "Canvases").
// Owned by: its GameObject (Awake gives the object a RectTransform when it has none).
// Thread: main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SceneDrawable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

class RectTransform;

// How a canvas is placed, with the engine's numbering.
enum class RenderMode : std::int32_t {
  ScreenSpaceOverlay = 0,
  ScreenSpaceCamera = 1,
  WorldSpace = 2,
};

class Canvas final : public Behaviour, public SceneDrawable {
  ENGINE_COMPONENT(Canvas, Behaviour)
  ENGINE_FIELDS(renderMode_, worldCamera_, sortingLayerName_, sortingOrder_, overrideSorting_)

 public:
  // A camera canvas's distance in front of its camera (other distances are not built).
  static constexpr float kPlaneDistance = 100.0f;

  // ---- Placement ----
  // The root canvas's mode (a nested canvas's own value is ignored).
  Engine::RenderMode RenderMode() const;
  void SetRenderMode(Engine::RenderMode mode);
  // The root canvas's camera: what a camera canvas fills, and the event camera of camera
  // and world canvases.
  Ref<Camera> WorldCamera() const;
  void SetWorldCamera(Ref<Camera> camera);
  float PlaneDistance() const { return kPlaneDistance; }
  // The root canvas's scale factor (1 unless a CanvasScaler or code set it). Setting it on
  // a nested canvas keeps the value for when it becomes a root. ArgumentOutOfRangeError
  // unless positive and finite.
  float ScaleFactor() const;
  void SetScaleFactor(float value);

  // ---- Sorting ----
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) {
    SceneChanges::Mark();
    sortingLayerName_ = std::move(name);
  }
  // SortingLayer::NameToID of the name; setting an id no layer has gives "Default".
  std::int32_t SortingLayerID() const;
  void SetSortingLayerID(std::int32_t id);
  std::int32_t SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(std::int32_t order) {
    SceneChanges::Mark();
    sortingOrder_ = order;
  }
  bool OverrideSorting() const { return overrideSorting_; }
  // Moves the canvas's graphics into a draw list of its own or back into its parent's.
  void SetOverrideSorting(bool value);

  // ---- The tree ----
  // Whether no enabled canvas lies above this one.
  bool IsRootCanvas() const;
  // The topmost enabled canvas of this one's chain (itself when it is a root).
  Ref<Canvas> RootCanvas() const;
  // The nearest enabled canvas at or above an object (what a graphic belongs to), or
  // empty; compare canvases by identity.
  static Ref<Canvas> FindCanvasOf(const GameObject& object);

  // Runs a canvas update now (CanvasUpdateRegistry::PerformUpdate).
  static void ForceUpdateCanvases();

  // ---- Drawing (SceneDrawable; only sorting canvases draw, nested ones are in their list) ----
  // A camera canvas in its camera's pass; a world canvas in every camera's pass.
  bool DrawsFor(const Camera& camera) const override;
  // An overlay canvas, or a camera canvas without a live camera.
  bool DrawsOverScreen() const override;
  std::int32_t DrawSortingLayerID() const override { return SortingLayerID(); }
  std::int32_t DrawSortingOrder() const override { return sortingOrder_; }
  // Draws the canvas's draw list as the last canvas update built it.
  void DrawScene(const SceneDrawContext& context) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class CanvasUpdateRegistry;

  // The inputs of the driven rect; a drive happens only when they changed (or forced).
  using DriveKey = std::array<float, 18>;
  DriveKey CurrentDriveKey() const;
  // Sets the root rect from the screen or the camera; answers whether it did.
  bool Drive(bool force);
  Ref<Canvas> ParentCanvas() const;

  Engine::RenderMode renderMode_ = Engine::RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  std::string sortingLayerName_ = "Default";
  std::int32_t sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.0f;

  DriveKey lastDrive_{};
  bool driven_ = false;
};

}  // namespace Engine
