/*
 * Drives one scene camera through two passes per frame, with a single render target and a single
 * read-back texture shared by both. The constructor sizes these and the pixel buffers once, so
 * each capture overwrites the results of the one before. CaptureFramePng saves the white pass
 * before the black pass replaces it, combines the two into resultPixels_ and encodes that. Once
 * Dispose has dropped the textures, RenderWithBackground refuses to run.
 */
#include "Tarv.AvatarWorker/CaptureCamera.h"

#include <algorithm>
#include <string>

#include "Tarv.AvatarWorker/FrameCodec.h"
#include "engine/render/Unmatte.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Rect.h"

namespace Tarv::AvatarWorker {

CaptureCamera::CaptureCamera(Engine::Ref<Engine::Camera> camera, std::int32_t size,
                             float pixelsPerUnit) {
  if (!camera) throw Engine::ArgumentNullError("CaptureCamera: camera is absent");
  if (size < 1) {
    throw Engine::ArgumentOutOfRangeError("CaptureCamera: the capture size " +
                                          std::to_string(size) + " is below 1");
  }
  // The negated comparison also refuses NaN, which a plain "<= 0" test would let through to the
  // division below.
  if (!(pixelsPerUnit > 0.0f)) {
    throw Engine::ArgumentOutOfRangeError("CaptureCamera: pixels per unit " +
                                          std::to_string(pixelsPerUnit) + " is not above 0");
  }
  camera_ = std::move(camera);
  size_ = size;
  // Depth and stencil are nominal in the software renderer (it has no depth buffer); asked
  // for anyway, so a target with masks behaves as the avatar's sprites expect.
  target_ = Engine::RenderTexture::Create(size, size, 24, Engine::GraphicsFormat::R8G8B8A8_UNorm);
  target_->SetName(kTargetName);
  target_->Create();
  readback_ = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, false,
                                        "AvatarCaptureReadback");
  // Both factors are widened first: a size of 50000 means 2.5 billion pixels, more than a 32-bit
  // signed product can hold.
  const auto count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
  whitePixels_.resize(count);
  resultPixels_.resize(count);
  // One capture pixel covers 1 / pixelsPerUnit world units.
  camera_->SetOrthographicSize(static_cast<float>(size) / pixelsPerUnit * 0.5f);
  camera_->SetEnabled(false);
  camera_->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera_->SetTargetTexture(Engine::Ref<Engine::RenderTexture>(target_));
}

CaptureCamera::~CaptureCamera() { Dispose(); }

void CaptureCamera::RenderWithBackground(Engine::Color colour) {
  if (!target_ || !readback_)
    throw Engine::InvalidOperationError("CaptureCamera: used after Dispose");
  camera_->SetBackgroundColor(colour);
  camera_->Render();
  // The active target is shared state and ReadPixels reads from it, so the previous one is put
  // back on both the normal and the throwing path.
  const Engine::Ref<Engine::RenderTexture> previous = Engine::RenderTexture::Active();
  Engine::RenderTexture::SetActive(Engine::Ref<Engine::RenderTexture>(target_));
  try {
    readback_->ReadPixels(
        Engine::Rect(0.0f, 0.0f, static_cast<float>(size_), static_cast<float>(size_)), 0, 0,
        false);
    readback_->Apply(false);
  } catch (...) {
    Engine::RenderTexture::SetActive(previous);
    throw;
  }
  Engine::RenderTexture::SetActive(previous);
}

std::vector<std::uint8_t> CaptureCamera::CaptureFramePng() {
  RenderWithBackground(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  const std::span<Engine::Color32> white = readback_->GetPixelData<Engine::Color32>();
  // This has to be a copy: the next pass reads into the same texture and would overwrite the white
  // pixels.
  std::copy(white.begin(), white.end(), whitePixels_.begin());
  RenderWithBackground(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  // The black pass is read where it lies.
  const std::span<Engine::Color32> black = readback_->GetPixelData<Engine::Color32>();
  Engine::Unmatte(black, whitePixels_, resultPixels_);
  // Capture frames are decoded again at once and never leave the worker: the fast level.
  return FrameCodec::EncodePng(resultPixels_, size_, size_, FrameCodec::kFastLevel);
}

Engine::Color32 CaptureCamera::Unmatte(Engine::Color32 onBlack, Engine::Color32 onWhite) {
  return Engine::Unmatte(onBlack, onWhite);
}

void CaptureCamera::Dispose() {
  // Detached before the release, so the camera is not left pointing at a freed target. On a second
  // call target_ is already null and both steps are skipped.
  if (camera_ && target_) camera_->SetTargetTexture({});
  if (target_) {
    target_->Release();
    target_.reset();
  }
  readback_.reset();
}

}  // namespace Tarv::AvatarWorker
