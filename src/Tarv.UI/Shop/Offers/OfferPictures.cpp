/*
 * Maps an offer key to its folder key and loads the sprite through one replaceable loader, which
 * starts out as the asset cache's.
 */
#include "Tarv.UI/Shop/Offers/OfferPictures.h"

#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.UI/Shop/Offers/OffersTexts.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI {
namespace {

Engine::Task<Engine::Ref<Engine::Sprite>> LoadFromCache(std::string key) {
  // An empty key completes at once with a null sprite, so the cache isn't asked for a bare folder
  // prefix.
  if (key.empty()) return Engine::FromResult(Engine::Ref<Engine::Sprite>());
  return Core::AssetCache::LoadAsync<Engine::Sprite>(OfferPictures::FolderKey(key));
}

OfferPictures::Loader& CurrentLoader() {
  // Built on first use, so it is ready whichever static code asks first.
  static OfferPictures::Loader loader = LoadFromCache;
  return loader;
}

}  // namespace

ENGINE_STATIC_RESET("Tarv.UI.OfferPictures loader", { CurrentLoader() = LoadFromCache; })

std::string OfferPictures::FolderKey(const std::string& key) {
  return std::string(OffersTexts::kPictureFolder) + std::string(OffersTexts::kPictureSeparator) +
         key;
}

Engine::Task<Engine::Ref<Engine::Sprite>> OfferPictures::GetFolderAsset3948Async(std::string key) {
  return CurrentLoader()(std::move(key));
}

void OfferPictures::SetLoader(Loader loader) {
  CurrentLoader() = loader ? std::move(loader) : Loader(LoadFromCache);
}

}  // namespace Tarv::UI
