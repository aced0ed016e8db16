// The stage run scene against the demo account over the loopback backend: the pending run id
// fetched as it is (0 included: the refusal leaves for the list detail), the run's party
// (here the player's own), the stage with its one stat record and the mode id as the battle
// key, the victory's submission (its body, the ids of the leader the stage built, the wallets,
// the granted items with the one without content skipped, the popup), the endings without a
// call, a refused submission, a missing stage prefab (kept: no failure, no stage), a failed
// set-up, and a scene left while its content loads (the party given back, nothing shown).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/ContentEntryArgs.h"
#include "Tarv.UI/Battle/Modes/StageModesTexts.h"
#include "Tarv.UI/Battle/Modes/StageRunModeController.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Battle/Modes/ModeBattleFixture.h"
#include "tests/src/Tarv.UI/Battle/Modes/StageModeDoubles.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace Keys = Config::KeyTexts;
namespace Demo = TestSupport::DemoTexts;
using TestSupport::SessionAnswer;

// These paths must match what the controller posts to: with a wrong one, the checks that expect no
// submission would pass without proving anything.
constexpr const char* kStageRunFetch = "message-link/892";
constexpr const char* kStageRunSubmit = "message-link/893";

// Opens the controller with loaders that record their calls and answer from the test. The switches
// stageLoads_, failPreload_ and holdPreload_ act while the scene sets itself up, so a test sets
// them before OpenRun.
class StageRunModeControllerTest : public Testing::ModeBattleFixture {
 protected:
  StageRunModeControllerTest() {
    UI::Testing::ServeStackableItems(source_, {{Demo::kGrantedItem, "Shard"}});
    demo_ = Testing::SignedInDemo(world_, session_);
    // An object in the test's world stands in for the loaded prefab. The stage loader reads
    // runStage_ only when it is called, so a test may replace it before OpenRun.
    runStage_ = world_.InstantiateJson(R"({"objects": [{"name": "RunStagePrefab", "components": [
      {"type": "StageModeWaitingScript"}, {"type": "BattleStageFlow"}]}]})");
    Managers::ContentEntryArgs::Current->EntryValue = Demo::kStageRunId;
    // The player's own party. Tests compare with this 5 later to see that the battle gave the
    // party back.
    state_->PickList = std::vector<std::int64_t>{5};
    // Signing in has already sent requests and may have logged, so both records are emptied and
    // the counts start with the controller's own calls.
    session_.ClearJournal();
    world_.ClearLog();
  }
  // The party list, the entry arguments and the token are static and outlive the fixture; left as
  // they are, they would carry this test's units, run id and sign-in into the next test.
  ~StageRunModeControllerTest() override {
    Testing::StageModePartySlots::Party.clear();
    Managers::ContentEntryArgs::Current->EntryValue = 0;
    Http::ApiClient::SetAuthToken("");
  }

  // Hands over the references and loaders before the first step, so that the set-up finds them,
  // and returns once the set-up has settled, unless the preload is held.
  Engine::Ref<StageRunModeController> OpenRun() {
    Engine::Ref<StageRunModeController> controller =
        world_.CreateWith<StageRunModeController>("StageRun");
    controller->SetHudButton(hud_);
    controller->SetBattleSetup(setup_);
    controller->SetStageRoot(stageRoot_->GetTransform());
    ModeBattleLoaders loaders = Loaders();
    // A stage that does not load is an empty reference, not an exception, which keeps this case
    // apart from a failed set-up.
    loaders.LoadStage = [this](std::string key, Engine::Ref<Engine::GameObject>)
        -> Engine::Task<Engine::Ref<Engine::GameObject>> {
      stageKeys_.push_back(key);
      co_return stageLoads_ ? runStage_ : Engine::Ref<Engine::GameObject>();
    };
    controller->SetLoaders(std::move(loaders));
    StageModeLoaders stage;
    // Joins the key and the texts with spaces into one line, so a single comparison covers the
    // stage and its opponents. The line is recorded before the failure or the wait, which lets a
    // test see that the preload was reached.
    stage.PreloadList = [this](std::string key, std::vector<std::string> texts,
                               Engine::CancellationToken token) -> Engine::Task<void> {
      std::string line = key;
      for (const std::string& text : texts) line += " " + text;
      preloads_.push_back(line);
      if (failPreload_) throw Engine::InvalidOperationError("preload failed");
      if (holdPreload_) {
        co_await held_.GetTask();
        // After the wait only token is used. It is a parameter and lives in the coroutine's frame,
        // while the captured this belongs to the closure, which may be gone with the controller.
        // For a cancelled token the load ends as cancelled instead of complete.
        token.ThrowIfCancellationRequested();
      }
    };
    // The definition, the backdrop and the reward picture all answer null, so the scene has to
    // come up and show its popup without them.
    stage.StageDefinition = [](std::string)
        -> Engine::Task<Engine::Ref<Game::BattlePrep::StageDefinitionAsset>> { co_return nullptr; };
    stage.Backdrop = [](std::string, Engine::Ref<Engine::GameObject>)
        -> Engine::Task<Engine::Ref<Engine::GameObject>> { co_return nullptr; };
    stage.RewardVisual = [](std::string) -> Engine::Task<Engine::Ref<Engine::Sprite>> {
      co_return nullptr;
    };
    controller->SetStageLoaders(std::move(stage));
    controller_ = controller;
    world_.Step();
    // A held preload cannot finish until the test completes held_, so that test waits for the
    // point it needs by itself.
    if (!holdPreload_) Settle();
    return controller;
  }
  // The step gives the world a frame to carry out the destruction; emptying host_.finish keeps the
  // closed run's ending out of the next one.
  void Close() {
    if (controller_) Engine::Object::Destroy(controller_->GetGameObject());
    world_.Step();
    host_.finish = {};
  }
  // Reads the table from the placed stage, not from runStage_. The lookup by the base class finds
  // the waiting and the fighting script alike. StageInstance must be set, so tests assert it
  // first.
  std::shared_ptr<DataGame::ChoiceScript::EnemyOverrideMap> StageTable() const {
    auto script = controller_->StageInstance()->GetComponent<DataGame::ChoiceScript>();
    return script ? script->EnemyOverrides : nullptr;
  }

  std::unique_ptr<TestSupport::DemoAccount> demo_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<Engine::GameObject> runStage_;
  Engine::Ref<StageRunModeController> controller_;
};

