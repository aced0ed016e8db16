// The two-variant mode run's battle scene against the demo account over the loopback backend:
// the start and the stage it places, the finish of a counted run and of one while the mode cools
// down, the endings without a call, a refused finish, every set-up failure (told, overlay down,
// back to the lobby) and a scene left while its content loads (nothing shown).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Modes/ChallengeBattleController.h"
#include "Tarv.UI/Battle/Modes/ModeRunController.h"
#include "Tarv.UI/Battle/Modes/StageRunModeController.h"
#include "Tarv.UI/Battle/Modes/StageModesTexts.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"
#include "tests/src/Tarv.UI/Battle/Modes/StageModeDoubles.h"
#include "tests/src/Tarv.UI/Battle/Team/BattleSceneDoubles.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace Keys = Config::KeyTexts;
namespace Demo = TestSupport::DemoTexts;
using Store = Managers::ScreenStateStore;
using TestSupport::SessionAnswer;

constexpr std::string_view kModeRunStart = "menu-panel/506";
constexpr std::string_view kModeRunFinish = "menu-panel/507";

// A stage whose one step starts nothing: the battle stays set up until the host reports.
class ModeRunWaitingScript final : public DataGame::ChoiceScript {
  ENGINE_COMPONENT(ModeRunWaitingScript, DataGame::ChoiceScript)

 public:
  void Init(DataGame::ChoiceSink* sink) override {
    ChoiceScript::Init(sink);
    Handlers.push_back({[] {}});
  }
};

class ModeRunControllerTest : public UI::Testing::ActivityFixture {
 protected:
  ModeRunControllerTest() {
    demo_ = std::make_unique<TestSupport::DemoAccount>(session_, TestSupport::DemoAccountSettings());
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Http::AccountApi::PostSignIn(Demo::kEntries[0].id);
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 10));
    auto answer = std::move(signIn).Result();
    EXPECT_TRUE(answer && answer->Token);
    if (answer && answer->Token) Http::ApiClient::SetAuthToken(*answer->Token);

    Core::SceneReferenceRegistry::SetSlot0(&host_);
    popup_ = world_.InstantiateJson(TestDoubles::kSceneRewardPopupJson)->GetComponent<RewardPopup>();
    // By document: the stage flow's header cannot sit beside the battle preparation's.
    stage_ = world_.InstantiateJson(R"({"objects": [{"name": "ModeStagePrefab", "components": [
      {"type": "ModeRunWaitingScript"}, {"type": "BattleStageFlow"}]}]})");
    root_ = world_.CreateObject("StageRoot");
    state_->PickList = std::vector<std::int64_t>();
    Store::ModeText = "mode-a";
    Store::StageKey = "team-stage-1";
    world_.ClearLog();
    session_.ClearJournal();
  }
  ~ModeRunControllerTest() override {
    Testing::StageModePartySlots::Party.clear();
    Store::ModeText.reset();
    Store::StageKey = std::string(Managers::ManagerTexts::kDefaultStageKey);
    Store::ListNumber->Number = 0;
    Core::SceneReferenceRegistry::SetSlot0(nullptr);
    Http::ApiClient::SetAuthToken("");
  }

  // Makes the scene's controller; its Start runs the flow on the next frame. With hold, the
  // content preload waits for the test.
  void Open(bool hold = false) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("ModeRunScene");
    controller_ = object->AddComponent<ModeRunController>();
    controller_->SetStageRoot(root_->GetTransform());
    controller_->SetRunPreload([this, hold](std::string key, BattleLaunchLoaders::OpponentIds ids,
                                            Engine::CancellationToken) -> Engine::Task<void> {
      preloaded_.push_back(key);
      for (const auto& id : ids) preloaded_.push_back(id.value_or(""));
      if (hold) co_await preloadGate_.GetTask();
    });
    ModeBattleLoaders loaders;
    loaders.LoadStage =
        [this](std::string,
               Engine::Ref<Engine::GameObject>) -> Engine::Task<Engine::Ref<Engine::GameObject>> {
      co_return stageLoads_ ? stage_ : nullptr;
    };
    controller_->SetLoaders(std::move(loaders));
    world_.Step();
    if (!hold) Settle();
  }
  void Report(const std::string& key, std::int64_t value) {
    ASSERT_TRUE(host_.finish) << "no battle is running";
    host_.finish(key, value);
    world_.Step();
    Settle();
  }
  std::string PopupText(const char* path) const {
    return popup_->GetTransform()->Find(path)->GetComponent<Engine::Text>()->GetText();
  }
  // Runs a few frames and answers whether the navigator was asked for the content scene (the
  // tests serve no such scene: the navigator's line names it).
  bool ContentOpened(std::string_view scene) {
    world_.StepFrames(10);
    const std::string fragment = "'" + std::string(scene) + "'";
    bool asked = false;
    for (const auto& entry : world_.Logs()) {
      if (entry.text.find("ScreenNavigator") != std::string::npos &&
          entry.text.find(fragment) != std::string::npos) {
        asked = true;
      }
    }
    if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
    world_.ClearLog();
    return asked;
  }
  bool PopupShown() const {
    return popup_->GetTransform()->Find("Root")->GetGameObject()->ActiveSelf();
  }

  std::unique_ptr<TestSupport::DemoAccount> demo_;
  TestDoubles::SceneBattleHost host_;
  Engine::Ref<RewardPopup> popup_;
  Engine::Ref<Engine::GameObject> stage_;
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<ModeRunController> controller_;
  std::vector<std::string> preloaded_;
  Engine::TaskCompletionSource<void> preloadGate_;
  bool stageLoads_ = true;
};

