/*
 * Answers each encounter lookup from one static data set, which is put together from the fixed
 * texts when it is first asked for. The entry list keeps the order of the keys, and two maps keyed
 * by encounter id hold the item names, so lookups hand out references and copy nothing.
 * BuildPreloadKeys reads the same data to gather content keys, with the first entry's items looked
 * up through the public methods.
 */
#include "Tarv.UI/Battle/Encounter/EncounterTable.h"

#include <algorithm>

#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Battle/Encounter/EncounterTexts.h"

namespace Tarv::UI::Panels {
namespace {

namespace TableTexts = EncounterTexts;

struct EncounterData {
  std::vector<EncounterEntry> entries;
  std::map<std::string, std::vector<std::string>> listed;
  std::map<std::string, std::vector<std::string>> highlighted;
};

const EncounterData& Data() {
  static const EncounterData data = [] {
    EncounterData made;
    // Groups: two of the first, two of the second, four of the third group key.
    constexpr int kGroupOf[8] = {0, 0, 1, 1, 2, 2, 2, 2};
    // How many of the listed names each encounter gives.
    constexpr std::size_t kListedCount[8] = {2, 3, 3, 4, 5, 5, 5, 5};
    // The key, group and count arrays share this index, so their orders must match: i = 3 gives
    // enc_ridge, group index 1 (opponent) and the first four listed names.
    for (std::size_t i = 0; i < 8; ++i) {
      EncounterEntry entry;
      entry.Id = std::string(TableTexts::kKeys[i]);
      entry.GroupKey = std::string(TableTexts::kGroupKeys[kGroupOf[i]]);
      made.entries.push_back(entry);
      std::vector<std::string>& listed = made.listed[entry.Id];
      for (std::size_t n = 0; n < kListedCount[i]; ++n) {
        listed.emplace_back(TableTexts::kListedNames[n]);
      }
    }
    const auto& h = TableTexts::kHighlightedNames;
    // One row per encounter, in key order. Row 3 has two names, so the rows after it are shifted
    // by one: encounter 4 takes h[5], not h[4].
    const std::vector<std::vector<std::string_view>> highlighted = {
        {h[0]}, {h[1]}, {h[2]}, {h[3], h[4]}, {h[5]}, {h[6]}, {h[7]}, {h[8]}};
    for (std::size_t i = 0; i < 8; ++i) {
      for (std::string_view name : highlighted[i]) {
        made.highlighted[made.entries[i].Id].emplace_back(name);
      }
    }
    return made;
  }();
  return data;
}

const std::vector<std::string>& NamesOf(const std::map<std::string, std::vector<std::string>>& map,
                                        const std::string& key) {
  // Static, so that a reference to it can still be used after the return when the key is unknown.
  static const std::vector<std::string> none;
  const auto found = map.find(key);
  return found == map.end() ? none : found->second;
}

}  // namespace

const std::vector<EncounterEntry>& EncounterTable::Entries() { return Data().entries; }

const std::vector<std::string>& EncounterTable::ListedItems(const std::string& key) {
  return NamesOf(Data().listed, key);
}

const std::vector<std::string>& EncounterTable::HighlightedItems(const std::string& key) {
  return NamesOf(Data().highlighted, key);
}

Core::ContentKeySet EncounterTable::BuildPreloadKeys() {
  using Services::ContentGetters;
  namespace Keys = Services::ServicesTexts;
  Core::ContentKeySet keys;
  keys.Add(TableTexts::kPreloadKey);
  const std::vector<EncounterEntry>& entries = Entries();
  // The cap also holds for a shorter list, so the index stays inside it.
  for (std::size_t i = 0; i < std::min<std::size_t>(5, entries.size()); ++i) {
    keys.Add(ContentGetters::EncounterDefinitionKey(entries[i].Id));
  }
  if (entries.empty()) return keys;
  const std::string& first = entries.front().Id;
  keys.Add(ContentGetters::EncounterPreviewKey(first));
  for (const std::string& name : HighlightedItems(first)) {
    keys.Add(ContentGetters::DefinitionKey(Keys::kEquipmentAPrefix, name));
  }
  for (const std::string& name : ListedItems(first)) {
    keys.Add(ContentGetters::DefinitionKey(Keys::kStackablePrefix, name));
  }
  return keys;
}

}  // namespace Tarv::UI::Panels
