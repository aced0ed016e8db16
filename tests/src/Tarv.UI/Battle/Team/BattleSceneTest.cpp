// The team and the encounter battle scenes over the loopback backend: the entry flow (no pending
// key, the start request, the unit refresh the mode text picks, the launch of the stage with its
// opponents and run), the outcomes (won submits and rewards once, lost and left only the popup),
// the pending keys after a battle, and every failure on the way (the overlay never stays up,
// nothing is credited).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Game/Battle/BattleStageFlow.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Launch/LaunchTexts.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Team/EnemyReactiveEffects.h"
#include "Tarv.UI/Battle/Team/TeamBattleControllers.h"
#include "Tarv.UI/Battle/Team/TeamBattleTexts.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"
#include "tests/src/Tarv.UI/Battle/Modes/StageModeDoubles.h"
#include "tests/src/Tarv.UI/Battle/Team/BattleSceneDoubles.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using Store = Managers::ScreenStateStore;
using TestSupport::SessionAnswer;
namespace StageDoubles = BattleModes::Testing;

// A stage whose one step starts nothing: the battle stays set up until the host reports.
class WaitingStageScript final : public DataGame::ChoiceScript {
  ENGINE_COMPONENT(WaitingStageScript, DataGame::ChoiceScript)

 public:
  // The base Init comes first so that the sink is in place. The one empty step then gives the
  // battle something to run that never ends it, which leaves the ending to Report.
  void Init(DataGame::ChoiceSink* sink) override {
    ChoiceScript::Init(sink);
    Handlers.push_back({[] {}});
  }
};

using SceneHost = TestDoubles::SceneBattleHost;

constexpr const char* kRewardPopupJson = TestDoubles::kSceneRewardPopupJson;

// Three entries but two ids: the second wolf carries 999 so that a later entry winning would show.
// The team battle takes its hit points from value2_742 and the encounter from value3_742, so the
// first wolf has 120 or 40.
constexpr const char* kTwoOpponents =
    R"("opponents742":[{"opponentId742":"wolf","value1_742":3,"value2_742":120,"value3_742":40,)"
    R"("speed742":9,"value4_742":7},{"opponentId742":"wolf","value2_742":999},)"
    R"({"opponentId742":"bat","value1_742":1,"value2_742":50,"value3_742":20,"value4_742":2}])";

// The opponents are a fragment without outer braces, so this function closes the object. The
// default run is the one the won battle looks for in its report.
std::string StartAnswer(const std::string& mode, const std::string& run = "run-42") {
  return R"({"runId742":")" + run + R"(","modeText742":")" + mode + R"(",)" + kTwoOpponents + "}";
}

// What a win must credit: 140 and 25 to the wallets and two of s1, which is listed twice instead
// of with a count. The id nowhere is unknown and must not stop the entry after it.
constexpr const char* kResultAnswer =
    R"({"success":true,"playerValueE743":0,"playerValueA743":0,"amountB743":25,)"
    R"("applyValues743":false,"amountA743":140,"grantedItems743":[)"
    R"({"itemId743":"s1","category743":"item"},{"itemId743":"nowhere","category743":"item"},)"
    R"({"itemId743":"s1","category743":"item"}]})";

// One battle kind as the cases see it.
struct Kind {
  const char* name;
  // Picks the controller, the place of the pending key and the expected hit points.
  bool team;
  const char* startPath;
  const char* resultPath;
};
// The team paths contain the battle id, so they have to agree with the id Open gives the
// controller. The encounter paths are fixed.
const Kind kTeam{"team", true, "player/ember-ridgeAB12C/742", "player/ember-ridgeAB12C/743"};
const Kind kEncounter{"encounter", false, "player-screen/1007", "player-screen/1008"};

