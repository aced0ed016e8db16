/*
 * Renders a sample text in a style and turns it into a transparent sprite, kept in a map under the
 * style's name. GetPreview answers from the map or calls Create, which builds a temporary root,
 * target, camera and canvas, captures them and tears them down. BuildTextCanvas has to finish
 * before CaptureTransparentSprite, because it lays out the text that the camera then draws twice
 * into the same target. The two sets of pixels are merged into one texture, which goes to the
 * sprite.
 */
#include "Tarv.Core/Rendering/TextStylePreview.h"

#include <map>
#include <utility>
#include <vector>

#include "Tarv.Core/Rendering/OffscreenCapture.h"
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

// A function-local static is built on first use, so callers do not depend on the order in which
// static objects are initialised.
std::map<std::string, std::shared_ptr<Engine::Sprite>>& Previews() {
  static std::map<std::string, std::shared_ptr<Engine::Sprite>> previews;
  return previews;
}

using OffscreenCapture::HiddenObject;

}  // namespace

std::shared_ptr<Engine::Sprite> TextStylePreview::GetPreview(
    const Engine::Ref<TextStyleSet>& styleSet, const std::string& styleName) {
  if (!styleSet || styleName.empty()) return nullptr;
  auto& previews = Previews();
  // An entry counts only while its sprite is alive. If the sprite was destroyed elsewhere, a new
  // one is made and replaces the entry.
  if (const auto found = previews.find(styleName);
      found != previews.end() && found->second && found->second->IsAlive()) {
    return found->second;
  }
  std::shared_ptr<Engine::Sprite> sprite = Create(styleSet, styleName);
  // A missing or dead result is not stored, so the next call for that name tries again.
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
  // Shared by the normal and the failing path. The camera and the canvas are built under root, so
  // destroying root is enough for them; the target is separate and is released before it is
  // destroyed.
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
  return OffscreenCapture::CreateCamera(kCameraObject, parent, target);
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
  // The canvas is 256 units wide, and 256 * 1/256 makes it one world unit, while the text can
  // still be laid out in pixel-like units.
  const float scale = 1.0f / static_cast<float>(kSize);
  canvasRect->SetLocalScale(Engine::Vector3(scale, scale, scale));

  const Engine::Ref<Engine::GameObject> textObject =
      HiddenObject(kTextObject, Engine::Ref<Engine::Transform>(canvasRect.Get()), true);
  const Engine::Ref<Engine::RectTransform> textRect =
      textObject->GetComponent<Engine::RectTransform>();
  // Anchors at opposite corners with zero offsets stretch the text's rectangle over the whole
  // canvas, so centring the text centres it in the picture.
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
  // The set is assigned after the component is added, so an OnEnable that ran during the adding
  // found no set and applied nothing. The explicit SetStyle is what styles the sample.
  styled->styleSet = styleSet;
  styled->SetStyle(styleName);

  // The capture follows within the same call, with no frame in between, so layout and mesh are
  // brought up to date here.
  Engine::Canvas::ForceUpdateCanvases();
  text->ForceMeshUpdate(false, false);
}

std::shared_ptr<Engine::Texture2D> TextStylePreview::RenderToTexture2D(
    const Engine::Ref<Engine::Camera>& camera, const Engine::Ref<Engine::RenderTexture>& target,
    Engine::Color background) {
  camera->SetBackgroundColor(background);
  camera->Render();
  // Each render is read back at once because the next one draws over the same target.
  return OffscreenCapture::ReadBack(target, kSize);
}

std::shared_ptr<Engine::Sprite> TextStylePreview::CaptureTransparentSprite(
    const Engine::Ref<Engine::Camera>& camera, const Engine::Ref<Engine::RenderTexture>& target,
    const std::string& styleName) {
  // Nothing but the background may differ between the two renders, since the difference between
  // them is taken as transparency.
  const std::shared_ptr<Engine::Texture2D> white =
      RenderToTexture2D(camera, target, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  std::shared_ptr<Engine::Texture2D> black =
      RenderToTexture2D(camera, target, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  const std::vector<Engine::Color32> overWhite = white->GetPixels32();
  const std::vector<Engine::Color32> overBlack = black->GetPixels32();
  std::vector<Engine::Color32> result(overBlack.size());
  // Half-covering red gives about (255, 128, 128) over white and (128, 0, 0) over black. Green
  // differs by 128, so coverage is about 255 - 128 = 127, and dividing the black render's red by
  // that coverage brings back full red.
  Engine::Unmatte(overBlack, overWhite, result);
  black->SetPixels32(result);
  black->Apply(false, true);
  black->SetName(std::string(kTexturePrefix) + styleName);
  // The black render's texture carries the result on into the sprite, so only the white one is
  // destroyed.
  DestroyAsset(Engine::Ref<Engine::Object>(white.get()));
  return Engine::Sprite::Create(
      std::move(black),
      Engine::Rect(0.0f, 0.0f, static_cast<float>(kSize), static_cast<float>(kSize)),
      Engine::Vector2(0.5f, 0.5f), static_cast<float>(kSize));
}

// Takes white first, while Unmatte takes black first; swapping them would turn the difference
// negative.
Engine::Color32 TextStylePreview::MattePixel(Engine::Color32 overWhite, Engine::Color32 overBlack) {
  return Engine::Unmatte(overBlack, overWhite);
}

void TextStylePreview::DestroyAsset(const Engine::Ref<Engine::Object>& object) {
  OffscreenCapture::DestroyAsset(object);
}

// Counts map entries, including one whose sprite has since been destroyed.
std::size_t TextStylePreview::CachedCount() { return Previews().size(); }

// Drops only the map's share of each sprite; a caller still holding the pointer keeps its own.
void TextStylePreview::ResetStatics() { Previews().clear(); }

}  // namespace Tarv::Core

ENGINE_STATIC_RESET("Tarv::Core::TextStylePreview",
                    { Tarv::Core::TextStylePreview::ResetStatics(); })
