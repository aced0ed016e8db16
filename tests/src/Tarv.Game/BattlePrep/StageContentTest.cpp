// The content of a stage played with the player's own units: the stage keys, the player's
// profile, battle item and effect sources, the account's units, the team and the player's
// model, over content served from memory and the player's model held by the session store.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace Orlith::Testing {
namespace {

namespace Texts = Tarv::Game::BoardTexts;
using Tarv::Game::BattlePrep::BattleContent;
using Tarv::Game::BattlePrep::KeyFamily;
using Tarv::Game::BattlePrep::OpponentIdRecord;
using Tarv::Game::BattlePrep::PartFamily;
using Tarv::Game::BattlePrep::PrepLoaders;
using Tarv::Game::BattlePrep::Text;
using Tarv::Managers::PlayerStateManager;
using Keys = std::vector<std::string>;

std::string Prefab(KeyFamily family, const std::string& id) {
  return BattleContent::PrefabKey(family, id);
}

class StageContentTest : public ContentFixtures::ContentTest {
 protected:
  StageContentTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("stages");
    packager.AddTextFile(
        "stages", "s1.asset.json",
        R"({"type":"StageDefinitionAsset","fields":{"OpponentIds":["orc"," ","troll"],"ExtraKey":"Music/s1"}})",
        BattleContent::DefinitionKey(KeyFamily::Stage, "s1"));
    // The player's two-sided part as the stat formulas read it (an item with its effects).
    packager.AddTextFile("stages", "cape.asset.json",
                         R"({"type":"EffectSource","fields":{"Id":"cape","Effects":[]}})",
                         BattleContent::DefinitionKey(KeyFamily::PrimaryPart, "cape"));
    for (const char* item : {"tonic", "ward", "charm"}) {
      packager.AddTextFile("stages", std::string(item) + ".asset.json",
                           R"({"type":"DefinitionKind5","fields":{"Id":")" + std::string(item) +
                               R"("}})",
                           BattleContent::DefinitionKey(KeyFamily::Item, item));
    }
    Serve(packager);

    state_ = PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
    state_->Profile->WalletE = 3;
    state_->Profile->EquippedText = "tonic";
    state_->Attributes = std::make_shared<Tarv::Managers::AttributeRecord>();
    auto loadout = std::make_shared<Tarv::Managers::UnitLoadout>();
    loadout->CategoryEId = "cape";
    loadout->CategoryBId = "blade";
    loadout->CategoryCId = "knight";
    loadout->CategoryDId = "plate";
    loadout->IdList = {"tonic", "ward"};
    state_->SetLoadout(loadout);
    state_->EffectSources = {{{{"spark", 2}, {"idle", 0}}}};
    state_->PickList = std::vector<std::int64_t>{101, 999};

    auto other = std::make_shared<Tarv::Managers::UnitProfile>();
    other->IsOwnUnit = false;
    other->SkillIds = std::vector<std::string>{"charm"};
    auto model = std::make_shared<Tarv::Dto::DataModel>();
    model->Id = "m2";
    other->StateData = model;
    const std::vector<std::shared_ptr<Tarv::Managers::UnitProfile>> others{other};
    state_->RefreshFrom(&others);

    // The player's model as the session store holds it (nothing to fetch).
    const auto store = Tarv::Http::SessionStateStore::Require();
    Tarv::Dto::DataModel hero;
    hero.Id = "hero";
    store->TryCommit(store->GetToken(), &hero);
  }

  PrepLoaders Loaders() {
    PrepLoaders loaders;
    loaders.LoadDefinition = [this](PartFamily, Text id) {
      if (!id) return Engine::FromResult(PrepLoaders::Source());
      auto source = Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectSource>();
      source->Id = id;
      sources_.push_back(source);
      return Engine::FromResult(PrepLoaders::Source(source));
    };
    loaders.PlayerSkills = [](const PlayerStateManager&) { return PrepLoaders::SkillList(); };
    return loaders;
  }

  Keys Prepare(std::string stage, std::vector<Text> ids) {
    auto task = BattleContent::PrepareStageAsync(std::move(stage), std::move(ids), {}, Loaders());
    EXPECT_TRUE(Await(task));
    return std::move(task).Result().Keys();
  }

  Engine::Ref<PlayerStateManager> state_;
  std::vector<std::shared_ptr<Tarv::Data::EffectSource>> sources_;
};