// Fixture for both battle kinds. Open makes a controller and runs its entry flow against the
// routed answers; the launched stage then waits until Report plays the host's part and sends the
// result back through the stage flow.
class BattleSceneTest : public Testing::ActivityFixture {
 protected:
  BattleSceneTest() {
    // The registry gets the address of a member, so the slot must be emptied before the host is
    // destroyed.
    Core::SceneReferenceRegistry::SetSlot0(&host_);
    popup_ = world_.InstantiateJson(kRewardPopupJson)->GetComponent<RewardPopup>();
    // The object the stage loader hands out. It needs both the script and the flow: one holds the
    // opponents, the other turns the host's result into the outcome.
    stage_ = world_.CreateObject("StagePrefab");
    stage_->AddComponent<WaitingStageScript>();
    stage_->AddComponent<Game::BattleStageFlow>();
    root_ = world_.CreateObject("BattleRoot");
    // With an empty team and a mode other than the fixed one, the entry flow asks for no units, so
    // tests that do not care need no route for them.
    state_->PickList = std::vector<std::int64_t>();
    world_.ClearLog();
  }
  ~BattleSceneTest() override {
    // The party is static and would otherwise hand this test's units to the next one.
    StageDoubles::StageModePartySlots::Party.clear();
    Core::SceneReferenceRegistry::SetSlot0(nullptr);
  }

  static void SetPending(const Kind& kind, const std::string& key) {
    // The kinds keep their keys in different static places, so setting one leaves the other as it
    // was.
    if (kind.team) {
      Store::PanelHolder->Text = key;
    } else {
      Store::EncounterKey = key;
    }
  }
  static std::string Pending(const Kind& kind) {
    return kind.team ? Store::PanelHolder->Text : Store::EncounterKey;
  }

  // Makes the scene's controller; its Start runs the entry flow on the next frame.
  void Open(const Kind& kind) {
    // A new object and controller on each call. The id, root and loaders must be set before the
    // Step below, because Start runs in it and reads them.
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("BattleScene");
    if (kind.team) {
      auto team = object->AddComponent<TeamBattleController>();
      team->SetBattleId("ember-ridgeAB12C");
      controller_ = team;
    } else {
      controller_ = object->AddComponent<EncounterBattleController>();
    }
    controller_->SetBattleRoot(root_->GetTransform());
    BattleLaunchLoaders loaders;
    // Writes down what is preloaded, the stage key first and then the ids in order. A missing id
    // is kept as an empty string so that it stays visible.
    loaders.Preload = [this](std::string key, BattleLaunchLoaders::OpponentIds ids,
                             Engine::CancellationToken) -> Engine::Task<void> {
      preloaded_.push_back(key);
      for (const auto& id : ids) preloaded_.push_back(id.value_or(""));
      co_return;
    };
    // Both members are read when the load runs, not when Open is called, so a test may swap the
    // stage or make the load fail beforehand. A null result is a stage that does not load.
    loaders.LoadStage =
        [this](std::string,
               Engine::Ref<Engine::GameObject>) -> Engine::Task<Engine::Ref<Engine::GameObject>> {
      co_return stageLoads_ ? stage_ : nullptr;
    };
    controller_->SetLaunchLoaders(std::move(loaders));
    // The step runs Start, and settling lets the requests and the launch it began finish.
    world_.Step();
    Settle();
  }
  // The host reports the battle's result; the stage flow turns it into the outcome.
  void Report(const std::string& result, std::int64_t amount) {
    // The stage flow sets this callback during the launch, so an empty one means that no battle
    // was reached.
    ASSERT_TRUE(host_.finish) << "no battle is running";
    host_.finish(result, amount);
    world_.Step();
    Settle();
  }
  std::string PopupText(const char* path) const {
    return popup_->GetTransform()->Find(path)->GetComponent<Engine::Text>()->GetText();
  }
  bool PopupShown() const {
    // The popup hides its Root child and not its own object, so the child is what counts.
    return popup_->GetTransform()->Find("Root")->GetGameObject()->ActiveSelf();
  }
  std::shared_ptr<DataGame::ChoiceScript::EnemyOverrideMap> Opponents() const {
    // Looks on the launched battle and not on the stage it came from, since the launch fills in
    // the opponents there.
    auto script = controller_->BattleObject()->GetComponent<DataGame::ChoiceScript>();
    return script ? script->EnemyOverrides : nullptr;
  }

