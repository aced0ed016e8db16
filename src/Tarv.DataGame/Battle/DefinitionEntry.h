#pragma once
// One action of an enemy unit's action set: its weight and place in the rotation, its
// cooldown and the flags that the action choice reads.
// Owned by: the action set that built it, shared by reference. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarv::DataGame {

// One effect line of an action.
struct EntryRequirement {
  std::string Key;
};

struct DefinitionEntry {
  std::int32_t Id = 0;
  std::string AnimationKey;
  // Share of the entry in the weighted draw.
  std::int32_t Weight = 0;
  // Place in the rotation; 1 comes first, 0 or below never.
  std::int32_t Order = 0;
  std::int32_t Cooldown = 0;
  // Ready when below 1.
  std::int32_t RemainingCooldown = 0;
  bool ActionFlagA = false;
  // The entry the rotation falls back to when nothing else is ready.
  bool ActionFlagB = false;
  // Not yet available: the rotation skips it.
  bool Locked = false;
  bool LowHpAction = false;
  std::optional<std::vector<EntryRequirement>> EffectLines;
};

}  // namespace Tarv::DataGame
