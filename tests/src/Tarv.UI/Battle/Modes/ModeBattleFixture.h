#pragma once
// What the battle-mode scene tests share: a session over the loopback backend (the modes' calls
// answered from the client's own record types), the player's state, the scene's battle setup
// with a leader and opponent units that take profiles, the battle controller of slot 0 (it keeps
// the finish callback the tests call, the sides and the side percents it was given), the reward
// popup, and loaders that serve everything from memory (a stage prefab with a stage flow and
// an empty script; no definitions) and can be told to fail or to hold the preload.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Game/BattleView/BattleSetup.h"
#include "Tarv.Managers/PlayerState/PlayerRecords.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.UI/Battle/Modes/ModeBattleController.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.DataGame/Battle/UnitTestDoubles.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/src/Tarv.UI/Battle/Team/BattleSceneDoubles.h"

namespace Tarv::UI::BattleModes::Testing {

// Slot 0: the finish callback, both sides, the side percents and the battle's begin.
class ModeHost final : public DataGame::BattleHost {
 public:
  const DataGame::BattleUnitList& GetOpponents() const override { return opponents; }
  DataGame::SideState& GetPartySideState() override { return partySide; }
  DataGame::SideState& GetOpponentSideState() override { return opponentSide; }
  void SetAnyPartyLossLoses() override {}
  void SetFirstOpponentDecides() override {}
  void SetFinishCallback(FinishCallback callback) override { finish = std::move(callback); }
  void SetReportSessionId(const std::string& id) override { battleKeys.push_back(id); }
  Engine::Task<void> BeginBattleAsync() override {
    ++begun;
    co_return;
  }
  void SetPlayerParty(DataGame::BattleUnitList units) override { party = std::move(units); }
  void SetOpponents(DataGame::BattleUnitList units) override { opponents = std::move(units); }
  Engine::Task<void> StartBattleAsync() override {
    ++started;
    co_return;
  }
  std::int64_t PreviewUnitIncoming(const std::string&, std::int64_t amount) override {
    return amount;
  }
  std::int64_t PreviewLeaderIncoming(std::int64_t amount) override { return amount; }
  bool HasBlockingDebuff(const std::string&) override { return false; }
  bool LeaderCanAfford(std::int64_t) override { return true; }
  bool LeaderHasChainEnabler() override { return false; }
  bool LeaderIsConfused() override { return false; }
  bool LeaderHasEnergyDrain() override { return false; }
  bool LeaderTurnSkipped() override { return false; }
  bool LeaderIsHeld() override { return false; }
  bool LeaderHasValueTurnsBuff() override { return false; }
  bool LeaderHasSelfDebuff() override { return false; }
  std::shared_ptr<Core::StatusEntry> LeaderDebuff(const std::string&) override { return nullptr; }
  void PauseLeaderTimer() override {}
  void ResumeLeaderTimer() override {}
  void ExecutePlayerCommand(const std::string&, const DataGame::BattleCommandPayload&) override {}