TEST_F(StageContentTest, AStageBringsThePlayerTheAccountsUnitsTheTeamAndTheModel) {
  const std::string member = *Tarv::Managers::LabelLookup::GetText(101);
  const Keys expected{
      BattleContent::DefinitionKey(KeyFamily::Stage, "s1"),
      Prefab(KeyFamily::Stage, "s1"),
      // No ids given: the stage definition's opponents, blanks left out, then its extra key.
      Prefab(KeyFamily::PlainOpponent, "orc"),
      Prefab(KeyFamily::PlainOpponent, "troll"),
      "Music/s1",
      // The player's four figure parts.
      Prefab(KeyFamily::PrimaryPart, "cape"),
      Prefab(KeyFamily::Part2, "blade"),
      Prefab(KeyFamily::Part3, "knight"),
      Prefab(KeyFamily::Part4, "plate"),
      // The account's unit brings its model; the team its known member only.
      Prefab(KeyFamily::Model, "m2"),
      Prefab(KeyFamily::AffixedOpponent, member),
      // The player's model from the session store.
      Prefab(KeyFamily::Model, "hero"),
      // Items in the order first seen (the battle item was one of the loadout's already),
      // then the effect of the effect source whose amount is above 0.
      Prefab(KeyFamily::Item, "tonic"),
      Prefab(KeyFamily::Item, "ward"),
      Prefab(KeyFamily::Item, "charm"),
      Prefab(KeyFamily::Effect, std::string(Texts::kEffectIdPrefix) + "spark"),
  };
  EXPECT_EQ(Prepare("s1", {}), expected);

  // Ids given: they replace the definition's opponents.
  const Keys named = Prepare("s1", {Text("goblin")});
  EXPECT_EQ(named[2], Prefab(KeyFamily::PlainOpponent, "goblin"));
  EXPECT_EQ(named[3], "Music/s1");

  // The records' non-blank ids, in order, are the ids.
  auto records = BattleContent::PrepareStageForRecordsAsync(
      "s1",
      {nullptr, std::make_shared<OpponentIdRecord>(OpponentIdRecord{Text(" ")}),
       std::make_shared<OpponentIdRecord>(OpponentIdRecord{Text("imp")})},
      {}, Loaders());
  ASSERT_TRUE(Await(records));
  const Keys fromRecords = std::move(records).Result().Keys();
  EXPECT_EQ(fromRecords[2], Prefab(KeyFamily::PlainOpponent, "imp"));
  EXPECT_EQ(fromRecords[3], "Music/s1");
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// A battle that holds the player's own unit brings the player's battle item and the effects
// of the player's effect sources; one of other units only does not.
TEST_F(StageContentTest, TheEncounterWithThePlayersUnitBringsItsItemAndEffectSources) {
  const auto Keys_ = [&](std::vector<std::shared_ptr<Tarv::Managers::UnitProfile>> profiles) {
    auto task = BattleContent::PrepareEncounterAsync(std::move(profiles), {}, {}, {});
    EXPECT_TRUE(Await(task));
    return std::move(task).Result().Keys();
  };
  auto own = std::make_shared<Tarv::Managers::UnitProfile>();
  EXPECT_EQ(Keys_({own}),
            (Keys{Prefab(KeyFamily::Model, "hero"), Prefab(KeyFamily::Item, "tonic"),
                  Prefab(KeyFamily::Effect, std::string(Texts::kEffectIdPrefix) + "spark")}));
  auto other = std::make_shared<Tarv::Managers::UnitProfile>();
  other->IsOwnUnit = false;
  EXPECT_TRUE(Keys_({other}).empty());
}

// With the default loaders the player's part definitions come from the content; the primary
// part's definition is read once as the player's item and again by the extra-prefab pass.
TEST_F(StageContentTest, ThePlayersPartsLoadFromTheContentForTheStage) {
  PrepLoaders loaders = PrepLoaders::Default();
  loaders.PlayerSkills = [](const PlayerStateManager&) { return PrepLoaders::SkillList(); };
  auto task = BattleContent::PrepareStageAsync("s1", {}, {}, loaders);
  ASSERT_TRUE(Await(task));
  const Keys keys = std::move(task).Result().Keys();
  // Only the two-sided part has a definition in the content: the others have no id to key.
  EXPECT_EQ(std::count(keys.begin(), keys.end(), Prefab(KeyFamily::PrimaryPart, "cape")), 1);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), Prefab(KeyFamily::Part2, "blade")), 0);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// The preloaders prepare and then download; a download that brings nothing is no failure, a
