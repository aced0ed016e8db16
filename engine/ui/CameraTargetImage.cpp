#include "engine/ui/CameraTargetImage.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"

namespace Engine {

namespace {

// A size out of range in a document gives the nearest one a render texture takes.
std::int32_t Clamped(std::int32_t value) { return std::clamp(value, 1, 4096); }

}  // namespace

Ref<RawImage> CameraTargetImage::Image() const { return GetComponent<RawImage>(); }

void CameraTargetImage::OnEnable() {
  target_ = RenderTexture::Create(Clamped(width_), Clamped(height_));
  Link();
}

void CameraTargetImage::OnDisable() {
  Unlink();
  if (target_) target_->Release();
  target_.reset();
}

void CameraTargetImage::Link() {
  Ref<Camera> found;
  if (target_ && !cameraTag_.empty()) {
    for (const Ref<GameObject>& object : GameObject::FindGameObjectsWithTag(cameraTag_)) {
      if (Ref<Camera> camera = object->GetComponent<Camera>()) {
        found = camera;
        break;
      }
    }
  }
  if (found.Get() != camera_.Get()) Unlink();
  camera_ = found;
  const Ref<RawImage> image = Image();
  if (!camera_) {
    if (image) image->SetTexture(nullptr);
    return;
  }
  if (camera_->TargetTexture().Get() != target_.get()) camera_->SetTargetTexture(Target());
  if (!camera_->Enabled()) camera_->SetEnabled(true);
  if (image) image->SetTexture(Ref<Texture>(target_.get()));
}

void CameraTargetImage::Unlink() {
  // A camera that still lives draws nowhere once its texture is gone: it is turned off, not
  // left to draw over the screen.
  if (camera_ && camera_->TargetTexture().Get() == target_.get()) {
    camera_->SetEnabled(false);
    camera_->SetTargetTexture(nullptr);
  }
  camera_ = nullptr;
  if (const Ref<RawImage> image = Image()) image->SetTexture(nullptr);
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::CameraTargetImage)
