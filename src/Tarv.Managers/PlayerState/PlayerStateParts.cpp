// The loads of the player-state parts.

#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/PlayerRecords.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Managers {

namespace {

template <class Part>
const Part& Require(const Part* part, const char* what) {
  if (part == nullptr) throw Engine::NullReferenceError(std::string(what) + ": the part is absent");
  return *part;
}

}  // namespace

void PlayerProfile::LoadFrom(const Dto::ProfilePartRecord* part) {
  const auto& p = Require(part, "PlayerProfile.LoadFrom");
  Name = p.name.value_or("");
  Value1 = p.value1;
  Value2 = p.value2;
  Amounts = {p.amount1, p.amount2, p.amount3, p.amount4, p.amount5, p.amount6};
  LastValue = p.lastValue;
  SessionValues::SetProfileValue(Value1);
}

void PlayerProfile::SetSelectedParts(std::optional<std::string> a, std::optional<std::string> b,
                                     std::optional<std::string> c) {
  Selection.clear();
  SelectedParts = {std::move(a), std::move(b), std::move(c)};
  for (const auto& id : SelectedParts) {
    if (id) Selection.push_back(*id);
  }
}

void PlayerCounters::LoadFrom(const Dto::CountersPartRecord* part) {
  const auto& p = Require(part, "PlayerCounters.LoadFrom");
  Values = {p.counter1, p.counter2, p.counter3, p.counter4, p.counter5};
}

void PlayerTotals::LoadFrom(const Dto::TotalsPartRecord* part) {
  const auto& p = Require(part, "PlayerTotals.LoadFrom");
  Values = {p.total1, p.total2, p.total3, p.total4, p.total5};
}

void PlayerFlagRecord::LoadFrom(const Dto::FlagPartRecord* part) {
  Flag = Require(part, "PlayerFlagRecord.LoadFrom").flag;
}

void UnitLoadout::LoadFrom(const Dto::LoadoutPartRecord* part) {
  const auto& p = Require(part, "UnitLoadout.LoadFrom");
  Equipped = {p.equippedA, p.equippedB, p.equippedC, p.equippedD, p.equippedE};
  Slots = {p.slot1, p.slot2, p.slot3, p.slot4, p.slot5};
  cleared_ = false;
}

void UnitLoadout::Clear() { cleared_ = true; }

void PlayerInventory::LoadFrom(const Dto::InventoryPartRecord* part) {
  const auto& p = Require(part, "PlayerInventory.LoadFrom");
  const std::optional<std::vector<Dto::InventoryEntryRecord>>* lists[] = {
      &p.equipment, &p.stackables, &p.units, &p.cosmetics, &p.keyed, &p.unlocks};
  for (std::size_t i = 0; i < 6; ++i) {
    collections_[i].clear();
    if (!*lists[i]) continue;
    for (const auto& entry : **lists[i]) {
      collections_[i].push_back({entry.id.value_or(""), entry.count});
    }
  }
}

const InventoryEntry* PlayerInventory::Find(Collection collection, std::string_view id) const {
  for (const InventoryEntry& entry : Entries(collection)) {
    if (entry.Id == id) return &entry;
  }
  return nullptr;
}

const InventoryEntry* PlayerInventory::FindAnywhere(std::string_view id) const {
  for (const auto& collection : collections_) {
    for (const InventoryEntry& entry : collection) {
      if (entry.Id == id) return &entry;
    }
  }
  return nullptr;
}

void PlayerInventory::Unlock(std::string_view id) {
  if (GetUnlock(id) == nullptr) Entries(Collection::Unlocks).push_back({std::string(id), 1});
}

void PlayerInventory::ClearCaches() {
  CountCache.clear();
  LabelCache.clear();
  IdCache.clear();
}

}  // namespace Tarv::Managers
