// The local stage's preparation from the demo account's state: the player state loaded from
// the state answer the demo's first entry carries, the stage's content keys with the player's
// unit, items and team, and the views that show the team (the party display's team slots and
// the live board's units), which must load the visuals from the keys the stage prepared: the
// content holds each team visual only there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Board/BoardUnit.h"
#include "Tarv.DataGame/Figures/UnitFigure.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/content/ContentPackager.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"
#include "tests/support/session/StateAnswer.h"

namespace Orlith::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;
namespace Texts = Tarv::Game::BoardTexts;
using Tarv::Game::BattlePrep::BattleContent;
using Tarv::Game::BattlePrep::BattlePrep;
using Tarv::Game::BattlePrep::KeyFamily;
using Tarv::Game::BattlePrep::PartyView;
using Tarv::Game::BattlePrep::PrepLoaders;
using Tarv::Managers::LabelLookup;
using Tarv::Managers::PlayerStateManager;
using Tarv::Managers::UnitProfile;
using Keys = std::vector<std::string>;

constexpr const char* kStage = "demo_stage";
// The stage asset the fixture builds lists these ids as its opponents, and the first test looks
// for the same ids among the prepared keys, so the two cannot drift apart.
const std::vector<std::string> kStageOpponents{"wolf", "boar"};

// The fixture files its prefabs and the tests look them up through the same key function, so the
// tests depend on the family and id of a key and not on its spelling.
std::string Prefab(KeyFamily family, const std::string& id) {
  return BattleContent::PrefabKey(family, id);
}

// The state answer of the demo account's first entry, from the demo's own values: the
// attributes, the name colour, the carried items, the battle item, one effect source and the
// team of two members.
Tarv::Dto::StateRecord DemoState() {
  // The profile and the loadout are written through without being created here, so the minimal
  // answer has to bring both. The attributes and the effect sources are created below.
  Tarv::Dto::StateRecord state = TestSupport::StateAnswer::Minimal();
  // The first test takes its expected level from this same entry, so another index here needs the
  // same change there.
  const Demo::Entry& entry = Demo::kEntries[0];
  state.profile->name = std::string(Demo::kDisplayName);
  state.profile->variant = std::string(entry.variant);
  state.profile->value1 = entry.value1;
  state.profile->amount5 = static_cast<std::int64_t>(entry.id);
  state.profile->equipped = std::string(Demo::kBattleItem);
  Tarv::Dto::AttributePartRecord& attributes = state.attributes.emplace();
  attributes.attribute0 = Demo::kAttributes[0];
  attributes.attribute1 = Demo::kAttributes[1];
  attributes.attribute2 = Demo::kAttributes[2];
  attributes.attribute3 = Demo::kAttributes[3];
  attributes.attribute4 = Demo::kAttributes[4];
  state.loadout->labelB = std::string(Demo::kNameColour);
  state.loadout->ids =
      std::vector<std::string>(std::begin(Demo::kLoadoutIds), std::end(Demo::kLoadoutIds));
  Tarv::Dto::StateActionRecord source;
  source.effects.emplace().push_back(
      {std::string(Demo::kEffectSourceKey), Demo::kEffectSourceAmount});
  state.effectSources.emplace().push_back(std::move(source));
  // The order counts: the fixture turns the same ids into members_ in this order, and the tests
  // compare the team list and the slots position by position.
  state.pickList = std::vector<std::int64_t>(Demo::kTeam.begin(), Demo::kTeam.end());
  return state;
}

// The root object takes the name passed in, which is how the second test recognises a loaded
// visual. The name goes into the JSON unescaped, so it must hold no quote or backslash.
std::string UnitPrefab(const std::string& name) {
  return R"({"objects":[{"name":")" + name +
         R"(","components":[{"type":"UnitBehaviour","fields":{"displayScaleX":1.0}},)"
         R"({"type":"ContentDefinition","fields":{"baseValue":3,"entryTemplates":[]}}]}]})";
}

// A figure that dresses at once.
class StageFigure final : public Engine::Behaviour, public Tarv::DataGame::UnitFigure {
  ENGINE_COMPONENT(StageFigure, Engine::Behaviour)

 public:
  // The states and events do nothing, since no assertion reads what the figure plays.
  void PlayStateA() override {}
  void PlayStateB() override {}
  void PlayStateC() override {}
  void PlayStateD() override {}
  void PlayStateE() override {}
  void PlayStateF() override {}
  void PlayStateG() override {}
  void Play(std::string_view) override {}
  void SetEventA(Moment) override {}
  void SetEventB(Moment) override {}
  void SetEventC(Moment) override {}
  // The task is complete when it is returned, so dressing a party unit never waits for a frame.
  Engine::Task<void> ApplyProfileAsync(std::shared_ptr<UnitProfile>) override {
    return Engine::CompletedTask();
  }
};

