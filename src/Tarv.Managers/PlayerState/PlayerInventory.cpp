#include "Tarv.Managers/PlayerState/PlayerInventory.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <typeinfo>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.Managers/PlayerState/ItemClasses.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/PlayerStateServices.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::Managers {

namespace Keys = Config::BattleKeys;

namespace {

using Text = PlayerInventory::Text;

// An array not loaded yet reads as empty for the operations that the design lets through.
const InventoryEntries& View(const InventoryArray& array) {
  return array ? *array : *PlayerInventory::EmptyArray();
}

InventoryArray Freeze(InventoryEntries entries) {
  return std::make_shared<const InventoryEntries>(std::move(entries));
}

InventoryEntryPtr FirstWithId(const InventoryEntries& entries, const Text& id) {
  for (const InventoryEntryPtr& entry : entries) {
    if (entry->Id == id) return entry;
  }
  return nullptr;
}

InventoryArray Without(const InventoryEntries& entries, const Text& id) {
  InventoryEntries kept;
  kept.reserve(entries.size());
  for (const InventoryEntryPtr& entry : entries) {
    if (entry->Id != id) kept.push_back(entry);
  }
  return Freeze(std::move(kept));
}

InventoryArray With(const InventoryEntries& entries, InventoryEntryPtr added) {
  InventoryEntries next;
  next.reserve(entries.size() + 1);
  next = entries;
  next.push_back(std::move(added));
  return Freeze(std::move(next));
}

InventoryEntryPtr PlainEntry(const Text& id, std::int64_t amount) {
  return std::make_shared<InventoryEntry>(InventoryEntry{id, amount, std::nullopt, std::nullopt});
}

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  });
}

template <class Kind>
bool Is(const Data::DataDefinition& item) {
  return dynamic_cast<const Kind*>(&item) != nullptr;
}

}  // namespace

const InventoryArray& PlayerInventory::EmptyArray() {
  static const InventoryArray empty = std::make_shared<const InventoryEntries>();
  return empty;
}

// ---- loading

void PlayerInventory::LoadFrom(const Dto::InventoryPartRecord* record) {
  if (record == nullptr) throw Engine::NullReferenceError("PlayerInventory.LoadFrom: no record");
  const Dto::InventoryPartRecord::Entries* parts[] = {
      &record->categoryA, &record->categoryB, &record->categoryC, &record->categoryD,
      &record->categoryE, &record->unlocks,   &record->extra,     &record->stackables};
  InventoryArray* arrays[] = {&CategoryAEntries, &CategoryBEntries, &CategoryCEntries,
                              &CategoryDEntries, &CategoryEEntries, &UnlockEntries,
                              &ExtraEntries,     &StackableEntries};
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    if (!*parts[i]) {
      *arrays[i] = EmptyArray();
      continue;
    }
    InventoryEntries entries;
    entries.reserve((*parts[i])->size());
    for (const Dto::InventoryEntryRecord& entry : **parts[i])
      entries.push_back(EntryFromRecord(entry));
    *arrays[i] = Freeze(std::move(entries));
  }
}

InventoryEntryPtr PlayerInventory::EntryFromRecord(const Dto::InventoryEntryRecord& record) {
  return std::make_shared<InventoryEntry>(
      InventoryEntry{record.id, record.amount, record.time, ParseTime(record.time)});
}

InventoryEntryPtr PlayerInventory::NewEntry(Text id, std::int64_t amount) {
  const Engine::DateTime now = Engine::Clock::UtcNow();
  return std::make_shared<InventoryEntry>(
      InventoryEntry{std::move(id), amount, now.ToString(Keys::EntryTimeFormat), now});
}

std::optional<Engine::DateTime> PlayerInventory::ParseTime(const Text& text) {
  if (!text || IsBlank(*text)) return std::nullopt;
  return Engine::DateTime::TryParse(
      *text, Engine::DateTimeStyles::AssumeUniversal | Engine::DateTimeStyles::AdjustToUniversal);
}

// ---- categories

InventoryArray* PlayerInventory::ArrayFor(std::string_view category) {
  return const_cast<InventoryArray*>(std::as_const(*this).ArrayFor(category));
}

const InventoryArray* PlayerInventory::ArrayFor(std::string_view category) const {
  if (category == Keys::AttackActionKind) return &CategoryAEntries;
  if (category == Keys::ItemCategoryB || category == Keys::ItemCategoryBAlt) {
    return &CategoryBEntries;
  }
  if (category == Keys::ItemCategoryC) return &CategoryCEntries;
  if (category == Keys::ItemCategoryD) return &CategoryDEntries;
  if (category == Keys::ItemCategoryE) return &CategoryEEntries;
  if (category == Keys::StackableCategory) return &StackableEntries;
  return nullptr;
}