// preparation that fails fails them with its own error.
TEST_F(StageContentTest, ThePreloadersPassThePreparationsFailureOn) {
  auto entry = std::make_shared<Tarv::Game::BattlePrep::UnitEntryRecord>();
  entry->PartId1 = "cape";
  auto scene = BattleContent::PreloadSceneAsync("s1", {entry}, {}, {}, Loaders());
  ASSERT_TRUE(Await(scene));
  EXPECT_FALSE(scene.IsFaulted());
  auto keys = BattleContent::PreloadKeysAsync(
      "s1", {std::make_shared<OpponentIdRecord>(OpponentIdRecord{Text("imp")})}, {}, Loaders());
  ASSERT_TRUE(Await(keys));
  EXPECT_FALSE(keys.IsFaulted());
  auto list = BattleContent::PreloadListAsync("s1", {}, {}, Loaders());
  ASSERT_TRUE(Await(list));
  EXPECT_FALSE(list.IsFaulted());
  EXPECT_EQ(world_.FailureCount(), 0u);

  std::vector<Engine::Task<void>> failing;
  failing.push_back(BattleContent::PreloadSceneAsync("s9", {}, {}, {}, Loaders()));
  failing.push_back(BattleContent::PreloadKeysAsync("s9", {}, {}, Loaders()));
  failing.push_back(BattleContent::PreloadListAsync("s9", {}, {}, Loaders()));
  for (Engine::Task<void>& task : failing) {
    ASSERT_TRUE(Await(task));
    EXPECT_THROW(std::move(task).Result(), Engine::InvalidOperationError);
  }
}

TEST_F(StageContentTest, TheTeamKeysFollowTheStage) {
  struct Case {
    std::string stage;
    Keys keys;
  };
  const std::string member = *Tarv::Managers::LabelLookup::GetText(101);
  const Case cases[] = {
      {std::string(Texts::kSpecialStage),
       {Prefab(KeyFamily::AffixedOpponent, std::string(Texts::kSpecialTeamA)),
        Prefab(KeyFamily::AffixedOpponent, std::string(Texts::kSpecialTeamB))}},
      {std::string(Texts::kTeamlessStages[0]), {}},
      {std::string(Texts::kTeamlessStages[2]), {}},
      {"s1", {Prefab(KeyFamily::AffixedOpponent, member)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Tarv::Core::ContentKeySet keys;
    BattleContent::AddStageTeamKeys(keys, c.stage);
    EXPECT_EQ(keys.Keys(), c.keys);
  }
  state_->PickList.reset();
  Tarv::Core::ContentKeySet none;
  BattleContent::AddStageTeamKeys(none, "s1");
  EXPECT_TRUE(none.Keys().empty());
}

TEST_F(StageContentTest, AStageThatCannotBePreparedSaysWhy) {
  auto missing = BattleContent::PrepareStageAsync("s9", {}, {}, Loaders());
  ASSERT_TRUE(Await(missing));
  try {
    std::move(missing).Result();
    ADD_FAILURE() << "a stage without a definition was prepared";
  } catch (const Engine::InvalidOperationError& error) {
    EXPECT_NE(std::string(error.what()).find("s9"), std::string::npos) << error.what();
  }

  auto blank = BattleContent::PrepareStageAsync(" ", {}, {}, Loaders());
  ASSERT_TRUE(Await(blank));
  EXPECT_THROW(std::move(blank).Result(), Engine::ArgumentError);

  // An item nobody defined fails the preparation by name instead of a battle without it.
  state_->Profile->EquippedText = "relic";
  auto unknownItem = BattleContent::PrepareStageAsync("s1", {}, {}, Loaders());
  ASSERT_TRUE(Await(unknownItem));
  EXPECT_THROW(std::move(unknownItem).Result(), Engine::InvalidOperationError);

  Engine::CancellationTokenSource cancel;
  cancel.Cancel();
  state_->Profile->EquippedText.reset();
  auto cancelled = BattleContent::PrepareStageAsync("s1", {}, cancel.Token(), Loaders());
  ASSERT_TRUE(Await(cancelled));
  EXPECT_TRUE(cancelled.IsCanceled());
}

}  // namespace
}  // namespace Orlith::Testing
