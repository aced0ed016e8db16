// Unit profiles from the account's unit entries: which input lands in which field, the derived
// stats, the order of the loads, and the effect records of an action's effect lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

using Tarv::Data::EffectSource;
using Tarv::Game::BattlePrep::BattlePrep;
using Tarv::Game::BattlePrep::EffectLine;
using Tarv::Game::BattlePrep::PartFamily;
using Tarv::Game::BattlePrep::PrepLoaders;
using Tarv::Game::BattlePrep::Text;
using Tarv::Game::BattlePrep::UnitEntryPtr;
using Tarv::Game::BattlePrep::UnitEntryRecord;

// Feeds hand-made unit entries and fake loaders into BattlePrep::BuildUnitsAsync and compares the
// returned profiles with known values. Entry makes the input, Loaders answers the load requests
// and logs them, and Run drives the world until the task has completed. The loader lambdas hold a
// pointer to the fixture, so a task that uses them must not outlive its test.
class BattlePrepTest : public ::testing::Test {
 protected:
  // Loaders that answer a named source per id (none for an unknown id) and log every call.
  PrepLoaders Loaders() {
    PrepLoaders loaders;
    // The call is logged before an already completed task is returned, so log_ shows the order in
    // which the loads are started. A request without an id is logged with "-", as in "load 1 -".
    loaders.LoadDefinition = [this](PartFamily family, Text id) {
      log_.push_back("load " + std::to_string(static_cast<int>(family)) + " " + id.value_or("-"));
      return Engine::FromResult(Source(id));
    };
    loaders.BuildActions = [this](std::vector<Tarv::Game::BattlePrep::ActionRecordPtr> actions,
                                  std::int64_t level) {
      // The sources made here are given no actions, so the count logged is 0 and the level tells
      // the entries apart: level 2 gives "skills 0 2".
      log_.push_back("skills " + std::to_string(actions.size()) + " " + std::to_string(level));
      return Engine::FromResult(PrepLoaders::SkillList());
    };
    return loaders;
  }

  PrepLoaders::Source Source(const Text& id) {
    if (!id) return {};
    auto source = Engine::ScriptableObject::CreateInstance<EffectSource>();
    // The id becomes the source's name, which lets a test see from a profile's item which request
    // filled it.
    source->SetName(*id);
    sources_.push_back(source);
    return source;
  }

  static std::shared_ptr<UnitEntryRecord> Entry(std::int32_t level) {
    auto entry = std::make_shared<UnitEntryRecord>();
    entry->Level = level;
    // Declared order 4, 1, 2, 3, 0 with the values 9, 6, 7, 8, 5: slot n holds 5 + n.
    entry->Attribute4 = 9;
    entry->Attribute1 = 6;
    entry->Attribute2 = 7;
    entry->Attribute3 = 8;
    entry->Attribute0 = 5;
    entry->PartId1 = "primary";
    entry->PartId2 = "part2";
    entry->PartId3 = "part3";
    entry->PartId4 = "part4";
    entry->BaseId = "base";
    return entry;
  }

  template <class T>
  T Run(Engine::Task<T> task) {
    // EXPECT is used because ASSERT works only in functions that return void. The Result() call
    // below throws the task's error if it faulted, so a test that expects a fault has to keep the
    // task itself instead of calling Run.
    EXPECT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 5.0));
    return std::move(task).Result();
  }

  TestWorld world_;
  std::vector<std::string> log_;
  // Shares ownership of every source handed out, so each one stays alive until the fixture is
  // destroyed.
  std::vector<std::shared_ptr<EffectSource>> sources_;
};

