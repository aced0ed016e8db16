// The content keys of a battle: key forms, blank ids, the encounter and entry rules, the
// stage keys, the profile ids, and the passes and preloads that need no content.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

namespace Texts = Tarv::Game::BoardTexts;
using Sides = Tarv::Game::BattlePrep::BattleSideKeys;
using Tarv::Core::ContentKeySet;
using Tarv::Game::BattlePrep::ActionRecord;
using Tarv::Game::BattlePrep::AppearanceRecord;
using Tarv::Game::BattlePrep::BattleContent;
using Tarv::Game::BattlePrep::EncounterRecord;
using Tarv::Game::BattlePrep::EncounterUnitList;
using Tarv::Game::BattlePrep::EncounterUnitRecord;
using Tarv::Game::BattlePrep::KeyFamily;
using Tarv::Game::BattlePrep::Text;
using Tarv::Game::BattlePrep::UnitEntryPtr;
using Tarv::Game::BattlePrep::UnitEntryRecord;
using Keys = std::vector<std::string>;

// Checks how BattleContent turns the ids found in units, encounters, stages, profiles and sessions
// into content keys. Expected keys are mostly built with the same key functions as the real ones,
// so the first test pins down their form and the others check which keys appear and in what order.
// The sets are compared as lists, which makes the order of first insertion part of the contract.
// Blank or absent input is handled differently from place to place: some callers skip it and
// others throw, and the tests fix which does what. The plain tests call the functions directly,
// while the flow tests need a running world to finish their tasks.
std::string Prefab(KeyFamily family, const std::string& id) {
  return BattleContent::PrefabKey(family, id);
}
// Takes the bare id and puts the prefix in front without looking, so an id that already has it
// would get it twice.
std::string Effect(const std::string& id) {
  return Prefab(KeyFamily::Effect, std::string(Texts::kEffectIdPrefix) + id);
}

// Zero and negative amounts are let through on purpose: the tests use them to show that such
// effects give no key.
std::shared_ptr<const ActionRecord> Action(std::vector<std::pair<Text, std::int32_t>> effects) {
  auto action = std::make_shared<ActionRecord>();
  for (auto& [key, amount] : effects) action->Effects.push_back({key, amount});
  return action;
}

// Kind and id may be absent; appearance, item and actions stay unset until a test fills them in.
std::shared_ptr<EncounterUnitRecord> Unit(Text kind, Text id) {
  auto unit = std::make_shared<EncounterUnitRecord>();
  unit->Kind = std::move(kind);
  unit->Id = std::move(id);
  return unit;
}

TEST(BattleContentKeysTest, KeyFormsAndTheBlankRule) {
  // The id appears twice, as folder and as name: orc becomes the family's prefix followed by
  // orc/orc. A definition key has the id once, followed by .def.
  EXPECT_EQ(BattleContent::PrefabKey(KeyFamily::PlainOpponent, "orc"),
            std::string(BattleContent::Prefix(KeyFamily::PlainOpponent)) + "orc/orc");
  EXPECT_EQ(BattleContent::DefinitionKey(KeyFamily::Stage, "s1"),
            std::string(BattleContent::Prefix(KeyFamily::Stage)) + "s1.def");
  // Absent, empty and whitespace-only ids count as equally blank.
  for (const Text& blank : {Text(), Text(""), Text("  \t")}) {
    EXPECT_THROW(BattleContent::RequireKey(blank), Engine::ArgumentError);
    ContentKeySet keys;
    for (KeyFamily family : {KeyFamily::Item, KeyFamily::Effect, KeyFamily::PlainOpponent,
                             KeyFamily::AffixedOpponent, KeyFamily::Model}) {
      EXPECT_THROW(BattleContent::AddKey(keys, family, blank), Engine::ArgumentError);
    }
    for (KeyFamily family :
         {KeyFamily::PrimaryPart, KeyFamily::Part2, KeyFamily::Part3, KeyFamily::Part4}) {
      BattleContent::AddKey(keys, family, blank);  // part families ignore blanks
    }
    // The set is still empty after the five throwing calls and the four ignored ones, so a refused
    // id leaves no half-made key behind.
    EXPECT_TRUE(keys.Keys().empty());
  }
}

