/*
 * Checks how equipped items and their skill definitions become the SkillSet of a battle. The first
 * tests call the builder's parts directly with definitions made in memory: choosing a level's row,
 * taking percentages, filling description texts and collecting passive effects. The fixture
 * further down serves JSON definitions as content and drives BuildAsync, where an item's id finds
 * its definition and its level entries choose the skills and rows. Percentages are applied to a
 * base of 1000 throughout. Warnings belong to the expected behaviour, so several tests examine the
 * log as well as the returned values.
 */
#include "Tarv.DataGame/Battle/SkillSetBuilder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace Tarv::DataGame {
namespace {

namespace Keys = Config::BattleKeys;
namespace Texts = DataGameTexts;
using Services::ItemSkillDefinition;
using Services::ItemSkillLevelRow;
// The ends of the 64-bit range serve as levels, percentage operands and description arguments.
// Plain signed arithmetic such as kMin - 1 or kMax * 2 would overflow on them.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Three level rows: power 10/20/30 percent, cost 1/2/3 percent, one effect keyed by level.
ItemSkillDefinition ThreeRowSkill(std::vector<std::shared_ptr<Data::EffectDefinition>>& keep) {
  ItemSkillDefinition skill;
  skill.SkillId = "slash";
  for (int level = 1; level <= 3; ++level) {
    ItemSkillLevelRow row;
    row.PowerPercent = 10 * level;
    row.CostPercent = level;
    auto effect = Engine::ScriptableObject::CreateInstance<Data::EffectDefinition>();
    effect->Key = "row" + std::to_string(level);
    row.Effects.push_back(effect);
    skill.LevelRows.push_back(row);
    // The caller's vector shares ownership of each effect, so the effects outlive this function
    // whatever the rows' own entries hold. Callers declare the vector before the skill, which
    // makes it the later of the two to be destroyed.
    keep.push_back(effect);
  }
  return skill;
}

TEST(SkillSetBuilderTest, LevelValuesTakeTheLevelsRowOrTheLastWithAWarning) {
  std::vector<std::shared_ptr<Data::EffectDefinition>> keep;
  const ItemSkillDefinition skill = ThreeRowSkill(keep);
  struct Case {
    std::int64_t level;
    std::int64_t power;
    std::int64_t cost;
    const char* effect;
    bool warned;
  };
  // Against 1000, level 2 reads the second row: 20 percent is 200 and 2 percent is 20. Levels
  // below 1 fall back to the first row silently, while a level above the table uses the last row
  // and warns.
  const Case cases[] = {
      {2, 200, 20, "row2", false}, {3, 300, 30, "row3", false}, {0, 100, 10, "row1", false},
      {-4, 100, 10, "row1", false}, {5, 300, 30, "row3", true},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps its warnings apart from those of the other cases, so the
    // expected count is exactly 0 or 1.
    Engine::Debug::Capture log;
    const LevelValues values = SkillSetBuilder::LevelValues(skill, c.level, 1000);
    EXPECT_EQ(values.Power, c.power) << c.level;
    EXPECT_EQ(values.Cost, c.cost) << c.level;
    ASSERT_EQ(values.Effects.size(), 1u);
    EXPECT_EQ(values.Effects[0]->Key, c.effect) << c.level;
    EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warned ? 1u : 0u) << c.level;
    if (c.warned) {
      EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                               Engine::Format(Keys::WarnLevelRowFormat, "slash", 5, 3)));
    }
  }
  // The fallback needs at least one row. Without any, even level 1 throws instead of giving zero
  // values.
  ItemSkillDefinition empty;
  EXPECT_THROW((void)SkillSetBuilder::LevelValues(empty, 1, 1000), Engine::IndexOutOfRangeError);
}