  SceneHost host_;
  Engine::Ref<RewardPopup> popup_;
  Engine::Ref<Engine::GameObject> stage_;
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<BattleSceneController> controller_;
  std::vector<std::string> preloaded_;
  bool stageLoads_ = true;
};

TEST_F(BattleSceneTest, WithoutAPendingKeyTheSceneLeavesForHomeAndAsksNothing) {
  for (const Kind& kind : {kTeam, kEncounter}) {
    SCOPED_TRACE(kind.name);
    SetPending(kind, "");
    Open(kind);
    EXPECT_TRUE(Opened("Home"));
    // The journal is not cleared between the kinds, so it has to stay empty over both.
    EXPECT_TRUE(session_.Journal().empty());
    EXPECT_FALSE(controller_->BattleObject());
  }
}

// The shipped scene documents: each holds its controller and the enemy-driven effects wired to
// the arena's pulses; entered without a pending battle, each goes back to Home.
TEST_F(BattleSceneTest, TheShippedBattleScenesHoldTheirControllersAndLeaveWithoutABattle) {
  struct Case {
    const char* document;
    bool team;
  };
  for (const Case& c : {Case{"UI/TeamBattle/TeamBattleScene", true},
                        Case{"UI/TeamBattle/EncounterBattleScene", false}}) {
    SCOPED_TRACE(c.document);
    // Cleared before the scene is made, as its controller reads the key in the first step.
    SetPending(c.team ? kTeam : kEncounter, "");
    // The RectTransform is asked for just to get hold of the scene's root; the controller and
    // effects are searched below it.
    auto scene = Instantiate<Engine::RectTransform>(c.document);
    ASSERT_TRUE(scene);
    auto controller = scene->GetComponentInChildren<BattleSceneController>();
    ASSERT_TRUE(controller);
    if (c.team) {
      auto team = scene->GetComponentInChildren<TeamBattleController>();
      ASSERT_TRUE(team);
      EXPECT_EQ(team->ModeName(), "ember-ridge") << "the battle id without its suffix";
    }
    auto effects = scene->GetComponentInChildren<EnemyReactiveEffects>();
    ASSERT_TRUE(effects);
    EXPECT_TRUE(effects->pulseA_ && effects->pulseB_ && effects->glow_);
    world_.Step();
    EXPECT_TRUE(Opened("Home"));
    EXPECT_TRUE(session_.Journal().empty());
    EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
    Engine::Object::Destroy(scene->GetGameObject());
    world_.Step();
  }
}

TEST_F(BattleSceneTest, TheStartLaunchesTheStageWithItsRunAndOpponents) {
  for (const Kind& kind : {kTeam, kEncounter}) {
    SCOPED_TRACE(kind.name);
    // These records outlive a round, so they are emptied to let the exact counts and lists below
    // speak for one kind.
    session_.ClearJournal();
    host_.runs.clear();
    preloaded_.clear();
    session_.Route("POST", kind.startPath,
                   SessionAnswer::Json(StartAnswer("open", "run-" + std::string(kind.name))));
    SetPending(kind, "stage-ember");
    Open(kind);

    const auto starts = session_.Requests("POST", kind.startPath);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].Json.find("\"stage-ember\""), std::string::npos) << starts[0].Json;
    EXPECT_FALSE(OverlayOpen());
    ASSERT_TRUE(controller_->BattleObject());
    EXPECT_EQ(controller_->BattleObject()->GetTransform()->Parent(), root_->GetTransform());
    EXPECT_EQ(host_.runs, std::vector<std::string>{"run-" + std::string(kind.name)});
    // The preload gets the list as the server sent it, with wolf twice; the table below holds it
    // once.
    EXPECT_EQ(preloaded_, (std::vector<std::string>{"stage-ember", "wolf", "wolf", "bat"}));
    auto table = Opponents();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 2u) << "one entry per opponent id";
    EXPECT_EQ(table->at("wolf")->MaxHp, kind.team ? 120 : 40) << "the first entry of an id wins";
    // A dropped repeat is not silent: the warning names its id.
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "wolf"));
    EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
    world_.ClearLog();
  }
}

