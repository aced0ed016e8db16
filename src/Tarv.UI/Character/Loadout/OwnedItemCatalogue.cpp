#include "Tarv.UI/Character/Loadout/OwnedItemCatalogue.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/StaticIdLists.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Loadout/LoadoutKeys.h"
#include "Tarv.UI/Character/Loadout/LoadoutSlots.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/TaskBatch.h"

namespace Tarv::UI::DataScreens {

namespace {

namespace Keys = LoadoutKeys;
using Loaded = std::vector<LoadoutContent::Item>;

// Hands the work's outcome to the kept source, so that every caller awaits the one load.
Engine::Task<void> CompleteInto(Engine::Task<void> work,
                                std::shared_ptr<Engine::TaskCompletionSource<void>> source) {
  try {
    co_await std::move(work);
    source->TrySetResult();
  } catch (...) {
    source->TrySetException(std::current_exception());
  }
}

std::shared_ptr<Engine::TaskCompletionSource<void>> Started(Engine::Task<void> work) {
  auto source = std::make_shared<Engine::TaskCompletionSource<void>>();
  CompleteInto(std::move(work), source).Forget();
  return source;
}

// The definitions in list order, as WhenAll gives them; without its hook on every load when
// all have finished already, as loads of cached content have.
Engine::Task<std::vector<LoadoutContent::Definition>> AllOf(
    std::vector<Engine::Task<LoadoutContent::Definition>> loads) {
  if (auto taken = Engine::TryTakeAll(loads)) return Engine::FromResult(std::move(*taken));
  return Engine::WhenAll(std::move(loads));
}

bool IsSpent(const std::shared_ptr<Engine::TaskCompletionSource<void>>& source) {
  Engine::Task<void> task = source->GetTask();
  return task.IsFaulted() || task.IsCanceled();
}

std::int32_t SlotOfCategory(std::string_view key) {
  for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
    if (Keys::kSlotCategories[slot] == key) return slot;
  }
  return -1;
}

std::int32_t SlotOfLookupKey(std::string_view key) {
  if (key == Keys::kSlotKey2) return 1;
  if (key == Keys::kCategory2) return -1;
  return SlotOfCategory(key);
}

std::int64_t UtcTicks(const std::optional<Engine::DateTime>& time) {
  return time ? time->ToUniversalTime().Ticks() : Engine::DateTime::MinValue.Ticks();
}

Managers::PlayerStateManager* Manager() {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  return manager.Get();
}

}  // namespace

Engine::Task<LoadoutContent::Item> OwnedItemCatalogue::LoadItemOrNull(std::string_view category,
                                                                     Id id) {
  if (!id || id->empty()) return Engine::FromResult(LoadoutContent::Item());
  return LoadoutContent::Current().GetItem(std::string(category), std::move(id));
}

void OwnedItemCatalogue::MoveToFront(Items* list, const Id& id) {
  if (list == nullptr || !id) return;
  auto found = std::find_if(list->begin(), list->end(),
                            [&](const Item& item) { return item && item->Id == id; });
  if (found == list->end()) return;
  Item item = *found;
  list->erase(found);
  list->insert(list->begin(), std::move(item));
}

namespace {

// Items' inventory times in universal time, by id: the first entry with an id gives its time,
// an id without an entry counts as the oldest, and an entry without an id gives the time of
// items without one. A table of open addressing names, per id, its first entry and a tag of
// the id's hash: eight bytes a slot, so the table of a category of thousands stays in the
// nearest cache, and the ids are compared in the entries only when the tags agree. Each entry
// keeps the time its id resolves to, so an item known to come from an entry (its source) is
// answered by one compare of the ids, without hashing. Lives no longer than the entries it was
// made from.
class EntryTimes {
 public:
  explicit EntryTimes(const Managers::InventoryEntries& entries) : entries_(entries) {
    std::size_t capacity = 8;
    while (capacity < entries.size() * 2) capacity *= 2;
    slots_.resize(capacity);
    mask_ = capacity - 1;
    resolved_.resize(entries.size(), kOldest);
    std::optional<std::int64_t> fallback;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Managers::InventoryEntry* entry = entries[i].get();
      if (entry == nullptr) continue;
      if (!entry->Id) {
        if (!fallback) fallback = UtcTicks(entry->Time);
        continue;
      }
      const std::uint64_t hash = HashOf(*entry->Id);
      Slot& slot = slots_[IndexOf(*entry->Id, hash)];
      if (slot.entry == 0) {
        slot = {static_cast<std::uint32_t>(i + 1), Tag(hash)};
        resolved_[i] = UtcTicks(entry->Time);
      } else {
        resolved_[i] = resolved_[slot.entry - 1];
      }
    }
    noId_ = fallback.value_or(kOldest);
  }