TEST(SkillSetBuilderTest, LevelRowAtIsUnadjusted) {
  std::vector<std::shared_ptr<Data::EffectDefinition>> keep;
  const ItemSkillDefinition skill = ThreeRowSkill(keep);
  // Levels count from 1, and the percentages come back as stored, not applied to a base.
  EXPECT_EQ(SkillSetBuilder::LevelRowAt(skill, 3).PowerPercent, 30);
  EXPECT_EQ(SkillSetBuilder::LevelRowAt(skill, 1).PowerPercent, 10);
  // Unlike LevelValues, this lookup has no fallback: 0 and 4, the neighbours of the valid range 1
  // to 3, both throw. The extreme levels catch an index that overflows or is narrowed to a smaller
  // type and so might land on a valid row.
  for (const std::int64_t level : {std::int64_t{0}, std::int64_t{4}, kMin, kMax}) {
    EXPECT_THROW((void)SkillSetBuilder::LevelRowAt(skill, level), Engine::IndexOutOfRangeError)
        << level;
  }
}

TEST(SkillSetBuilderTest, PercentOfTruncatesTowardZeroAndSaturatesBeyondSixtyFourBits) {
  struct Case {
    std::int64_t a;
    std::int64_t b;
    std::int64_t expected;
  };
  // -7 at 50 percent is -3.5 and becomes -3, where rounding down would give -4. kMax at 50 percent
  // must be exactly kMax / 2 although the product before the division is out of range, so clamping
  // the product instead of the quotient fails here. kMin times -1 is one more than kMax, yet
  // divided by 100 it fits again and equals kMax / 100.
  const Case cases[] = {
      {-7, 50, -3},          {7, 50, 3},    {1000, 35, 350},         {-1, 99, 0},
      {kMax, 100, kMax},     {kMax, 50, kMax / 2},                   {kMax, 200, kMax},
      {kMin, 200, kMin},     {kMax, -100, -kMax},                    {kMin, -1, kMax / 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SkillSetBuilder::PercentOf(c.a, c.b), c.expected) << c.a << " x " << c.b;
  }
}

TEST(SkillSetBuilderTest, FillDescriptionReplacesEveryPlaceholderInTheInvariantCulture) {
  auto first = Engine::ScriptableObject::CreateInstance<Data::EffectDefinition>();
  first->Value = 12.5f;
  first->Turns = 3;
  first->Chance = 33.333f;
  // The fourth field, -15.25, supplies {trigger1} and is printed without its sign.
  first->Tag = "Burn|2|0|-15.25|50|100|target";
  auto destroyed = Engine::ScriptableObject::CreateInstance<Data::EffectDefinition>();
  auto third = Engine::ScriptableObject::CreateInstance<Data::EffectDefinition>();
  third->Value = 2.0f;
  third->Turns = -1;
  // 0.125 is exact in binary, so the printed 0.13 shows that a tie at two decimals goes away from
  // zero; half to even would print 0.12.
  third->Chance = 0.125f;
  third->Tag = "not a trigger line";
  // The destroyed effect keeps its slot in the list. Placeholder numbers follow list positions, so
  // {value2} finds nothing and stays as written, and the third effect still answers to {value3}.
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(destroyed.get()));
  const std::vector<Engine::Ref<Data::EffectDefinition>> effects = {first, destroyed, third};

  const std::string text = SkillSetBuilder::FillDescription(
      "{value1}/{value1} {turns1} {chance1} {trigger1} | {value2} | {value3} {turns3} "
      "{chance3} {trigger3} | {amount} {level} {amount}",
      &effects, 7, -250);
  EXPECT_EQ(text, "12.5/12.5 3 33.33 15.25 | {value2} | 2 -1 0.13 {trigger3} | -250 7 -250");

  // The amount must keep all its digits, so it cannot pass through a narrower or floating type on
  // the way into the text.
  EXPECT_EQ(SkillSetBuilder::FillDescription("{value1} {amount}", &effects,
                                             kMax, kMin),
            "12.5 " + std::to_string(kMin));
  // The list is required even when the text has no placeholder that would need it.
  EXPECT_THROW((void)SkillSetBuilder::FillDescription("x", nullptr, 1, 1), Engine::ArgumentNullError);
}

