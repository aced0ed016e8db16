#pragma once
// The player state's side of the five loadout slots: each slot's inventory collection and
// equipped id (slots 0 to 4 are the categories A, B, D, C, E), and the colour code.
// Owned by: functions only. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"

namespace Tarv::UI::DataScreens::LoadoutSlots {

inline Managers::InventoryArray Entries(const Managers::PlayerInventory& inventory,
                                        std::int32_t slot) {
  switch (slot) {
    case 0: return inventory.CategoryAEntries;
    case 1: return inventory.CategoryBEntries;
    case 2: return inventory.CategoryDEntries;
    case 3: return inventory.CategoryCEntries;
    case 4: return inventory.CategoryEEntries;
    default: return nullptr;
  }
}

inline std::optional<std::string> EquippedId(const Managers::UnitLoadout& loadout,
                                             std::int32_t slot) {
  switch (slot) {
    case 0: return loadout.CategoryAId;
    case 1: return loadout.CategoryBId;
    case 2: return loadout.CategoryDId;
    case 3: return loadout.CategoryCId;
    case 4: return loadout.CategoryEId;
    default: return std::nullopt;
  }
}

// A preset's slot record names its fields in the loadout's category order (A to E).
inline constexpr std::int32_t PresetField(std::int32_t slot) {
  constexpr std::int32_t kFields[] = {0, 1, 3, 2, 4};
  return kFields[slot];
}
inline const std::optional<std::string>& PresetId(const Game::CatalogSlotRecord& preset,
                                                  std::int32_t slot) {
  return preset.Slots[PresetField(slot)];
}

// The loadout's colour code is the text SetAllAsync takes last.
inline const std::optional<std::string>& ColourCode(const Managers::UnitLoadout& loadout) {
  return loadout.TextA;
}

}  // namespace Tarv::UI::DataScreens::LoadoutSlots
