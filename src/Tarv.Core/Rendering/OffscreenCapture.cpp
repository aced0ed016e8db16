/*
 * Builds the parts of an off-screen picture and takes them down again. CreateCamera gets its
 * object from HiddenObject and aims the camera at a render texture the caller supplies. The caller
 * renders with that camera first, since ReadBack copies whatever the texture holds at that moment.
 * No state is kept between calls, so whoever asks for an object also has to hand it to
 * DestroyAsset.
 */
#include "Tarv.Core/Rendering/OffscreenCapture.h"

#include <string>

#include "engine/scene/Application.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::Core::OffscreenCapture {

Engine::Ref<Engine::GameObject> HiddenObject(std::string_view name,
                                             const Engine::Ref<Engine::Transform>& parent,
                                             bool rectTransform) {
  Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(std::string(name));
  object->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  if (rectTransform) object->AddComponent<Engine::RectTransform>();
  if (parent) object->GetTransform()->SetParent(parent, false);
  return object;
}

Engine::Ref<Engine::Camera> CreateCamera(std::string_view name,
                                         const Engine::Ref<Engine::Transform>& parent,
                                         const Engine::Ref<Engine::RenderTexture>& target) {
  const Engine::Ref<Engine::GameObject> object = HiddenObject(name, parent);
  // With the camera at z -10, a near plane of 0.01 and a far plane of 20, an unscaled parent's
  // content shows from about z -9.99 to 10, which puts the parent's own plane mid-range.
  object->GetTransform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, kCameraZ));
  const Engine::Ref<Engine::Camera> camera = object->AddComponent<Engine::Camera>();
  camera->SetEnabled(false);  // it renders only when asked
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kOrthographicSize);
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetNearClipPlane(kNearPlane);
  camera->SetFarClipPlane(kFarPlane);
  camera->SetTargetTexture(target);
  return camera;
}

std::shared_ptr<Engine::Texture2D> ReadBack(const Engine::Ref<Engine::RenderTexture>& target,
                                            std::int32_t size) {
  // Created before the active texture is switched, so a failure here leaves nothing to put back.
  std::shared_ptr<Engine::Texture2D> texture =
      Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, false);
  const Engine::Ref<Engine::RenderTexture> previous = Engine::RenderTexture::Active();
  Engine::RenderTexture::SetActive(target);
  try {
    texture->ReadPixels(
        Engine::Rect(0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)), 0, 0, false);
    texture->Apply(false);
  } catch (...) {
    Engine::RenderTexture::SetActive(previous);
    throw;
  }
  Engine::RenderTexture::SetActive(previous);
  return texture;
}

// Outside play the object is gone on return, so callers must be finished with it.
void DestroyAsset(const Engine::Ref<Engine::Object>& object) {
  if (Engine::Application::IsPlaying()) {
    Engine::Object::Destroy(object);
  } else {
    Engine::Object::DestroyImmediate(object);
  }
}

}  // namespace Tarv::Core::OffscreenCapture