TEST(SkillSetBuilderTest, PassiveEffectsAreTheEffectsOfOtherKindSkillsInOrder) {
  auto effect = [](std::string key) {
    auto record = std::make_shared<Data::EffectRecord>();
    record->Key = std::move(key);
    return record;
  };
  auto skill = [](std::string_view kind, std::optional<Data::EffectRecordList> effects) {
    auto record = std::make_shared<Data::SkillRecord>();
    record->SetKind(std::string(kind));
    record->SetEffects(std::move(effects));
    return record;
  };
  // Three entries add nothing: the skill of the default kind, the null entry and the skill whose
  // effect list is unset. The others give a and b from the first skill, then c from the last.
  const SkillSet::SkillList skills = {
      skill(Keys::SkillKindOther, Data::EffectRecordList{effect("a"), effect("b")}),
      skill(Keys::SkillKindDefault, Data::EffectRecordList{effect("not passive")}),
      nullptr,
      skill(Keys::SkillKindOther, std::nullopt),
      skill(Keys::SkillKindOther, Data::EffectRecordList{effect("c")}),
  };
  const Data::EffectRecordList passive = SkillSetBuilder::CollectPassiveEffects(&skills);
  ASSERT_EQ(passive.size(), 3u);
  EXPECT_EQ(passive[0]->Key, "a");
  EXPECT_EQ(passive[1]->Key, "b");
  EXPECT_EQ(passive[2]->Key, "c");
  // A null list counts as an empty one here, whereas FillDescription throws for a null effect
  // list.
  EXPECT_TRUE(SkillSetBuilder::CollectPassiveEffects(nullptr).empty());
}

// Item skill definitions served as content: "sword" (slash with two rows and a flag, parry,
// unused), "ring" (focus with three rows, and another "slash" under a label of its own).
class SkillSetBuildTest : public ContentFixtures::ContentTest {
 protected:
  SkillSetBuildTest() {
    // Everything goes into one bundle under an address, and level rows refer to effects by that
    // address after an @ sign. Renaming an effect's address therefore means changing the rows that
    // use it.
    Engine::ContentPackager packager;
    packager.AddBundle("all");
    packager.AddTextFile("all", "e1.asset.json",
                         R"({"type":"EffectDefinition","fields":{"Key":"Burn","Value":12.5,
                             "Turns":2,"Chance":40}})",
                         "Effects/burn");
    packager.AddTextFile("all", "e2.asset.json",
                         R"({"type":"EffectDefinition","fields":{"Key":"Guard","Value":5}})",
                         "Effects/guard");
    // The third skill has no level rows, so working out level values for it would throw. Builds
    // stay clear of it as long as no item carries a level entry for its id.
    packager.AddTextFile("all", "sword.asset.json", R"({"type":"ItemSkillsDefinition","fields":{
        "Id":"sword","SkillDefinitions":[
          {"Label":"Slash label","SkillId":"slash","SkillName":"Slash",
           "DescriptionTemplate":"Deals {amount} and burns {value1} for {turns1} at level {level}",
           "Cooldown":2,"PresentationKey":"PresentationKeyA","TypeKey":"SkillTypeC","HitCount":2,
           "KindText":"SkillKindSingle","Flag":true,"LevelRows":[
             {"CostPercent":5,"PowerPercent":50,"Effects":[]},
             {"CostPercent":7,"PowerPercent":75,"Effects":[{"guid":"@Effects/burn"}]}]},
          {"Label":"Parry label","SkillId":"parry","SkillName":"Parry","LevelRows":[
             {"CostPercent":1,"PowerPercent":1,"Effects":[]}]},
          {"Label":"Unused label","SkillId":"unused","SkillName":"Unused","LevelRows":[]}]}})",
                         "Items/Skills/sword.def");
    packager.AddTextFile("all", "ring.asset.json", R"({"type":"ItemSkillsDefinition","fields":{
        "Id":"ring","SkillDefinitions":[
          {"Label":"Focus label","SkillId":"focus","SkillName":"Focus",
           "DescriptionTemplate":"Guard {value1}","KindText":"SkillKindOther","LevelRows":[
             {"CostPercent":1,"PowerPercent":10,"Effects":[]},
             {"CostPercent":2,"PowerPercent":20,"Effects":[]},
             {"CostPercent":3,"PowerPercent":30,"Effects":[{"guid":"@Effects/guard"}]}]},
          {"Label":"Second slash label","SkillId":"slash","SkillName":"Ring slash",
           "DescriptionTemplate":"other","LevelRows":[
             {"CostPercent":0,"PowerPercent":5,"Effects":[]}]}]}})",
                         "Items/Skills/ring.def");
    Serve(packager);
  }

  static SkillSetBuilder::Item Item(std::optional<std::string> id, std::string_view kind,
                                    std::vector<SkillLevelEntry> levels) {
    auto item = std::make_shared<EquippedItem>();
    item->Id = std::move(id);
    item->Kind = std::string(kind);
    item->SkillLevels = std::move(levels);
    return item;
  }

  SkillSet Build(std::vector<SkillSetBuilder::Item> items) {
    // With a base of 1000 a row's percentage p becomes 10 * p. The wait is checked with
    // EXPECT_TRUE because the ASSERT macros return without a value, which a function returning a
    // SkillSet does not allow.
    Engine::Task<SkillSet> task = SkillSetBuilder::BuildAsync(std::move(items), 1000);
    EXPECT_TRUE(Await(task));
    return std::move(task).Result();
  }
};

