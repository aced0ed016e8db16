#pragma once
// Turns the items a unit has equipped into the skills they grant: per skill with a level, a
// skill record whose power and cost are percents of a base value taken from the skill's level
// table, with that level's effects, a label and a filled-in description. Also the small
// operations screens and the stat rules use around these skills.
// Owned by: stateless. Thread: main thread (it loads content).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Services/ItemSkillsDefinition.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {

struct SkillLevelEntry {
  std::string SkillId;
  std::int32_t Level = 0;
};

// An equipped item as the player state receives it.
struct EquippedItem {
  std::optional<std::string> Id;
  std::optional<std::string> Kind;
  std::vector<SkillLevelEntry> SkillLevels;

  // The main-item kind (DataGameTexts::kMainItemKind) and the side-item kind.
  bool IsKindX() const;
  bool IsKindY() const;
};

struct LevelValues {
  std::int64_t Power = 0;
  std::int64_t Cost = 0;
  std::vector<Engine::Ref<Data::EffectDefinition>> Effects;
};

// Skill id -> text; the first text stored for an id stays.
using SkillTextMap = std::map<std::string, std::string, std::less<>>;

struct SkillSet {
  using SkillList = std::vector<std::shared_ptr<Data::SkillRecord>>;

  bool HasMainItem = false;
  bool HasSideItems = false;
  SkillList MainSkills;
  // Item after item, in side-list order.
  SkillList SideSkills;
  SkillTextMap SkillLabels;
  SkillTextMap SkillDescriptions;
};

class SkillSetBuilder {
 public:
  SkillSetBuilder() = delete;

  using Item = std::shared_ptr<const EquippedItem>;
  using SkillList = SkillSet::SkillList;
  using Definition = Services::ItemSkillDefinition;

  // The main item is the first of kind X, the side items every item of kind Y. Their loads
  // all start before any is awaited; a failing item fails the whole build.
  static Engine::Task<SkillSet> BuildAsync(std::vector<Item> items, std::int64_t baseValue);
  // The skills of one item, in the order of its definition's skills; a skill without a level
  // entry gives nothing, level 0 a default record (no label, no description). A missing id or
  // definition is a warning and no skills.
  static Engine::Task<SkillList> BuildItemSkillsAsync(Item item, std::int64_t baseValue,
                                                      std::shared_ptr<SkillTextMap> labels,
                                                      std::shared_ptr<SkillTextMap> descriptions);

  // The row of level max(1, level), or with a warning the last row when the table is shorter;
  // IndexOutOfRangeError for an empty table.
  static DataGame::LevelValues LevelValues(const Definition& definition, std::int64_t level,
                                           std::int64_t baseValue);
  // The row at level - 1, without any adjustment: IndexOutOfRangeError outside the table.
  static const Services::ItemSkillLevelRow& LevelRowAt(const Definition& definition,
                                                       std::int64_t level);
  // The template with each effect line's value, turns, chance and trigger value, then the
  // amount and the level, filled in (numbers in the invariant culture). ArgumentNullError
  // for no effect list.
  static std::string FillDescription(
      std::string_view descriptionTemplate,
      const std::vector<Engine::Ref<Data::EffectDefinition>>* effects, std::int64_t level,
      std::int64_t power);
  // a x b / 100, truncated toward zero; exact for every result in the 64-bit range and
  // saturated beyond it.
  static std::int64_t PercentOf(std::int64_t a, std::int64_t b);
  // The effects of every skill of kind SkillKindOther, in list order; none for no list.
  static Data::EffectRecordList CollectPassiveEffects(const SkillList* skills);
};

}  // namespace Tarv::DataGame