TEST(BattleContentKeysTest, TheEffectPrefixIsAddedOnceAndKeysOnceInFirstOrder) {
  ContentKeySet keys;
  BattleContent::AddKey(keys, KeyFamily::Effect, std::string("burn"));
  BattleContent::AddKey(keys, KeyFamily::Item, std::string("sk1"));
  // The effect is given once bare and once with its prefix, and both become the same key. Since
  // repeats are dropped and the first place is kept, the result is burn and then sk1.
  BattleContent::AddKey(keys, KeyFamily::Effect, std::string(Texts::kEffectIdPrefix) + "burn");
  BattleContent::AddKey(keys, KeyFamily::Item, std::string("sk1"));
  EXPECT_EQ(keys.Keys(), (Keys{Effect("burn"), Prefab(KeyFamily::Item, "sk1")}));
  // The prefix is added only where it is missing, so calling this twice on an id does no harm.
  EXPECT_EQ(BattleContent::EnsurePrefix(std::string("fx_a"), "fx_"), "fx_a");
  EXPECT_EQ(BattleContent::EnsurePrefix(std::string("a"), "fx_"), "fx_a");
}

TEST(BattleContentKeysTest, EncounterUnitsByKind) {
  auto look = std::make_shared<AppearanceRecord>();
  look->PartId1 = "p1";
  look->PartId3 = " ";
  // The blank item is skipped here although AddKey throws on blank item ids, so the appearance
  // code has to filter before it adds.
  look->ItemIds = {Text("sk1"), Text(""), Text("sk1")};
  struct Case {
    Text kind;
    Keys extra;
  };
  const Case cases[] = {
      {std::string(Sides::ModelKindKey), {Prefab(KeyFamily::Model, "u1")}},
      {std::string(Sides::OpponentSideKey), {Prefab(KeyFamily::PlainOpponent, "u1")}},
      {std::string(Sides::FurtherOpponentKind), {Prefab(KeyFamily::PlainOpponent, "u1")}},
      {std::string("somebody"), {}},  // an unknown kind: appearance, item and effect keys only
      {std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind.value_or("(none)"));
    auto unit = Unit(c.kind, "u1");
    unit->Appearance = look;
    unit->ItemId = "sk2";
    // Of these four effects only burn gives a key: weak has amount 0, cold has a negative one, and
    // the last has a blank id despite its amount of 5. The null action is passed over.
    unit->Actions = {
        Action({{Text("burn"), 2}, {Text("weak"), 0}, {Text("cold"), -1}, {Text(" "), 5}}),
        nullptr};
    const EncounterUnitList units{unit};
    ContentKeySet keys;
    BattleContent::AddEncounterUnitKeys(keys, &units);
    // The order is fixed: the appearance's items come before its parts, then the unit's own item,
    // then the effects, and last the key that depends on the kind.
    Keys expected{Prefab(KeyFamily::Item, "sk1"), Prefab(KeyFamily::PrimaryPart, "p1"),
                  Prefab(KeyFamily::Item, "sk2"), Effect("burn")};
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(keys.Keys(), expected);
  }
}

TEST(BattleContentKeysTest, BadEncounterListsFailAndAbsentListsAddNothing) {
  ContentKeySet keys;
  BattleContent::AddEncounterUnitKeys(keys, nullptr);
  // A null unit in the list is an error, whereas a missing list simply means that there are no
  // units.
  const EncounterUnitList holed{Unit(std::string("x"), std::string("a")), nullptr};
  EXPECT_THROW(BattleContent::AddEncounterUnitKeys(keys, &holed), Engine::ArgumentError);
  // For an opponent the id is what its key is made from, so a blank one fails and is not skipped.
  const EncounterUnitList blankOpponent{
      Unit(std::string(Sides::OpponentSideKey), std::string(" "))};
  EXPECT_THROW(BattleContent::AddEncounterUnitKeys(keys, &blankOpponent), Engine::ArgumentError);
  // A missing record throws, unlike the missing list above, and with an error type of its own.
  EXPECT_THROW((void)BattleContent::KeysForEncounterRecord(nullptr), Engine::ArgumentNullError);
}