TEST_F(BattleSceneTest, TheModeTextAndTheTeamPickTheUnitRefresh) {
  const std::string entries =
      R"([{"level395":4,"name395":"Kestrel","largeValue395":77,"attribute0_395":5}])";
  struct Case {
    const char* name;
    const char* mode;
    std::vector<std::int64_t> team;
    std::size_t generalRequests;
    std::size_t idRequests;
    std::vector<std::int64_t> teamAfter;
  };
  // The answer holds one unit, 77. In the fixed mode it joins a team of one, giving 5 and 77,
  // while a team of two stays 5 and 6. In any other mode the account's units are asked for if the
  // team has someone in it, and the team is left alone.
  const Case cases[] = {
      {"fixed mode, team of one: the built unit joins it",
       TeamBattleTexts::kIdSpecificMode.data(),
       {5},
       0,
       1,
       {5, 77}},
      {"fixed mode, team of two: never pruned",
       TeamBattleTexts::kIdSpecificMode.data(),
       {5, 6},
       0,
       1,
       {5, 6}},
      {"other mode, empty team: no request", "open", {}, 0, 0, {}},
      {"other mode, a team: the account's units", "open", {5}, 1, 0, {5}},
  };
  // Both paths give the same units, so the request counts are what tells them apart.
  session_.Route("GET", "account/entries", SessionAnswer::Json(entries));
  session_.Route("GET", "account/396/ember-ridgeAB12C", SessionAnswer::Json(entries));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.ClearJournal();
    state_->PickList = c.team;
    // Emptied so that the units found afterwards must come from this case's refresh.
    state_->SetEntries(std::nullopt);
    session_.Route("POST", kTeam.startPath, SessionAnswer::Json(StartAnswer(c.mode)));
    SetPending(kTeam, "stage-ember");
    Open(kTeam);
    EXPECT_EQ(Sent("GET", "account/entries"), c.generalRequests);
    EXPECT_EQ(Sent("GET", "account/396/ember-ridgeAB12C"), c.idRequests);
    EXPECT_EQ(*state_->PickList, c.teamAfter);
    // The case without a request has no units to look at.
    if (c.generalRequests + c.idRequests > 0) {
      ASSERT_TRUE(state_->Entries());
      ASSERT_EQ(state_->Entries()->size(), 1u);
      EXPECT_EQ(state_->Entries()->at(0)->Name, "Kestrel");
      EXPECT_EQ(state_->Entries()->at(0)->Level, 4);
    }
    EXPECT_TRUE(controller_->BattleObject()) << "the launch follows the refresh";
    EXPECT_FALSE(OverlayOpen());
  }
}

TEST_F(BattleSceneTest, AWonBattleSubmitsOnceCreditsAndShowsTheRewards) {
  for (const Kind& kind : {kTeam, kEncounter}) {
    SCOPED_TRACE(kind.name);
    session_.ClearJournal();
    // The team has a member so that its reset can be seen. That also makes the entry flow ask for
    // the account's units, hence the route below.
    state_->PickList = std::vector<std::int64_t>{5};
    session_.Route("GET", "account/entries", SessionAnswer::Json("[]"));
    session_.Route("POST", kind.startPath, SessionAnswer::Json(StartAnswer("open")));
    session_.Route("POST", kind.resultPath, SessionAnswer::Json(kResultAnswer));
    // Read anew for each kind, because the first win's credits are still in the wallets and the
    // inventory when the second begins.
    const std::int64_t walletA = state_->WalletValueA();
    const std::int64_t walletB = state_->WalletValueB();
    const std::int64_t potions = state_->Inventory->GetAmount(std::string("s1"));
    SetPending(kind, "stage-ember");
    Open(kind);
    Report("win", 12);

    const auto results = session_.Requests("POST", kind.resultPath);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].Json.find("run-42"), std::string::npos) << results[0].Json;
    EXPECT_NE(results[0].Json.find("12"), std::string::npos) << "the stage's total is sent";
    EXPECT_EQ(state_->WalletValueA(), walletA + 140);
    EXPECT_EQ(state_->WalletValueB(), walletB + 25);
    EXPECT_TRUE(state_->PickList->empty()) << "the team list is reset";
    EXPECT_FALSE(OverlayOpen());
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText("Root/Title"), UiKitTexts::kRewardTitleB);
    EXPECT_EQ(PopupText("Root/A"), "140");
    EXPECT_EQ(PopupText("Root/B"), "25");
    // The two s1 entries add up to 2, although the unknown item stands between them.
    EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), potions + 2)
        << "each granted item once, the missing one left out";
    EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "nowhere"));
    EXPECT_EQ(Pending(kind), kind.team ? "" : "stage-ember")
        << "the team key is cleared, the encounter key survives";
    // Hidden again, or the next kind would find this popup open and pass without its own.
    popup_->Hide();
    world_.ClearLog();
  }
}

