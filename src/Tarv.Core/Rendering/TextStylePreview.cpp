#include "Tarv.Core/Rendering/TextStylePreview.h"

#include <map>
#include <utility>
#include <vector>

#include "Tarv.Core/Rendering/StyledText.h"
#include "engine/render/Unmatte.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::Core {
namespace {

constexpr std::string_view kRootObject = "Text Style Preview";
constexpr std::string_view kCameraObject = "Text Style Preview Camera";
constexpr std::string_view kCanvasObject = "Text Style Preview Canvas";
constexpr std::string_view kTextObject = "Text Style Preview Text";
constexpr std::string_view kTargetName = "Text Style Preview Target";
constexpr std::string_view kTexturePrefix = "TextStylePreview ";
constexpr std::string_view kSampleText = "Abc";

std::map<std::string, std::shared_ptr<Engine::Sprite>>& Previews() {
  static std::map<std::string, std::shared_ptr<Engine::Sprite>> previews;
  return previews;
}

// A rect transform, when asked, is added before the object is parented: it replaces the
// plain transform, which would take the parenting with it.
Engine::Ref<Engine::GameObject> HiddenObject(std::string_view name,
                                             const Engine::Ref<Engine::Transform>& parent,
                                             bool rectTransform = false) {
  Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(std::string(name));
  object->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  if (rectTransform) object->AddComponent<Engine::RectTransform>();
  if (parent) object->GetTransform()->SetParent(parent, false);
  return object;
}

}  // namespace

std::shared_ptr<Engine::Sprite> TextStylePreview::GetPreview(
    const Engine::Ref<TextStyleSet>& styleSet, const std::string& styleName) {
  if (!styleSet || styleName.empty()) return nullptr;
  auto& previews = Previews();
  if (const auto found = previews.find(styleName);
      found != previews.end() && found->second && found->second->IsAlive()) {
    return found->second;
  }
  std::shared_ptr<Engine::Sprite> sprite = Create(styleSet, styleName);
  if (sprite && sprite->IsAlive()) previews[styleName] = sprite;
  return sprite;
}

std::shared_ptr<Engine::Sprite> TextStylePreview::Create(const Engine::Ref<TextStyleSet>& styleSet,
                                                         const std::string& styleName) {
  const Engine::Ref<Engine::GameObject> root = HiddenObject(kRootObject, nullptr);
  root->GetTransform()->SetPosition(kOrigin);
  std::shared_ptr<Engine::RenderTexture> target =
      Engine::RenderTexture::Create(kSize, kSize, 24, Engine::GraphicsFormat::R8G8B8A8_UNorm);
  target->SetName(std::string(kTargetName));
  target->Create();
  const Engine::Ref<Engine::RenderTexture> targetRef(target);
  const auto cleanUp = [&] {
    target->Release();
    DestroyAsset(Engine::Ref<Engine::Object>(target.get()));
    DestroyAsset(Engine::Ref<Engine::Object>(root.Get()));
  };
  std::shared_ptr<Engine::Sprite> result;
  try {
    const Engine::Ref<Engine::Camera> camera = CreateCamera(root->GetTransform(), targetRef);
    BuildTextCanvas(root->GetTransform(), camera, styleSet, styleName);
    result = CaptureTransparentSprite(camera, targetRef, styleName);
  } catch (...) {
    cleanUp();
    throw;
  }
  cleanUp();
  return result;
}

Engine::Ref<Engine::Camera> TextStylePreview::CreateCamera(
    const Engine::Ref<Engine::Transform>& parent,
    const Engine::Ref<Engine::RenderTexture>& target) {
  const Engine::Ref<Engine::GameObject> object = HiddenObject(kCameraObject, parent);
  object->GetTransform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, kCameraZ));
  const Engine::Ref<Engine::Camera> camera = object->AddComponent<Engine::Camera>();
  // It renders only when asked.
  camera->SetEnabled(false);
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kOrthographicSize);
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetNearClipPlane(kNearPlane);
  camera->SetFarClipPlane(kFarPlane);
  camera->SetTargetTexture(target);
  return camera;
}

