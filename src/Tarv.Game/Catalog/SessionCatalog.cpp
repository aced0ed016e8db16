/*
 * Keeps the session's catalogue lists in one static store and answers lookups by scanning them in
 * order, so among duplicate keys the first entry wins. The value setters change entries in place
 * and never add one, while the list setters replace a whole list. ReleaseItemFromSlots joins the
 * third list with the player's inventory and loadout to replace an item that is no longer owned.
 */
#include "Tarv.Game/Catalog/SessionCatalog.h"

#include <functional>
#include <utility>

#include "Tarv.Game/GameTexts.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Game {

namespace {

struct Lists {
  std::vector<CatalogEntryA> a;
  std::vector<CatalogEntryB> b;
  std::vector<CatalogEntryC> c;
  std::optional<std::vector<PrefetchedEntry>> prefetched;
};

Lists& Catalog() {
  static Lists lists;
  return lists;
}

// Null on a miss, with no fallback. The value setters rely on this: a write for an unknown key
// must not land in some other entry.
template <class Entry>
Entry* FindExact(std::vector<Entry>& entries, std::string_view key) {
  for (Entry& entry : entries) {
    if (entry.Key == key) return &entry;
  }
  return nullptr;
}

template <class Entry>
const Entry* FindOrFirst(const std::vector<Entry>& entries, std::string_view key) {
  for (const Entry& entry : entries) {
    if (entry.Key == key) return &entry;
  }
  return entries.empty() ? nullptr : &entries.front();
}

}  // namespace

const std::array<std::string_view, 5>& CatalogSlotRecord::FieldNames() {
  return GameTexts::kCatalogSlotNames;
}

std::optional<std::string>* CatalogSlotRecord::Field(std::string_view name) {
  const auto& names = FieldNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Names and Slots share one index, so the order of the names decides which slot is reached:
    // the third name gives Slots[2]. The pointer leads into this record and is valid only as long
    // as the record is.
    if (names[i] == name) return &Slots[i];
  }
  return nullptr;
}

const std::vector<CatalogEntryA>& SessionCatalog::EntriesA() { return Catalog().a; }
void SessionCatalog::SetEntriesA(std::vector<CatalogEntryA> entries) {
  Catalog().a = std::move(entries);
}
const std::vector<CatalogEntryB>& SessionCatalog::EntriesB() { return Catalog().b; }
void SessionCatalog::SetEntriesB(std::vector<CatalogEntryB> entries) {
  Catalog().b = std::move(entries);
}
const std::vector<CatalogEntryC>& SessionCatalog::EntriesC() { return Catalog().c; }
void SessionCatalog::SetEntriesC(std::vector<CatalogEntryC> entries) {
  Catalog().c = std::move(entries);
}

// Returns a copy because the fallback is built here and stored nowhere; changing the result does
// not change the catalogue.
CatalogEntryA SessionCatalog::FindA(std::string_view key) {
  if (const CatalogEntryA* entry = FindExact(Catalog().a, key)) return *entry;
  return CatalogEntryA{
      std::string(GameTexts::kCatalogFallbackKey), std::string(GameTexts::kCatalogFallbackValue),
      std::string(GameTexts::kCatalogFallbackValue), std::string(GameTexts::kCatalogFallbackLabel)};
}

// An unknown key yields the first entry, so a non-null result may carry a different key. The
// pointer leads into the list and must not be kept across SetEntriesB or ResetStatics.
const CatalogEntryB* SessionCatalog::FindB(std::string_view key) {
  return FindOrFirst(Catalog().b, key);
}
const CatalogEntryC* SessionCatalog::FindC(std::string_view key) {
  return FindOrFirst(Catalog().c, key);
}

void SessionCatalog::SetFirstValueB(std::string_view key, std::optional<std::string> value) {
  if (CatalogEntryB* entry = FindExact(Catalog().b, key)) entry->ValueA = std::move(value);
}
void SessionCatalog::SetSecondValueB(std::string_view key, std::optional<std::string> value) {
  if (CatalogEntryB* entry = FindExact(Catalog().b, key)) entry->ValueB = std::move(value);
}
void SessionCatalog::SetFirstValueC(std::string_view key, std::optional<std::string> value) {
  if (CatalogEntryC* entry = FindExact(Catalog().c, key)) entry->ValueA = std::move(value);
}
void SessionCatalog::SetSlotRecordC(std::string_view key,
                                    std::shared_ptr<CatalogSlotRecord> record) {
  if (CatalogEntryC* entry = FindExact(Catalog().c, key)) entry->SlotRecord = std::move(record);
}

void SessionCatalog::ReleaseItemFromSlots(const Engine::Ref<Data::DataDefinition>& item) {
  if (!item) return;
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  if (!manager || !manager->Inventory) return;
  // The item's id is its asset name.
  const std::string itemId = item->Engine::Object::Name();
  const Managers::InventoryEntryPtr owned = manager->Inventory->FindAnywhere(itemId);
  // An inventory entry with amount 0 counts as not owned, just like no entry at all.
  if (owned != nullptr && owned->Amount > 0) return;

  // Slot name -> the loadout's equipped id of that category, read at the moment of the write.
  const auto& names = CatalogSlotRecord::FieldNames();
  std::vector<std::pair<std::string_view, std::function<std::optional<std::string>()>>> sources;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Index i ties a slot name to the equipped id at the same position, so both must keep the same
    // category order. The manager is tested again at the call; without it or a loadout the reader
    // gives an empty value.
    sources.emplace_back(names[i], [manager, i]() -> std::optional<std::string> {
      const auto& loadout = manager ? manager->Loadout() : nullptr;
      return loadout ? loadout->EquippedIds()[i] : std::nullopt;
    });
  }
  for (CatalogEntryC& entry : Catalog().c) {
    if (!entry.SlotRecord) continue;
    for (const auto& [name, read] : sources) {
      std::optional<std::string>* field = entry.SlotRecord->Field(name);
      // An empty slot never equals the id and is skipped. If Slots[2] names the item, it takes
      // EquippedIds()[2]; when nothing is equipped there, the slot becomes empty.
      if (field == nullptr || *field != itemId) continue;
      *field = read();
      // The setter only assigns within an existing entry, so the list being walked here does not
      // reallocate.
      SetSlotRecordC(entry.Key, entry.SlotRecord);
    }
  }
}

// Empty until SetPrefetched runs; a stored list without entries still has a value, so the two
// cases can be told apart.
const std::optional<std::vector<PrefetchedEntry>>& SessionCatalog::Prefetched() {
  return Catalog().prefetched;
}

void SessionCatalog::SetPrefetched(std::vector<PrefetchedEntry> entries) {
  Catalog().prefetched = std::move(entries);
}

// Assigning a fresh Lists empties all three catalogues and returns the prefetch list to its
// never-stored state.
void SessionCatalog::ResetStatics() { Catalog() = Lists{}; }

}  // namespace Tarv::Game

ENGINE_STATIC_RESET("Tarv::Game::SessionCatalog", { Tarv::Game::SessionCatalog::ResetStatics(); })
