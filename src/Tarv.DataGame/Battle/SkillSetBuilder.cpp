/*
 * Builds the skills a unit gets from its equipped items. BuildAsync picks one main item and the
 * side items, starts one BuildItemSkillsAsync per item and joins the lists once all have finished.
 * Each of those tasks loads the item's skill definitions, matches them by skill id with the levels
 * stored on the item, and takes power, cost and effects from the table row that LevelValues picks.
 * The tasks share one label map and one description map, which BuildAsync moves into the result
 * only after the last task has ended.
 */
#include "Tarv.DataGame/Battle/SkillSetBuilder.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/TriggerLine.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/scene/Debug.h"

namespace Tarv::DataGame {
namespace Keys = Config::BattleKeys;
namespace Texts = DataGameTexts;
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty pattern is found at every position, so the loop below would never end.
  if (from.empty()) return;
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Stepping past the inserted text keeps the loop finite even when the new text contains the
    // old: replacing "a" with "aa" in "ba" gives "baa" and stops.
    at += to.size();
  }
}

// Content numbers are shown the same in every locale.
std::string NumberText(float value) {
  return Engine::NumberFormat::ToString(value, Keys::NumberFormat);
}

// The first entry wins when an id is listed twice. The pointer goes into the item's own list, so
// it is valid only while the item lives and that list is unchanged.
const SkillLevelEntry* FindLevelEntry(const EquippedItem& item, std::string_view skillId) {
  for (const SkillLevelEntry& entry : item.SkillLevels) {
    if (entry.SkillId == skillId) return &entry;
  }
  return nullptr;
}

// The row of a level (row level - 1); levels are compared, never offset, so that no level
// from content can overflow.
const Services::ItemSkillLevelRow& RowOfLevel(const Services::ItemSkillDefinition& definition,
                                              std::int64_t level) {
  // Without the first test level 0 would pass the size test, and level - 1 would wrap to the
  // largest index.
  if (level < 1 || static_cast<std::uint64_t>(level) > definition.LevelRows.size()) {
    throw Engine::IndexOutOfRangeError("SkillSetBuilder: skill " + definition.SkillId +
                                       " has no level row " + std::to_string(level) + " of " +
                                       std::to_string(definition.LevelRows.size()));
  }
  return definition.LevelRows[static_cast<std::size_t>(level - 1)];
}

}  // namespace

// An item without a kind is neither a main nor a side item, so BuildAsync leaves it out.
bool EquippedItem::IsKindX() const { return Kind.has_value() && *Kind == Texts::kMainItemKind; }

bool EquippedItem::IsKindY() const { return Kind.has_value() && *Kind == Texts::kSideItemKind; }

// With 150 and 33 the product 4950 gives 49; with -150 and 33 the result is -49, not -50.
std::int64_t SkillSetBuilder::PercentOf(std::int64_t a, std::int64_t b) {
  // In 128 bits the product cannot overflow; only a result beyond 64 bits saturates.
  const __int128 result = static_cast<__int128>(a) * b / 100;
  if (result > std::numeric_limits<std::int64_t>::max()) {
    return std::numeric_limits<std::int64_t>::max();
  }
  if (result < std::numeric_limits<std::int64_t>::min()) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return static_cast<std::int64_t>(result);
}

const Services::ItemSkillLevelRow& SkillSetBuilder::LevelRowAt(const Definition& definition,
                                                               std::int64_t level) {
  return RowOfLevel(definition, level);
}

DataGame::LevelValues SkillSetBuilder::LevelValues(const Definition& definition,
                                                   std::int64_t level, std::int64_t baseValue) {
  // A level of 7 in a table of 5 rows logs the warning and uses row 5. In an empty table n becomes
  // 0, which RowOfLevel then rejects by throwing.
  std::int64_t n = std::max<std::int64_t>(level, 1);
  const auto rows = static_cast<std::int64_t>(definition.LevelRows.size());
  if (rows < n) {
    Engine::Debug::LogWarning(Engine::Format(Keys::WarnLevelRowFormat, definition.SkillId, n, rows));
    n = rows;
  }
  const Services::ItemSkillLevelRow& row = RowOfLevel(definition, n);
  DataGame::LevelValues values;
  // Both percents apply to the same base value: with a base of 200, a row of 150 and 25 gives
  // power 300 and cost 50.
  values.Power = PercentOf(baseValue, row.PowerPercent);
  values.Cost = PercentOf(baseValue, row.CostPercent);
  values.Effects = row.Effects;
  return values;
}

std::string SkillSetBuilder::FillDescription(
    std::string_view descriptionTemplate,
    const std::vector<Engine::Ref<Data::EffectDefinition>>* effects, std::int64_t level,
    std::int64_t power) {
  if (effects == nullptr) throw Engine::ArgumentNullError("SkillSetBuilder.FillDescription: effects");
  std::string text(descriptionTemplate);
  std::int32_t line = 0;
  for (const Engine::Ref<Data::EffectDefinition>& reference : *effects) {
    ++line;
    // A destroyed line keeps its number (the template counts content lines) but fills nothing.
    const Data::EffectDefinition* effect = reference.Get();
    if (effect == nullptr) continue;
    ReplaceAll(text, Engine::Format(Keys::PlaceholderValueFormat, line), NumberText(effect->Value));
    ReplaceAll(text, Engine::Format(Keys::PlaceholderTurnsFormat, line),
               std::to_string(effect->Turns));
    ReplaceAll(text, Engine::Format(Keys::PlaceholderChanceFormat, line),
               NumberText(effect->Chance));
    // Only a tag that parses as a trigger line has a trigger value; otherwise the trigger
    // placeholder of this line stays in the text.
    if (const auto trigger = Data::TriggerLine::Parse(effect->Tag)) {
      ReplaceAll(text, Engine::Format(Keys::PlaceholderTriggerFormat, line),
                 NumberText(trigger->Value));
    }
  }
  ReplaceAll(text, Keys::PlaceholderAmount, std::to_string(power));
  ReplaceAll(text, Keys::PlaceholderLevel, std::to_string(level));
  return text;
}