TEST_F(ModeRunControllerTest, WithoutAContentKeyTheSceneReturnsToTheLobbyAndAsksNothing) {
  Store::StageKey = "";
  Open();
  EXPECT_TRUE(ContentOpened("MenuItem1"));
  EXPECT_TRUE(session_.Journal().empty());
  EXPECT_TRUE(preloaded_.empty());
  EXPECT_FALSE(controller_->StageInstance());
}

// The hub's own button to the lobby stores no variant and no stage: the run starts the first
// variant, as the lobby shows it, on the content the default key names.
TEST_F(ModeRunControllerTest, WithNothingStoredTheRunStartsTheFirstVariantOnTheDefaultStage) {
  Store::ModeText.reset();
  Store::StageKey = std::string(Managers::ManagerTexts::kDefaultStageKey);
  Open();
  const auto starts = session_.Requests("POST", kModeRunStart);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NE(starts[0].Json.find("\"" + std::string(Config::KeyTexts::kModeKeyFirst) + "\""),
            std::string::npos)
      << starts[0].Json;
  ASSERT_FALSE(preloaded_.empty());
  EXPECT_EQ(preloaded_.front(), Managers::ManagerTexts::kDefaultStageKey);
  EXPECT_TRUE(controller_->StageInstance()) << "the stage is placed";
  EXPECT_FALSE(ContentOpened("MenuItem1"));
}

TEST_F(ModeRunControllerTest, TheStartPlacesTheModesStageWithTheRunAndItsEntries) {
  Open();
  const auto starts = session_.Requests("POST", kModeRunStart);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NE(starts[0].Json.find("\"mode-a\""), std::string::npos) << starts[0].Json;
  EXPECT_EQ(Sent("GET", "account/entries"), 0u) << "no team: no unit rebuild";
  EXPECT_FALSE(OverlayOpen());
  ASSERT_TRUE(controller_->StageInstance());
  EXPECT_EQ(controller_->StageInstance()->GetTransform()->Parent(), root_->GetTransform());
  EXPECT_EQ(host_.runs, std::vector<std::string>{controller_->RunId()});
  EXPECT_EQ(preloaded_, (std::vector<std::string>{"team-stage-1", "enemy_024", "enemy_028"}));
  auto script = controller_->StageInstance()->GetComponent<DataGame::ChoiceScript>();
  ASSERT_TRUE(script && script->EnemyOverrides);
  EXPECT_EQ(script->EnemyOverrides->at("enemy_024")->MaxHp, Demo::kBattleOpponents[0].maxHp);
  EXPECT_EQ(UI::Testing::FailuresBesideFonts(world_), 0u);
}

// The finish reports the equipment of the leader the stage's flow built for the battle (the
// stage starts its battle, so the flow really builds it): the ids the player's loadout names.
TEST_F(ModeRunControllerTest, AWonRunReportsTheEquipmentOfTheLeaderTheStageBuilt) {
  Testing::GiveLeaderEquipment(*state_, source_);
  stage_ = world_.InstantiateJson(R"({"objects": [{"name": "FightStagePrefab", "components": [
    {"type": "StageModeFightingScript"}, {"type": "BattleStageFlow"},
    {"type": "StageModePartySlots"}]}]})");
  Testing::StageModePartySlots::Party = {nullptr, world_.CreateWith<DataGame::PartyUnit>("Second"),
                                         world_.CreateWith<DataGame::PartyUnit>("Third")};
  session_.Route("GET", Testing::kSharedStatePath, SessionAnswer::Json(Testing::kSharedStateJson));
  Open();
  ASSERT_TRUE(controller_->StageInstance());
  Report(std::string(Keys::kBattleOutcomeWon), 12);

  const auto finishes = session_.Requests("POST", kModeRunFinish);
  ASSERT_EQ(finishes.size(), 1u);
  for (const char* field : Testing::kLeaderEquipmentFields) {
    EXPECT_NE(finishes[0].Json.find(field), std::string::npos) << field << " in " << finishes[0].Json;
  }
  ASSERT_TRUE(PopupShown()) << "the demo account accepts the real ids";
  EXPECT_EQ(PopupText("Root/Title"), UiKitTexts::kRewardTitleB);
}