  std::int64_t Of(const Data::DataDefinition& item) const {
    if (!item.Id) return noId_;
    const Slot& slot = slots_[IndexOf(*item.Id, HashOf(*item.Id))];
    return slot.entry != 0 ? resolved_[slot.entry - 1] : kOldest;
  }

  // The same answer, for an item loaded for the entry at `source` (or -1 when unknown).
  std::int64_t Of(const Data::DataDefinition& item, std::int32_t source) const {
    if (source >= 0 && static_cast<std::size_t>(source) < entries_.size() && item.Id) {
      const Managers::InventoryEntry* entry = entries_[source].get();
      if (entry != nullptr && entry->Id && *entry->Id == *item.Id) return resolved_[source];
    }
    return Of(item);
  }

 private:
  static inline const std::int64_t kOldest = Engine::DateTime::MinValue.Ticks();
  struct Slot {
    std::uint32_t entry = 0;  // the first entry's index + 1; 0 for a free slot
    std::uint32_t tag = 0;
  };
  static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

  // Ids are short texts: eight bytes at a time through a multiply and a fold, inline (the
  // library's string hash is a call per id and walks the bytes more slowly). The low bits pick
  // the slot and the high ones make the tag, so the last step mixes both ways.
  static std::uint64_t HashOf(std::string_view id) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ id.size();
    std::size_t at = 0;
    for (; at + 8 <= id.size(); at += 8) {
      std::uint64_t word;
      std::memcpy(&word, id.data() + at, 8);
      hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
      hash ^= hash >> 32;
    }
    if (at < id.size()) {
      std::uint64_t word = 0;
      std::memcpy(&word, id.data() + at, id.size() - at);
      hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
      hash ^= hash >> 32;
    }
    hash *= 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 29);
  }

  // The id's slot, or the free slot where it would go (the table is never full).
  std::size_t IndexOf(std::string_view id, std::uint64_t hash) const {
    const std::uint32_t tag = Tag(hash);
    std::size_t index = hash & mask_;
    while (slots_[index].entry != 0 &&
           (slots_[index].tag != tag || *entries_[slots_[index].entry - 1]->Id != id)) {
      index = (index + 1) & mask_;
    }
    return index;
  }

  const Managers::InventoryEntries& entries_;
  std::vector<Slot> slots_;
  std::vector<std::int64_t> resolved_;
  std::size_t mask_ = 0;
  std::int64_t noId_ = kOldest;
};

}  // namespace

OwnedItemCatalogue::Comparison OwnedItemCatalogue::MakeComparison(
    const Managers::InventoryEntries& entries) {
  // The comparison keeps the entries whose ids its table views.
  struct Kept {
    explicit Kept(const Managers::InventoryEntries& from) : entries(from), times(entries) {}
    Managers::InventoryEntries entries;
    EntryTimes times;
  };
  auto kept = std::make_shared<const Kept>(entries);
  return [kept](const Item& x, const Item& y) {
    if (x->RequiredLevel != y->RequiredLevel) return x->RequiredLevel > y->RequiredLevel;
    return kept->times.Of(*x) > kept->times.Of(*y);
  };
}

void OwnedItemCatalogue::SortItems(Items& list, const Managers::InventoryEntries& entries,
                                   std::span<const std::int32_t> sources) {
  // The keys are looked up once per item, not twice per comparison: a category of thousands
  // would otherwise spend its sort in the time table. The sort moves plain keys with the
  // item's place, and the items move once afterwards, each to its place: a handle is three
  // words to move on every swap of the sort. The comparisons are the keys' alone, so the order
  // is the one a sort of the items themselves gives.
  const EntryTimes times(entries);
  struct Keyed {
    std::int64_t level;
    std::int64_t time;
    std::size_t from;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Data::DataDefinition& item = *list[i];
    const std::int32_t source = i < sources.size() ? sources[i] : -1;
    keyed.push_back({item.RequiredLevel, times.Of(item, source), i});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
    if (x.level != y.level) return x.level > y.level;
    return x.time > y.time;
  });
  // Place i takes the item from keyed[i].from: follow each cycle of that permutation once,
  // marking a place done by pointing it at itself.
  for (std::size_t start = 0; start < keyed.size(); ++start) {
    if (keyed[start].from == start) continue;
    Item first = std::move(list[start]);
    std::size_t place = start;
    while (keyed[place].from != start) {
      const std::size_t from = keyed[place].from;
      list[place] = std::move(list[from]);
      keyed[place].from = place;
      place = from;
    }
    list[place] = std::move(first);
    keyed[place].from = place;
  }
}

