#include "Tarv.Managers/PlayerState/UnitLoadout.h"

#include <algorithm>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/PlayerState/PlayerStateServices.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Managers {

namespace Keys = Config::BattleKeys;

namespace {

template <class T>
UnitLoadout::Slot<T> NewSlot() {
  return std::make_shared<LatestLoadSlot<Engine::Ref<T>>>();
}

}  // namespace

UnitLoadout::UnitLoadout()
    : loadSlotA_(NewSlot<CategoryAItemDefinition>()),
      loadSlotB_(NewSlot<CategoryBItemDefinition>()),
      loadSlotC_(NewSlot<CategoryCItemDefinition>()),
      loadSlotE_(NewSlot<CategoryEItemDefinition>()) {}

std::array<UnitLoadout::Text, 5> UnitLoadout::EquippedIds() const {
  return {CategoryAId, CategoryBId, CategoryCId, CategoryDId, CategoryEId};
}

Engine::Task<void> UnitLoadout::LoadFrom(const Dto::LoadoutPartRecord* record) {
  if (record == nullptr) throw Engine::NullReferenceError("UnitLoadout.LoadFrom: no loadout record");
  if (!record->ids) throw Engine::NullReferenceError("UnitLoadout.LoadFrom: no id array");
  const Dto::LoadoutPartRecord& r = *record;
  SetShortList(r.shortList ? &*r.shortList : nullptr);
  IdList = *r.ids;
  CategoryAId = r.equippedA;
  CategoryEId = r.equippedE;
  CategoryDId = r.equippedD;
  TextA = r.textA;
  TextB = r.textB;
  TextC = r.textC;
  CategoryBId = r.equippedB;
  CategoryCId = r.equippedC;
  LabelA = r.labelA ? r.labelA : std::string(Keys::EmptyText);
  LabelB = r.labelB ? r.labelB : std::string(Keys::LoadoutLabelDefaultB);
  LabelC = r.labelC ? r.labelC : std::string(Keys::LoadoutLabelDefaultC);
  LabelD = r.labelD ? r.labelD : std::string(Keys::LoadoutLabelDefaultC);
  CommitKey = r.commitKey;
  RefreshCategoryAAsync().Forget();
  RefreshCategoryBAsync().Forget();
  return RefreshCategoryCAsync();
}

void UnitLoadout::Release() {
  CategoryADefinition = nullptr;
  CategoryBDefinition = nullptr;
  CategoryCDefinition = nullptr;
  CategoryEDefinition = nullptr;
  loadSlotA_->Release();
  loadSlotB_->Release();
  loadSlotC_->Release();
  loadSlotE_->Release();
}

void UnitLoadout::SetShortList(const std::vector<Dto::LoadoutListRecord>* list) {
  if (list == nullptr) {
    ShortList.clear();
    return;
  }
  const std::size_t kept = std::min(list->size(), kShortListLength);
  ShortList.assign(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(kept));
}

void UnitLoadout::SetLabelA(Text text) {
  LabelA = std::move(text);
  Core::TypeEventBus::Publish(LoadoutLabelAChanged{});
}

void UnitLoadout::SetLabelB(Text text) {
  LabelB = std::move(text);
  Core::TypeEventBus::Publish(LoadoutLabelBChanged{});
}

void UnitLoadout::SetCommitKey(Text text) { CommitKey = std::move(text); }

Engine::Task<void> UnitLoadout::SetEquippedAsync(Text expectedId, Text newId,
                                                 std::string_view category) {
  Text* slot = nullptr;
  Engine::Task<void> (UnitLoadout::*refresh)() = nullptr;
  if (category == Keys::AttackActionKind) {
    slot = &CategoryAId;
    refresh = &UnitLoadout::RefreshCategoryAAsync;
  } else if (category == Keys::ItemCategoryB || category == Keys::ItemCategoryBAlt) {
    slot = &CategoryBId;
    refresh = &UnitLoadout::RefreshCategoryBAsync;
  } else if (category == Keys::ItemCategoryC) {
    slot = &CategoryCId;
    refresh = &UnitLoadout::RefreshCategoryCAsync;
  } else if (category == Keys::ItemCategoryD) {
    slot = &CategoryDId;
  } else if (category == Keys::ItemCategoryE) {
    slot = &CategoryEId;
    refresh = &UnitLoadout::RefreshCategoryEAsync;
  }
  if (slot == nullptr || *slot != expectedId) return Engine::CompletedTask();
  *slot = std::move(newId);
  return refresh ? (this->*refresh)() : Engine::CompletedTask();
}

Engine::Task<void> UnitLoadout::SetCategoryAIdAsync(Text expectedId, Text newId) {
  if (CategoryAId != expectedId) return Engine::CompletedTask();
  CategoryAId = std::move(newId);
  return RefreshCategoryAAsync();
}

Engine::Task<void> UnitLoadout::SetAllAsync(Text idA, Text idB, Text idD, Text idC, Text idE,
                                            Text textA) {
  CategoryAId = std::move(idA);
  CategoryBId = std::move(idB);
  CategoryDId = std::move(idD);
  CategoryCId = std::move(idC);
  CategoryEId = std::move(idE);
  TextA = std::move(textA);
  std::vector<Engine::Task<void>> refreshes;
  refreshes.push_back(RefreshCategoryAAsync());
  refreshes.push_back(RefreshCategoryBAsync());
  refreshes.push_back(RefreshCategoryCAsync());
  refreshes.push_back(RefreshCategoryEAsync());
  return Engine::WhenAll(std::move(refreshes));
}

template <class T>
Engine::Task<void> UnitLoadout::Refresh(const Slot<T>& slot, const Text& id,
                                        Engine::Ref<T> UnitLoadout::*field,
                                        std::function<Engine::Task<Engine::Ref<T>>(Text)> getter) {
  // The id is read now; the loadout stays alive until the load has been applied or dropped.
  auto loader = [id, getter = std::move(getter)]() -> Engine::Task<Engine::Ref<T>> {
    if (!id) return Engine::FromResult(Engine::Ref<T>());
    return getter(id);
  };
  auto apply = [self = shared_from_this(), field](Engine::Ref<T> result) {
    (*self).*field = std::move(result);
  };
  return LatestLoadSlot<Engine::Ref<T>>::LoadLatestAsync(slot, std::move(loader), std::move(apply));
}

Engine::Task<void> UnitLoadout::RefreshCategoryAAsync() {
  return Refresh(loadSlotA_, CategoryAId, &UnitLoadout::CategoryADefinition,
                 PlayerStateServices::Current().GetCategoryADefinition);
}

Engine::Task<void> UnitLoadout::RefreshCategoryBAsync() {
  return Refresh(loadSlotB_, CategoryBId, &UnitLoadout::CategoryBDefinition,
                 PlayerStateServices::Current().GetCategoryBDefinition);
}

Engine::Task<void> UnitLoadout::RefreshCategoryCAsync() {
  return Refresh(loadSlotC_, CategoryCId, &UnitLoadout::CategoryCDefinition,
                 PlayerStateServices::Current().GetCategoryCDefinition);
}

Engine::Task<void> UnitLoadout::RefreshCategoryEAsync() {
  return Refresh(loadSlotE_, CategoryEId, &UnitLoadout::CategoryEDefinition,
                 PlayerStateServices::Current().GetCategoryEDefinition);
}

}  // namespace Tarv::Managers
