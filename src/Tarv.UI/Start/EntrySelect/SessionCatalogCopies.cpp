#include "Tarv.UI/Start/EntrySelect/SessionCatalogCopies.h"

#include <string>
#include <utility>

namespace Tarv::UI::SessionCatalogCopies {

std::vector<Game::CatalogEntryB> EntriesOf(const EntryList& list) {
  std::vector<Game::CatalogEntryB> entries;
  if (!list) return entries;
  for (const auto& record : *list) {
    if (!record) continue;
    entries.push_back({record->key.value_or(std::string()), record->first, record->second});
  }
  return entries;
}

std::vector<Game::CatalogEntryC> CurrentOf(const CurrentList& list) {
  std::vector<Game::CatalogEntryC> entries;
  if (!list) return entries;
  for (const auto& record : *list) {
    if (!record) continue;
    std::shared_ptr<Game::CatalogSlotRecord> slots;
    // A copy: the catalogue's slot records are rewritten when an item leaves the inventory.
    if (const auto& from = record->slots) {
      slots = std::make_shared<Game::CatalogSlotRecord>();
      slots->Slots = {from->weapon, from->armor, from->accessory, from->consumable, from->relic};
      slots->ColourCode = from->colour;
    }
    entries.push_back({record->key.value_or(std::string()), record->value, std::move(slots)});
  }
  return entries;
}

}  // namespace Tarv::UI::SessionCatalogCopies