InventoryArray* PlayerInventory::ArrayForItem(const Data::DataDefinition& item) {
  return const_cast<InventoryArray*>(std::as_const(*this).ArrayForItem(item));
}

const InventoryArray* PlayerInventory::ArrayForItem(const Data::DataDefinition& item) const {
  if (Is<CategoryAItemDefinition>(item)) return &CategoryAEntries;
  if (Is<CategoryDItemDefinition>(item)) return &CategoryDEntries;
  if (Is<CategoryCItemDefinition>(item)) return &CategoryCEntries;
  if (Is<CategoryBItemDefinition>(item)) return &CategoryBEntries;
  if (Is<CategoryEItemDefinition>(item)) return &CategoryEEntries;
  if (Is<StackableItemDefinition>(item)) return &StackableEntries;
  return nullptr;
}

// ---- changing items

void PlayerInventory::AddOwnedId(const Text& id) {
  if (Profile) Profile->AddOwnedId(id);
}

void PlayerInventory::Add(const Item& item, std::int64_t amount) {
  const Data::DataDefinition* definition = item.Get();
  if (definition == nullptr) return;
  if (typeid(*definition) == typeid(OwnedIdItemDefinition)) {
    if (amount >= 1) AddOwnedId(definition->Id);
    return;
  }
  InventoryArray* array = ArrayForItem(*definition);
  if (array == nullptr || !*array) return;
  const Text& id = definition->Id;
  InventoryEntries list = **array;
  if (InventoryEntryPtr found = FirstWithId(list, id)) {
    found->Amount = Engine::SaturatingAdd(found->Amount, amount);
    if (found->Amount < 1) {
      std::erase_if(list, [&](const InventoryEntryPtr& entry) { return entry->Id == id; });
    }
  } else if (amount > 0) {
    list.push_back(NewEntry(id, amount));
  }
  *array = Freeze(std::move(list));
}

void PlayerInventory::AddById(const Text& id, std::string_view category, std::int64_t amount) {
  if (Data::TextUtil::HasKnownPrefix(id ? std::optional<std::string_view>(*id) : std::nullopt) ||
      category == Keys::OwnedIdCategory) {
    AddOwnedId(id);
    return;
  }
  InventoryArray* array = ArrayFor(category);
  if (array == nullptr) return;
  const InventoryEntries& entries = View(*array);
  if (array == &StackableEntries) {
    bool present = false;
    for (const InventoryEntryPtr& entry : entries) {
      if (entry->Id != id) continue;
      entry->Amount = Engine::SaturatingAdd(entry->Amount, amount);
      present = true;
    }
    if (!present) *array = With(entries, NewEntry(id, amount));
    return;
  }
  if (FirstWithId(entries, id)) return;
  *array = With(entries, NewEntry(id, amount));
}

void PlayerInventory::AddStackable(const Text& id, std::int64_t delta) {
  const InventoryEntries& entries = View(StackableEntries);
  if (InventoryEntryPtr found = FirstWithId(entries, id)) {
    found->Amount = Engine::SaturatingAdd(found->Amount, delta);
    if (found->Amount <= 0) StackableEntries = Without(entries, id);
    return;
  }
  if (delta < 1) return;
  StackableEntries = With(entries, PlainEntry(id, delta));
}

void PlayerInventory::RemoveById(const Text& id, std::string_view category, std::int64_t amount) {
  InventoryArray* array = ArrayFor(category);
  if (array == nullptr) return;
  if (array == &StackableEntries) {
    // The walk keeps the array it began with; each removal replaces the current one.
    const InventoryArray began = StackableEntries ? StackableEntries : EmptyArray();
    for (const InventoryEntryPtr& entry : *began) {
      if (entry->Id != id) continue;
      entry->Amount = Engine::SaturatingSub(entry->Amount, amount);
      if (entry->Amount < 1) StackableEntries = Without(View(StackableEntries), id);
    }
    return;
  }
  *array = Without(View(*array), id);
}

void PlayerInventory::Unlock(const Text& id) {
  const InventoryEntries& entries = View(UnlockEntries);
  if (FirstWithId(entries, id)) return;
  UnlockEntries = With(entries, PlainEntry(id, 1));
}