TEST_F(StageRunModeControllerTest, ARunIdOfZeroIsFetchedAsItIsAndTheRefusalLeaves) {
  Managers::ContentEntryArgs::Current->EntryValue = 0;
  OpenRun();
  const auto fetches = session_.Requests("POST", kStageRunFetch);
  ASSERT_EQ(fetches.size(), 1u);
  // The zero has to be in the body as a value; a run id left out would not match.
  EXPECT_NE(fetches[0].Json.find(":0"), std::string::npos) << fetches[0].Json;
  EXPECT_EQ(NoticeA(), 1);
  // The refusal's line names the set-up, the status and the error code.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error,
                            "[StageRun] set-up failed: status 404, code " +
                                std::string(Demo::kUnknownStageRun) + ":"));
  EXPECT_FALSE(OverlayOpen());
  // No preload means the set-up ended at the refused fetch.
  EXPECT_TRUE(preloads_.empty());
  // Comes last because the helper clears the log that the checks above read.
  EXPECT_TRUE(Testing::ContentSceneOpened(world_, "ListDetail"));
}

TEST_F(StageRunModeControllerTest, TheRunsStageIsPlacedWithItsRecordAndModeId) {
  auto controller = OpenRun();
  const auto fetches = session_.Requests("POST", kStageRunFetch);
  ASSERT_EQ(fetches.size(), 1u);
  EXPECT_NE(fetches[0].Json.find(std::to_string(Demo::kStageRunId)), std::string::npos);
  EXPECT_EQ(controller->ModeId(), Demo::kStageRunMode);
  // The whole list is compared, so a second preload or a further opponent would fail here too.
  EXPECT_EQ(preloads_, std::vector<std::string>{std::string(Demo::kStageRunStage) + " " +
                                                std::string(Demo::kStageRunOpponent)});
  ASSERT_TRUE(controller->StageInstance());
  // One load of the run's stage: the prefab it loaded is the one placed.
  EXPECT_EQ(stageKeys_, std::vector<std::string>{std::string(Demo::kStageRunStage)});
  ASSERT_TRUE(StageTable());
  EXPECT_EQ(StageTable()->size(), 1u);
  EXPECT_EQ(StageTable()->at(std::string(Demo::kStageRunOpponent))->MaxHp,
            Demo::kBattleOpponents[0].maxHp);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Log, "[StageRun] preparing record " +
                                                      std::string(Demo::kStageRunOpponent)));
  // The run brings no units: the player's own team, rebuilt as it had no profiles yet.
  EXPECT_EQ(Sent("GET", "account/entries"), 1u);
  ASSERT_TRUE(controller->Snapshot());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 0);
}

