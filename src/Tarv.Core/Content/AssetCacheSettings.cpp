#include "Tarv.Core/Content/AssetCacheSettings.h"

#include "Tarv.Core/Content/AssetCache.h"

namespace Tarv::Core {

void AssetCacheSettings::Apply(const Engine::Ref<AssetCacheSettings>& settings) {
  if (settings) AssetCache::SetBudgetBytes(settings->GetBudgetBytes());
  AssetCache::SetExpirySeconds(settings ? settings->GetSecondsAsDouble() : kDefaultExpirySeconds);
}

}  // namespace Tarv::Core