void PlayerInventory::SetUnlocks(const std::vector<Text>* ids) {
  if (ids == nullptr) throw Engine::NullReferenceError("PlayerInventory.SetUnlocks: no id list");
  InventoryEntries entries;
  entries.reserve(ids->size());
  for (const Text& id : *ids) entries.push_back(PlainEntry(id, 1));
  UnlockEntries = Freeze(std::move(entries));
}

// ---- queries

bool PlayerInventory::Has(const Text& id, std::string_view category) const {
  const InventoryArray* array =
      category == Keys::TargetKindDefault ? &UnlockEntries : ArrayFor(category);
  if (array == nullptr) return false;
  if (!*array) throw Engine::NullReferenceError("PlayerInventory.Has: the inventory is not loaded");
  return FirstWithId(**array, id) != nullptr;
}

InventoryEntryPtr PlayerInventory::FindEntry(const Text& id, std::string_view category) const {
  const InventoryArray* array = ArrayFor(category);
  return array == nullptr ? nullptr : FirstWithId(View(*array), id);
}

InventoryEntryPtr PlayerInventory::FindEntryForItem(const Item& item) const {
  const Data::DataDefinition* definition = item.Get();
  if (definition == nullptr) return nullptr;
  const InventoryArray* array = ArrayForItem(*definition);
  return array == nullptr ? nullptr : FirstWithId(View(*array), definition->Id);
}

InventoryEntryPtr PlayerInventory::FindAnywhere(const Text& id) const {
  for (const InventoryArray* array :
       {&CategoryAEntries, &CategoryBEntries, &CategoryCEntries, &CategoryDEntries,
        &CategoryEEntries, &UnlockEntries, &ExtraEntries, &StackableEntries}) {
    if (InventoryEntryPtr found = FirstWithId(View(*array), id)) return found;
  }
  return nullptr;
}

std::int64_t PlayerInventory::GetAmount(const Text& id) const {
  InventoryEntryPtr found = FirstWithId(View(StackableEntries), id);
  return found ? found->Amount : 0;
}

Engine::DateTime PlayerInventory::GetEntryTime(const Text& id, std::string_view category) const {
  InventoryEntryPtr found = FindEntry(id, category);
  return found && found->Time ? *found->Time : Engine::DateTime::MinValue;
}

InventoryEntryPtr PlayerInventory::GetUnlock(const Text& id) const {
  return FirstWithId(View(UnlockEntries), id);
}

InventoryArray PlayerInventory::FindStackablesIn(const std::vector<Text>* ids) const {
  if (ids == nullptr) {
    throw Engine::NullReferenceError("PlayerInventory.FindStackablesIn: no id list");
  }
  InventoryEntries found;
  for (const InventoryEntryPtr& entry : View(StackableEntries)) {
    if (std::find(ids->begin(), ids->end(), entry->Id) != ids->end()) found.push_back(entry);
  }
  return Freeze(std::move(found));
}

InventoryArray PlayerInventory::StackablesWithIds(
    std::initializer_list<std::string_view> ids) const {
  InventoryEntries found;
  for (const InventoryEntryPtr& entry : View(StackableEntries)) {
    if (entry->Id && std::find(ids.begin(), ids.end(), *entry->Id) != ids.end()) {
      found.push_back(entry);
    }
  }
  return Freeze(std::move(found));
}

InventoryArray PlayerInventory::GetStackableGroupA() const {
  return StackablesWithIds({Keys::StackGroupA1, Keys::StackGroupA2, Keys::StackGroupA3,
                            Keys::StackGroupA4, Keys::StackGroupA5});
}

InventoryArray PlayerInventory::GetStackableGroupB() const {
  return StackablesWithIds({Keys::StackGroupB1, Keys::StackGroupB2, Keys::StackGroupB3});
}

InventoryArray PlayerInventory::CollectionForItem(const Item& item) const {
  const Data::DataDefinition* definition = item.Get();
  if (definition == nullptr) return nullptr;
  const InventoryArray* array = ArrayForItem(*definition);
  return array == nullptr ? nullptr : *array;
}

void PlayerInventory::SetCollectionForItem(const Item& item, InventoryArray array) {
  const Data::DataDefinition* definition = item.Get();
  if (definition == nullptr) return;
  if (InventoryArray* target = ArrayForItem(*definition)) *target = std::move(array);
}

// ---- timers

void PlayerInventory::StartTimer(const std::string& id, std::int64_t seconds) {
  timerSeconds_.try_emplace(id, seconds);
}