TEST(BattleContentKeysTest, AnEncounterRecordAddsItsListsItemsEffectsModelsAndReward) {
  auto record = std::make_shared<EncounterRecord>();
  record->First = std::make_shared<EncounterUnitList>(
      EncounterUnitList{Unit(std::string(Sides::OpponentSideKey), std::string("orc"))});
  // Both spellings lead to one key because the record's item ids get the item prefix where it is
  // missing. The reward's id does not: prize is expected below just as it was given.
  record->ItemIds = {Text("potion"), Text(std::string(Texts::kItemIdPrefix) + "potion")};
  record->EffectIds = {Text("burn")};
  // A blank model id is skipped, while a blank item id in the same record throws, as the last
  // check shows.
  record->ModelIds = {Text("m1"), Text(" ")};
  auto reward = std::make_shared<Tarv::Game::BattlePrep::RewardItemRecord>();
  reward->ItemId = "prize";
  record->Reward = reward;
  const ContentKeySet keys = BattleContent::KeysForEncounterRecord(record.get());
  EXPECT_EQ(
      keys.Keys(),
      (Keys{Prefab(KeyFamily::PlainOpponent, "orc"),
            Prefab(KeyFamily::Item, std::string(Texts::kItemIdPrefix) + "potion"), Effect("burn"),
            Prefab(KeyFamily::Model, "m1"), Prefab(KeyFamily::Item, "prize")}));

  // The rest of the record is known to work from the check above, so the blank item must be what
  // fails.
  record->ItemIds = {Text(" ")};
  EXPECT_THROW((void)BattleContent::KeysForEncounterRecord(record.get()), Engine::ArgumentError);
}

