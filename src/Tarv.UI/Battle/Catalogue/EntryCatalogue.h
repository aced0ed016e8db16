#pragma once
// The catalogue's entries: CatalogueEntry is the content asset of one entry (its key, the
// texts and values a player reads, the level it requires, whether it is a live entry, and the
// count the backend reported for it, set at run time); EntryCatalogue, beside the catalogue
// screen, loads the entries of CatalogueTable's four name lists into four lists, stamping each
// with its count. The key builder is static so that whoever opens the catalogue's scene can
// prepare its content with it.
// Owned by: the asset cache (the entries), the screen's GameObject (EntryCatalogue).
// Thread: main thread.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Battle/Catalogue/CatalogueTable.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::Panels {

class CatalogueEntry final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(CatalogueEntry, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Key, Name, Description, Level, ValueC, ValueA, ValueB, Live)

 public:
  CatalogueEntry() = default;

  std::string Key;  // the backend's key of the entry (blocked flags, the battle start)
  std::string Name;
  std::string Description;
  std::int32_t Level = 0;  // the player level the entry requires
  std::int64_t ValueC = 0;
  std::int64_t ValueA = 0;
  std::int64_t ValueB = 0;
  bool Live = false;  // played through the live session instead of a battle here
  // Not content: the backend's count, set by each load.
  std::int32_t Count = 0;
};

class EntryCatalogue final : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryCatalogue, Engine::Behaviour)

 public:
  using Entries = std::vector<Engine::Ref<CatalogueEntry>>;
  using Counts = std::map<std::string, std::int32_t, std::less<>>;

  EntryCatalogue() = default;

  static std::string ContentKey(std::string_view name);
  // The content keys of all four lists, list 1 first, each in its order.
  static void AddContentKeys(std::vector<std::string>& keys);
  static void AddPrefixedKeys(std::vector<std::string>& keys, CatalogueTable::Names names);
  // Loads every name's entry together, then replaces the target's entries with those that
  // loaded, in name order, each with its count (0 without one); a name without content is a
  // warning and is left out. A failed load fails the task. The target and the counts must
  // outlive the task.
  static Engine::Task<void> LoadEntriesAsync(CatalogueTable::Names names, Entries& target,
                                             const Counts* counts);
  // Prepares (downloads) the catalogue's content, then loads the four lists.
  Engine::Task<void> PreloadAsync(Counts counts);

  // List k (0 to 3) of CatalogueTable::kLists.
  const Entries& List(std::size_t k) const { return lists_.at(k); }
  Entries& MutableList(std::size_t k) { return lists_.at(k); }

 private:
  std::array<Entries, 4> lists_;
};

}  // namespace Tarv::UI::Panels