Data::EffectRecordList SkillSetBuilder::CollectPassiveEffects(const SkillList* skills) {
  Data::EffectRecordList effects;
  if (skills == nullptr) return effects;
  for (const auto& skill : *skills) {
    // Empty slots, skills of another kind and skills without an effect list add nothing.
    if (!skill || !skill->IsKindOther() || !skill->Effects()) continue;
    effects.insert(effects.end(), skill->Effects()->begin(), skill->Effects()->end());
  }
  return effects;
}

// The parameters are taken by value because the coroutine suspends while the definition loads: its
// frame then holds its own share of the item and of both maps. Either map may be null, which skips
// that text.
Engine::Task<SkillSetBuilder::SkillList> SkillSetBuilder::BuildItemSkillsAsync(
    Item item, std::int64_t baseValue, std::shared_ptr<SkillTextMap> labels,
    std::shared_ptr<SkillTextMap> descriptions) {
  SkillList result;
  if (!item || !item->Id || item->Id->empty()) {
    Engine::Debug::LogWarning(Keys::WarnMissingItemId);
    co_return result;
  }
  Engine::Ref<Services::ItemSkillsDefinition> found =
      co_await Services::ContentGetters::GetItemSkillsDefinitionAsync(item->Id);
  const Services::ItemSkillsDefinition* definition = found.Get();
  if (definition == nullptr) {
    Engine::Debug::LogWarning(std::string(Keys::WarnMissingItemDefinition) + *item->Id);
    co_return result;
  }
  for (const Definition& skillDefinition : definition->SkillDefinitions) {
    const SkillLevelEntry* entry = FindLevelEntry(*item, skillDefinition.SkillId);
    if (entry == nullptr) continue;
    // The default record keeps a place in the list for a skill at level 0.
    if (entry->Level == 0) {
      result.push_back(std::make_shared<Data::SkillRecord>());
      continue;
    }
    if (labels) labels->emplace(skillDefinition.SkillId, skillDefinition.Label);
    auto skill = std::make_shared<Data::SkillRecord>(
        skillDefinition.SkillName, entry->Level, 0, skillDefinition.Cooldown,
        skillDefinition.TypeKey, skillDefinition.SkillId, Data::EffectRecordList{}, 0, 0, 0,
        skillDefinition.HitCount, skillDefinition.PresentationKey);
    skill->SetKind(skillDefinition.KindText);
    skill->SetTargetKindAlt();
    if (skillDefinition.Flag) skill->SetKindNumber(2);
    // The lookup may fall back to another row, but the record and the description keep the entry's
    // own level.
    DataGame::LevelValues values = LevelValues(skillDefinition, entry->Level, baseValue);
    skill->SetPower(values.Power);
    skill->SetCost(values.Cost);
    skill->SetEffects(Data::EffectRecord::FromDefinitions(values.Effects));
    result.push_back(skill);
    // Checked first so that the template is not filled only for emplace to drop the result.
    if (descriptions && !descriptions->contains(skillDefinition.SkillId)) {
      descriptions->emplace(skillDefinition.SkillId,
                            FillDescription(skillDefinition.DescriptionTemplate, &values.Effects,
                                            entry->Level, skill->Power()));
    }
  }
  co_return result;
}

Engine::Task<SkillSet> SkillSetBuilder::BuildAsync(std::vector<Item> items,
                                                   std::int64_t baseValue) {
  SkillSet set;
  if (items.empty()) co_return set;

  Item main;
  std::vector<Item> sides;
  for (const Item& item : items) {
    if (!item) continue;
    // Later items of kind X are ignored, while side items keep their order and may repeat.
    if (!main && item->IsKindX()) main = item;
    if (item->IsKindY()) sides.push_back(item);
  }

  auto labels = std::make_shared<SkillTextMap>();
  auto descriptions = std::make_shared<SkillTextMap>();
  std::vector<Engine::Task<SkillList>> tasks;
  if (main) tasks.push_back(BuildItemSkillsAsync(main, baseValue, labels, descriptions));
  for (const Item& side : sides) {
    tasks.push_back(BuildItemSkillsAsync(side, baseValue, labels, descriptions));
  }
  std::vector<SkillList> lists = co_await Engine::WhenAll(std::move(tasks));

  // The results are read in the order the tasks were pushed. With a main item and two side items,
  // lists[0] becomes MainSkills, and lists[1] and lists[2] are appended to SideSkills; without a
  // main item the side lists start at 0.
  std::size_t next = 0;
  if (main) set.MainSkills = std::move(lists[next++]);
  for (; next < lists.size(); ++next) {
    set.SideSkills.insert(set.SideSkills.end(), lists[next].begin(), lists[next].end());
  }
  // The flags tell which items were equipped, not whether they gave skills: a main item without a
  // definition leaves HasMainItem true and MainSkills empty.
  set.HasMainItem = static_cast<bool>(main);
  set.HasSideItems = !sides.empty();
  set.SkillLabels = std::move(*labels);
  set.SkillDescriptions = std::move(*descriptions);
  co_return set;
}

}  // namespace Tarv::DataGame