// The stage's party display: party slots and team slots 1 to 3.
class StagePartyView final : public PartyView {
 public:
  // All slots start inactive, so a team slot found active in the second test was switched on by
  // the party display's run.
  explicit StagePartyView(TestWorld& world) {
    for (int i = 0; i < 3; ++i) {
      auto party = world.CreateObject("Party " + std::to_string(i + 1));
      Party[i] = party->AddComponent<Tarv::DataGame::PartyUnit>();
      Party[i]->SetFigure(world.CreateObject("Figure")->AddComponent<StageFigure>());
      party->SetActive(false);
      Team[i] = world.CreateWith<Tarv::DataGame::EnemyUnit>("Team " + std::to_string(i + 1));
      Team[i]->GetGameObject()->SetActive(false);
    }
  }
  // Numbers count from 1 while the array counts from 0: number 2 gives Party[1], and 0 or 4 gives
  // null. The text argument is ignored.
  Tarv::DataGame::PartyUnit* PartySlot(const std::string&, std::int32_t number) override {
    return number >= 1 && number <= 3 ? Party[number - 1].Get() : nullptr;
  }
  Tarv::DataGame::EnemyUnit* TeamSlot(const std::string&, std::int32_t number) override {
    return number >= 1 && number <= 3 ? Team[number - 1].Get() : nullptr;
  }

  // The slots hand out raw pointers taken from these references, so the view has to live until the
  // task that shows the party has finished.
  Engine::Ref<Tarv::DataGame::PartyUnit> Party[3];
  Engine::Ref<Tarv::DataGame::EnemyUnit> Team[3];
};

// GoogleTest builds a new fixture for each test, so both tests start from freshly packaged
// content, a newly loaded state and a newly committed model.
class LocalStageContentTest : public ContentFixtures::ContentTest {
 protected:
  LocalStageContentTest() {
    // The label is dereferenced unchecked, so each id of the team needs one. The texts serve as
    // prefab names and content ids below, so they are gathered first.
    for (std::int64_t id : Demo::kTeam) members_.push_back(*LabelLookup::GetText(id));

    Engine::ContentPackager packager;
    packager.AddBundle("stage");
    std::string opponents;
    // Joins the ids as quoted JSON strings with a comma before each but the first: wolf and boar
    // become "wolf","boar".
    for (const std::string& id : kStageOpponents)
      opponents += (opponents.empty() ? "\"" : ",\"") + id + "\"";
    packager.AddTextFile("stage", "stage.asset.json",
                         R"({"type":"StageDefinitionAsset","fields":{"OpponentIds":[)" +
                             opponents + R"(],"ExtraKey":"Music/demo"}})",
                         BattleContent::DefinitionKey(KeyFamily::Stage, kStage));
    for (const std::string_view item : Demo::kLoadoutIds) {
      packager.AddTextFile(
          "stage", std::string(item) + ".asset.json",
          R"({"type":"DefinitionKind5","fields":{"Id":")" + std::string(item) + R"("}})",
          BattleContent::DefinitionKey(KeyFamily::Item, std::string(item)));
    }
    // Each team member's visual exists only where the battle content prepares it.
    for (const std::string& member : members_) {
      packager.AddTextFile("stage", member + ".prefab.json", UnitPrefab(member),
                           Prefab(KeyFamily::AffixedOpponent, member));
    }
    Serve(packager);

    const Tarv::Dto::StateRecord state = DemoState();
    // The preparation calls in the tests are handed no player state, so what they return about the
    // player rests on the state loaded here.
    state_ = PlayerStateManager::Instance();
    state_->LoadFromState(&state);
    world_.Step();

    // The player's model as the session store holds it after the sign-in.
    const auto store = Tarv::Http::SessionStateStore::Require();
    Tarv::Dto::DataModel model;
    model.Id = "demo_model";
    // The commit's outcome is not checked here; a refused one would show in the first test as a
    // missing model key.
    store->TryCommit(store->GetToken(), &model);
  }

  static PrepLoaders Loaders() {
    PrepLoaders loaders = PrepLoaders::Default();
    // An empty skill list keeps this loader from adding anything to the profile or the keys, so
    // the skill ids the first test expects are exactly the loadout's.
    loaders.PlayerSkills = [](const PlayerStateManager&) { return PrepLoaders::SkillList(); };
    return loaders;
  }

  template <class T>
  T Run(Engine::Task<T> task) {
    // A non-fatal check, because GoogleTest's fatal ones work only in functions returning void. A
    // task that does not finish fails the test, yet its result is still asked for.
    EXPECT_TRUE(Await(task));
    return std::move(task).Result();
  }
  // Being no template, this overload is preferred for a task without a value.
  void Run(Engine::Task<void> task) {
    EXPECT_TRUE(Await(task));
    std::move(task).Result();
  }