TEST(BattleContentKeysTest, StageKeysUseTheDefinitionsOpponentsOnlyWhenTheCallerAddedNone) {
  BattleContent::StageDefinition definition;
  // The blank second id must add nothing when the definition's list is used.
  definition.OpponentIds = {Text("orc"), Text("")};
  definition.ExtraKey = "Extras/A/backdrop";
  const Keys stage{BattleContent::DefinitionKey(KeyFamily::Stage, "s1"),
                   Prefab(KeyFamily::Stage, "s1")};
  struct Case {
    const char* name;
    std::vector<Text> ids;
    // Tells a null list apart from an empty one; both have to fall back on the definition's
    // opponents.
    bool none;
    Keys opponents;
  };
  // What counts is whether the caller's ids gave a key, not whether there was a list: two blank
  // ids still lead to orc, while the repeated elf gives one key and keeps orc out.
  const Case cases[] = {
      {"caller ids", {Text("elf"), Text("elf")}, false, {Prefab(KeyFamily::PlainOpponent, "elf")}},
      {"all blank", {Text(" "), std::nullopt}, false, {Prefab(KeyFamily::PlainOpponent, "orc")}},
      {"empty", {}, false, {Prefab(KeyFamily::PlainOpponent, "orc")}},
      {"no list", {}, true, {Prefab(KeyFamily::PlainOpponent, "orc")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ContentKeySet keys =
        BattleContent::BuildStageKeys("s1", c.none ? nullptr : &c.ids, &definition);
    // The stage's definition key comes first and its prefab key second, then the opponents, and
    // the extra key closes the list. That one is taken as written, without a family prefix.
    Keys expected = stage;
    expected.insert(expected.end(), c.opponents.begin(), c.opponents.end());
    expected.push_back("Extras/A/backdrop");
    EXPECT_EQ(keys.Keys(), expected);
  }
  // Without a definition there is nothing to fall back on, and the two keys of the stage itself
  // remain.
  EXPECT_EQ(BattleContent::BuildStageKeys("s1", nullptr).Keys(), stage);
  EXPECT_THROW((void)BattleContent::BuildStageKeys(" ", nullptr), Engine::ArgumentError);
}

TEST(BattleContentKeysTest, UnitEntriesAddPartsItemsModelAndEffects) {
  auto entry = std::make_shared<UnitEntryRecord>();
  entry->PartId1 = "p1";
  entry->PartId4 = "p4";
  entry->ItemIds = {Text("sk1"), Text(" ")};
  auto model = std::make_shared<Tarv::Dto::DataModel>();
  model->Id = "m1";
  model->Variant = " gold ";
  entry->Model = model;
  entry->ActionRecords = {Action({{Text("fx_burn"), 1}})};
  // A null entry is skipped here, whereas a null unit in an encounter list throws.
  const std::vector<UnitEntryPtr> entries{nullptr, entry};
  ContentKeySet keys;
  BattleContent::AddUnitEntryKeys(keys, &entries);
  BattleContent::AddUnitEntryKeys(keys, nullptr);
  // The variant is passed with its spaces, just as the model holds it, so the test doesn't depend
  // on how the key function treats them.
  const Text variant = BattleContent::ModelVariantKey(std::string("m1"), std::string(" gold "));
  // Must hold before the comparison below reads the optional's value.
  ASSERT_TRUE(variant);
  EXPECT_EQ(keys.Keys(), (Keys{Prefab(KeyFamily::PrimaryPart, "p1"), Prefab(KeyFamily::Part4, "p4"),
                               Prefab(KeyFamily::Item, "sk1"), Prefab(KeyFamily::Model, "m1"),
                               *variant, Effect("burn")}));
  // A blank variant gives no key, so a model without one adds just its own model key.
  EXPECT_FALSE(BattleContent::ModelVariantKey(std::string("m1"), std::string(" ")));
  // The model has to be present here; an entry list may be null, but this function throws on a
  // null model.
  EXPECT_THROW(BattleContent::AddModelKeys(keys, nullptr), Engine::NullReferenceError);
}

TEST(BattleContentKeysTest, ProfileIdsCollectItemsAndTheSkillsFixedEffects) {
  Tarv::Managers::UnitProfile profile;
  // The skill ids end up among the items; the blank and the repeated sk1 drop out, leaving sk1 and
  // sk2.
  profile.SkillIds = std::vector<std::string>{"sk1", " ", "sk1", "sk2"};
  BattleContent::IdSet items;
  BattleContent::IdSet effects;
  BattleContent::CollectProfileIds(&profile, items, effects);
  EXPECT_EQ(items, (BattleContent::IdSet{"sk1", "sk2"}));
  EXPECT_TRUE(effects.empty());
  EXPECT_THROW(BattleContent::CollectProfileIds(nullptr, items, effects),
               Engine::NullReferenceError);

  const std::vector<Tarv::Game::BattlePrep::ActionRecordPtr> actions{
      Action({{Text("burn"), 1}, {Text("fx_burn"), 3}, {Text("x"), 0}}), nullptr};
  BattleContent::CollectEffectIds(&actions, effects);
  BattleContent::CollectEffectIds(nullptr, effects);
  EXPECT_EQ(effects, (BattleContent::IdSet{"fx_burn"}));
}

TEST(BattleContentKeysTest, ProfilePartKeysComeFromItsFourAppearanceItems) {
  std::vector<std::shared_ptr<Tarv::Data::EffectSource>> held;
  // The name given here becomes the id in the part key. The held list keeps each source referenced
  // until the test ends.
  auto source = [&](const char* name) {
    auto s = Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectSource>();
    s->SetName(name);
    held.push_back(s);
    return Tarv::Managers::UnitProfile::Item(s);
  };
  Tarv::Managers::UnitProfile profile;
  profile.SetSourceC(source("c"));
  profile.SetSourceA(source("a"));
  profile.SetBodyItem(source("body"));
  profile.SetSourceB(source("base"));  // the base definition has no part key
  ContentKeySet keys;
  BattleContent::AddProfilePartKeys(keys, profile);
  // The letters don't follow the part numbers: source C gives the primary part, source A part 2
  // and the body item part 4. The fourth item, base, must leave no trace.
  EXPECT_EQ(keys.Keys(), (Keys{Prefab(KeyFamily::PrimaryPart, "c"), Prefab(KeyFamily::Part2, "a"),
                               Prefab(KeyFamily::Part4, "body")}));
}

TEST(BattleContentKeysTest, TheSpecialStageAddsItsTeamAndTeamlessStagesNothing) {
  ContentKeySet keys;
  BattleContent::AddStageTeamKeys(keys, std::string(Texts::kSpecialStage));
  // Both team members use the affixed opponent family, A before B.
  EXPECT_EQ(keys.Keys(),
            (Keys{Prefab(KeyFamily::AffixedOpponent, std::string(Texts::kSpecialTeamA)),
                  Prefab(KeyFamily::AffixedOpponent, std::string(Texts::kSpecialTeamB))}));
  // One set collects the keys of every teamless stage, so a single key from any of them fails the
  // check at the end.
  ContentKeySet none;
  for (std::string_view stage : Texts::kTeamlessStages)
    BattleContent::AddStageTeamKeys(none, std::string(stage));
  EXPECT_TRUE(none.Keys().empty());
}

class BattleContentFlowTest : public ::testing::Test {
 protected:
  TestWorld world_;
};

TEST_F(BattleContentFlowTest, PreloadingOnlyDefinitionKeysLoadsNothing) {
  ContentKeySet keys;
  keys.Add(BattleContent::DefinitionKey(KeyFamily::Stage, "s1"));
  keys.Add(BattleContent::DefinitionKey(KeyFamily::Item, "sk1"));
  // Both keys are definition keys and neither belongs to content set up here. The preload has to
  // pass them over and still complete without an error.
  auto task = BattleContent::PreloadVisualsAsync(keys, {});
  ASSERT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 5.0));
  EXPECT_NO_THROW(std::move(task).Result());
}

