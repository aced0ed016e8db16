#pragma once
// The three catalogue lists fetched at start-up and sign-in, with lookups by key (exact,
// case-sensitive). The third catalogue's slot records name one item per equipment
// category; when an item leaves the inventory, every slot still naming it takes the item
// equipped in that category now.
// Owned by: static state (the lists are replaced whole), emptied by the static reset.
// Thread: main thread.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "engine/scene/Ref.h"

namespace Tarv::Game {

struct CatalogEntryA {
  std::string Key;
  std::optional<std::string> TextB;
  std::optional<std::string> TextC;
  std::optional<std::string> TextD;
};

struct CatalogEntryB {
  std::string Key;
  std::optional<std::string> ValueA;
  std::optional<std::string> ValueB;
};

// One item id per equipment category, addressed by the five slot field names, and the
// colour code the loadout editor stores with a preset (no slot: ReleaseItemFromSlots leaves it).
struct CatalogSlotRecord {
  std::array<std::optional<std::string>, 5> Slots;
  std::optional<std::string> ColourCode;

  // The five field names, in the order of the categories.
  static const std::array<std::string_view, 5>& FieldNames();
  // The field of that name; null when the record has none.
  std::optional<std::string>* Field(std::string_view name);
};

struct CatalogEntryC {
  std::string Key;
  std::optional<std::string> ValueA;
  std::shared_ptr<CatalogSlotRecord> SlotRecord;
};

// One entry of the boot prefetch list, its four texts as they came.
struct PrefetchedEntry {
  std::optional<std::string> Key;
  std::optional<std::string> Title;
  std::optional<std::string> Value;
  std::optional<std::string> Detail;
};

class SessionCatalog {
 public:
  SessionCatalog() = delete;

  static const std::vector<CatalogEntryA>& EntriesA();
  static void SetEntriesA(std::vector<CatalogEntryA> entries);
  static const std::vector<CatalogEntryB>& EntriesB();
  static void SetEntriesB(std::vector<CatalogEntryB> entries);
  static const std::vector<CatalogEntryC>& EntriesC();
  static void SetEntriesC(std::vector<CatalogEntryC> entries);

  // The first entry with the key, else a new fallback entry (the list does not grow).
  static CatalogEntryA FindA(std::string_view key);
  // The first entry with the key, else the list's first entry, else none.
  static const CatalogEntryB* FindB(std::string_view key);
  static const CatalogEntryC* FindC(std::string_view key);

  // Set that value of the first entry with the key; nothing when none has it.
  static void SetFirstValueB(std::string_view key, std::optional<std::string> value);
  static void SetSecondValueB(std::string_view key, std::optional<std::string> value);
  static void SetFirstValueC(std::string_view key, std::optional<std::string> value);
  static void SetSlotRecordC(std::string_view key, std::shared_ptr<CatalogSlotRecord> record);

  // After an item left the inventory (none of it owned any more): every third-catalogue
  // slot naming the item takes the item equipped in that slot's category. Nothing without
  // a player state or while some of the item is still owned.
  static void ReleaseItemFromSlots(const Engine::Ref<Data::DataDefinition>& item);

  // The boot prefetch list (none until the boot stored one).
  static const std::optional<std::vector<PrefetchedEntry>>& Prefetched();
  static void SetPrefetched(std::vector<PrefetchedEntry> entries);

  static void ResetStatics();
};

}  // namespace Tarv::Game
