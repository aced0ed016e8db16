// The challenge scene against the demo account over the loopback backend: the pending values
// (incomplete: back to the pooled list, nothing asked), the fetch and the parallel set-up with
// the party under a snapshot, the backdrop of a backdrop-kind stage, the victory's report (its
// body, the wallets, the popup, the granted items with the one without content skipped), the
// endings without a call, a refused report, every set-up failure and a scene left while its
// content loads.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Modes/ChallengeBattleController.h"
#include "Tarv.UI/Battle/Modes/StageModesTexts.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Battle/Modes/ModeBattleFixture.h"
#include "tests/src/Tarv.UI/Battle/Modes/StageModeDoubles.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace Keys = Config::KeyTexts;
namespace Demo = TestSupport::DemoTexts;
using Store = Managers::ScreenStateStore;
using TestSupport::SessionAnswer;

// The same literal picks out the journalled requests to count or read and, through Route, replaces
// the answer that a call gets.
constexpr const char* kChallengeFetch = "pooled-list/1209";
constexpr const char* kChallengeReport = "pooled-list/1210";
constexpr const char* kChallengeEventKey = "spring-cup-2026";

// Adds the demo account, a stage definition and a backdrop to the shared battle fixture. A test
// sets the pending values and definition_ first, then calls OpenChallenge, then Finish if the
// battle is to end. One that opens a second scene calls Close in between, while the counters in
// host_ run on.
class ChallengeBattleControllerTest : public Testing::ModeBattleFixture {
 protected:
  // The order matters at the end: the journal and the log are cleared last, so that whatever the
  // sign-in and the set-up left there is not counted as the scene's own calls.
  ChallengeBattleControllerTest() {
    // Content is served for this one item. The other item the victory grants gets none here, which
    // is what makes the error line expected in the victory test.
    UI::Testing::ServeStackableItems(source_, {{Demo::kGrantedItem, "Shard"}});
    demo_ = Testing::SignedInDemo(world_, session_);
    // The child goes under the fixture's stage before a scene opens, so that the stage instance
    // placed later has a child of this name to find.
    replaced_ = world_.CreateObject(std::string(StageModesTexts::kChallengeReplacedChild));
    replaced_->GetTransform()->SetParent(stage_->GetTransform(), false);
    backdropPrefab_ = world_.CreateObject("BackdropPrefab");
    SetPending(kChallengeEventKey, std::string(Demo::kChallengeEntry), "challenge-stage");
    // A party of the single number 5 marks the player's own pick: the challenge installs an empty
    // one, so reading 5 again means the party was given back.
    state_->PickList = std::vector<std::int64_t>{5};
    session_.ClearJournal();
    world_.ClearLog();
  }
  // The pending values and the token are static and outlive the fixture, so they are emptied here
  // or the next test would start with them.
  ~ChallengeBattleControllerTest() override {
    SetPending("", "", "");
    Http::ApiClient::SetAuthToken("");
  }

  // The three values live in two holders: event key and entry in the list's pair, the stage key in
  // the shared one. An empty string stands for a missing value.
  static void SetPending(const std::string& eventKey, const std::string& entry,
                         const std::string& stage) {
    Store::ListPair->TextA = eventKey;
    Store::ListPair->TextB = entry;
    Store::SharedHolder->Text = stage;
  }

  // Everything is handed to the controller before the first step, which lets it run. With
  // holdPreload_ set the scene is returned unsettled, its content still loading, and the test must
  // complete held_ itself.
  Engine::Ref<ChallengeBattleController> OpenChallenge() {
    Engine::Ref<ChallengeBattleController> controller =
        world_.CreateWith<ChallengeBattleController>("Challenge");
    controller->SetHudButton(hud_);
    controller->SetBattleSetup(setup_);
    controller->SetStageRoot(stageRoot_->GetTransform());
    controller->SetLoaders(Loaders());
    StageModeLoaders stage;
    // The member is read when the loader is called, not when it is made. A test sets definition_
    // before opening the scene; left null, it means a stage without a definition.
    stage.StageDefinition = [this](std::string)
        -> Engine::Task<Engine::Ref<Game::BattlePrep::StageDefinitionAsset>> {
      co_return definition_;
    };
    stage.Backdrop = [this](std::string key, Engine::Ref<Engine::GameObject>)
        -> Engine::Task<Engine::Ref<Engine::GameObject>> {
      // The keys pile up over several scenes, so a test that opens a second one clears the list
      // first.
      backdropKeys_.push_back(key);
      co_return backdropPrefab_;
    };
    controller->SetStageLoaders(std::move(stage));
    controller_ = controller;
    world_.Step();
    if (!holdPreload_) Settle();
    return controller;
  }
  // The placed stage's child that a backdrop replaces.
  static bool ReplacedChildActive(const ChallengeBattleController& controller) {
    // A missing child reads as false, just like an inactive one. The stage instance itself must
    // exist, as it is not checked.
    auto child = controller.StageInstance()->GetTransform()->Find(
        StageModesTexts::kChallengeReplacedChild);
    return child && child->GetGameObject()->ActiveSelf();
  }
  // The step after Destroy lets the world process the removal, and the finish callback is dropped
  // so that a later Finish cannot reach the closed scene.
  void Close() {
    if (controller_) Engine::Object::Destroy(controller_->GetGameObject());
    world_.Step();
    host_.finish = {};
  }