// The worked answer for level 10 with attributes 5 to 9. PlayerPartyTest expects the same speed
// 25, energy 700 and HP 730 for a player with these inputs, so a changed formula shows up in both
// places.
TEST_F(BattlePrepTest, DerivedStatsOfTheKnownAnswer) {
  const std::vector<UnitEntryPtr> entries{Entry(10)};
  auto profiles = Run(BattlePrep::BuildUnitsAsync(&entries, Loaders()));
  ASSERT_EQ(profiles.size(), 1u);
  const auto& p = *profiles[0];
  EXPECT_EQ(p.Speed, 25);
  EXPECT_EQ(p.MaxEnergy, 700);
  EXPECT_EQ(p.MaxHp, 730);
  EXPECT_FLOAT_EQ(p.RecoveryChance, 3.2f);
  EXPECT_FLOAT_EQ(p.CritChance, 7.8f);
  EXPECT_FLOAT_EQ(p.EvasionChance, 7.0f);
  // Attributes by slot, from the declared order 4, 1, 2, 3, 0.
  EXPECT_EQ(p.AttributeA, 5);
  EXPECT_EQ(p.AttributeB, 6);
  EXPECT_EQ(p.AttributeC, 7);
  EXPECT_EQ(p.AttributeD, 8);
  EXPECT_EQ(p.AttributeE, 9);
  EXPECT_FALSE(p.IsOwnUnit);
}

TEST_F(BattlePrepTest, EntryFieldsLandInTheirProfileFields) {
  auto entry = Entry(3);
  entry->Name = "Ash";
  entry->Caption = "caption";
  entry->VariantText = "v2";
  entry->DetailText = "red;blue";
  entry->ExtraText1 = "t1";
  entry->ExtraText2 = "t2";
  entry->ExtraText3 = "t3";
  // Larger than a 32-bit integer can hold (at most 2,147,483,647), so a narrowing anywhere on the
  // way to Points would change the number.
  entry->LargeValue = 5'000'000'000;
  entry->SmallValue = 4;
  // The missing id in the middle must become an empty string and not be dropped, so that "sk2"
  // keeps its index 2.
  entry->ItemIds = {Text("sk1"), std::nullopt, Text("sk2")};
  auto model = std::make_shared<Tarv::Dto::DataModel>();
  model->Id = "m1";
  entry->Model = model;
  const std::vector<UnitEntryPtr> entries{entry};
  auto profiles = Run(BattlePrep::BuildUnitsAsync(&entries, Loaders()));
  const auto& p = *profiles.at(0);
  EXPECT_EQ(p.Name, "Ash");
  EXPECT_EQ(p.ColourName, "caption");
  EXPECT_EQ(p.Variant, "v2");
  EXPECT_EQ(p.Colours, "red;blue");
  EXPECT_EQ(p.TextA, "t1");
  EXPECT_EQ(p.TextB, "t2");
  EXPECT_EQ(p.TextC, "t3");
  EXPECT_EQ(p.Level, 3);
  EXPECT_EQ(p.Points, 5'000'000'000);
  EXPECT_EQ(p.BadgeIndex, 4);
  ASSERT_TRUE(p.SkillIds);
  EXPECT_EQ(*p.SkillIds, (std::vector<std::string>{"sk1", "", "sk2"}));
  // The model is a copy: the entry's record may change later.
  ASSERT_TRUE(p.StateData);
  // A different pointer with the same id proves the copy; sharing the entry's record would pass
  // the id check alone.
  EXPECT_NE(p.StateData.get(), model.get());
  EXPECT_EQ(p.StateData->Id, "m1");
  // The five definitions in their item places.
  EXPECT_EQ(p.SourceC()->Name(), "primary");
  EXPECT_EQ(p.SourceA()->Name(), "part2");
  EXPECT_EQ(p.BaseVisualItem()->Name(), "part3");
  EXPECT_EQ(p.BodyItem()->Name(), "part4");
  EXPECT_EQ(p.SourceB()->Name(), "base");
  EXPECT_FALSE(p.Counter());
}

// The log must show all six calls of the first entry before the first call of the second. Within
// an entry, part 4 (family 3) is requested before part 3 (family 2), and the skills come last.
TEST_F(BattlePrepTest, EntriesAreBuiltOneAfterAnotherEachWithItsSixLoadsTogether) {
  auto second = Entry(2);
  second->PartId2 = std::nullopt;  // a missing definition is stored as absent
  const std::vector<UnitEntryPtr> entries{Entry(1), second};
  auto profiles = Run(BattlePrep::BuildUnitsAsync(&entries, Loaders()));
  ASSERT_EQ(profiles.size(), 2u);
  EXPECT_NE(profiles[0], profiles[1]);
  EXPECT_FALSE(profiles[1]->SourceA());
  const std::vector<std::string> expected{
      "load 0 primary", "load 1 part2", "load 3 part4", "load 2 part3", "load 4 base", "skills 0 1",
      "load 0 primary", "load 1 -",     "load 3 part4", "load 2 part3", "load 4 base", "skills 0 2",
  };
  EXPECT_EQ(log_, expected);
}

TEST_F(BattlePrepTest, AnEmptyListLoadsNothingAndBadListsFault) {
  const std::vector<UnitEntryPtr> none;
  EXPECT_TRUE(Run(BattlePrep::BuildUnitsAsync(&none, Loaders())).empty());
  // Checked before the calls below, which share the same log and would add to it.
  EXPECT_TRUE(log_.empty());

  auto noList = BattlePrep::BuildUnitsAsync(nullptr, Loaders());
  ASSERT_TRUE(noList.IsCompleted());  // faulted, not thrown at the caller
  EXPECT_THROW((void)std::move(noList).Result(), Engine::NullReferenceError);
  // The first entry is valid, yet the null after it faults the whole task: the caller gets no
  // partial list.
  const std::vector<UnitEntryPtr> holed{Entry(1), nullptr};
  auto task = BattlePrep::BuildUnitsAsync(&holed, Loaders());
  ASSERT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 5.0));
  EXPECT_THROW((void)std::move(task).Result(), Engine::NullReferenceError);
}