void TextStylePreview::BuildTextCanvas(const Engine::Ref<Engine::Transform>& parent,
                                       const Engine::Ref<Engine::Camera>& camera,
                                       const Engine::Ref<TextStyleSet>& styleSet,
                                       const std::string& styleName) {
  const Engine::Ref<Engine::GameObject> canvasObject = HiddenObject(kCanvasObject, parent, true);
  const Engine::Ref<Engine::RectTransform> canvasRect =
      canvasObject->GetComponent<Engine::RectTransform>();
  const Engine::Ref<Engine::Canvas> canvas = canvasObject->AddComponent<Engine::Canvas>();
  canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
  canvas->SetWorldCamera(camera);
  // While it was a screen canvas (from its enabling to here) the canvas placed itself over
  // the screen; in world space it sits at its parent, before the camera.
  canvasRect->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
  canvasRect->SetLocalRotation(Engine::Quaternion::Identity());
  canvasRect->SetSizeDelta(Engine::Vector2(static_cast<float>(kSize), static_cast<float>(kSize)));
  const float scale = 1.0f / static_cast<float>(kSize);
  canvasRect->SetLocalScale(Engine::Vector3(scale, scale, scale));

  const Engine::Ref<Engine::GameObject> textObject =
      HiddenObject(kTextObject, Engine::Ref<Engine::Transform>(canvasRect.Get()), true);
  const Engine::Ref<Engine::RectTransform> textRect =
      textObject->GetComponent<Engine::RectTransform>();
  textRect->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
  textRect->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
  textRect->SetOffsetMin(Engine::Vector2(0.0f, 0.0f));
  textRect->SetOffsetMax(Engine::Vector2(0.0f, 0.0f));

  const Engine::Ref<Engine::Text> text = textObject->AddComponent<Engine::Text>();
  text->SetText(std::string(kSampleText));
  text->SetFontSize(kFontSize);
  text->SetAlignment(Engine::TextAlignmentOptions::Center);
  text->SetTextWrappingMode(Engine::TextWrappingModes::NoWrap);
  text->SetRaycastTarget(false);

  const Engine::Ref<StyledText> styled = textObject->AddComponent<StyledText>();
  styled->styleSet = styleSet;
  styled->SetStyle(styleName);

  Engine::Canvas::ForceUpdateCanvases();
  text->ForceMeshUpdate(false, false);
}

std::shared_ptr<Engine::Texture2D> TextStylePreview::RenderToTexture2D(
    const Engine::Ref<Engine::Camera>& camera, const Engine::Ref<Engine::RenderTexture>& target,
    Engine::Color background) {
  camera->SetBackgroundColor(background);
  camera->Render();
  std::shared_ptr<Engine::Texture2D> texture =
      Engine::Texture2D::Create(kSize, kSize, Engine::TextureFormat::RGBA32, false);
  const Engine::Ref<Engine::RenderTexture> previous = Engine::RenderTexture::Active();
  Engine::RenderTexture::SetActive(target);
  try {
    texture->ReadPixels(
        Engine::Rect(0.0f, 0.0f, static_cast<float>(kSize), static_cast<float>(kSize)), 0, 0,
        false);
    texture->Apply(false);
  } catch (...) {
    Engine::RenderTexture::SetActive(previous);
    throw;
  }
  Engine::RenderTexture::SetActive(previous);
  return texture;
}

std::shared_ptr<Engine::Sprite> TextStylePreview::CaptureTransparentSprite(
    const Engine::Ref<Engine::Camera>& camera, const Engine::Ref<Engine::RenderTexture>& target,
    const std::string& styleName) {
  const std::shared_ptr<Engine::Texture2D> white =
      RenderToTexture2D(camera, target, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  std::shared_ptr<Engine::Texture2D> black =
      RenderToTexture2D(camera, target, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  const std::vector<Engine::Color32> overWhite = white->GetPixels32();
  const std::vector<Engine::Color32> overBlack = black->GetPixels32();
  std::vector<Engine::Color32> result(overBlack.size());
  Engine::Unmatte(overBlack, overWhite, result);
  black->SetPixels32(result);
  black->Apply(false, true);
  black->SetName(std::string(kTexturePrefix) + styleName);
  DestroyAsset(Engine::Ref<Engine::Object>(white.get()));
  return Engine::Sprite::Create(
      std::move(black),
      Engine::Rect(0.0f, 0.0f, static_cast<float>(kSize), static_cast<float>(kSize)),
      Engine::Vector2(0.5f, 0.5f), static_cast<float>(kSize));
}

Engine::Color32 TextStylePreview::MattePixel(Engine::Color32 overWhite, Engine::Color32 overBlack) {
  return Engine::Unmatte(overBlack, overWhite);
}

void TextStylePreview::DestroyAsset(const Engine::Ref<Engine::Object>& object) {
  if (Engine::Application::IsPlaying()) {
    Engine::Object::Destroy(object);
  } else {
    Engine::Object::DestroyImmediate(object);
  }
}

std::size_t TextStylePreview::CachedCount() { return Previews().size(); }

void TextStylePreview::ResetStatics() { Previews().clear(); }

}  // namespace Tarv::Core

ENGINE_STATIC_RESET("Tarv::Core::TextStylePreview",
                    { Tarv::Core::TextStylePreview::ResetStatics(); })
