#include "Tarv.Services/PresetCatalog.h"

#include <map>
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Services {
namespace {

struct CachedIcon {
  std::shared_ptr<Engine::Texture2D> texture;
  std::shared_ptr<Engine::Sprite> sprite;
};

std::map<std::string, CachedIcon, std::less<>>& Icons() {
  static std::map<std::string, CachedIcon, std::less<>> icons;
  return icons;
}

CachedIcon MakeIcon(std::string_view id) {
  const std::string name(id);
  CachedIcon icon;
  icon.texture =
      Engine::Texture2D::Create(PresetCatalog::kIconSize, PresetCatalog::kIconSize, name);
  const float size = static_cast<float>(PresetCatalog::kIconSize);
  icon.sprite =
      Engine::Sprite::Create(icon.texture, Engine::Rect(0, 0, size, size),
                             Engine::Vector2(0.5f, 0.5f), 100.0f, Engine::Vector4(), name);
  return icon;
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
  auto found = icons.find(*id);
  if (found != icons.end()) {
    if (found->second.sprite && found->second.sprite->IsAlive()) {
      return Engine::Ref<Engine::Sprite>(found->second.sprite);
    }
    icons.erase(found);  // destroyed by someone: make it again
  }
  CachedIcon icon = MakeIcon(*id);
  Engine::Ref<Engine::Sprite> sprite(icon.sprite);
  icons.emplace(std::string(*id), std::move(icon));
  return sprite;
}

void PresetCatalog::ResetStatics() { Icons().clear(); }

}  // namespace Tarv::Services

ENGINE_STATIC_RESET("Tarv::Services::PresetCatalog",
                    { Tarv::Services::PresetCatalog::ResetStatics(); })
