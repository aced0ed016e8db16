#include "Tarv.Data/AssetCatalog.h"

#include <set>

#include "Tarv.Data/DataTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Data {

std::shared_ptr<AssetCatalog::Entry> AssetCatalog::FindByPrefix(
    std::optional<std::string_view> compositeId) const {
  if (!compositeId || compositeId->empty()) return nullptr;
  const std::string_view id = *compositeId;
  const auto colon = id.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon == id.size() - 1) return nullptr;
  if (id.find(':', colon + 1) != std::string_view::npos) return nullptr;
  const std::string_view key = id.substr(0, colon);
  for (const auto& entry : Entries) {
    if (entry && entry->Key == key) return entry;
  }
  return nullptr;
}

void AssetCatalog::Validate() const {
  std::set<std::string, std::less<>> seen;
  for (const auto& entry : Entries) {
    const bool ok = entry && entry->Key && !Engine::Utf8::Trim(*entry->Key).empty() &&
                    entry->Key->starts_with(DataTexts::kCatalogKeyPrefix) &&
                    seen.insert(*entry->Key).second && entry->Asset &&
                    entry->Asset->RuntimeKeyIsValid();
    if (!ok) throw Engine::InvalidOperationError(std::string(DataTexts::kAssetCatalogInvalid));
  }
}

}  // namespace Tarv::Data
