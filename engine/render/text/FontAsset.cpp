/*
 * Makes font assets and keeps the shared list of them in the text cache state. The list holds weak
 * pointers, so being listed does not keep an asset alive, and readers skip entries that have
 * expired or been destroyed. A new option value, a new fallback table and the end of an asset all
 * report a changed font setup, which later makes the text caches drop measurements and fallback
 * choices.
 */
#include "engine/render/text/FontAsset.h"

#include <algorithm>

#include "engine/render/text/internal/TextCacheState.h"
#include "engine/runtime/Errors.h"

namespace Engine {

std::shared_ptr<FontAsset> FontAsset::Create(std::string name, std::shared_ptr<Font> face,
                                             std::shared_ptr<Font> boldFace) {
  if (!face) throw ArgumentNullError("FontAsset.Create: font asset '" + name + "' needs a face");
  auto asset = std::make_shared<FontAsset>();
  asset->SetName(std::move(name));
  asset->face_ = std::move(face);
  asset->boldFace_ = std::move(boldFace);

  // The list forgets freed assets whenever it has doubled, so it stays within twice the
  // number of live ones even if nothing prunes it.
  std::vector<std::weak_ptr<void>>& list = detail::CacheState().loadedFontAssets;
  // A power of two shares no bit with the number below it, so the sweep runs at 64, 128, 256 and
  // so on.
  if (list.size() >= 64 && (list.size() & (list.size() - 1)) == 0) {
    std::erase_if(list, [](const std::weak_ptr<void>& entry) { return entry.expired(); });
  }
  list.emplace_back(std::static_pointer_cast<void>(asset));
  return asset;
}

FontAsset::~FontAsset() { detail::FontSetupChanged(); }

void FontAsset::SetFontFeatures(bool value) {
  if (fontFeatures_ == value) return;
  fontFeatures_ = value;
  detail::FontSetupChanged();
}

void FontAsset::SetFallbackFontAssetTable(std::vector<Ref<FontAsset>> table) {
  fallback_ = std::move(table);
  detail::FontSetupChanged();
}

void FontAsset::DestroyNow() {
  detail::FontSetupChanged();
  Object::DestroyNow();
}

std::vector<Ref<FontAsset>> FontAsset::LoadedFontAssets() {
  std::vector<Ref<FontAsset>> assets;
  for (const std::weak_ptr<void>& entry : detail::CacheState().loadedFontAssets) {
    std::shared_ptr<void> live = entry.lock();
    if (!live) continue;
    auto* asset = static_cast<FontAsset*>(live.get());
    if (asset->IsAlive()) assets.emplace_back(asset);
  }
  return assets;
}

}  // namespace Engine