void PlayerInventory::StartPurchaseTimer(const std::string& id,
                                         const Engine::Ref<TimerItemDefinition>& definition) {
  if (!definition || definition->DurationHours <= 0) return;
  if (definition->LinkedId) AddTimerLink(*definition->LinkedId);
  StartTimer(id, static_cast<std::int64_t>(definition->DurationHours) * 3600);
}

std::optional<std::int64_t> PlayerInventory::GetTimer(const std::string& id) const {
  auto found = timerSeconds_.find(id);
  if (found == timerSeconds_.end()) return std::nullopt;
  return found->second;
}

bool PlayerInventory::ClearTimer(const std::string& id) {
  timerSeconds_.erase(id);
  return timerClearedIds_.insert(id).second;
}

bool PlayerInventory::AddTimerLink(const std::string& key) {
  return timerLinks_.try_emplace(key, 1).second;
}

bool PlayerInventory::HasTimerLink(const std::string& key) const {
  return timerLinks_.contains(key);
}

void PlayerInventory::RemoveTimerLink(const std::string& key) { timerLinks_.erase(key); }

void PlayerInventory::ResetTimers() {
  timerSeconds_.clear();
  timerLinks_.clear();
  timerClearedIds_.clear();
}

Engine::Task<void> PlayerInventory::SetTimersAsync(TimerValues values) {
  // An inventory the manager drops meanwhile stays alive until this ends.
  const std::shared_ptr<PlayerInventory> keep = weak_from_this().lock();
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
  std::exception_ptr failure;
  try {
    Core::LeaseScopeRestorer restorer = scope->Enter();
    timerSeconds_.clear();
    timerClearedIds_.clear();
    std::vector<Engine::Task<Engine::Ref<TimerItemDefinition>>> loads;
    loads.reserve(values.size());
    for (const auto& [id, seconds] : values) {
      loads.push_back(PlayerStateServices::Current().GetTimerItemDefinition(id));
    }
    std::vector<Engine::Ref<TimerItemDefinition>> definitions =
        co_await Engine::WhenAll(std::move(loads));
    std::size_t index = 0;
    for (const auto& [id, seconds] : values) {
      timerSeconds_.insert_or_assign(id, seconds);
      const Engine::Ref<TimerItemDefinition>& definition = definitions[index++];
      if (definition && definition->LinkedId) AddTimerLink(*definition->LinkedId);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  scope->Dispose();
  if (failure) std::rethrow_exception(failure);
}

Engine::Task<void> PlayerInventory::TickTimersAsync(std::shared_ptr<PlayerInventory> inventory) {
  if (!inventory) throw Engine::NullReferenceError("PlayerInventory.TickTimersAsync: no inventory");
  PlayerInventory& self = *inventory;
  // Every id counts down here, before any await, so a tick still waiting on a slow load
  // below never counts an id again after later ticks did; ids that ended meanwhile are gone
  // from the map and skipped.
  std::vector<std::string> ids;
  ids.reserve(self.timerSeconds_.size());
  for (const auto& [id, seconds] : self.timerSeconds_) ids.push_back(id);
  std::vector<std::string> ended;
  for (const std::string& id : ids) {
    auto found = self.timerSeconds_.find(id);
    if (found == self.timerSeconds_.end()) continue;
    found->second = Engine::SaturatingSub(found->second, 1);
    if (found->second > 0) continue;
    self.timerSeconds_.erase(id);
    if (self.timerClearedIds_.erase(id) == 0) self.Unlock(id);
    ended.push_back(id);
  }

  std::exception_ptr failure;
  for (const std::string& id : ended) {
    std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
    try {
      Core::LeaseScopeRestorer restorer = scope->Enter();
      Engine::Ref<TimerItemDefinition> definition =
          co_await PlayerStateServices::Current().GetTimerItemDefinition(id);
      if (definition && definition->LinkedId && self.HasTimerLink(*definition->LinkedId)) {
        self.RemoveTimerLink(*definition->LinkedId);
      }
    } catch (...) {
      // One failed load does not keep the other ended timers' links.
      if (!failure) failure = std::current_exception();
    }
    scope->Dispose();
  }
  if (failure) std::rethrow_exception(failure);
}

// ---- caches and counters

void PlayerInventory::ClearCaches() {
  CountCache.clear();
  LabelCache.clear();
  IdCache.clear();
}

Engine::Task<void> PlayerInventory::RefreshCountersAsync() {
  return PlayerStateServices::Current().RefreshCounters(shared_from_this());
}

}  // namespace Tarv::Managers
