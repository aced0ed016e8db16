/*
 * Sorts items into slots and part families by their class, and builds the default set of loaders.
 * A slot or family number picks one typed content getter; for slots and stackables AsDefinition
 * then converts the result to the common definition type. Current() hands out one shared set that
 * callers can change in place.
 */
#include "Tarv.UI/Character/Loadout/LoadoutContent.h"

#include <utility>

#include "Tarv.Services/ContentGetters.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::DataScreens {

namespace {

using Getters = Services::ContentGetters;

// The load is taken by value, so the coroutine owns it for the whole wait. A definition that was
// not found goes on as a null pointer in the result.
template <class T>
Engine::Task<LoadoutContent::Definition> AsDefinition(Getters::Load<T> load) {
  Engine::Ref<T> found = co_await std::move(load);
  co_return LoadoutContent::Definition(found.Get());
}

LoadoutContent& Storage() {
  static LoadoutContent content = LoadoutContent::Defaults();
  return content;
}

template <class T>
bool Is(const Data::DataDefinition* item) {
  return dynamic_cast<const T*>(item) != nullptr;
}

}  // namespace

// The reset assigns into the one stored object, so a reference taken earlier from Current() stays
// valid and sees the defaults again.
ENGINE_STATIC_RESET("UI.DataScreens.LoadoutContent", { Storage() = LoadoutContent::Defaults(); })

std::int32_t SlotOfItem(const Data::DataDefinition* item) {
  if (item == nullptr) return -1;
  if (Is<Slot1Item>(item)) return 0;
  if (Is<Slot2Item>(item)) return 1;
  if (Is<Slot3Item>(item)) return 2;
  if (Is<Slot4Item>(item)) return 3;
  if (Is<Slot5Item>(item)) return 4;
  return -1;
}

std::int32_t PartFamilyOfItem(const Data::DataDefinition* item) {
  if (item == nullptr) return -1;
  if (Is<Slot1Item>(item)) return 0;
  if (Is<Slot2Item>(item)) return 1;
  if (Is<Slot3Item>(item)) return 2;
  // From here the family differs from the slot: a slot-5 item has slot 4 but family 3, and a
  // slot-4 item falls through to -1.
  if (Is<Slot5Item>(item)) return 3;
  return -1;
}

LoadoutContent& LoadoutContent::Current() { return Storage(); }

LoadoutContent LoadoutContent::Defaults() {
  LoadoutContent content;
  content.LoadSlotDefinition = [](std::int32_t slot, Id id) -> Engine::Task<Definition> {
    switch (slot) {
      case 0: return AsDefinition(Getters::GetEquipmentADefinitionAsync(std::move(id)));
      case 1: return AsDefinition(Getters::GetEquipmentBDefinitionAsync(std::move(id)));
      // Slot 2 takes the D getter and slot 3 the C getter, in step with the class order of
      // SlotOfItem.
      case 2: return AsDefinition(Getters::GetEquipmentDDefinitionAsync(std::move(id)));
      case 3: return AsDefinition(Getters::GetEquipmentCDefinitionAsync(std::move(id)));
      case 4: return AsDefinition(Getters::GetEquipmentEDefinitionAsync(std::move(id)));
      default: return Engine::FromResult(Definition());
    }
  };
  content.LoadStackable = [](Id id) {
    return AsDefinition(Getters::GetStackableDefinitionAsync(std::move(id)));
  };
  content.GetItem = [](Id category, Id id) {
    return Getters::GetItemAsync(std::move(category), std::move(id));
  };
  content.LoadPart = [](std::int32_t family, Id id, WaitCallback onWait) -> Engine::Task<Prefab> {
    switch (family) {
      // The two-sided family's getter reports no wait: its loads never count as busy.
      case 0: return Getters::GetEquipmentAPrefabAsync(std::move(id));
      case 1: return Getters::GetEquipmentBPrefabAsync(std::move(id), std::move(onWait));
      case 2: return Getters::GetEquipmentDPrefabAsync(std::move(id), std::move(onWait));
      case 3: return Getters::GetEquipmentEPrefabAsync(std::move(id), std::move(onWait));
      default: return Engine::FromResult(Prefab());
    }
  };
  return content;
}

}  // namespace Tarv::UI::DataScreens