TEST_F(BattleContentFlowTest, RecordListsWithoutExpandableKeysPrepareTheirKeys) {
  auto a = std::make_shared<EncounterUnitList>(
      EncounterUnitList{Unit(std::string(Sides::ModelKindKey), std::string("m1"))});
  // The second list may be null; the result then holds the first list's keys alone.
  auto task = BattleContent::PrepareRecordListsAsync(a, nullptr, {});
  // ASSERT ends the test on a timeout, so the result is not taken from an unfinished task.
  ASSERT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 5.0));
  EXPECT_EQ(std::move(task).Result().Keys(), (Keys{Prefab(KeyFamily::Model, "m1")}));
}

// A session's keys come from both sides' members, side A first: their appearance keys and the
// unit members' own content (only the unit kind's), each once; blank keys and absent members
// or lists add nothing.
TEST_F(BattleContentFlowTest, SessionKeysComeFromBothSidesMembersInOrder) {
  using Tarv::Models::ParticipantDetails;
  using Tarv::Models::ParticipantRecord;
  const std::string unitKind(Tarv::Config::KeyTexts::kLiveUnitKind);
  // The content key is set whatever the kind is, so the test can show that it is ignored for
  // members of another kind.
  auto member = [](Text kind, Text content, std::vector<Text> looks) {
    auto m = std::make_shared<ParticipantRecord>();
    m->KindText = std::move(kind);
    m->ContentKey = std::move(content);
    m->Details = std::make_shared<ParticipantDetails>();
    m->Details->ContentKeys = std::move(looks);
    return m;
  };
  auto record = std::make_shared<Tarv::Models::SessionJoinedPayload>();
  record->SideA.emplace();
  record->SideA->push_back(member(unitKind, "unit-a", {"look-a", " ", std::nullopt}));
  // A null member is skipped, and side B must still be read after it.
  record->SideA->push_back(nullptr);
  record->SideB.emplace();
  // The kind is not the unit kind, so not-a-unit must stay out while the appearance keys still
  // count. look-a is already known from side A and keeps its earlier place.
  record->SideB->push_back(member("other", "not-a-unit", {"look-b", "look-a"}));
  record->SideB->push_back(member(unitKind, "unit-b", {}));

  auto task = BattleContent::BuildSessionKeysAsync(record, {});
  ASSERT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 5.0));
  // Within a member the appearance keys come before its own content: look-a and unit-a from side
  // A, then look-b, then unit-b, whose member has no appearance keys.
  EXPECT_EQ(std::move(task).Result().Keys(),
            (Keys{"look-a", "unit-a", "look-b", "unit-b"}));

  // A missing session gives an empty set, whereas a missing encounter record throws.
  auto none = BattleContent::BuildSessionKeysAsync(nullptr, {});
  ASSERT_TRUE(world_.RunUntil([&] { return none.IsCompleted(); }, 5.0));
  EXPECT_TRUE(std::move(none).Result().Keys().empty());

  Engine::CancellationTokenSource cancelled;
  cancelled.Cancel();
  // The record is the one that worked above, so the cancelled token alone makes the difference.
  // The task still completes, and the error comes out with its result.
  auto stopped = BattleContent::BuildSessionKeysAsync(record, cancelled.Token());
  ASSERT_TRUE(world_.RunUntil([&] { return stopped.IsCompleted(); }, 5.0));
  EXPECT_THROW(std::move(stopped).Result(), Engine::OperationCanceledError);
}

}  // namespace
}  // namespace Orlith::Testing