std::vector<std::string> OwnedItemCatalogue::Slot5Ids(const Managers::PlayerInventory& inventory) {
  std::vector<std::string> ids;
  if (const Managers::InventoryArray entries = LoadoutSlots::Entries(inventory, 4)) {
    for (const auto& entry : *entries) {
      if (entry && entry->Id) ids.push_back(*entry->Id);
    }
  }
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  if (!account || !account->HasStatusA()) return ids;
  const Managers::PlayerStateManager* manager = Manager();
  const bool variantB = manager && manager->Profile && manager->Profile->IsVariantB();
  const auto& defaults = variantB ? Managers::StaticIdLists::ListA() : Managers::StaticIdLists::ListB();
  for (std::string_view id : defaults) ids.emplace_back(id);
  std::unordered_set<std::string> seen;
  std::vector<std::string> unique;
  for (std::string& id : ids) {
    if (seen.insert(id).second) unique.push_back(std::move(id));
  }
  return unique;
}

Engine::Task<void> OwnedItemCatalogue::EnsureLoadedAsync() {
  if (!ensureLoaded_) {
    scope_ = Core::AssetLeaseScope::Create();
    ensureLoaded_ = Started(EnsureLoadedCore(Engine::Ref<OwnedItemCatalogue>(this), scope_,
                                             generation_));
  }
  return ensureLoaded_->GetTask();
}

Engine::Task<void> OwnedItemCatalogue::EnsureLoadedCore(
    Engine::Ref<OwnedItemCatalogue> self, std::shared_ptr<Core::AssetLeaseScope> scope,
    std::int32_t generation) {
  Loaded loaded;
  {
    Core::LeaseScopeRestorer restorer = scope->Enter();
    const Managers::PlayerStateManager* manager = Manager();
    const std::shared_ptr<Managers::UnitLoadout> loadout = manager ? manager->Loadout() : nullptr;
    std::vector<Engine::Task<LoadoutContent::Item>> loads;
    // Slot 1, then 3, 2, 4 and 5.
    for (std::int32_t slot : {0, 2, 1, 3, 4}) {
      Id id = loadout ? LoadoutSlots::EquippedId(*loadout, slot) : std::nullopt;
      loads.push_back(LoadItemOrNull(Keys::kSlotCategories[slot], std::move(id)));
    }
    loaded = co_await Engine::WhenAll(std::move(loads));
  }
  if (!self || !self->IsCurrent(generation)) co_return;
  for (const LoadoutContent::Item& item : loaded) {
    Item kept = self->Keep(item);
    if (kept && kept->Id) self->remembered_[*kept->Id] = kept;
  }
  Engine::Task<void> first = self->GetCategoryTask(Keys::kCategory1);
  co_await std::move(first);
}

Engine::Task<void> OwnedItemCatalogue::GetCategoryTask(std::string_view requested) {
  std::string key(requested);
  if (key == Keys::kStackableTabA || key == Keys::kStackableTabB) {
    key = std::string(Keys::kStackableCategory);
  }
  if (key == Keys::kColourTab || !scope_ || scope_->IsDisposed()) return Engine::CompletedTask();
  auto found = categoryTasks_.find(key);
  if (found != categoryTasks_.end() && !IsSpent(found->second)) return found->second->GetTask();
  auto source = Started(LoadCategoryAsync(Engine::Ref<OwnedItemCatalogue>(this), key, scope_,
                                          generation_));
  categoryTasks_[key] = source;
  return source->GetTask();
}

