#pragma once
// Engine::CameraTargetImage: shows what a camera elsewhere in the world sees on the RawImage of
// its object. It owns a render texture of its width and height while it is enabled; each frame
// it looks for the active object tagged cameraTag that carries a camera, gives that camera the
// texture as its target, enables it, and shows the texture. Without such a camera the image
// shows no texture (a plain rect in its colour), so nothing stale stays on screen after the
// camera's object went away. The camera is found by tag because it usually lives in another
// document, spawned at run time (an off-screen stage); a camera left disabled in that document
// therefore never draws over the screen before it has its target.
// Owned by: its GameObject (beside a RawImage). Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class RawImage;

class CameraTargetImage final : public Behaviour {
  ENGINE_COMPONENT(CameraTargetImage, Behaviour)
  ENGINE_FIELDS(cameraTag_, width_, height_)

 public:
  CameraTargetImage() = default;

  const std::string& CameraTag() const { return cameraTag_; }
  void SetCameraTag(std::string tag) { cameraTag_ = std::move(tag); }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  // Takes effect at the next enable.
  void SetSize(std::int32_t width, std::int32_t height) {
    width_ = width;
    height_ = height;
  }

  // The texture while enabled; empty otherwise.
  Ref<RenderTexture> Target() const { return Ref<RenderTexture>(target_.get()); }
  // The camera it feeds now; empty when none was found this frame.
  Ref<Camera> Source() const { return camera_; }
  // Finds the camera and links it (LateUpdate calls it every frame).
  void Link();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { Link(); }

 private:
  Ref<RawImage> Image() const;
  void Unlink();

  std::string cameraTag_;
  std::int32_t width_ = 512;
  std::int32_t height_ = 512;
  std::shared_ptr<RenderTexture> target_;
  Ref<Camera> camera_;
};

}  // namespace Engine
