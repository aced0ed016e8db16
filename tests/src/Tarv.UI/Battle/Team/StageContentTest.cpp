// The team battle's stage content as the program ships it: every file of content/ that the
// manifest places in the battle stage bundles, packed at its manifest address and loaded the
// way the battle loads it. The stage of each battle key is a stage flow with its script and a
// battle stage whose slots the flow reads; every opponent the demo account starts a battle
// against and every member of the demo team has a figure that carries its stats.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/AutoSkillPicker.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Game/Battle/BattleStageFlow.h"
#include "Tarv.Game/BattleView/BattleSetup.h"
#include "Tarv.Game/BattleView/StageUnitWidgets.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Launch/StageFlowLaunch.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Battle/Team/BattleSceneDoubles.h"
#include "tests/support/demo/DemoAccountTexts.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Demo = TestSupport::DemoTexts;
using Engine::Ref;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class StageContentTest : public testing::Test {
 protected:
  StageContentTest() {
    const std::string root = ORLITH_CONTENT_SOURCE_DIR;
    const std::string manifest = ReadFile(root + "/content.json");
    // The battle stage bundles of the manifest, each with its files and their addresses, and
    // the unlock art the leader's skills take their icons from.
    const std::regex bundle(
        R"re("id": "(battle_stage[_0-9]*|unlock_art)",\s*"files": \[([^\]]*)\])re");
    const std::regex file(R"re(\{"file": "([^"]+)", "address": "([^"]+)"(, "type": "([^"]+)")?\})re");
    Engine::ContentPackager packager;
    for (auto b = std::sregex_iterator(manifest.begin(), manifest.end(), bundle);
         b != std::sregex_iterator(); ++b) {
      const std::string id = (*b)[1];
      const std::string files = (*b)[2];
      packager.AddBundle(id);
      for (auto f = std::sregex_iterator(files.begin(), files.end(), file);
           f != std::sregex_iterator(); ++f) {
        const std::string path = (*f)[1];
        Engine::ContentPackager::File entry;
        entry.path = path.substr(path.find_last_of('/') + 1);
        const std::string bytes = ReadFile(root + "/" + path);
        entry.bytes.assign(bytes.begin(), bytes.end());
        entry.address = (*f)[2];
        entry.type = (*f)[4];
        packager.AddFile(id, std::move(entry));
        ++files_;
      }
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    Engine::Addressables::SetContentSource(source_);
    Tarv::Core::AssetCache::RegisterSceneHook();
  }

  template <class T>
  Ref<T> Load(const std::string& key) {
    Engine::Task<Ref<T>> task = Tarv::Core::AssetCache::LoadAsync<T>(key);
    EXPECT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 10.0)) << key;
    return task.Result();
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  int files_ = 0;
};

TEST_F(StageContentTest, EachBattleKeysStageIsAFlowWithItsScriptOverTheBattleStage) {
  ASSERT_GT(files_, 0) << "no battle stage bundle in the manifest";
  for (int n = 1; n <= 5; ++n) {
    const std::string key = "team-stage-" + std::to_string(n);
    SCOPED_TRACE(key);
    Ref<Engine::GameObject> prefab = Load<Engine::GameObject>("Battles/" + key + "/" + key);
    ASSERT_TRUE(prefab);
    EXPECT_TRUE(Load<Engine::Object>("Battles/" + key + ".def"));
    Ref<Engine::GameObject> stage = Engine::Object::Instantiate(prefab);
    EXPECT_TRUE(stage->GetComponent<Tarv::Game::BattleStageFlow>());
    Ref<DataGame::ChoiceScript> script = stage->GetComponent<DataGame::ChoiceScript>();
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->DefaultVisual);
    Ref<Game::BattleView::BattleSetup> setup = stage->GetComponent<Game::BattleView::BattleSetup>();
    ASSERT_TRUE(setup);
    // The leader's slot and two party slots on the team slots' places, the two team slots
    // and three opponent slots, each with its widgets.
    ASSERT_EQ(setup->PartySlots().size(), 3u);
    EXPECT_EQ(setup->ExtraPartySlots().size(), 2u);
    EXPECT_EQ(setup->AltOpponentSlots().size(), 3u);
    Game::BattleStageSlots& slots = *setup;
    EXPECT_TRUE(slots.GetPartyUnitAt(std::string(Game::BattleStageSlots::kLeaderAnchor), 1));
    EXPECT_TRUE(slots.GetOpponentUnitAt(std::string(Game::BattleStageSlots::kOpponentAnchor), 3));
    EXPECT_EQ(stage->GetComponentsInChildren<Game::BattleView::StageUnitWidgets>(true).size(), 8u);
    Engine::Object::DestroyImmediate(stage);
  }
}

