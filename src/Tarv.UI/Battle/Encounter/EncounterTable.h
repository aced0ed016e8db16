#pragma once
// The eight fixed encounters: their keys in the order the selection screen lists them, the
// group each belongs to, the items each can give (listed) and the one or two it highlights,
// and the content keys another screen prepares before the selection screen opens.
// Owned by: static data, built once when first used. Thread: main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Content/ContentKeySet.h"

namespace Tarv::UI::Panels {

struct EncounterEntry {
  std::string Id;
  // Declared by the encounter records; nothing here sets or reads them.
  std::int32_t Number = 0;
  std::optional<std::string> Reference;
  std::string GroupKey;
};

class EncounterTable {
 public:
  EncounterTable() = delete;

  static const std::vector<EncounterEntry>& Entries();
  // The items an encounter can give (a prefix of the five listed names) and the one or two
  // it highlights; empty for an unknown key.
  static const std::vector<std::string>& ListedItems(const std::string& key);
  static const std::vector<std::string>& HighlightedItems(const std::string& key);
  // The keys to prepare: the fixed key, the first five encounters' definitions, the first
  // encounter's preview model and its item definitions (each key once).
  static Core::ContentKeySet BuildPreloadKeys();
};

}  // namespace Tarv::UI::Panels