TEST_F(ModeRunControllerTest, ACountedRunPaysOnceAndACooldownRunShowsTheTimeLeft) {
  state_->PickList = std::vector<std::int64_t>{5};
  Open();
  EXPECT_EQ(Sent("GET", "account/entries"), 1u) << "a team: its units are rebuilt first";
  const std::int64_t walletA = state_->WalletValueA();
  const std::int64_t walletB = state_->WalletValueB();
  const std::string run = controller_->RunId();
  Report(std::string(Keys::kBattleOutcomeWon), 12);

  const auto finishes = session_.Requests("POST", kModeRunFinish);
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_NE(finishes[0].Json.find("\"" + run + "\""), std::string::npos) << finishes[0].Json;
  EXPECT_NE(finishes[0].Json.find("12"), std::string::npos) << "the flow's total is sent";
  EXPECT_EQ(state_->WalletValueA(), walletA + Demo::kModeRunAmountA);
  EXPECT_EQ(state_->WalletValueB(), walletB + Demo::kModeRunAmountB);
  EXPECT_TRUE(state_->PickList->empty()) << "the team list is reset";
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(PopupText("Root/Title"), UiKitTexts::kRewardTitleB);
  EXPECT_EQ(PopupText("Root/A"), std::to_string(Demo::kModeRunAmountA));
  EXPECT_EQ(PopupText("Root/B"), std::to_string(Demo::kModeRunAmountB));
  popup_->Continue();
  EXPECT_TRUE(Opened("Home")) << "no level-up: closing the rewards leads home";
  popup_->Hide();

  // The same mode again: the demo answers its cooldown, two hours on the fixed clock.
  Engine::Object::Destroy(controller_->GetGameObject());
  world_.Step();
  host_.finish = {};
  Open();
  Report(std::string(Keys::kBattleOutcomeWon), 7);
  EXPECT_EQ(Sent("POST", kModeRunFinish), 2u);
  EXPECT_EQ(state_->WalletValueA(), walletA + Demo::kModeRunAmountA) << "nothing more credited";
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(AlertMessage(), std::string(StageModesTexts::kCooldownPrefix) + "2 h 0 min" +
                                std::string(StageModesTexts::kCooldownSuffix));
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(ModeRunControllerTest, DefeatAndRetreatShowThePopupWithoutACall) {
  struct Case {
    std::string_view key;
    std::string_view title;
  };
  for (const Case& c : {Case{Keys::kBattleOutcomeLost, UiKitTexts::kRewardTitleLost},
                        Case{Keys::kBattleOutcomeLeft, UiKitTexts::kRewardTitleLeft}}) {
    SCOPED_TRACE(c.key);
    host_.finish = {};
    Open();
    const std::int64_t walletA = state_->WalletValueA();
    Report(std::string(c.key), 0);
    EXPECT_EQ(Sent("POST", kModeRunFinish), 0u);
    EXPECT_EQ(state_->WalletValueA(), walletA);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText("Root/Title"), c.title);
    popup_->Continue();
    EXPECT_TRUE(Opened("Home"));
    popup_->Hide();
    Engine::Object::Destroy(controller_->GetGameObject());
    world_.Step();
  }
}

TEST_F(ModeRunControllerTest, ARefusedFinishIsToldOnceAndCreditsNothing) {
  Open();
  session_.Route("POST", std::string(kModeRunFinish), SessionAnswer::Error(500, "BROKEN", "down"));
  const std::int64_t walletA = state_->WalletValueA();
  HideNotices();
  const int notices = NoticeA();
  Report(std::string(Keys::kBattleOutcomeWon), 3);
  EXPECT_GE(Sent("POST", kModeRunFinish), 1u) << "sent (and retried)";
  EXPECT_EQ(NoticeA(), notices + 1) << "told once";
  EXPECT_EQ(state_->WalletValueA(), walletA);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(OverlayOpen());
}

