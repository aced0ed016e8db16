#pragma once
// Engine::Camera: an orthographic view of the world, as maths: where it looks (its object's
// world position and rotation, looking along its forward, +z), what it sees (orthographic
// size, aspect, clip planes), where on the screen it shows (the viewport rect) and the
// conversions between world, viewport and screen points, and drawing the scene into its target
// texture or the screen (Render, in CameraRender.cpp). Perspective cameras are not built.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

// What a camera clears before it draws, with the engine's numbering.
enum class CameraClearFlags : std::int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Behaviour {
  ENGINE_COMPONENT(Camera, Behaviour)
  ENGINE_FIELDS(clearFlags_, backgroundColor_, orthographicSize_, nearClipPlane_, farClipPlane_,
                rect_, depth_, cullingMask_)

 public:
  // The tag that makes a camera the main one.
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  // ---- Finding cameras ----
  // The first enabled camera (in the order they were enabled) on an active object tagged
  // "MainCamera"; empty when there is none.
  static Ref<Camera> Main();
  // Every enabled camera on an active object, in the order they were enabled.
  static std::vector<Ref<Camera>> AllCameras();

  // ---- What it sees ----
  // Always true: perspective cameras are not built (SetOrthographic(false) is a
  // NotSupportedError).
  bool Orthographic() const { return true; }
  void SetOrthographic(bool value);
  // Half the height of the view in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float value) {
    SceneChanges::Mark();
    orthographicSize_ = value;
  }
  // Width over height of the view: the pixel rect's unless set.
  float Aspect() const;
  void SetAspect(float value) {
    SceneChanges::Mark();
    aspect_ = value;
  }
  void ResetAspect() {
    SceneChanges::Mark();
    aspect_.reset();
  }
  float NearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float value) {
    SceneChanges::Mark();
    nearClipPlane_ = value;
  }
  float FarClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float value) {
    SceneChanges::Mark();
    farClipPlane_ = value;
  }
  // Bit i set: objects on layer i are drawn (-1, everything, by default).
  std::int32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(std::int32_t value) {
    SceneChanges::Mark();
    cullingMask_ = value;
  }

  // ---- Where it shows ----
  // The viewport in normalised screen coordinates (0..1 from the bottom-left).
  Engine::Rect Rect() const { return rect_; }
  void SetRect(Engine::Rect value) {
    SceneChanges::Mark();
    rect_ = value;
  }
  // Where it draws: a render texture, or the screen when empty (or destroyed).
  Ref<RenderTexture> TargetTexture() const { return targetTexture_; }
  void SetTargetTexture(Ref<RenderTexture> texture) {
    SceneChanges::Mark();
    targetTexture_ = std::move(texture);
  }
  // The viewport in pixels of the target: the rect, clipped to 0..1, times the target
  // texture's size, or the screen's without one.
  Engine::Rect PixelRect() const;
  // Sets the rect from a rect in pixels.
  void SetPixelRect(Engine::Rect pixels);
  // Drawing order among cameras: lower depth draws first.
  float Depth() const { return depth_; }
  void SetDepth(float value) {
    SceneChanges::Mark();
    depth_ = value;
  }
  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags value) {
    SceneChanges::Mark();
    clearFlags_ = value;
  }
  Engine::Color BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Engine::Color value) {
    SceneChanges::Mark();
    backgroundColor_ = value;
  }

  // ---- Matrices ----
  // The -1..1 clip cube of the view (camera space looks down -z, as the usual convention).
  Matrix4x4 ProjectionMatrix() const;
  // World to camera space: the camera's position and rotation undone (scale ignored), z
  // flipped.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 CameraToWorldMatrix() const;

  // ---- Drawing ----
  // Draws the scene as the camera sees it into its target now: clears by the clear flags,
  // then the scene pass (docs/render.md, "Scene pass").
  void Render();

  // ---- Conversions ----
  // Viewport points are 0..1 across the view; screen points are pixels from the screen's
  // bottom-left. Their z is the distance in world units in front of the camera.
  Vector3 WorldToViewportPoint(Vector3 position) const;
  Vector3 WorldToScreenPoint(Vector3 position) const;
  Vector3 ViewportToWorldPoint(Vector3 position) const;
  Vector3 ScreenToWorldPoint(Vector3 position) const;
  Vector3 ScreenToViewportPoint(Vector3 position) const;
  Vector3 ViewportToScreenPoint(Vector3 position) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Engine::Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  float orthographicSize_ = 5.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  Engine::Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  float depth_ = 0.0f;
  std::int32_t cullingMask_ = -1;
  std::optional<float> aspect_;
  Ref<RenderTexture> targetTexture_;
};

}  // namespace Engine
