#pragma once
// One action of an enemy unit's action set: its weight and place in the rotation, its
// cooldown and the flags that the action choice reads, and what the action does when it is
// resolved (kind, amounts, scope and effect lines). Content writes entries as data; the
// action set copies them for each unit, so cooldowns are per unit.
// Owned by: the action set that built it, shared by reference. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SerializedFields.h"

namespace Tarv::DataGame {

// One effect line of an action: the values of one effect record.
struct EntryRequirement {
  ENGINE_STRUCT_FIELDS(Key, Value, Chance, Turns, ExtraA, ExtraB, Params, Tag)
  std::string Key;
  float Value = 0.0f;
  // Percent.
  float Chance = 0.0f;
  std::int32_t Turns = 0;
  std::int32_t ExtraA = 0;
  std::int32_t ExtraB = 0;
  std::string Params;
  std::string Tag;
};

struct DefinitionEntry {
  ENGINE_STRUCT_FIELDS(Id, AnimKey, Weight, Order, Cooldown, CooldownLeft, Restricted, Basic,
                       Locked, LowHealth, Effects, KindKey, NameKey, Value, UpperValue, TagKey,
                       TargetKey, MarkA, MarkB)
  std::int32_t Id = 0;
  std::string AnimKey;
  // Share of the entry in the weighted draw.
  std::int32_t Weight = 0;
  // Place in the rotation; 1 comes first, 0 or below never.
  std::int32_t Order = 0;
  std::int32_t Cooldown = 0;
  // Ready when below 1.
  std::int32_t CooldownLeft = 0;
  bool Restricted = false;
  // The entry the rotation falls back to when nothing else is ready.
  bool Basic = false;
  // Not yet available: the rotation skips it.
  bool Locked = false;
  bool LowHealth = false;
  std::optional<std::vector<EntryRequirement>> Effects;

  // ---- What the battle does with the chosen action
  // The self kind, the support kind, or any other text for an offensive action.
  std::string KindKey;
  // Shown only in warnings.
  std::string NameKey;
  // The base amount.
  std::int64_t Value = 0;
  // The upper amount of a ranged action.
  std::optional<std::int64_t> UpperValue;
  // The all-targets scope, the heal scope, or another text.
  std::string TagKey;
  // How the actor's view is placed on the action stage while the action plays.
  std::string TargetKey;
  // Carried with the entry; nothing reads them.
  bool MarkA = false;
  bool MarkB = false;
};

}  // namespace Tarv::DataGame