TEST_F(StageRunModeControllerTest, AVictoryIsSubmittedCreditedAndItsItemsGranted) {
  OpenRun();
  // The amounts are read before the battle ends, so the checks measure what the victory adds and
  // do not depend on the demo account's starting values.
  const std::int64_t walletA = state_->WalletValueA();
  const std::int64_t walletB = state_->WalletValueB();
  const std::int64_t shards = state_->Inventory->GetAmount(std::string(Demo::kGrantedItem));
  Finish(std::string(Keys::kBattleOutcomeWon), 30);

  const auto submits = session_.Requests("POST", kStageRunSubmit);
  ASSERT_EQ(submits.size(), 1u);
  EXPECT_NE(submits[0].Json.find(std::string(Demo::kStageRunMode)), std::string::npos);
  EXPECT_NE(submits[0].Json.find("30"), std::string::npos) << submits[0].Json;
  EXPECT_EQ(state_->WalletValueA(), walletA + Demo::kStageRunAmountA);
  EXPECT_EQ(state_->WalletValueB(), walletB + Demo::kStageRunAmountB);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string(Demo::kGrantedItem)), shards + 1);
  // The item without content is logged as an error, yet the other item is still credited and the
  // popup still appears.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, std::string(Demo::kGrantedItemWithoutContent)));
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(PopupText("Root/Title"), UiKitTexts::kRewardTitleB);
  EXPECT_EQ(PopupText("Root/A"), std::to_string(Demo::kStageRunAmountA));
  EXPECT_EQ(PopupText("Root/B"), std::to_string(Demo::kStageRunAmountB));
  EXPECT_EQ(Managers::ContentEntryArgs::Current->EntryValue, 0) << "the pending run is used once";
  EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{5}) << "the party is back";
  popup_->Continue();
  EXPECT_TRUE(Testing::ContentSceneOpened(world_, "ListDetail"));
}

// The submission reports the equipment of the leader the stage's flow built for the battle:
// its primary part, posed part and base definition ids and its skill list, as the player's
// loadout names them (the flow really builds it: the stage starts its battle).
TEST_F(StageRunModeControllerTest, AVictoryReportsTheEquipmentOfTheLeaderTheStageBuilt) {
  // The granted item is listed here as well, so that the content served for this test has it when
  // the victory grants it.
  Testing::GiveLeaderEquipment(*state_, source_, {{Demo::kGrantedItem, "Shard"}});
  runStage_ = world_.InstantiateJson(R"({"objects": [{"name": "FightStagePrefab", "components": [
    {"type": "StageModeFightingScript"}, {"type": "BattleStageFlow"},
    {"type": "StageModePartySlots"}]}]})");
  // The slots count from one: index 1 gives Lead, the first entry, and index 4 would give null.
  Testing::StageModePartySlots::Party = {MakeUnit("Lead", true), MakeUnit("Second", false),
                                         MakeUnit("Third", false)};

  session_.Route("GET", Testing::kSharedStatePath, SessionAnswer::Json(Testing::kSharedStateJson));
  auto controller = OpenRun();
  ASSERT_TRUE(controller->StageInstance());
  // Asserted before the ending, since the report can name the leader's equipment only if the flow
  // has built that leader.
  ASSERT_EQ(host_.started, 1) << "the stage's battle was set up";
  Finish(std::string(Keys::kBattleOutcomeWon), 12);

  const auto submits = session_.Requests("POST", kStageRunSubmit);
  ASSERT_EQ(submits.size(), 1u);
  // The fields are searched one by one, so their order in the body does not matter.
  for (const char* field : Testing::kLeaderEquipmentFields) {
    EXPECT_NE(submits[0].Json.find(field), std::string::npos) << field << " in " << submits[0].Json;
  }
  ASSERT_TRUE(PopupShown()) << "the demo account accepts the real ids";
  EXPECT_EQ(PopupText("Root/Title"), UiKitTexts::kRewardTitleB);
}