  std::unique_ptr<TestSupport::DemoAccount> demo_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<Engine::GameObject> replaced_;
  Engine::Ref<Engine::GameObject> backdropPrefab_;
  // This pointer keeps the asset alive. definition_ is made from its raw address, so the asset is
  // declared first and thus destroyed after it.
  std::shared_ptr<Game::BattlePrep::StageDefinitionAsset> definitionAsset_;
  Engine::Ref<Game::BattlePrep::StageDefinitionAsset> definition_;
  std::vector<std::string> backdropKeys_;
  Engine::Ref<ChallengeBattleController> controller_;
};

TEST_F(ChallengeBattleControllerTest, IncompletePendingValuesReturnToThePooledListAndAskNothing) {
  // Round 0 empties the entry and keeps the stage key, round 1 the reverse. The event key is
  // present in both.
  for (int missing = 0; missing < 2; ++missing) {
    SCOPED_TRACE(missing == 0 ? "no entry" : "no stage key");
    SetPending(kChallengeEventKey, missing == 0 ? "" : std::string(Demo::kChallengeEntry),
               missing == 0 ? "challenge-stage" : "");
    OpenChallenge();
    EXPECT_TRUE(Testing::ContentSceneOpened(world_, "PooledList"));
    EXPECT_TRUE(session_.Journal().empty());
    EXPECT_TRUE(preloads_.empty());
    Close();
  }
}

TEST_F(ChallengeBattleControllerTest, TheChallengeIsFetchedAndBothSidesAreSetUpTogether) {
  auto controller = OpenChallenge();
  const auto fetches = session_.Requests("POST", kChallengeFetch);
  ASSERT_EQ(fetches.size(), 1u);
  EXPECT_NE(fetches[0].Json.find(std::string(Demo::kChallengeEntry)), std::string::npos);
  // The line holds the stage key, the party's size and the number of opponents: an empty party
  // against one opponent gives 0+1. The player's leader is not counted.
  EXPECT_EQ(preloads_, std::vector<std::string>{"challenge-stage 0+1"});
  EXPECT_EQ(controller->BattleId(), Demo::kChallengeBattleKey);
  EXPECT_EQ(controller->PlayerSideName(), "Kestrel") << "no player-side name: the player's own";
  EXPECT_EQ(controller->OpponentSideName(), Demo::kChallengeOpponentSide);
  ASSERT_TRUE(Opponent(0).GetProfile());
  EXPECT_EQ(Opponent(0).GetProfile()->Name, Demo::kChallengeOpponentName) << "names unchanged";
  EXPECT_TRUE(Opponent(0).GetGameObject()->ActiveSelf());
  EXPECT_EQ(Leader().GetProfile(), controller->PlayerProfile());
  EXPECT_EQ(host_.battleKeys, std::vector<std::string>{std::string(Demo::kChallengeBattleKey)});
  EXPECT_EQ(host_.started, 1);
  EXPECT_EQ(host_.partySide.attackPercent, 0) << "no side damage modifiers";
  // The snapshot holds the player's own party while the challenge's is installed, so it must exist
  // as long as the battle runs.
  ASSERT_TRUE(controller->Snapshot());
  EXPECT_TRUE(state_->PickList->empty()) << "the challenge's (empty) party is installed";
  EXPECT_FALSE(controller->Backdrop()) << "a stage without a definition has no backdrop";
  EXPECT_TRUE(ReplacedChildActive(*controller));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 0);
}