// A set-up failure is told once and hides the overlay. A refused or unusable start and a stage
// that does not load go back to the lobby; a failed unit rebuild leaves the player on the empty
// battle field (the run has started; its Leave button leads home).
TEST_F(ModeRunControllerTest, EverySetUpFailureIsToldAndHidesTheOverlay) {
  struct Case {
    const char* name;
    const char* startAnswer;  // none: the demo's own answer
    bool failingEntries;
    bool stageLoads;
    bool toLobby;
  };
  const Case cases[] = {
      {"the start is refused", "500", false, true, true},
      {"the start names no run", R"({"opponents742":[]})", false, true, true},
      {"the unit rebuild fails", nullptr, true, true, false},
      {"the stage does not load", nullptr, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideNotices();
    const int notices = NoticeA();
    session_.ClearJournal();
    demo_ = std::make_unique<TestSupport::DemoAccount>(session_, TestSupport::DemoAccountSettings());
    // The new account's entry token: sign in again.
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Http::AccountApi::PostSignIn(Demo::kEntries[0].id);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 10));
    Http::ApiClient::SetAuthToken(*std::move(signIn).Result()->Token);
    if (c.startAnswer) {
      session_.Route("POST", std::string(kModeRunStart),
                     std::string_view(c.startAnswer) == "500"
                         ? SessionAnswer::Error(500, "BROKEN", "down")
                         : SessionAnswer::Json(c.startAnswer));
    }
    if (c.failingEntries) {
      state_->PickList = std::vector<std::int64_t>{5};
      session_.Route("GET", "account/entries", SessionAnswer::Error(500, "BROKEN", "down"));
    } else {
      state_->PickList = std::vector<std::int64_t>();
    }
    stageLoads_ = c.stageLoads;
    Open();
    EXPECT_EQ(NoticeA(), notices + 1) << "told once";
    if (c.toLobby) {
      EXPECT_TRUE(world_.Logged(Engine::LogType::Error, StageModesTexts::kModeRunTag));
    }
    EXPECT_EQ(ContentOpened("MenuItem1"), c.toLobby) << "back to the mode's lobby or not";
    EXPECT_FALSE(OverlayOpen());
    EXPECT_FALSE(host_.finish && controller_->StageInstance()) << "no battle runs";
    Engine::Object::Destroy(controller_->GetGameObject());
    world_.Step();
  }
}

TEST_F(ModeRunControllerTest, LeavingWhileTheContentLoadsShowsNothing) {
  HideNotices();
  const int notices = NoticeA();
  Open(/*hold=*/true);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !preloaded_.empty(); }, 10));
  Engine::Object::Destroy(controller_->GetGameObject());
  world_.Step();
  preloadGate_.SetException(std::make_exception_ptr(Engine::OperationCanceledError("left")));
  world_.StepFrames(5);
  EXPECT_EQ(NoticeA(), notices);
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, StageModesTexts::kModeRunTag));
  EXPECT_FALSE(ContentOpened("MenuItem1"));
  EXPECT_FALSE(PopupShown());
}

// The shipped documents: each holds its mode's controller on the battle field; entered without
// what its entry screen leaves, each goes back to its own scene (the mode run without a stage
// key: a variant it always has; the stage run asks for run 0, which the demo refuses).
TEST_F(ModeRunControllerTest, TheShippedBattleScenesHoldTheirControllersAndLeaveWithoutAPendingRun) {
  struct Case {
    const char* document;
    const char* back;
  };
  Store::ModeText.reset();
  Store::StageKey.clear();
  Store::ListNumber->Number = 0;
  Store::ListPair->TextB.clear();
  for (const Case& c : {Case{"UI/BattleModes/ModeRunBattle", "MenuItem1"},
                        Case{"UI/BattleModes/StageRunBattle", "ListDetail"},
                        Case{"UI/BattleModes/ChallengeBattle", "PooledList"}}) {
    SCOPED_TRACE(c.document);
    auto scene = Instantiate<Engine::RectTransform>(c.document);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->GetComponentInChildren<ModeBattleController>());
    world_.Step();
    ASSERT_TRUE(world_.RunForSettled(1.0));
    EXPECT_TRUE(ContentOpened(c.back));
    EXPECT_EQ(Sent("POST", "menu-panel/506"), 0u);
    EXPECT_EQ(Sent("POST", "pooled-list/1209"), 0u);
    HideNotices();
    Engine::Object::Destroy(scene->GetGameObject());
    world_.Step();
  }
}

}  // namespace
}  // namespace Tarv::UI::BattleModes
