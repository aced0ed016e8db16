#pragma once
// The player's inventory: six category collections of owned entries (an id and a 64-bit
// count) from the state answer, the unlock collection the managers add to, and the caches
// that a change of the selected parts empties. Linked to the player's profile.
// Owned by: the player-state manager. Thread: main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Tarv.Dto/StateRecord.h"

namespace Tarv::Managers {

class PlayerProfile;

struct InventoryEntry {
  std::string Id;
  std::int64_t Count = 0;
};

class PlayerInventory {
 public:
  // The six collections in the state answer's order; the last is the unlock collection.
  enum class Collection { Equipment = 0, Stackables, Units, Cosmetics, Keyed, Unlocks };

  explicit PlayerInventory(std::shared_ptr<PlayerProfile> profile) : profile_(std::move(profile)) {}

  const std::shared_ptr<PlayerProfile>& Profile() const { return profile_; }
  std::vector<InventoryEntry>& Entries(Collection collection) {
    return collections_[static_cast<std::size_t>(collection)];
  }
  const std::vector<InventoryEntry>& Entries(Collection collection) const {
    return collections_[static_cast<std::size_t>(collection)];
  }

  // Fills the six collections (empty where the part has none). NullReferenceError for no
  // part.
  void LoadFrom(const Dto::InventoryPartRecord* part);
  // The entry of the id in one collection, or none.
  const InventoryEntry* Find(Collection collection, std::string_view id) const;
  // The first entry of the id in any collection, searched in collection order.
  const InventoryEntry* FindAnywhere(std::string_view id) const;
  // Adds {id, 1} to the unlock collection when the id is not there yet.
  void Unlock(std::string_view id);
  const InventoryEntry* GetUnlock(std::string_view id) const {
    return Find(Collection::Unlocks, id);
  }
  // Empties the two lookups and the id set that the views fill.
  void ClearCaches();

  // The views' lookups (filled by the code that shows the inventory).
  std::unordered_map<std::string, std::int64_t> CountCache;
  std::unordered_map<std::string, std::string> LabelCache;
  std::unordered_set<std::string> IdCache;

 private:
  std::shared_ptr<PlayerProfile> profile_;
  std::array<std::vector<InventoryEntry>, 6> collections_;
};

}  // namespace Tarv::Managers