TEST_F(SkillSetBuildTest, TheGetterLoadsTheItemsSkillDefinitionByItsKey) {
  // The bare id is enough for the getter, although the definition is registered under the longer
  // address Items/Skills/sword.def. The effect reference inside the second row is resolved by the
  // time the task is done.
  auto task = Services::ContentGetters::GetItemSkillsDefinitionAsync(std::string("sword"));
  ASSERT_TRUE(Await(task));
  const Engine::Ref<Services::ItemSkillsDefinition> definition = std::move(task).Result();
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->Id, "sword");
  ASSERT_EQ(definition->SkillDefinitions.size(), 3u);
  ASSERT_EQ(definition->SkillDefinitions[0].LevelRows.size(), 2u);
  ASSERT_EQ(definition->SkillDefinitions[0].LevelRows[1].Effects.size(), 1u);
  EXPECT_EQ(definition->SkillDefinitions[0].LevelRows[1].Effects[0]->Key, "Burn");

  // An unknown id does not fail the task; it completes with an empty reference.
  auto missing = Services::ContentGetters::GetItemSkillsDefinitionAsync(std::string("nothing"));
  ASSERT_TRUE(Await(missing));
  EXPECT_FALSE(std::move(missing).Result());
}

TEST_F(SkillSetBuildTest, MainAndSideItemsGrantTheirLevelledSkills) {
  // A side item stands first, so the skills must be sorted by item kind and not by position in the
  // list.
  const SkillSet set = Build({
      Item("ring", Texts::kSideItemKind, {{"focus", 5}, {"slash", 1}}),
      Item("sword", "OtherKind", {{"slash", 1}}),
      Item("sword", Texts::kMainItemKind, {{"parry", 0}, {"slash", 2}, {"slash", 1}}),
      // A second main item is ignored.
      Item("ring", Texts::kMainItemKind, {{"focus", 1}}),
  });
  EXPECT_TRUE(set.HasMainItem);
  EXPECT_TRUE(set.HasSideItems);

  // Definition order; the first level entry of a skill counts; a skill without one is absent.
  ASSERT_EQ(set.MainSkills.size(), 2u);
  // The first entry for slash asks for level 2, so the second row applies: 75 percent of 1000 is
  // 750 and 7 percent is 70. The later entry at level 1 would give 500 and 50.
  const Data::SkillRecord& slash = *set.MainSkills[0];
  EXPECT_EQ(slash.SkillId(), "slash");
  EXPECT_EQ(slash.Name(), "Slash");
  EXPECT_EQ(slash.Level(), 2);
  EXPECT_EQ(slash.Power(), 750);
  EXPECT_EQ(slash.Cost(), 70);
  EXPECT_EQ(slash.Cooldown(), 2);
  EXPECT_EQ(slash.TypeKey(), "SkillTypeC");
  EXPECT_EQ(slash.HitCount(), 2);
  EXPECT_EQ(slash.PresentationKey(), "PresentationKeyA");
  EXPECT_EQ(slash.Kind, Keys::SkillKindSingle);
  EXPECT_EQ(slash.TargetCount(), 1);
  EXPECT_TRUE(slash.IsTargetKindAlt());
  EXPECT_EQ(slash.KindNumber(), 2);
  ASSERT_TRUE(slash.Effects().has_value());
  ASSERT_EQ(slash.Effects()->size(), 1u);
  EXPECT_EQ((*slash.Effects())[0]->Key, "Burn");
  // Level 0: a default record and nothing else.
  const Data::SkillRecord& parry = *set.MainSkills[1];
  EXPECT_EQ(parry.Level(), 0);
  EXPECT_FALSE(parry.SkillId().has_value());
  EXPECT_EQ(parry.Kind, Keys::SkillKindDefault);

  // Level 5 of a three-row table uses the third row.
  ASSERT_EQ(set.SideSkills.size(), 2u);
  EXPECT_EQ(set.SideSkills[0]->SkillId(), "focus");
  // Power comes from the row actually used, 30 percent of 1000, while the record keeps the level
  // asked for, 5.
  EXPECT_EQ(set.SideSkills[0]->Power(), 300);
  EXPECT_EQ(set.SideSkills[0]->Level(), 5);
  EXPECT_EQ(set.SideSkills[1]->Name(), "Ring slash");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning,
                            Engine::Format(Keys::WarnLevelRowFormat, "focus", 5, 3)));

  // The first text stored for an id stays; level 0 stores none.
  EXPECT_EQ(set.SkillLabels.size(), 2u);
  EXPECT_EQ(set.SkillLabels.at("focus"), "Focus label");
  EXPECT_EQ(set.SkillDescriptions.at("focus"), "Guard 5");
  EXPECT_FALSE(set.SkillLabels.contains("parry"));
  // Both items define slash, and the test leaves open whose texts are stored first. Label and
  // description must come from the same definition, though; a mix of the two fails.
  const std::string& firstSlash = set.SkillLabels.at("slash");
  EXPECT_TRUE(firstSlash == "Slash label" || firstSlash == "Second slash label");
  if (firstSlash == "Slash label") {
    EXPECT_EQ(set.SkillDescriptions.at("slash"), "Deals 750 and burns 12.5 for 2 at level 2");
  } else {
    EXPECT_EQ(set.SkillDescriptions.at("slash"), "other");
  }
}

