#pragma once
// The signed-in player's inventory: eight entry arrays (item categories A to E, unlocks, an
// extra list held as loaded, stackables), the running item timers with their link keys, and
// the views' lookup caches. Screens change it after each successful backend call, so the
// client shows the new state without reloading.
// Membership changes replace an array (a holder of the old array keeps the old membership);
// amounts change in place on the shared entries. Ids compare ordinally (two none ids are
// equal); category keys are the key catalogue's texts, compared case-sensitively.
// 64-bit additions saturate at the limits instead of wrapping.
// Owned by: the player-state manager (std::shared_ptr; the timer tick keeps its own).
// Thread: main thread; the async operations resume on it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Dto/StateRecord.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::Managers {

class PlayerProfile;
class TimerItemDefinition;

struct InventoryEntry {
  std::optional<std::string> Id;
  std::int64_t Amount = 0;
  // Exactly as received or as stamped; none for entries made without a time.
  std::optional<std::string> TimeText;
  // TimeText read as UTC; none when it is missing, blank or not a date-time.
  std::optional<Engine::DateTime> Time;
};

using InventoryEntryPtr = std::shared_ptr<InventoryEntry>;
using InventoryEntries = std::vector<InventoryEntryPtr>;
// An entry array: never changed once stored, replaced on every membership change.
using InventoryArray = std::shared_ptr<const InventoryEntries>;

class PlayerInventory : public std::enable_shared_from_this<PlayerInventory> {
 public:
  using Text = std::optional<std::string>;
  using Item = Engine::Ref<Data::DataDefinition>;
  // Backend timer values: id -> remaining seconds, in the answer's order.
  using TimerValues = Engine::OrderedMap<std::string, std::int64_t>;

  PlayerInventory() = default;

  // ---- Arrays (none until LoadFrom; never none after it)
  InventoryArray CategoryAEntries;
  InventoryArray CategoryBEntries;
  InventoryArray CategoryCEntries;
  InventoryArray CategoryDEntries;
  InventoryArray CategoryEEntries;
  InventoryArray UnlockEntries;
  InventoryArray ExtraEntries;
  InventoryArray StackableEntries;
  // Receives the owned ids; set by the manager after construction.
  std::shared_ptr<PlayerProfile> Profile;

  // The array every absent record array loads as.
  static const InventoryArray& EmptyArray();

  // ---- Loading
  // Each record array becomes a new array of entries (an absent one the empty array); timers
  // are not touched. NullReferenceError for no record or an absent entry.
  void LoadFrom(const Dto::InventoryPartRecord* record);
  static InventoryEntryPtr EntryFromRecord(const Dto::InventoryEntryRecord& record);
  // Stamped now (UTC) in the entry time format, read with the invariant culture whatever
  // the machine's locale.
  static InventoryEntryPtr NewEntry(Text id, std::int64_t amount);
  // Blank -> none; a text without an offset is UTC; the result is UTC; unparsable -> none.
  static std::optional<Engine::DateTime> ParseTime(const Text& text);

  // ---- Changing items
  // By the item's class; an owned-id item (exact class) goes to the profile when amount >= 1.
  // An entry whose amount falls below 1 is removed.
  void Add(const Item& item, std::int64_t amount);
  // The stackable category adds to present entries (never removing) or appends; the other
  // arrays act as sets. Prefixed ids and the owned-id category go to the profile.
  void AddById(const Text& id, std::string_view category, std::int64_t amount);
  // Removes the entry when its amount reaches 0 or less; an absent id is created only for
  // a positive delta, without a time.
  void AddStackable(const Text& id, std::int64_t delta);
  // Stackables count down (removed below 1); other categories lose the id whole.
  void RemoveById(const Text& id, std::string_view category, std::int64_t amount);
  void Unlock(const Text& id);
  // NullReferenceError for no list.
  void SetUnlocks(const std::vector<Text>* ids);