// The shipped stages carry no battle data component: a won battle reports the equipment of the
// leader the stage's flow built (the stage starts its battle, so the flow really builds it), the
// ids the player's loadout names, not empty ids.
TEST_F(BattleSceneTest, AWonBattleReportsTheEquipmentOfTheLeaderTheStageBuilt) {
  // The loadout must be in place before the launch, since the leader is built from it there.
  StageDoubles::GiveLeaderEquipment(*state_, source_);
  session_.Route("GET", StageDoubles::kSharedStatePath, SessionAnswer::Json(StageDoubles::kSharedStateJson));
  session_.Route("GET", "account/entries", SessionAnswer::Json("[]"));
  for (const Kind& kind : {kTeam, kEncounter}) {
    SCOPED_TRACE(kind.name);
    session_.ClearJournal();
    // Replaces the waiting stage, and LoadStage hands this one out because it reads the member
    // when called. Its script starts the battle, so the leader really gets built.
    stage_ = world_.InstantiateJson(R"({"objects": [{"name": "FightStagePrefab", "components": [
      {"type": "StageModeFightingScript"}, {"type": "BattleStageFlow"},
      {"type": "StageModePartySlots"}]}]})");
    // The first place is empty because the test supplies no leader: the flow has to build it. The
    // other two are made anew for each kind.
    StageDoubles::StageModePartySlots::Party = {nullptr,
                                           world_.CreateWith<DataGame::PartyUnit>("Second"),
                                           world_.CreateWith<DataGame::PartyUnit>("Third")};
    session_.Route("POST", kind.startPath, SessionAnswer::Json(StartAnswer("open")));
    session_.Route("POST", kind.resultPath, SessionAnswer::Json(kResultAnswer));
    SetPending(kind, "stage-ember");
    Open(kind);
    Report("win", 12);

    const auto results = session_.Requests("POST", kind.resultPath);
    ASSERT_EQ(results.size(), 1u);
    for (const char* field : StageDoubles::kLeaderEquipmentFields) {
      EXPECT_NE(results[0].Json.find(field), std::string::npos) << field << " in " << results[0].Json;
    }
    ASSERT_TRUE(PopupShown());
    popup_->Hide();
    world_.ClearLog();
  }
}