TEST_F(BattlePrepTest, ALevelChangeChangesARebuiltProfileOnly) {
  auto entry = Entry(10);
  const std::vector<UnitEntryPtr> entries{entry};
  auto before = Run(BattlePrep::BuildUnitsAsync(&entries, Loaders()));
  // The vector holds the same entry pointer, so the second build sees the new level. The one level
  // adds 1 to speed and 40 each to HP and energy, while the profile built earlier keeps its 25.
  entry->Level = 11;
  auto after = Run(BattlePrep::BuildUnitsAsync(&entries, Loaders()));
  EXPECT_EQ(before[0]->Speed, 25);
  EXPECT_EQ(after[0]->Speed, 26);
  EXPECT_EQ(after[0]->MaxHp, 770);
  EXPECT_EQ(after[0]->MaxEnergy, 740);
}

// A null list counts as an empty one here, unlike in BuildUnitsAsync, where it faults the task.
TEST(BattlePrepEffectsTest, EffectLinesBecomeRecordsInOrder) {
  EXPECT_TRUE(BattlePrep::ToEffectRecords(nullptr).empty());
  const std::vector<EffectLine> none;
  EXPECT_TRUE(BattlePrep::ToEffectRecords(&none).empty());

  // Each line gives value, chance, turns and key in that order. The second has a negative value
  // and 0 turns, and must still become a record with its sign kept.
  const std::vector<EffectLine> lines{{12.5, 100.0, 3, "Buff1"}, {-4.0, 30.0, 0, "Debuff2"}};
  const auto records = BattlePrep::ToEffectRecords(&lines);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->Key, "Buff1");
  EXPECT_EQ(records[0]->Turns, 3);
  EXPECT_FLOAT_EQ(records[0]->Value, 12.5f);
  EXPECT_FLOAT_EQ(records[0]->Chance, 100.0f);
  EXPECT_EQ(records[0]->ExtraA, 0);
  EXPECT_EQ(records[0]->ExtraB, 0);
  EXPECT_EQ(records[0]->Params, "");
  EXPECT_EQ(records[0]->Tag, "");
  EXPECT_EQ(records[1]->Key, "Debuff2");
  EXPECT_FLOAT_EQ(records[1]->Value, -4.0f);
}

// A plain TEST without a world or a player state set up here: with false as first argument the
// call must give an empty function without needing either.
TEST(BattlePrepValuesTest, NotApplyingStoresNothingAndGivesNoCallback) {
  EXPECT_FALSE(BattlePrep::ApplyPlayerValues(false, 12, 300, 40));
}

}  // namespace
}  // namespace Orlith::Testing
