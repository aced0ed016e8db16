#pragma once
// The player's owned items as display-ready lists per tab of the loadout editing screen: one
// sorted list per equipment slot and three of stackables. Each category loads once per
// generation and its task is kept, so tab switches cost nothing; every load keeps the
// generation it started with and writes only while it is still current, so a Reset drops
// everything in flight. The lists are never replaced, only cleared and refilled, so a screen
// may keep a reference. Everything loaded is leased to one scope, released by Reset. Items
// are remembered by id, so the screen finds the equipped ones before their category loaded.
// Owned by: its GameObject (a single instance). Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.UI/Character/Loadout/LoadoutContent.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI::DataScreens {

class OwnedItemCatalogue final : public Core::SingletonBehaviour<OwnedItemCatalogue> {
  ENGINE_COMPONENT(OwnedItemCatalogue, Core::SingletonBehaviour<OwnedItemCatalogue>)

 public:
  using Id = std::optional<std::string>;
  using Item = Engine::Ref<Data::DataDefinition>;
  using Items = std::vector<Item>;
  // True when the first item comes before the second.
  using Comparison = std::function<bool(const Item&, const Item&)>;

  OwnedItemCatalogue() = default;

  // Loads the five equipped items and the slot-1 category; the same task until Reset,
  // whatever its state.
  Engine::Task<void> EnsureLoadedAsync();
  // The load of the key's category (the stackable tabs load the stackable category). A
  // finished task that loads nothing for the colour tab or before EnsureLoadedAsync; a
  // failed load is started again.
  Engine::Task<void> GetCategoryTask(std::string_view key);
  // Forgets the stackable category's load and starts it again.
  Engine::Task<void> ReloadStackables();
  // The item of that slot's list with the id, else the remembered item with the id.
  Item FindOwnedItem(const Id& id, std::string_view slotKey) const;
  // Leases the item and remembers it by id (nothing before EnsureLoadedAsync).
  void Remember(const Item& item);
  // The stack count of a counter item, 1 for any other id.
  std::int64_t GetStackCount(std::string_view id) const;
  // Back to empty; loads in flight write nothing when they finish.
  void Reset();

  // Slot 0 to 4.
  const Items& SlotItems(std::int32_t slot) const { return slots_.at(slot); }
  const Items& StackablesA() const { return stackablesA_; }
  const Items& StackablesB() const { return stackablesB_; }
  const Items& StackablesC() const { return stackablesC_; }
  // The list a tab shows: the five slot categories, the stackable tabs and category; none for
  // any other key.
  const Items* ListForTab(std::string_view key) const;
  std::int32_t Generation() const { return generation_; }
  const std::shared_ptr<Core::AssetLeaseScope>& LeaseScope() const { return scope_; }

  // A finished task without an item for an empty or missing id, else the item getter's load.
  static Engine::Task<LoadoutContent::Item> LoadItemOrNull(std::string_view category, Id id);
  // The first item with the id moves to index 0.
  static void MoveToFront(Items* list, const Id& id);
  // Higher level first; equal levels newer inventory time first (compared in universal
  // time); an id without an entry counts as the oldest. Not a stable order.
  static Comparison MakeComparison(const Managers::InventoryEntries& entries);
  // Sorts the list in that order, each item's keys read once. `sources`, when given, holds for
  // each item the index of the entry it was loaded for (-1 for none): a hint that spares the
  // look-up by id when the entry's id is the item's; the order is the same without it.
  static void SortItems(Items& list, const Managers::InventoryEntries& entries,
                        std::span<const std::int32_t> sources = {});
  // The slot-5 ids to load: the owned ones, plus, for status-A accounts, the default ids of
  // the player's variant, each id once.
  static std::vector<std::string> Slot5Ids(const Managers::PlayerInventory& inventory);

 protected:
  void OnDestroy() override;

 private:
  using Source = Engine::TaskCompletionSource<void>;

  static Engine::Task<void> EnsureLoadedCore(Engine::Ref<OwnedItemCatalogue> self,
                                             std::shared_ptr<Core::AssetLeaseScope> scope,
                                             std::int32_t generation);
  static Engine::Task<void> LoadCategoryAsync(Engine::Ref<OwnedItemCatalogue> self,
                                              std::string key,
                                              std::shared_ptr<Core::AssetLeaseScope> scope,
                                              std::int32_t generation);
  static Engine::Task<void> LoadStackablesAsync(Engine::Ref<OwnedItemCatalogue> self,
                                                std::int32_t generation);
  bool IsCurrent(std::int32_t generation) const { return generation == generation_; }
  Item Keep(const LoadoutContent::Item& item);
  void FillSlot(std::int32_t slot, std::vector<LoadoutContent::Definition> definitions,
                std::vector<std::int32_t> sources);
  void FillStackables(const std::vector<LoadoutContent::Item>& loaded);

  std::array<Items, 5> slots_;
  Items stackablesA_;
  Items stackablesB_;
  Items stackablesC_;
  std::unordered_map<std::string, std::int64_t> stackCounts_;
  std::unordered_map<std::string, Item> remembered_;
  std::unordered_map<std::string, std::shared_ptr<Source>> categoryTasks_;
  std::shared_ptr<Core::AssetLeaseScope> scope_;
  std::shared_ptr<Source> ensureLoaded_;
  // Run-time items (built by the item getter, not cached) live as long as they are listed.
  std::vector<LoadoutContent::Item> held_;
  std::int32_t generation_ = 0;
};

}  // namespace Tarv::UI::DataScreens
