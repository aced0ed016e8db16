#include "Tarv.Config/KeyedTextTable.h"

#include "Tarv.Config/ConfigTexts.h"

namespace Tarv::Config {

const std::vector<KeyedTextEntry>& KeyedTextTable::Entries() {
  static const std::vector<KeyedTextEntry> entries = [] {
    std::vector<KeyedTextEntry> list;
    for (const auto& row : ConfigTexts::kKeyedTexts) {
      list.push_back(
          {std::string(row[0]), std::string(row[1]), std::string(row[2]), std::string(row[3])});
    }
    return list;
  }();
  return entries;
}

std::optional<KeyedTextEntry> KeyedTextTable::Find(std::optional<std::string_view> key) {
  if (!key) return std::nullopt;
  for (const auto& entry : Entries()) {
    if (entry.Key == *key) return entry;
  }
  return std::nullopt;
}

}  // namespace Tarv::Config