TEST_F(BattleSceneTest, LostAndLeftShowOnlyThePopup) {
  struct Case {
    std::string_view result;
    std::string_view title;
  };
  const Case cases[] = {{Keys::kBattleOutcomeLost, UiKitTexts::kRewardTitleLost},
                        {Keys::kBattleOutcomeLeft, UiKitTexts::kRewardTitleLeft}};
  for (const Kind& kind : {kTeam, kEncounter}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + " " + std::string(c.result));
      session_.ClearJournal();
      session_.Route("POST", kind.startPath, SessionAnswer::Json(StartAnswer("open")));
      // Set again for every case, because the team key is cleared once a battle ends.
      SetPending(kind, "stage-ember");
      Open(kind);
      const std::int64_t walletA = state_->WalletValueA();
      Report(std::string(c.result), 0);
      EXPECT_EQ(Sent("POST", kind.resultPath), 0u);
      EXPECT_EQ(state_->WalletValueA(), walletA);
      ASSERT_TRUE(PopupShown());
      EXPECT_EQ(PopupText("Root/Title"), c.title);
      // Nothing was granted, so the popup shows its placeholder where a win has a number.
      EXPECT_EQ(PopupText("Root/A"), UiKitTexts::kRewardPlaceholder);
      // The same rule as after a win: how the battle ended makes no difference to the pending key.
      EXPECT_EQ(Pending(kind), kind.team ? "" : "stage-ember");
      popup_->Continue();
      EXPECT_TRUE(Opened("Home")) << "closing the popup leads home";
      // Continue leads home, and the explicit Hide makes sure the next case starts with a closed
      // popup.
      popup_->Hide();
    }
  }
}

TEST_F(BattleSceneTest, FailuresHideTheOverlayReportAndLaunchOrCreditNothing) {
  struct Case {
    const char* name;
    SessionAnswer start;
    bool stageLoads;
    bool reachesBattle;
  };
  // Has opponents but no run, so the missing run alone must stop the launch.
  const std::string noRun = R"({"modeText742":"open",)" + std::string(kTwoOpponents) + "}";
  const Case cases[] = {
      {"the start is refused", SessionAnswer::Error(500, "BROKEN", "down"), true, false},
      {"the start names no run", SessionAnswer::Json(noRun), true, false},
      {"the start names no opponents", SessionAnswer::Json(R"({"runId742":"r"})"), true, false},
      {"the stage does not load", SessionAnswer::Json(StartAnswer("open")), false, false},
  };
  for (const Kind& kind : {kTeam, kEncounter}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
      HideNotices();
      // Counted after hiding the earlier notices, so the comparison below speaks for this case.
      const int notices = NoticeA();
      session_.ClearJournal();
      session_.Route("POST", kind.startPath, c.start);
      // Must be set before Open, which runs the load.
      stageLoads_ = c.stageLoads;
      SetPending(kind, "stage-ember");
      Open(kind);
      EXPECT_FALSE(OverlayOpen());
      // The first three cases fail on the start answer and raise a notice. The fourth has a good
      // start and fails on the load, which raises an alert instead.
      if (c.stageLoads) {
        EXPECT_GT(NoticeA(), notices) << "the player is told";
      } else {
        EXPECT_EQ(AlertMessage(), Panels::LaunchTexts::kLaunchFailedMessage)
            << "a stage that does not load is this client's failure, not the server's";
        EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Panels::LaunchTexts::kLaunchFailedLog));
        CloseAlert();
      }
      EXPECT_FALSE(controller_->BattleObject());
      EXPECT_EQ(Sent("POST", kind.resultPath), 0u);
      world_.ClearLog();
    }
  }
  // A refused result credits nothing and leaves the team as it was.
  stageLoads_ = true;
  // The launch succeeds this time, so the refusal meets the result and not the start.
  session_.Route("POST", kTeam.startPath, SessionAnswer::Json(StartAnswer("open")));
  session_.Route("POST", kTeam.resultPath, SessionAnswer::Error(409, "STALE", "too late"));
  state_->PickList = std::vector<std::int64_t>();
  SetPending(kTeam, "stage-ember");
  Open(kTeam);
  const std::int64_t walletA = state_->WalletValueA();
  HideNotices();
  const int notices = NoticeA();
  Report("win", 3);
  // The refused result is sent once and not tried again.
  EXPECT_EQ(Sent("POST", kTeam.resultPath), 1u);
  EXPECT_EQ(state_->WalletValueA(), walletA);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GT(NoticeA(), notices);
  // Without an accepted result there are no rewards to show, so the notice stands in for the
  // popup.
  EXPECT_FALSE(PopupShown());
}

}  // namespace
}  // namespace Tarv::UI
