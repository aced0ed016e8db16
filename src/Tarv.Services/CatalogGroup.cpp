#include "Tarv.Services/CatalogGroup.h"

namespace Tarv::Services {

std::shared_ptr<CatalogGroupEntry> CatalogGroup::FindById(
    std::optional<std::string_view> id) const {
  for (const std::shared_ptr<CatalogGroupEntry>& entry : Entries) {
    if (entry && entry->Id && id && *entry->Id == *id) return entry;
  }
  return nullptr;
}

}  // namespace Tarv::Services