TEST_F(ChallengeBattleControllerTest, ABackdropKindStageGetsItsBackdropInPlaceOfTheFixedChild) {
  // The definition has to be in place before the scene opens, since the loader hands out whatever
  // definition_ holds at that moment.
  definitionAsset_ = std::make_shared<Game::BattlePrep::StageDefinitionAsset>();
  definitionAsset_->KindNumber = Game::BattlePrep::StageDefinitionAsset::kBackdropKind;
  definitionAsset_->BackdropKey = "Backdrops/cliffs";
  definition_ = Engine::Ref<Game::BattlePrep::StageDefinitionAsset>(definitionAsset_.get());
  auto controller = OpenChallenge();
  EXPECT_EQ(backdropKeys_, std::vector<std::string>{"Backdrops/cliffs"});
  ASSERT_TRUE(controller->Backdrop());
  EXPECT_NE(controller->Backdrop()->GetTransform()->Parent(), stageRoot_->GetTransform())
      << "not placed with the stage";
  EXPECT_NE(controller->Backdrop(), backdropPrefab_) << "a copy of the prefab";
  // No main camera in the test: the zoom is 1.
  EXPECT_FLOAT_EQ(controller->Backdrop()->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_FALSE(ReplacedChildActive(*controller));
  Close();

  // Of the backdrop kind but without a key: an error line, the battle goes on without one.
  definitionAsset_->BackdropKey = "  ";
  backdropKeys_.clear();
  controller = OpenChallenge();
  EXPECT_TRUE(backdropKeys_.empty());
  EXPECT_FALSE(controller->Backdrop());
  EXPECT_TRUE(ReplacedChildActive(*controller));
  // The count runs over both scenes of this test, one start each.
  EXPECT_EQ(host_.started, 2);
}

TEST_F(ChallengeBattleControllerTest, AVictoryIsReportedCreditedAndItsItemsGranted) {
  auto controller = OpenChallenge();
  // The amounts are read before the finish and compared as differences, so the test does not
  // depend on what the demo account starts with.
  const std::int64_t walletA = state_->WalletValueA();
  const std::int64_t walletB = state_->WalletValueB();
  const std::int64_t shards = state_->Inventory->GetAmount(std::string(Demo::kGrantedItem));
  Finish(std::string(Keys::kBattleOutcomeWon), 40);

  const auto reports = session_.Requests("POST", kChallengeReport);
  ASSERT_EQ(reports.size(), 1u);
  const std::string& body = reports[0].Json;
  const auto key = body.find(kChallengeEventKey);
  const auto battle = body.find(std::string(Demo::kChallengeBattleKey));
  // This finds the first 40 in the body, so the order check below holds only while neither the
  // event key nor the battle key contains these digits.
  const auto amount = body.find("40");
  ASSERT_NE(key, std::string::npos) << body;
  ASSERT_NE(battle, std::string::npos) << body;
  ASSERT_NE(amount, std::string::npos) << body;
  EXPECT_LT(key, battle) << "the event key, then the battle key, then the value";
  EXPECT_LT(battle, amount) << body;
  EXPECT_EQ(state_->WalletValueA(), walletA + Demo::kChallengeAmountA);
  EXPECT_EQ(state_->WalletValueB(), walletB + Demo::kChallengeAmountB);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string(Demo::kGrantedItem)), shards + 1);
  // An item without content costs an error line, not the reward: the wallets and the other item
  // are still credited.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, std::string(Demo::kGrantedItemWithoutContent)));
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(PopupText("Root/Title"), UiKitTexts::kRewardTitleB);
  EXPECT_EQ(PopupText("Root/A"), std::to_string(Demo::kChallengeAmountA));
  EXPECT_EQ(PopupText("Root/B"), std::to_string(Demo::kChallengeAmountB));
  EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{5}) << "the player's party is back";
  // With the entry and the stage key emptied, opening the scene again would take the incomplete
  // path back to the list instead of repeating the battle.
  EXPECT_TRUE(Store::SharedHolder->Text.empty());
  EXPECT_TRUE(Store::ListPair->TextB.empty());
  EXPECT_EQ(Store::ListPair->TextA, kChallengeEventKey) << "the list's event key stays";
  popup_->Continue();
  EXPECT_TRUE(Testing::ContentSceneOpened(world_, "PooledList"));
}