Engine::Task<void> OwnedItemCatalogue::LoadCategoryAsync(
    Engine::Ref<OwnedItemCatalogue> self, std::string key,
    std::shared_ptr<Core::AssetLeaseScope> scope, std::int32_t generation) {
  if (key == Keys::kStackableCategory) {
    Core::LeaseScopeRestorer restorer = scope->Enter();
    co_await LoadStackablesAsync(self, generation);
    co_return;
  }
  const std::int32_t slot = SlotOfCategory(key);
  if (slot < 0) co_return;
  std::vector<LoadoutContent::Definition> definitions;
  // The entry each load was asked for (slot 5's ids are not the entries' own list).
  std::vector<std::int32_t> sources;
  {
    Core::LeaseScopeRestorer restorer = scope->Enter();
    const Managers::PlayerStateManager* manager = Manager();
    if (!manager || !manager->Inventory) co_return;
    const LoadoutContent& content = LoadoutContent::Current();
    std::vector<Engine::Task<LoadoutContent::Definition>> loads;
    if (slot == 4) {
      std::vector<std::string> ids = Slot5Ids(*manager->Inventory);
      loads.reserve(ids.size());
      for (std::string& id : ids) loads.push_back(content.LoadSlotDefinition(slot, std::move(id)));
    } else if (const Managers::InventoryArray entries =
                   LoadoutSlots::Entries(*manager->Inventory, slot)) {
      // Each id is copied once, into its request.
      loads.reserve(entries->size());
      sources.reserve(entries->size());
      for (std::size_t i = 0; i < entries->size(); ++i) {
        const Managers::InventoryEntryPtr& entry = (*entries)[i];
        if (!entry) continue;
        loads.push_back(
            content.LoadSlotDefinition(slot, entry->Id ? Id(entry->Id) : Id(std::string())));
        sources.push_back(static_cast<std::int32_t>(i));
      }
    }
    definitions = co_await AllOf(std::move(loads));
  }
  if (!self || !self->IsCurrent(generation)) co_return;
  self->FillSlot(slot, std::move(definitions), std::move(sources));
}

Engine::Task<void> OwnedItemCatalogue::LoadStackablesAsync(Engine::Ref<OwnedItemCatalogue> self,
                                                           std::int32_t generation) {
  const Managers::PlayerStateManager* manager = Manager();
  if (!manager || !manager->Inventory) co_return;
  std::vector<Engine::Task<LoadoutContent::Definition>> loads;
  if (const Managers::InventoryArray& entries = manager->Inventory->StackableEntries) {
    for (const auto& entry : *entries) {
      if (entry) loads.push_back(LoadoutContent::Current().LoadStackable(entry->Id));
    }
  }
  const std::int64_t counter1 = manager->Profile ? manager->Profile->WalletC : 0;
  const std::int64_t counter2 = manager->Profile ? manager->Profile->WalletD : 0;
  auto counterLoad = [](std::int64_t count, std::string_view id) {
    if (count < 1) return Engine::FromResult(LoadoutContent::Item());
    return LoadoutContent::Current().GetItem(std::string(id), std::string(id));
  };
  Engine::Task<LoadoutContent::Item> first = counterLoad(counter1, Keys::kCounterItem1);
  Engine::Task<LoadoutContent::Item> second = counterLoad(counter2, Keys::kCounterItem2);
  std::vector<LoadoutContent::Definition> definitions = co_await AllOf(std::move(loads));
  LoadoutContent::Item item1 = co_await std::move(first);
  LoadoutContent::Item item2 = co_await std::move(second);
  if (!self || !self->IsCurrent(generation)) co_return;
  Loaded loaded;
  for (LoadoutContent::Definition& definition : definitions) {
    loaded.push_back(definition ? LoadoutContent::Item(LoadoutContent::Item(), definition.Get())
                                : nullptr);
  }
  self->FillStackables(loaded);
  self->stackCounts_.clear();
  for (auto [item, count] : {std::pair{item1, counter1}, std::pair{item2, counter2}}) {
    Item kept = self->Keep(item);
    if (!kept) continue;
    self->stackablesC_.insert(self->stackablesC_.begin(), kept);
    self->stackCounts_[kept->Id.value_or(std::string())] = count;
  }
}

OwnedItemCatalogue::Item OwnedItemCatalogue::Keep(const LoadoutContent::Item& item) {
  if (!item) return Item();
  Item ref(item.get());
  if (!ref) return Item();
  // A cached asset comes without an owner and needs no holding.
  if (item.use_count() > 0) held_.push_back(item);
  return ref;
}

