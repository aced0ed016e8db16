#pragma once
// What the stage run and challenge scene tests add to the battle-mode fixture: a stage script
// whose one step starts nothing (the battle stays set up until the host reports), the demo
// account signed in with its first entry, and the read-back of a content scene the navigator
// was asked for.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include <initializer_list>
#include <utility>
#include <vector>

#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Game/Battle/BattleStageSlots.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/PlayerState/PlayerRecords.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/content/ContentPackager.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::BattleModes::Testing {

class StageModeWaitingScript final : public DataGame::ChoiceScript {
  ENGINE_COMPONENT(StageModeWaitingScript, DataGame::ChoiceScript)

 public:
  void Init(DataGame::ChoiceSink* sink) override {
    ChoiceScript::Init(sink);
    Handlers.push_back({[] {}});
  }
};

// A stage script whose one step starts its battle against nobody: the stage's flow builds the
// player's leader and sets both sides up, then waits until the host reports.
class StageModeFightingScript final : public DataGame::ChoiceScript {
  ENGINE_COMPONENT(StageModeFightingScript, DataGame::ChoiceScript)

 public:
  void Init(DataGame::ChoiceSink* sink) override {
    ChoiceScript::Init(sink);
    Handlers.push_back({[this] { Sink("StageModeFightingScript").StartEncounter({}); }});
  }
};

// A stage's slots: the party units the test gives it (the leader first, at any anchor), no
// opponents; the flow sets the battle up with nothing to fight. The units live in the test's
// world, so a placed copy of the stage shows the same ones.
class StageModePartySlots final : public Engine::Behaviour, public Game::BattleStageSlots {
  ENGINE_COMPONENT(StageModePartySlots, Engine::Behaviour)

 public:
  static inline std::vector<Engine::Ref<DataGame::PartyUnit>> Party;

  DataGame::BattleUnitList GetPartyUnits() override { return {}; }
  DataGame::BattleUnitList GetAltOpponentUnits() override { return {}; }
  DataGame::BattleUnitList GetExtraPartyUnits() override { return {}; }
  DataGame::BattleUnit* GetPartyUnitAt(const std::string&, std::int32_t index) override {
    const auto at = static_cast<std::size_t>(index - 1);
    return index >= 1 && at < Party.size() ? Party[at].Get() : nullptr;
  }
  DataGame::BattleUnit* GetOpponentUnitAt(const std::string&, std::int32_t) override {
    return nullptr;
  }
  void ResetOpponentSlots() override {}
};

// The player's equipment as the loadout names it and the content serves it: a primary part, a
// posed part, a base definition and two skills; beside them the stackable items a test names
// (one icon for all). A won battle reports these ids in the fields below.
inline void GiveLeaderEquipment(
    Managers::PlayerStateManager& state,
    const std::shared_ptr<Engine::MemoryContentSource>& source,
    std::initializer_list<std::pair<std::string_view, std::string_view>> stackables = {}) {
  Engine::Addressables::SetContentSource(source);
  Core::AssetCache::RegisterSceneHook();
  Engine::ContentPackager packager;
  packager.AddBundle("items");
  packager.AddFile("items", ContentFixtures::Image("icon.png", "Sprites/icon"));
  for (const auto& [id, name] : stackables) {
    const std::string key(id);
    packager.AddTextFile("items", key + ".asset.json",
                         R"({"type":"DefinitionKind5","fields":{"Id":")" + key + R"(","Name":")" +
                             std::string(name) + R"(","Icon":{"guid":"@Sprites/icon"}}})",
                         "Items/Stackable/" + key + ".def");
  }
  const std::pair<const char*, const char*> definitions[] = {
      {"Figures/TwoSided/", "blade-7"}, {"Figures/Posed/", "cloak-3"}, {"Units/", "ring-2"}};
  for (const auto& [prefix, id] : definitions) {
    packager.AddTextFile("items", std::string(id) + ".asset.json",
                         R"({"type":"EffectSource","fields":{"Id":")" + std::string(id) + R"("}})",
                         std::string(prefix) + id + ".def");
  }
  for (const char* id : {"skill-a", "skill-b"}) {
    packager.AddTextFile("items", std::string(id) + ".asset.json",
                         R"({"type":"DefinitionKind5","fields":{"Id":")" + std::string(id) + R"("}})",
                         std::string("Skills/") + id + ".def");
  }
  Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source);
  if (!state.Attributes) state.Attributes = std::make_shared<Managers::AttributeRecord>();
  if (!state.Loadout()) state.SetLoadout(std::make_shared<Managers::UnitLoadout>());
  state.Loadout()->CategoryEId = "blade-7";
  state.Loadout()->CategoryBId = "cloak-3";
  state.Loadout()->CategoryAId = "ring-2";
  state.Loadout()->IdList = {"skill-a", "skill-b"};
}
// The report's fields for that equipment: the primary part, the list, the posed part, the base.
inline constexpr const char* kLeaderEquipmentFields[] = {
    R"("b507":"blade-7")", R"("entries507":["skill-a","skill-b"])", R"("c507":"cloak-3")",
    R"("d507":"ring-2")"};
// The answer of the player's shared state, which the flow's content step reads.
inline constexpr const char* kSharedStatePath = "battle-flow/1096";
inline constexpr const char* kSharedStateJson =
    R"({"state":{"id":"own","variant":"v","listA":[],"listB":[],"selected":false,"level":6},)"
    R"("success":true})";

// A fresh demo account on the backend, signed in with its first entry (the entry token set).
inline std::unique_ptr<TestSupport::DemoAccount> SignedInDemo(Orlith::Testing::TestWorld& world,
                                                              TestSupport::SessionBackend& backend) {
  auto demo = std::make_unique<TestSupport::DemoAccount>(backend, TestSupport::DemoAccountSettings());
  Http::ApiClient::SetAuthToken(demo->AccountToken());
  auto signIn = Http::AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id);
  EXPECT_TRUE(world.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 10));
  auto answer = std::move(signIn).Result();
  EXPECT_TRUE(answer && answer->Token);
  if (answer && answer->Token) Http::ApiClient::SetAuthToken(*answer->Token);
  return demo;
}

// Runs a few frames and answers whether the navigator was asked for the content scene (the
// tests serve none: the navigator's line names it); the log is cleared, the overlay hidden.
inline bool ContentSceneOpened(Orlith::Testing::TestWorld& world, std::string_view scene) {
  world.StepFrames(10);
  const std::string fragment = "'" + std::string(scene) + "'";
  bool asked = false;
  for (const auto& entry : world.Logs()) {
    if (entry.text.find("ScreenNavigator") != std::string::npos &&
        entry.text.find(fragment) != std::string::npos) {
      asked = true;
    }
  }
  if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
  world.ClearLog();
  return asked;
}

}  // namespace Tarv::UI::BattleModes::Testing
