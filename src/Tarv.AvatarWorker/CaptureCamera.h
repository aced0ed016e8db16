#pragma once
// Renders the avatar off-screen into a square target and hands back each frame as a PNG with
// a true alpha channel: every frame is drawn twice, over opaque white and over opaque black,
// and the difference of the two gives each pixel's coverage (Engine::Unmatte).
// Owned by: AvatarPoseRenderer (one for the whole run); it owns its render target and
// read-back texture and releases them in Dispose. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Color32.h"
#include "engine/scene/Ref.h"

namespace Tarv::AvatarWorker {

class CaptureCamera {
 public:
  // The render target's name, as tools that list textures show it.
  static constexpr const char* kTargetName = "AvatarCaptureTarget";

  // ArgumentNullError naming the camera when it is absent (before any texture is made);
  // ArgumentOutOfRangeError for a size below 1 or pixels per unit not above 0. Sets the
  // camera's orthographic size so that one pixel covers 1 / pixelsPerUnit world units,
  // disables it (it renders only when told) and points it at the target.
  CaptureCamera(Engine::Ref<Engine::Camera> camera, std::int32_t size, float pixelsPerUnit);
  CaptureCamera(const CaptureCamera&) = delete;
  CaptureCamera& operator=(const CaptureCamera&) = delete;
  ~CaptureCamera();

  const Engine::Ref<Engine::Camera>& SceneCamera() const { return camera_; }
  std::int32_t Size() const { return size_; }

  // One frame: rendered over white and over black, unmatted, encoded as a PNG at the fast
  // capture level (the frames are decoded again at once, never kept).
  std::vector<std::uint8_t> CaptureFramePng();
  // Renders once over colour and reads the target into the read-back texture.
  void RenderWithBackground(Engine::Color colour);
  // The combined pixels of the last CaptureFramePng, rows bottom-up as in textures.
  const std::vector<Engine::Color32>& ResultPixels() const { return resultPixels_; }

  static Engine::Color32 Unmatte(Engine::Color32 onBlack, Engine::Color32 onWhite);

  // Detaches the target from the camera and frees both textures; later captures fail with
  // InvalidOperationError. Safe to call twice.
  void Dispose();

 private:
  Engine::Ref<Engine::Camera> camera_;
  std::int32_t size_ = 0;
  std::shared_ptr<Engine::RenderTexture> target_;
  std::shared_ptr<Engine::Texture2D> readback_;
  std::vector<Engine::Color32> whitePixels_;
  std::vector<Engine::Color32> resultPixels_;
};

}  // namespace Tarv::AvatarWorker