void OwnedItemCatalogue::FillSlot(std::int32_t slot,
                                  std::vector<LoadoutContent::Definition> definitions,
                                  std::vector<std::int32_t> sources) {
  // Definitions are cached assets: the handles themselves are kept, nothing is held. The
  // sources stay beside the items they were loaded for.
  Items& list = slots_[slot];
  list.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    if (!definitions[i]) continue;
    list.push_back(std::move(definitions[i]));
    if (i < sources.size()) sources[kept] = sources[i];
    ++kept;
  }
  sources.resize(std::min(kept, sources.size()));
  const Managers::PlayerStateManager* manager = Manager();
  if (!manager || !manager->Inventory) return;
  const Managers::InventoryArray entries = LoadoutSlots::Entries(*manager->Inventory, slot);
  SortItems(list, entries ? *entries : Managers::InventoryEntries(), sources);
  if (manager->Loadout()) MoveToFront(&list, LoadoutSlots::EquippedId(*manager->Loadout(), slot));
}

void OwnedItemCatalogue::FillStackables(const Loaded& loaded) {
  stackablesA_.clear();
  stackablesB_.clear();
  stackablesC_.clear();
  for (const LoadoutContent::Item& item : loaded) {
    const auto* stackable = dynamic_cast<const Data::DefinitionKind5*>(item.get());
    Item kept = stackable ? Keep(item) : Item();
    if (!kept) continue;
    const std::optional<std::string>& kind = stackable->Subkind;
    if (kind == Keys::kStackableKindB) stackablesB_.push_back(kept);
    else if (kind == Keys::kStackableKindA) stackablesA_.push_back(kept);
    else if (kind == Keys::kStackableCategory) stackablesC_.push_back(kept);
  }
  const Managers::PlayerStateManager* manager = Manager();
  const Managers::InventoryArray entries =
      manager && manager->Inventory ? manager->Inventory->StackableEntries : nullptr;
  for (Items* list : {&stackablesB_, &stackablesA_, &stackablesC_}) {
    SortItems(*list, entries ? *entries : Managers::InventoryEntries());
  }
}

Engine::Task<void> OwnedItemCatalogue::ReloadStackables() {
  if (!scope_ || scope_->IsDisposed()) return Engine::CompletedTask();
  categoryTasks_.erase(std::string(LoadoutKeys::kStackableCategory));
  return GetCategoryTask(LoadoutKeys::kStackableCategory);
}

OwnedItemCatalogue::Item OwnedItemCatalogue::FindOwnedItem(const Id& id,
                                                           std::string_view slotKey) const {
  const std::int32_t slot = SlotOfLookupKey(slotKey);
  if (slot >= 0 && id) {
    for (const Item& item : slots_[slot]) {
      if (item && item->Id == id) return item;
    }
  }
  auto found = remembered_.find(id.value_or(std::string()));
  return found != remembered_.end() && found->second ? found->second : Item();
}

void OwnedItemCatalogue::Remember(const Item& item) {
  if (!item || !scope_ || scope_->IsDisposed()) return;
  scope_->AddObject(Engine::Ref<Engine::Object>(item.Get()));
  remembered_[item->Id.value_or(std::string())] = item;
}

std::int64_t OwnedItemCatalogue::GetStackCount(std::string_view id) const {
  auto found = stackCounts_.find(std::string(id));
  return found == stackCounts_.end() ? 1 : found->second;
}

const OwnedItemCatalogue::Items* OwnedItemCatalogue::ListForTab(std::string_view key) const {
  if (key == LoadoutKeys::kStackableTabA) return &stackablesA_;
  if (key == LoadoutKeys::kStackableTabB) return &stackablesB_;
  if (key == LoadoutKeys::kStackableCategory) return &stackablesC_;
  const std::int32_t slot = SlotOfCategory(key);
  return slot >= 0 ? &slots_[slot] : nullptr;
}

void OwnedItemCatalogue::Reset() {
  ++generation_;
  ensureLoaded_.reset();
  categoryTasks_.clear();
  remembered_.clear();
  for (Items& list : slots_) list.clear();
  stackablesA_.clear();
  stackablesB_.clear();
  stackablesC_.clear();
  stackCounts_.clear();
  held_.clear();
  if (scope_) scope_->Dispose();
  scope_.reset();
}

void OwnedItemCatalogue::OnDestroy() {
  Reset();
  Core::SingletonBehaviour<OwnedItemCatalogue>::OnDestroy();
}

}  // namespace Tarv::UI::DataScreens
