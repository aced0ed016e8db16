#include "Tarv.Data/EntryTableDefinition.h"

namespace Tarv::Data {

std::shared_ptr<TableEntry> EntryTableDefinition::FindEntry(
    std::optional<std::string_view> key) const {
  for (const auto& entry : Entries) {
    if (!entry) continue;
    if (entry->Key.has_value() == key.has_value() && (!key || *entry->Key == *key)) return entry;
  }
  return nullptr;
}

std::vector<std::optional<std::string>> EntryTableDefinition::GetEntryKeys() const {
  std::vector<std::optional<std::string>> keys;
  for (const auto& entry : Entries) {
    if (entry) keys.push_back(entry->Key);
  }
  return keys;
}

}  // namespace Tarv::Data
