#include "Tarv.Data/PrefixedCatalog.h"

#include <set>

#include "Tarv.Data/DataTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Data {

bool PrefixedCatalog::IsDefinedKind(std::int32_t kind) {
  return kind >= static_cast<std::int32_t>(Kind::Prefab) &&
         kind <= static_cast<std::int32_t>(Kind::Data);
}

std::shared_ptr<PrefixedCatalog::Entry> PrefixedCatalog::FindById(
    std::optional<std::string_view> id) const {
  if (!id) return nullptr;
  for (const auto& entry : Entries) {
    if (entry && entry->Key == *id) return entry;
  }
  return nullptr;
}

void PrefixedCatalog::Validate() const {
  if (!Prefix || Engine::Utf8::Trim(*Prefix).empty() ||
      !Prefix->starts_with(DataTexts::kCatalogKeyPrefix)) {
    throw Engine::InvalidOperationError(std::string(DataTexts::kPrefixedCatalogBadPrefix));
  }
  const std::string keyStart = *Prefix + std::string(DataTexts::kCatalogSeparator);
  std::set<std::string, std::less<>> seen;
  for (const auto& entry : Entries) {
    const bool ok =
        entry && entry->Key && !entry->Key->empty() && entry->Key->starts_with(keyStart) &&
        Engine::Utf8::Utf16Length(*entry->Key) > Engine::Utf8::Utf16Length(*Prefix) + 1 &&
        seen.insert(*entry->Key).second && entry->Target && IsDefinedKind(entry->KindNumber);
    if (!ok) {
      throw Engine::InvalidOperationError(std::string(DataTexts::kPrefixedCatalogInvalid) +
                                          *Prefix);
    }
  }
}

}  // namespace Tarv::Data