TEST_F(StageRunModeControllerTest, DefeatAndRetreatShowTheirPopupWithoutACall) {
  for (const std::string_view key : {Keys::kBattleOutcomeLost, Keys::kBattleOutcomeLeft}) {
    SCOPED_TRACE(key);
    // Set again in each round, because the ending before it has used up the pending run and left
    // 0.
    Managers::ContentEntryArgs::Current->EntryValue = Demo::kStageRunId;
    OpenRun();
    const std::int64_t walletA = state_->WalletValueA();
    Finish(std::string(key), 0);
    EXPECT_TRUE(world_.Logged(Engine::LogType::Log, std::string(StageModesTexts::kStageRunTag) +
                                                        " finish key " + std::string(key) +
                                                        ", value 0"));
    // The journal is not cleared between the rounds, so in the second one this covers both
    // endings.
    EXPECT_EQ(Sent("POST", kStageRunSubmit), 0u);
    EXPECT_EQ(state_->WalletValueA(), walletA);
    EXPECT_EQ(Managers::ContentEntryArgs::Current->EntryValue, 0);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText("Root/Title"), key == Keys::kBattleOutcomeLost
                                           ? UiKitTexts::kRewardTitleLost
                                           : UiKitTexts::kRewardTitleLeft);
    popup_->Continue();
    EXPECT_TRUE(Testing::ContentSceneOpened(world_, "ListDetail"));
    // Hidden before the next round, so that the popup seen there is a new one.
    popup_->Hide();
    Close();
  }
}

TEST_F(StageRunModeControllerTest, ARefusedSubmissionIsToldOnceAndCreditsNothing) {
  OpenRun();
  // Replaced only after OpenRun, so the fetch and the set-up still get the demo account's answers
  // and just the submission fails.
  session_.Route("POST", kStageRunSubmit, SessionAnswer::Error(500, "BROKEN", "down"));
  const std::int64_t walletA = state_->WalletValueA();
  const std::int64_t shards = state_->Inventory->GetAmount(std::string(Demo::kGrantedItem));
  Finish(std::string(Keys::kBattleOutcomeWon), 9);
  // At least one, because a request answered with 500 may be sent again; the notice must still
  // come exactly once.
  EXPECT_GE(Sent("POST", kStageRunSubmit), 1u);
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error,
                            "[StageRun] submission failed: status 500, code BROKEN:"));
  EXPECT_EQ(state_->WalletValueA(), walletA);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string(Demo::kGrantedItem)), shards);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(StageRunModeControllerTest, AMissingStagePrefabLeavesTheSceneWithoutAStageOrANotice) {
  stageLoads_ = false;
  auto controller = OpenRun();
  EXPECT_FALSE(controller->StageInstance());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, StageModesTexts::kStageRunNoStageLog));
  EXPECT_EQ(NoticeA(), 0);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{5}) << "the party is back";
  // Unlike a failed set-up, a missing stage opens no other scene: the player stays here without a
  // notice.
  EXPECT_FALSE(Testing::ContentSceneOpened(world_, "ListDetail"));
}

TEST_F(StageRunModeControllerTest, AFailedSetUpIsToldGivesThePartyBackAndLeaves) {
  failPreload_ = true;
  OpenRun();
  EXPECT_EQ(NoticeA(), 1);
  // A plain exception is logged with its own text, where a refusal by the backend is logged with
  // status and code.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "[StageRun] set-up failed: preload failed"));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{5});
  EXPECT_TRUE(Testing::ContentSceneOpened(world_, "ListDetail"));
}

TEST_F(StageRunModeControllerTest, LeavingWhileTheContentLoadsGivesThePartyBackAndShowsNothing) {
  holdPreload_ = true;
  auto controller = OpenRun();
  // The preload writes its line just before it waits, so a line here means the set-up now stands
  // at held_.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !preloads_.empty(); }, 10));
  ASSERT_TRUE(controller->Snapshot()) << "the party was installed before the content";
  // Closing comes before the release: the load then resumes for a scene that is already gone. The
  // other way round, the set-up would simply complete.
  Close();
  held_.SetResult();
  // Gives the resumed load time to run on; without these frames the checks for nothing shown could
  // pass too early.
  world_.StepFrames(5);
  EXPECT_EQ(NoticeA(), 0);
  EXPECT_FALSE(Testing::ContentSceneOpened(world_, "ListDetail"));
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{5});
}

}  // namespace
}  // namespace Tarv::UI::BattleModes