  FinishCallback finish;
  DataGame::BattleUnitList party;
  DataGame::BattleUnitList opponents;
  DataGame::SideState partySide;
  DataGame::SideState opponentSide;
  std::vector<std::string> battleKeys;
  int started = 0;
  int begun = 0;
};

// The stage's script: no steps, no lines.
class ModeStageScript final : public DataGame::ChoiceScript {
  ENGINE_COMPONENT(ModeStageScript, DataGame::ChoiceScript)
};

class ModeBattleFixture : public UI::Testing::SessionScreenFixture {
 protected:
  ModeBattleFixture() {
    StartSession();
    Core::SceneReferenceRegistry::SetSlot0(&host_);
    popup_ = world_.InstantiateJson(TestDoubles::kSceneRewardPopupJson)->GetComponent<RewardPopup>();

    state_->Profile->TextA = "Kestrel";
    state_->Profile->WalletE = 6;
    state_->Attributes = std::make_shared<Managers::AttributeRecord>();
    state_->SetLoadout(std::make_shared<Managers::UnitLoadout>());
    state_->PickList = std::vector<std::int64_t>{};

    setup_ = world_.CreateWith<Game::BattleView::BattleSetup>("Setup");
    setup_->PartySlots().push_back(MakeUnit("Leader", true));
    for (int i = 0; i < 3; ++i) setup_->OpponentSlots().push_back(MakeUnit("Rival", false));

    // By document: the stage flow's header cannot sit beside the battle preparation's.
    stage_ = world_.InstantiateJson(R"({"objects": [{"name": "StagePrefab", "components": [
      {"type": "ModeStageScript"}, {"type": "BattleStageFlow"}]}]})");
    stageRoot_ = world_.CreateObject("StageRoot");
    hud_ = world_.CreateObject("Hud")->AddComponent<Engine::Button>();
    world_.ClearLog();
  }
  ~ModeBattleFixture() override { Core::SceneReferenceRegistry::SetSlot0(nullptr); }

  Engine::Ref<DataGame::PartyUnit> MakeUnit(const std::string& name, bool shown) {
    Engine::Ref<DataGame::PartyUnit> unit = world_.CreateWith<DataGame::PartyUnit>(name);
    auto home = world_.CreateObject(name + "Home");
    home->GetTransform()->SetParent(unit->GetTransform(), false);
    auto figure = world_.CreateObject(name + "Figure");
    figure->GetTransform()->SetParent(home->GetTransform(), false);
    unit->SetFigure(figure->AddComponent<DataGame::Testing::RecordingFigure>());
    unit->SetHomeAnchor(home);
    unit->SetId(name);
    unit->GetGameObject()->SetActive(shown);
    return unit;
  }

  // Loaders over memory: the stage prefab above, no definitions, no content to download.
  ModeBattleLoaders Loaders() {
    ModeBattleLoaders loaders;
    loaders.PreloadScene = [this](std::string key, ModeBattleLoaders::Entries party,
                                  ModeBattleLoaders::Entries opponents,
                                  Engine::CancellationToken token) -> Engine::Task<void> {
      preloads_.push_back(key + " " + std::to_string(party.size()) + "+" +
                          std::to_string(opponents.size()));
      if (failPreload_) throw Engine::InvalidOperationError("preload failed");
      if (holdPreload_) {
        co_await held_.GetTask();
        token.ThrowIfCancellationRequested();
      }
    };
    loaders.LoadStage = [this](std::string key, Engine::Ref<Engine::GameObject>)
        -> Engine::Task<Engine::Ref<Engine::GameObject>> {
      stageKeys_.push_back(key);
      co_return stageLoads_ ? stage_ : Engine::Ref<Engine::GameObject>();
    };
    loaders.PrepareEncounter = [this](std::vector<Profile> profiles,
                                      Engine::CancellationToken) -> Engine::Task<Core::ContentKeySet> {
      encounters_.push_back(profiles.size());
      if (failEncounter_) throw Engine::InvalidOperationError("encounter content failed");
      co_return Core::ContentKeySet();
    };
    loaders.PrepareKeys = [](Core::ContentKeySet, Engine::CancellationToken) -> Engine::Task<bool> {
      co_return false;
    };
    loaders.Prep.LoadDefinition = [](Game::BattlePrep::PartFamily, Game::BattlePrep::Text)
        -> Engine::Task<Game::BattlePrep::PrepLoaders::Source> { co_return nullptr; };
    loaders.Prep.BuildActions = [](std::vector<Game::BattlePrep::ActionRecordPtr>, std::int64_t)
        -> Engine::Task<Game::BattlePrep::PrepLoaders::SkillList> { co_return {}; };
    loaders.Prep.PlayerSkills = [](const Managers::PlayerStateManager&) {
      return Game::BattlePrep::PrepLoaders::SkillList();
    };
    return loaders;
  }

  // The controller on a new object, its start run; the world runs until the set-up is over.
  template <class Controller>
  Engine::Ref<Controller> Open() {
    Engine::Ref<Controller> controller = world_.CreateWith<Controller>("ModeBattle");
    controller->SetHudButton(hud_);
    controller->SetBattleSetup(setup_);
    controller->SetStageRoot(stageRoot_->GetTransform());
    controller->SetLoaders(Loaders());
    world_.Step();
    if (!holdPreload_) Settle();
    return controller;
  }
  // The battle's finish as the controller of slot 0 reports it.
  void Finish(const std::string& key, std::int64_t value) {
    ASSERT_TRUE(host_.finish) << "no battle is running";
    host_.finish(key, value);
    world_.Step();
    ASSERT_TRUE(world_.RunForSettled(2.0));
    Settle();
  }
  // Answers whether the navigator was asked for the scene: the tests have none, so a built-in
  // scene's request ends in the scene manager's error line naming it, a content scene's in the
  // navigator's line about its content (or, while one is opening, about the dropped request).
  // The overlay the navigator shows for the move is hidden again.
  bool Opened(std::string_view scene) {
    const std::string quoted = "'" + std::string(scene) + "'";
    auto asked = [&] {
      return world_.Logged(Engine::LogType::Error, quoted) ||
             world_.Logged(Engine::LogType::Warning, quoted + " is dropped");
    };
    world_.StepFrames(10);
    const bool found = asked() || world_.RunUntilRealTime(asked, 5);
    if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
    world_.ClearLog();
    return found;
  }
  bool PopupShown() const {
    return popup_->GetTransform()->Find("Root")->GetGameObject()->ActiveSelf();
  }
  std::string PopupText(const char* path) const {
    return popup_->GetTransform()->Find(path)->GetComponent<Engine::Text>()->GetText();
  }
  DataGame::PartyUnit& Opponent(int index) const { return *setup_->OpponentSlots()[index]; }
  DataGame::PartyUnit& Leader() const { return *setup_->PartySlots()[0]; }

  ModeHost host_;
  Engine::Ref<RewardPopup> popup_;
  Engine::Ref<Game::BattleView::BattleSetup> setup_;
  Engine::Ref<Engine::GameObject> stage_;
  Engine::Ref<Engine::GameObject> stageRoot_;
  Engine::Ref<Engine::Button> hud_;
  std::vector<std::string> preloads_;
  std::vector<std::string> stageKeys_;
  std::vector<std::size_t> encounters_;
  bool failPreload_ = false;
  bool failEncounter_ = false;
  bool holdPreload_ = false;
  bool stageLoads_ = true;
  Engine::TaskCompletionSource<> held_;
};

}  // namespace Tarv::UI::BattleModes::Testing
