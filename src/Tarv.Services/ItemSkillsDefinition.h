#pragma once
// The skills an equippable item can grant, as content writes them: per skill its texts, kinds,
// cooldown and one level row per skill level (cost and power percents of the unit's base
// value, and that level's effects).
// Owned by: the content system (a loaded data asset); everyone else holds Ref<T>.
// Thread: main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::Services {

struct ItemSkillLevelRow {
  ENGINE_STRUCT_FIELDS(CostPercent, PowerPercent, Effects)

  std::int64_t CostPercent = 0;
  std::int64_t PowerPercent = 0;
  std::vector<Engine::Ref<Data::EffectDefinition>> Effects;
};

struct ItemSkillDefinition {
  ENGINE_STRUCT_FIELDS(Label, SkillId, SkillName, DescriptionTemplate, Cooldown, PresentationKey,
                       TypeKey, HitCount, KindText, Flag, LevelRows)

  std::string Label;
  std::string SkillId;
  std::string SkillName;
  // With the value, turns, chance and trigger placeholders of each effect line, and the
  // amount and level placeholders.
  std::string DescriptionTemplate;
  std::int32_t Cooldown = 0;
  std::string PresentationKey;
  std::string TypeKey;
  std::int32_t HitCount = 0;
  std::string KindText;
  // Set: the skill's kind number is 2.
  bool Flag = false;
  // Row n - 1 is level n.
  std::vector<ItemSkillLevelRow> LevelRows;
};

class ItemSkillsDefinition final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(ItemSkillsDefinition, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Id, SkillDefinitions)

 public:
  ItemSkillsDefinition() = default;

  std::string Id;
  std::vector<ItemSkillDefinition> SkillDefinitions;
};

}  // namespace Tarv::Services
