#pragma once
// CameraController: pan and zoom an orthographic camera over a 2D scene larger than the
// screen. A mouse or one-finger drag keeps the grabbed world point under the pointer and
// glides on after release; the wheel and a two-finger pinch zoom smoothly around the cursor
// or the pinch centre; the view never leaves a rectangle of the world. Input is ignored over
// the interface and while an animated panel is open (ShowHideRegistry); after a panel the
// pointer must be released first. Zoom is a factor of the base size, the size fitter's when
// the camera has one. An enabled controller installs the map screens' camera focus
// (UI::MapCameraFocus), which frames through the main camera's controller.
// Owned by: its GameObject. Thread: main thread.

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Bounds.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"

namespace Tarv::UtilsCamera {

class OrthoSizeFitter;

class CameraController final : public Engine::Behaviour {
  ENGINE_COMPONENT(CameraController, Engine::Behaviour)
  ENGINE_FIELDS(boundsRenderer, boundsCentre, boundsWidth, boundsHeight, minZoom, maxZoom,
                scrollZoomSpeed, pinchZoomSpeed, zoomSharpness, dragThreshold, useInertia,
                inertiaDamping)

 public:
  CameraController() = default;

  // ---- Settings
  // When set, its world bounds are the allowed area.
  Engine::Ref<Engine::Renderer> boundsRenderer;
  Engine::Vector2 boundsCentre{0.0f, 0.0f};
  float boundsWidth = 28.0f;
  float boundsHeight = 18.6f;
  float minZoom = 0.55f;
  float maxZoom = 1.6f;
  float scrollZoomSpeed = 0.12f;
  float pinchZoomSpeed = 0.004f;
  float zoomSharpness = 14.0f;
  float dragThreshold = 8.0f;
  bool useInertia = true;
  float inertiaDamping = 7.0f;

  // Frames the box; margin is a factor on the size it needs (1 = tight). Never closer than
  // the base size.
  void FocusOnBounds(const Engine::Bounds& target, float margin);
  void CenterOn(Engine::Vector2 point);
  void SyncBaseSize();
  void CancelDrag();
  void ResetInput();
  Engine::Vector3 ScreenToWorld(Engine::Vector3 screenPoint) const;
  static bool IsPointerOverUi();
  void RefreshBounds();
  float ClampSize(float size) const;
  void ClampPosition();

  float BaseSize() const { return baseSize_; }
  float CurrentZoom() const { return currentZoom_; }
  float TargetZoom() const { return targetZoom_; }
  bool Dragging() const { return dragging_; }
  Engine::Vector3 Velocity() const { return velocity_; }
  const Engine::Bounds& AllowedArea() const { return bounds_; }

 protected:
  void Awake() override { Initialise(); }
  void Start() override { ApplyBaseSize(); }
  void Update() override { Tick(); }
  void OnEnable() override;
  void OnDisable() override { ResetInput(); }

 private:
  void Initialise();
  void ApplyBaseSize();
  void Tick();
  void AddZoom(Engine::Vector2 focus, float delta);
  void HandleZoomInput();
  void HandlePanInput();
  void UpdateZoom();
  void ApplyInertia();
  void SetDragging(bool value);

  Engine::Ref<Engine::Camera> camera_;
  Engine::Ref<OrthoSizeFitter> sizeFitter_;
  Engine::Bounds bounds_;
  float baseSize_ = 5.0f;
  float currentZoom_ = 1.0f;
  float targetZoom_ = 1.0f;
  Engine::Vector2 zoomFocus_{0.0f, 0.0f};
  bool zoomAroundFocus_ = false;
  bool pointerDown_ = false;
  bool dragging_ = false;
  Engine::Vector3 pressPosition_;
  Engine::Vector3 grabPoint_;
  Engine::Vector3 velocity_;
  bool blockedByPanel_ = false;
};

}  // namespace Tarv::UtilsCamera
