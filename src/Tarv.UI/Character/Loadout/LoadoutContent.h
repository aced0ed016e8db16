#pragma once
// What the loadout editing family loads through: the definitions of the five slot categories
// and of stackables, items by category, and the part prefabs the character preview puts on
// (each with the wait callback the getter calls when the prefab must really be loaded). One
// replaceable set, so that tests complete loads by hand in any order; the static reset
// restores the content getters.
// Part families (the order the preview tests an item's class in, first match wins): 0 the
// two-sided part (slot-1 items), 1 the tinted part (slot 2), 2 the base visual (slot 3),
// 3 the body part (slot 5); slot-4 items are not worn on the preview.
// Owned by: static state. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/PlayerState/ItemClasses.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::DataScreens {

// The definition classes of the five slots, in slot order.
using Slot1Item = Managers::CategoryAItemDefinition;
using Slot2Item = Managers::CategoryBItemDefinition;
using Slot3Item = Managers::CategoryDItemDefinition;
using Slot4Item = Managers::CategoryCItemDefinition;
using Slot5Item = Managers::CategoryEItemDefinition;
using StackableItem = Managers::StackableItemDefinition;

inline constexpr std::int32_t kSlotCount = 5;
inline constexpr std::int32_t kPartFamilyCount = 4;

// The slot (0 to 4) of an item by its definition class; -1 for none or any other class.
std::int32_t SlotOfItem(const Data::DataDefinition* item);
// The preview's part family (0 to 3) of an item by its class; -1 when it is worn by none.
std::int32_t PartFamilyOfItem(const Data::DataDefinition* item);

struct LoadoutContent {
  using Id = std::optional<std::string>;
  using Definition = Engine::Ref<Data::DataDefinition>;
  using Item = std::shared_ptr<Data::DataDefinition>;
  using Prefab = Engine::Ref<Engine::GameObject>;
  using WaitCallback = std::function<void()>;

  // (slot 0 to 4, id): the slot category's definition; none for a missing one.
  std::function<Engine::Task<Definition>(std::int32_t slot, Id id)> LoadSlotDefinition;
  std::function<Engine::Task<Definition>(Id id)> LoadStackable;
  std::function<Engine::Task<Item>(Id category, Id id)> GetItem;
  // (family 0 to 3, id, wait callback): the family's part prefab.
  std::function<Engine::Task<Prefab>(std::int32_t family, Id id, WaitCallback onWait)> LoadPart;

  static LoadoutContent& Current();
  static LoadoutContent Defaults();
};

}  // namespace Tarv::UI::DataScreens