TEST_F(ChallengeBattleControllerTest, DefeatAndRetreatShowTheirPopupWithoutACall) {
  for (const std::string_view key : {Keys::kBattleOutcomeLost, Keys::kBattleOutcomeLeft}) {
    SCOPED_TRACE(key);
    // Set anew in each round, because the constructor fills them once and a finished battle can
    // leave them empty.
    SetPending(kChallengeEventKey, std::string(Demo::kChallengeEntry), "challenge-stage");
    OpenChallenge();
    const std::int64_t walletA = state_->WalletValueA();
    Finish(std::string(key), 0);
    EXPECT_EQ(Sent("POST", kChallengeReport), 0u);
    EXPECT_EQ(state_->WalletValueA(), walletA);
    EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{5});
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText("Root/Title"), key == Keys::kBattleOutcomeLost
                                           ? UiKitTexts::kRewardTitleLost
                                           : UiKitTexts::kRewardTitleLeft);
    popup_->Continue();
    EXPECT_TRUE(Testing::ContentSceneOpened(world_, "PooledList"));
    // Hidden by hand so that the next round's check sees its own popup and not this one.
    popup_->Hide();
    Close();
  }
}

TEST_F(ChallengeBattleControllerTest, ARefusedReportIsToldOnceAndCreditsNothing) {
  OpenChallenge();
  // Routed after the scene is open, so the fetch has already succeeded and the report alone is
  // refused.
  session_.Route("POST", kChallengeReport, SessionAnswer::Error(500, "BROKEN", "down"));
  const std::int64_t walletA = state_->WalletValueA();
  const std::int64_t shards = state_->Inventory->GetAmount(std::string(Demo::kGrantedItem));
  Finish(std::string(Keys::kBattleOutcomeWon), 9);
  // The number of attempts is left open, so a repeated call passes too. The player must still see
  // exactly one notice.
  EXPECT_GE(Sent("POST", kChallengeReport), 1u);
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_EQ(state_->WalletValueA(), walletA);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string(Demo::kGrantedItem)), shards);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(ChallengeBattleControllerTest, EverySetUpFailureIsToldGivesThePartyBackAndLeaves) {
  // Each row breaks one step of the set-up and leaves the others working; stageLoads is the one
  // flag where false means failure.
  struct Case {
    const char* name;
    bool failingFetch;
    bool failPreload;
    bool stageLoads;
  };
  const Case cases[] = {
      {"the fetch is refused", true, false, true},
      {"the content does not load", false, true, true},
      {"the stage does not load", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideNotices();
    // The notice count grows from case to case, so each one is measured against its own start.
    const int notices = NoticeA();
    // A fresh sign-in comes before the refusal is routed, so the refusal is the later setting for
    // this case.
    demo_ = Testing::SignedInDemo(world_, session_);
    if (c.failingFetch) session_.Route("POST", kChallengeFetch, SessionAnswer::Error(500, "BROKEN", "down"));
    failPreload_ = c.failPreload;
    stageLoads_ = c.stageLoads;
    SetPending(kChallengeEventKey, std::string(Demo::kChallengeEntry), "challenge-stage");
    state_->PickList = std::vector<std::int64_t>{5};
    world_.ClearLog();
    OpenChallenge();
    EXPECT_EQ(NoticeA(), notices + 1) << "told once";
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{5}) << "the party is back";
    EXPECT_EQ(host_.started, 0);
    EXPECT_TRUE(Testing::ContentSceneOpened(world_, "PooledList"));
    Close();
  }
}

TEST_F(ChallengeBattleControllerTest, LeavingWhileTheContentLoadsShowsNothing) {
  holdPreload_ = true;
  OpenChallenge();
  // Waits until the load has really been asked for. Closing earlier would test a scene that had
  // not begun loading.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !preloads_.empty(); }, 10));
  Close();
  // The load completes after its scene is gone, and the frames that follow give the waiting set-up
  // time to resume. Without them the checks below would pass before anything could go wrong.
  held_.SetResult();
  world_.StepFrames(5);
  EXPECT_EQ(NoticeA(), 0);
  EXPECT_FALSE(Testing::ContentSceneOpened(world_, "PooledList"));
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{5});
}

}  // namespace
}  // namespace Tarv::UI::BattleModes