  std::vector<std::string> members_;
  Engine::Ref<PlayerStateManager> state_;
};

TEST_F(LocalStageContentTest, TheDemoPlayersUnitAndTeamArePreparedForTheStage) {
  const auto profile = Run(BattlePrep::BuildPlayerUnitAsync(Loaders()));
  ASSERT_NE(profile, nullptr);
  EXPECT_TRUE(profile->IsOwnUnit);
  EXPECT_EQ(profile->Name, std::string(Demo::kDisplayName));
  EXPECT_EQ(profile->Level, Demo::kEntries[0].value1);
  EXPECT_EQ(profile->ColourName, std::string(Demo::kNameColour));
  EXPECT_EQ(profile->SkillIds, Keys(std::begin(Demo::kLoadoutIds), std::end(Demo::kLoadoutIds)));
  EXPECT_EQ(profile->AttributeA, Demo::kAttributes[0]);
  EXPECT_EQ(profile->AttributeE, Demo::kAttributes[4]);
  // Checked just for being positive, so a change to the stat formula does not fail here.
  EXPECT_GT(profile->MaxHp, 0);
  EXPECT_EQ(BattlePrep::GetTeamList(), members_);

  // The prepared content is a temporary that ends with this statement, so the keys are kept in a
  // vector of their own.
  const Keys keys =
      Run(BattleContent::PrepareStageAsync(kStage, {}, {}, Loaders())).Keys();
  // Looks for an exact match; extra or repeated keys do not fail the test.
  const auto has = [&](const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  // These ids reach the preparation through the stage asset alone. The fixture packages no prefab
  // for them, so a listed key does not show that its content exists.
  for (const std::string& id : kStageOpponents)
    EXPECT_TRUE(has(Prefab(KeyFamily::PlainOpponent, id))) << id;
  for (const std::string& member : members_)
    EXPECT_TRUE(has(Prefab(KeyFamily::AffixedOpponent, member))) << member;
  for (const std::string_view item : Demo::kLoadoutIds)
    EXPECT_TRUE(has(Prefab(KeyFamily::Item, std::string(item)))) << item;
  EXPECT_TRUE(has(Prefab(KeyFamily::Item, std::string(Demo::kBattleItem))));
  // The effect's id is the prefix followed directly by the source key that DemoState put into its
  // one effect source.
  EXPECT_TRUE(has(Prefab(KeyFamily::Effect,
                         std::string(Texts::kEffectIdPrefix) + std::string(Demo::kEffectSourceKey))));
  // This id comes from the model committed to the session store, not from the state answer.
  EXPECT_TRUE(has(Prefab(KeyFamily::Model, "demo_model")));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// The party display and the live board load a team member's visual by the member's text; both
// find it at the key the stage prepared.
TEST_F(LocalStageContentTest, TheTeamsViewsLoadTheVisualsTheStagePrepared) {
  StagePartyView view(world_);
  Run(BattlePrep::ShowPartyAsync(&view));
  for (std::size_t i = 0; i < members_.size(); ++i) {
    // The team starts at the second slot: members_[0] is expected in Team[1], which is slot number
    // 2. With three slots, a team of more than two would read past the array.
    const auto& slot = view.Team[i + 1];
    SCOPED_TRACE(members_[i]);
    EXPECT_TRUE(slot->GetGameObject()->ActiveSelf());
    // Fatal, because the next line reads the visual's name.
    ASSERT_TRUE(slot->Visual());
    // The engine adds "(Clone)" to the name of an instantiated copy, so this shows which member's
    // prefab the visual was made from.
    EXPECT_EQ(slot->Visual()->Name(), members_[i] + "(Clone)");
  }

  for (const std::string& member : members_) {
    SCOPED_TRACE(member);
    auto unit = world_.CreateWith<Tarv::DataGame::BoardUnit>("Board " + member);
    Tarv::DataGame::BoardUnit::References references;
    references.root = world_.CreateObject("Root " + member);
    references.root->GetTransform()->SetParent(unit->GetTransform(), false);
    // The unit gets its root before the spawn below, which has to give it a visual.
    unit->SetReferences(references);
    Tarv::DataGame::BoardSpawnRequest request;
    request.Name = member;
    request.Level = 1;
    request.UnitId = "team-" + member;
    request.Kind = std::string(Tarv::Config::BattleKeys::StandardKind);
    // This is the bare member text, not a full prefab key. The unit has to reach the
    // AffixedOpponent key from it, the one place where the fixture filed the visual.
    request.ContentKey = member;
    Run(unit->SpawnAsync(request, false));
    ASSERT_TRUE(unit->HasVisual());
    EXPECT_EQ(unit->VisualObject()->Name(), member + "(Clone)");
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
}  // namespace Orlith::Testing