TEST_F(SkillSetBuildTest, MissingIdsAndDefinitionsAreWarningsAndNoSkills) {
  const SkillSet set = Build({
      Item(std::nullopt, Texts::kMainItemKind, {{"slash", 1}}),
      Item("", Texts::kSideItemKind, {{"slash", 1}}),
      Item("nothing", Texts::kSideItemKind, {{"slash", 1}}),
      Item("ring", Texts::kSideItemKind, {{"focus", 1}}),
  });
  // The flags tell that an item of the kind was present, not that it granted anything: the main
  // item has no id, yet HasMainItem is true beside an empty MainSkills.
  EXPECT_TRUE(set.HasMainItem);
  EXPECT_TRUE(set.HasSideItems);
  EXPECT_TRUE(set.MainSkills.empty());
  ASSERT_EQ(set.SideSkills.size(), 1u);
  EXPECT_EQ(set.SideSkills[0]->Power(), 100);
  // An unset id and an empty one are reported alike, each with one warning, which makes two.
  std::size_t missingIds = 0;
  for (const Engine::LogEntry& entry : world_.Logs()) {
    if (entry.type == Engine::LogType::Warning && entry.text == Keys::WarnMissingItemId) {
      ++missingIds;
    }
  }
  EXPECT_EQ(missingIds, 2u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning,
                            std::string(Keys::WarnMissingItemDefinition) + "nothing"));
}

TEST_F(SkillSetBuildTest, NoItemsOrNoneOfAGrantingKindGiveAnEmptySet) {
  // A null item is skipped, and a kind that is neither main nor side sets no flag even though its
  // id and level entry are valid.
  for (const auto& items : {std::vector<SkillSetBuilder::Item>{},
                            std::vector<SkillSetBuilder::Item>{nullptr, Item("sword", "x", {{"slash", 1}})}}) {
    const SkillSet set = Build(items);
    EXPECT_FALSE(set.HasMainItem);
    EXPECT_FALSE(set.HasSideItems);
    EXPECT_TRUE(set.MainSkills.empty());
    EXPECT_TRUE(set.SideSkills.empty());
    EXPECT_TRUE(set.SkillLabels.empty());
    EXPECT_TRUE(set.SkillDescriptions.empty());
  }
}

}  // namespace
}  // namespace Tarv::DataGame
