#include "Tarv.Services/PresetCatalog.h"

#include <map>
#include <memory>
#include <utility>

#include "Tarv.Core/Rendering/OffscreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::Services {
namespace {

constexpr std::string_view kRootObject = "Preset Preview";
constexpr std::string_view kCameraObject = "Preset Preview Camera";
constexpr std::string_view kCanvasObject = "Preset Preview Canvas";
constexpr std::string_view kTileObject = "Preset Preview Tile";
constexpr std::string_view kNameObject = "Preset Preview Name";
constexpr std::string_view kTargetName = "Preset Preview Target";
constexpr std::string_view kTexturePrefix = "PresetIcon ";

// The name keeps clear of the tile's edge and shrinks to fit a long name on up to a few lines.
constexpr float kNameMargin = 20.0f;
constexpr float kNameSizeMax = 64.0f;
constexpr float kNameSizeMin = 18.0f;

std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>>& Icons() {
  static std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> icons;
  return icons;
}

using Core::OffscreenCapture::DestroyAsset;
using Core::OffscreenCapture::HiddenObject;

Engine::Ref<Engine::RectTransform> FillParent(const Engine::Ref<Engine::GameObject>& object,
                                              float margin) {
  const Engine::Ref<Engine::RectTransform> rect = object->GetComponent<Engine::RectTransform>();
  rect->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
  rect->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
  rect->SetOffsetMin(Engine::Vector2(margin, margin));
  rect->SetOffsetMax(Engine::Vector2(-margin, -margin));
  return rect;
}

Engine::Ref<Engine::Camera> CreateCamera(const Engine::Ref<Engine::Transform>& parent,
                                         const Engine::Ref<Engine::RenderTexture>& target) {
  const Engine::Ref<Engine::Camera> camera =
      Core::OffscreenCapture::CreateCamera(kCameraObject, parent, target);
  camera->SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  return camera;
}

void BuildPreview(const Engine::Ref<Engine::Transform>& parent,
                  const Engine::Ref<Engine::Camera>& camera, const std::string& label) {
  const Engine::Ref<Engine::GameObject> canvasObject = HiddenObject(kCanvasObject, parent, true);
  const Engine::Ref<Engine::RectTransform> canvasRect =
      canvasObject->GetComponent<Engine::RectTransform>();
  const Engine::Ref<Engine::Canvas> canvas = canvasObject->AddComponent<Engine::Canvas>();
  canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
  canvas->SetWorldCamera(camera);
  // While it was a screen canvas the canvas placed itself over the screen; in world space it
  // sits at its parent, before the camera.
  canvasRect->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
  canvasRect->SetLocalRotation(Engine::Quaternion::Identity());
  const float size = static_cast<float>(PresetCatalog::kIconSize);
  canvasRect->SetSizeDelta(Engine::Vector2(size, size));
  const float scale = 1.0f / size;
  canvasRect->SetLocalScale(Engine::Vector3(scale, scale, scale));
  const Engine::Ref<Engine::Transform> canvasTransform(canvasRect.Get());

  const Engine::Ref<Engine::GameObject> tileObject =
      HiddenObject(kTileObject, canvasTransform, true);
  FillParent(tileObject, 0.0f);
  const Engine::Ref<Engine::Image> tile = tileObject->AddComponent<Engine::Image>();
  tile->SetColor(PresetCatalog::kTileColor);
  tile->SetRaycastTarget(false);

  const Engine::Ref<Engine::GameObject> nameObject =
      HiddenObject(kNameObject, canvasTransform, true);
  FillParent(nameObject, kNameMargin);
  const Engine::Ref<Engine::Text> name = nameObject->AddComponent<Engine::Text>();
  name->SetText(label);
  name->SetColor(PresetCatalog::kNameColor);
  name->SetFontSize(kNameSizeMax);
  name->SetEnableAutoSizing(true);
  name->SetFontSizeMin(kNameSizeMin);
  name->SetFontSizeMax(kNameSizeMax);
  name->SetAlignment(Engine::TextAlignmentOptions::Center);
  name->SetTextWrappingMode(Engine::TextWrappingModes::Normal);
  name->SetRaycastTarget(false);

  Engine::Canvas::ForceUpdateCanvases();
  name->ForceMeshUpdate(false, false);
}

std::shared_ptr<Engine::Sprite> Capture(std::string_view id, const std::string& label) {
  const std::int32_t size = PresetCatalog::kIconSize;
  const Engine::Ref<Engine::GameObject> root = HiddenObject(kRootObject, nullptr, false);
  root->GetTransform()->SetPosition(PresetCatalog::kOrigin);
  std::shared_ptr<Engine::RenderTexture> target =
      Engine::RenderTexture::Create(size, size, 24, Engine::GraphicsFormat::R8G8B8A8_UNorm);
  target->SetName(std::string(kTargetName));
  target->Create();
  const Engine::Ref<Engine::RenderTexture> targetRef(target);
  const auto cleanUp = [&] {
    target->Release();
    DestroyAsset(Engine::Ref<Engine::Object>(target.get()));
    DestroyAsset(Engine::Ref<Engine::Object>(root.Get()));
  };
  std::shared_ptr<Engine::Texture2D> texture;
  try {
    const Engine::Ref<Engine::Camera> camera = CreateCamera(root->GetTransform(), targetRef);
    BuildPreview(root->GetTransform(), camera, label);
    camera->Render();
    texture = Core::OffscreenCapture::ReadBack(targetRef, PresetCatalog::kIconSize);
  } catch (...) {
    cleanUp();
    throw;
  }
  cleanUp();
  texture->Apply(false, true);
  const std::string name = std::string(kTexturePrefix) + std::string(id);
  texture->SetName(name);
  const float side = static_cast<float>(size);
  return Engine::Sprite::Create(std::move(texture), Engine::Rect(0.0f, 0.0f, side, side),
                                Engine::Vector2(0.5f, 0.5f), side, Engine::Vector4(), name);
}

}  // namespace

std::optional<PresetEntry> PresetCatalog::TryGetEntry(std::optional<std::string_view> id) const {
  if (!id) return std::nullopt;
  for (const PresetEntry& entry : Entries) {
    if (entry.Id && *entry.Id == *id) return entry;
  }
  return std::nullopt;
}

Engine::Ref<Engine::Sprite> PresetCatalog::GetIcon(const Engine::Ref<PresetCatalog>& catalog,
                                                   std::optional<std::string_view> id) {
  if (!catalog || !id || id->empty()) return nullptr;
  auto& icons = Icons();
  if (const auto found = icons.find(*id); found != icons.end()) {
    if (found->second && found->second->IsAlive()) {
      return Engine::Ref<Engine::Sprite>(found->second);
    }
    icons.erase(found);  // destroyed by someone: capture it again
  }
  const std::optional<PresetEntry> entry = catalog->TryGetEntry(*id);
  if (!entry) return nullptr;
  const std::string label = entry->Name && !entry->Name->empty() ? *entry->Name : std::string(*id);
  std::shared_ptr<Engine::Sprite> sprite = Capture(*id, label);
  if (!sprite || !sprite->IsAlive()) return nullptr;
  icons.emplace(std::string(*id), sprite);
  return Engine::Ref<Engine::Sprite>(std::move(sprite));
}

void PresetCatalog::ResetStatics() { Icons().clear(); }

}  // namespace Tarv::Services

ENGINE_STATIC_RESET("Tarv::Services::PresetCatalog",
                    { Tarv::Services::PresetCatalog::ResetStatics(); })