// A recruited fixed candidate sits in the team (the pick list) with no team unit of its own,
// so the account's other units (its entries) fight beside the leader: the stage's party layout
// has their slots after the team members', whatever the team's size. (The stage once had the
// leader's slot alone, and the battle failed with "no party slot 2".)
TEST_F(StageContentTest, RecruitedUnitsTakePartySlotsBesideTheTeam) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> team;
    int entries;
    std::vector<int> partyShown;  // party slots shown besides the leader's
    int teamShown;                // team slots (2, 3) shown
  };
  const std::int64_t recruit = Demo::kFixedCandidates[0].id;
  const Case cases[] = {
      {"the recruit in the team, one entry", {recruit}, 1, {2}, 0},
      {"the recruit in the team, two entries", {recruit}, 2, {2, 3}, 0},
      {"a member and the recruit, two entries: the second in slot 3", {Demo::kTeam[0], recruit}, 2, {3}, 1},
      {"a full team leaves no room", {Demo::kTeam[0], Demo::kTeam[1]}, 1, {}, 2},
  };
  Ref<Managers::PlayerStateManager> state = world_.CreateWith<Managers::PlayerStateManager>("State");
  TestDoubles::SceneBattleHost host;
  Core::SceneReferenceRegistry::SetSlot0(&host);
  Ref<Engine::GameObject> prefab = Load<Engine::GameObject>("Battles/team-stage-1/team-stage-1");
  ASSERT_TRUE(prefab);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state->PickList = c.team;
    Managers::PlayerStateManager::Profiles recruits;
    for (int i = 0; i < c.entries; ++i) {
      auto unit = std::make_shared<Managers::UnitProfile>();
      unit->Name = "Ally " + std::to_string(i + 1);
      unit->MaxHp = 50;
      unit->MaxEnergy = 50;
      unit->IsOwnUnit = false;
      recruits.push_back(unit);
    }
    state->SetEntries(recruits);
    Ref<Engine::GameObject> stage = Engine::Object::Instantiate(prefab);
    Ref<Game::BattleStageFlow> flow = stage->GetComponent<Game::BattleStageFlow>();
    ASSERT_TRUE(flow);
    BeginStageFlow(*flow, stage);
    Ref<Game::BattleView::BattleSetup> setup = stage->GetComponent<Game::BattleView::BattleSetup>();
    ASSERT_TRUE(setup);
    // The stage starts (its set-up shows the leader alone) before the party is shown, as in
    // the battle, where the content is prepared first.
    world_.Step();
    Engine::Task<void> shown = flow->ShowTeamAsync();
    ASSERT_TRUE(world_.RunUntil([&] { return shown.IsCompleted(); }, 10.0));
    EXPECT_NO_THROW(shown.Result());
    const auto& party = setup->PartySlots();
    for (std::size_t slot = 2; slot <= party.size(); ++slot) {
      const bool expected = std::find(c.partyShown.begin(), c.partyShown.end(),
                                      static_cast<int>(slot)) != c.partyShown.end();
      SCOPED_TRACE("party slot " + std::to_string(slot));
      ASSERT_TRUE(party[slot - 1]);
      EXPECT_EQ(party[slot - 1]->GetGameObject()->ActiveSelf(), expected);
      if (expected) {
        ASSERT_TRUE(party[slot - 1]->GetProfile());
        EXPECT_FALSE(party[slot - 1]->GetProfile()->IsOwnUnit);
      }
    }
    int teamShown = 0;
    for (const auto& member : setup->ExtraPartySlots()) {
      if (member && member->GetGameObject()->ActiveSelf()) ++teamShown;
    }
    EXPECT_EQ(teamShown, c.teamShown);
    Engine::Object::DestroyImmediate(stage);
  }
  Core::SceneReferenceRegistry::SetSlot0(nullptr);
}

TEST_F(StageContentTest, EveryOpponentAndTeamMemberHasAFigureWithItsStats) {
  struct Figure {
    std::string key;
    std::string address;
  };
  std::vector<Figure> figures;
  for (const auto& opponent : Demo::kBattleOpponents) {
    const std::string id(opponent.id);
    figures.push_back({id, "Units/" + id + "/" + id});
  }
  for (const std::int64_t member : Demo::kTeam) {
    const std::string id = *Tarv::Managers::LabelLookup::GetText(member);
    figures.push_back({id, "Enemies/Alt/" + id + "/" + id});
  }
  for (const Figure& figure : figures) {
    SCOPED_TRACE(figure.address);
    Ref<Engine::GameObject> prefab = Load<Engine::GameObject>(figure.address);
    if (!prefab) {
      // The cache answers nothing; the content system says why.
      auto handle = Engine::Addressables::LoadAssetAsync<Engine::GameObject>(figure.address);
      world_.RunUntil([&] { return handle.IsDone(); }, 5.0);
      ADD_FAILURE() << "the load failed: " << handle.OperationExceptionText();
    }
    ASSERT_TRUE(prefab);
    Ref<DataGame::UnitBehaviour> behaviour = prefab->GetComponent<DataGame::UnitBehaviour>();
    ASSERT_TRUE(behaviour);
    ASSERT_TRUE(behaviour->Settings());
    EXPECT_EQ(behaviour->Settings()->Key, figure.key);
    EXPECT_FALSE(behaviour->Settings()->DisplayName.empty());
    EXPECT_GT(behaviour->Settings()->MaxHp, 0);
  }
}


// The demo leader's loadout names skills the content holds, each with its icon; the first
// strikes (the screen run wins the battle with it).
TEST_F(StageContentTest, TheDemoLoadoutsSkillsHaveDefinitionsWithIcons) {
  for (const std::string_view id : TestSupport::DemoTexts::kLoadoutIds) {
    SCOPED_TRACE(std::string(id));
    const Ref<DataGame::PartySkillDefinition> skill =
        Load<DataGame::PartySkillDefinition>("Skills/" + std::string(id) + ".def");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->SkillId.value_or(""), id);
    EXPECT_TRUE(skill->Icon) << "an icon in its command cell";
  }
  const Ref<DataGame::PartySkillDefinition> first = Load<DataGame::PartySkillDefinition>(
      "Skills/" + std::string(TestSupport::DemoTexts::kLoadoutIds[0]) + ".def");
  ASSERT_TRUE(first);
  EXPECT_GT(first->Power, 0);
}

}  // namespace
}  // namespace Tarv::UI