  // ---- Queries (NullReferenceError on an array not loaded)
  // Also knows the unlock category.
  bool Has(const Text& id, std::string_view category) const;
  InventoryEntryPtr FindEntry(const Text& id, std::string_view category) const;
  InventoryEntryPtr FindEntryForItem(const Item& item) const;
  // The first entry of the id in the eight arrays, searched in their order.
  InventoryEntryPtr FindAnywhere(const Text& id) const;
  // The amount of the first stackable entry of the id, else 0.
  std::int64_t GetAmount(const Text& id) const;
  // The entry's time, else the minimum date-time (screens sort stackables by it).
  Engine::DateTime GetEntryTime(const Text& id, std::string_view category) const;
  InventoryEntryPtr GetUnlock(const Text& id) const;
  // A new array of the stackable entries whose id is listed, in array order.
  // NullReferenceError for no list.
  InventoryArray FindStackablesIn(const std::vector<Text>* ids) const;
  InventoryArray GetStackableGroupA() const;
  InventoryArray GetStackableGroupB() const;
  // The array of the item's class; none for no item or an item of no item class (the
  // setter then does nothing).
  InventoryArray CollectionForItem(const Item& item) const;
  void SetCollectionForItem(const Item& item, InventoryArray array);

  // ---- Timers
  // A running timer keeps its value.
  void StartTimer(const std::string& id, std::int64_t seconds);
  // What a purchase of a timer item starts: the definition's link and a timer of its hours
  // (nothing for none or a duration of 0 or less).
  void StartPurchaseTimer(const std::string& id, const Engine::Ref<TimerItemDefinition>& definition);
  std::optional<std::int64_t> GetTimer(const std::string& id) const;
  // Ends the timer; true when the id was not marked cleared yet (it is marked now).
  bool ClearTimer(const std::string& id);
  bool AddTimerLink(const std::string& key);
  bool HasTimerLink(const std::string& key) const;
  void RemoveTimerLink(const std::string& key);
  void ResetTimers();
  bool IsTimerCleared(const std::string& id) const { return timerClearedIds_.contains(id); }
  // A timed entry the backend reports finished early (a time skip): its timer ends and the id
  // is marked ended, so no later tick counts it and the views read it as done at once.
  void MoveToCompleted(const std::string& id) { ClearTimer(id); }
  // The link that kept the entry's kind busy goes with it; an absent key changes nothing.
  void RemovePending(const std::string& key) { RemoveTimerLink(key); }
  std::size_t TimerCount() const { return timerSeconds_.size(); }
  // Replaces every timer by the backend's values and links each to its definition's linked
  // id; the definitions are leased only while this runs.
  Engine::Task<void> SetTimersAsync(TimerValues values);
  // One second of every timer: each id still running counts down once, at once; those that
  // reach 0 end (unlocking their id unless a clear marked it) and then lose their link. A
  // tick's slow definition load never makes a later tick count an id twice.
  static Engine::Task<void> TickTimersAsync(std::shared_ptr<PlayerInventory> inventory);

  // ---- The views' lookups and the counters pass of the manager's ticker
  std::unordered_map<std::string, std::int64_t> CountCache;
  std::unordered_map<std::string, std::string> LabelCache;
  std::unordered_set<std::string> IdCache;
  void ClearCaches();
  // The installed counters pass over this inventory (PlayerStateServices).
  Engine::Task<void> RefreshCountersAsync();

 private:
  InventoryArray* ArrayFor(std::string_view category);
  const InventoryArray* ArrayFor(std::string_view category) const;
  InventoryArray* ArrayForItem(const Data::DataDefinition& item);
  const InventoryArray* ArrayForItem(const Data::DataDefinition& item) const;
  InventoryArray StackablesWithIds(std::initializer_list<std::string_view> ids) const;
  void AddOwnedId(const Text& id);

  std::unordered_set<std::string> timerClearedIds_;
  Engine::OrderedMap<std::string, std::int32_t> timerLinks_;
  Engine::OrderedMap<std::string, std::int64_t> timerSeconds_;
};

}  // namespace Tarv::Managers
