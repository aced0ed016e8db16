// The stage battle against the demo account over the loopback backend: the battle data asked
// with the scene's stage key, the content key taken from the screen state, every unit built
// into its own slot before the battle starts, the versus texts and their defaults, the win's
// report (its path and body), the gains credited, the team list reset and the result popup
// with the answer's player values applied, the endings without a call and the one that shows
// nothing, the popup's close and every set-up failure (the stage unit without a slot included,
// told once with the overlay down) leading back to the battles' list, a refused report, a win whose equipment cannot be read, the presence line of
// long and short keys, and the battle gains' rule table of the grant applier.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/BattleSceneKey.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Battle/Modes/StageBattleController.h"
#include "Tarv.UI/Battle/Modes/StageBattleTexts.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Battle/Modes/ModeBattleFixture.h"
#include "tests/src/Tarv.UI/Battle/Modes/StageModeDoubles.h"

namespace Tarv::UI::DataScreens {
namespace {

namespace StageKeyTexts = Config::KeyTexts;
namespace StageDemo = TestSupport::DemoTexts;
using StageStore = Managers::ScreenStateStore;
using StageFault = TestSupport::DemoAccountSettings::StageBattleFault;

// Deliberately different from the stage key in the request paths, so a test can tell which of the
// two keys reached the loaders.
constexpr const char* kStageContentKey = "stage-content-ember";

// The data request and the win's report share the stage key and differ in the last part, 770 here
// and 771 for the report.
std::string StageDataPath() { return "player/" + std::string(StageDemo::kStageKey) + "/770"; }
std::string StageReportPath() { return "player/" + std::string(StageDemo::kStageKey) + "/771"; }

// A test opens the scene with OpenStage, ends the battle with Finish, and calls Close before it
// opens another scene in the same world.
class StageBattleControllerTest : public BattleModes::Testing::ModeBattleFixture {
 protected:
  StageBattleControllerTest() {
    SignIn(TestSupport::DemoAccountSettings());
    Managers::BattleSceneKey::Value = kStageContentKey;
    // Not empty on purpose: the stage's empty team has to replace it visibly.
    state_->PickList = std::vector<std::int64_t>{5};
    // Cleared after the sign-in, so its requests and log lines are not counted in the tests.
    session_.ClearJournal();
    world_.ClearLog();
  }
  ~StageBattleControllerTest() override {
    // The key and the token are static and outlive the fixture, so they are emptied for the next
    // test.
    Managers::BattleSceneKey::Value.clear();
    Http::ApiClient::SetAuthToken("");
  }

  // A fresh demo account with these settings, signed in with its first entry.
  void SignIn(TestSupport::DemoAccountSettings settings) {
    demo_ = std::make_unique<TestSupport::DemoAccount>(session_, std::move(settings));
    // Two tokens take turns: the account's token authorises the sign-in, and the token in its
    // answer replaces it for every later request.
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Http::AccountApi::PostSignIn(StageDemo::kEntries[0].id);
    // The answer comes through the backend, so the wait is in real time, and the result is taken
    // once the task has completed. A fatal check ends SignIn but not its caller.
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 10));
    auto answer = std::move(signIn).Result();
    ASSERT_TRUE(answer && answer->Token);
    Http::ApiClient::SetAuthToken(*answer->Token);
  }

  // Returns once the set-up has settled, whether it led to a battle or failed; the caller has to
  // check which.
  Engine::Ref<StageBattleController> OpenStage(std::string stageKey = std::string(StageDemo::kStageKey)) {
    Engine::Ref<StageBattleController> controller =
        world_.CreateWith<StageBattleController>("StageBattle");
    controller->SetStageKey(std::move(stageKey));
    controller->SetHudButton(hud_);
    controller->SetBattleSetup(setup_);
    controller->SetStageRoot(stageRoot_->GetTransform());
    controller->SetLoaders(Loaders());
    controller_ = controller;
    // The controller starts on this frame, so its key, scene parts and loaders must all be set
    // before it.
    world_.Step();
    Settle();
    return controller;
  }
  // Makes the world ready for another round and also works when no scene was opened. The destroyed
  // controller goes with the next frame, and the host's finish callback is emptied so that a later
  // check for no battle does not see the old one.
  void Close() {
    if (controller_) Engine::Object::Destroy(controller_->GetGameObject());
    world_.Step();
    host_.finish = {};
    popup_->Hide();
  }

  std::unique_ptr<TestSupport::DemoAccount> demo_;
  Engine::Ref<StageBattleController> controller_;
};

TEST_F(StageBattleControllerTest, TheBattleDataIsAskedAndEveryUnitIsBuiltBeforeTheBattle) {
  auto controller = OpenStage();
  ASSERT_EQ(Sent("POST", StageDataPath()), 1u) << "the stage key is the path's key";
  EXPECT_EQ(preloads_, std::vector<std::string>{std::string(kStageContentKey) + " 0+2"})
      << "the content key of the screen state, no team, two stage units";
  // One load, and with the content key rather than the stage key that went into the request.
  EXPECT_EQ(stageKeys_, std::vector<std::string>{kStageContentKey});
  ASSERT_TRUE(controller->StageInstance());
  EXPECT_EQ(controller->StageInstance()->GetTransform()->Parent(), stageRoot_->GetTransform());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Opponent(i).GetProfile());
    EXPECT_EQ(Opponent(i).GetProfile()->Name, StageDemo::kStageUnits[i].name) << "each in its own slot";
    EXPECT_TRUE(Opponent(i).GetGameObject()->ActiveSelf());
  }
  EXPECT_FALSE(Opponent(2).GetProfile()) << "a slot without a stage unit is left alone";
  ASSERT_TRUE(controller->LastStageProfile());
  // Either unit may be the last one built, so the test does not rely on an order between the two.
  EXPECT_TRUE(controller->LastStageProfile() == Opponent(0).GetProfile() ||
              controller->LastStageProfile() == Opponent(1).GetProfile());
  ASSERT_TRUE(controller->PlayerProfile());
  EXPECT_EQ(Leader().GetProfile(), controller->PlayerProfile());
  EXPECT_TRUE(state_->PickList->empty()) << "the team list is the stage's (empty) team";
  EXPECT_EQ(controller->StageText(), StageDemo::kStageText);
  // The host is given the text from the battle data's answer, not the content key; the win's
  // report carries the same text.
  EXPECT_EQ(host_.battleKeys, std::vector<std::string>{std::string(StageDemo::kStageText)});
  EXPECT_EQ(host_.started, 1);
  EXPECT_EQ(host_.opponents.size(), setup_->GetOpponentUnits().size());
  EXPECT_EQ(controller->Title(), "Kestrel") << "no title: the player's name";
  EXPECT_EQ(controller->Subtitle(), StageDemo::kStageSubtitle);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 0);
  EXPECT_EQ(Managers::BattleSceneKey::Value, kStageContentKey) << "kept until the battle ends";
}

TEST_F(StageBattleControllerTest, AWinIsReportedCreditedAndShownWithItsPlayerValues) {
  auto controller = OpenStage();
  // Opening the stage emptied the list, so it is filled again; otherwise the reset checked below
  // would pass without one.
  state_->PickList = std::vector<std::int64_t>{5, 6};
  // Read before the win, since the gain is checked as a difference from whatever balance the demo
  // account starts with.
  const std::int64_t walletB = state_->WalletValueB();
  // Zeroed so that a leftover value cannot pass for the one the report's answer brings.
  state_->Profile->ValueI = 0;
  Finish(std::string(StageKeyTexts::kBattleOutcomeWon), 40);

  const auto reports = session_.Requests("POST", StageReportPath());
  ASSERT_EQ(reports.size(), 1u);
  const std::string& body = reports[0].Json;
  EXPECT_NE(body.find(std::string(StageDemo::kStageText)), std::string::npos) << body;
  EXPECT_NE(body.find("40"), std::string::npos) << body;
  EXPECT_EQ(state_->WalletValueB(), walletB + StageDemo::kStageGainB);
  // Both a missing list and an empty one count as reset.
  EXPECT_TRUE(!state_->PickList || state_->PickList->empty()) << "the team list is reset";
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(PopupText("Root/Title"), UiKitTexts::kRewardTitleB);
  EXPECT_EQ(PopupText("Root/A"), std::to_string(StageDemo::kStageGainA));
  EXPECT_EQ(PopupText("Root/B"), std::to_string(StageDemo::kStageGainB));
  // The answer says to apply its values: the progress is the answer's.
  EXPECT_EQ(state_->Profile->ValueI, StageDemo::kStageProgress);
  EXPECT_TRUE(Managers::BattleSceneKey::Value.empty()) << "the battle ended";
  EXPECT_EQ(StageStore::StageKey, Managers::ManagerTexts::kDefaultStageKey)
      << "the mode run's content key is not the stage battle's";
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 0);
  EXPECT_FALSE(Opened("TeamBattleLobby")) << "the popup stays until it is closed";
  popup_->Continue();
  EXPECT_TRUE(Opened("TeamBattleLobby")) << "closing it goes back to the battles' list";
}

TEST_F(StageBattleControllerTest, TheOtherEndingsCallNothingAndOnlyTwoShowThePopup) {
  struct Case {
    std::string_view key;
    bool shown;
    std::string_view title;
  };
  // The last row is a key the controller does not know: it still ends the battle and empties the
  // content key, but shows no popup, so there is nothing to close.
  const Case cases[] = {
      {StageKeyTexts::kBattleOutcomeLost, true, UiKitTexts::kRewardTitleLost},
      {StageKeyTexts::kBattleOutcomeLeft, true, UiKitTexts::kRewardTitleLeft},
      {"unknown-ending", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Each ending empties the key, so every round has to set it again before opening.
    Managers::BattleSceneKey::Value = kStageContentKey;
    OpenStage();
    const std::int64_t walletB = state_->WalletValueB();
    Finish(std::string(c.key), 0);
    EXPECT_EQ(Sent("POST", StageReportPath()), 0u);
    EXPECT_EQ(state_->WalletValueB(), walletB);
    EXPECT_TRUE(Managers::BattleSceneKey::Value.empty()) << "every ending empties the key";
    EXPECT_EQ(PopupShown(), c.shown);
    if (c.shown) {
      EXPECT_EQ(PopupText("Root/Title"), c.title);
      // The popup's own default is a scene this program does not ship.
      popup_->Continue();
      EXPECT_TRUE(Opened("TeamBattleLobby")) << "closing it goes back to the battles' list";
    }
    Close();
  }
}

TEST_F(StageBattleControllerTest, EverySetUpFailureIsToldOnceAndTakesTheOverlayDown) {
  struct Case {
    const char* name;
    StageFault fault;
    const char* stageKey;
    bool failPreload;
    bool stageLoads;
    std::size_t opponentSlots;
  };
  // Each row breaks one thing and leaves the rest working. The last one leaves a single slot for
  // the demo's two stage units, so the second unit has nowhere to go.
  const Case cases[] = {
      {"the battle data answers 500", StageFault::DataServerError, StageDemo::kStageKey.data(), false, true, 3},
      {"an unknown stage", StageFault::None, "nowhere_st001", false, true, 3},
      {"the content does not load", StageFault::None, StageDemo::kStageKey.data(), true, true, 3},
      {"the stage content does not load", StageFault::None, StageDemo::kStageKey.data(), false, false, 3},
      {"a stage unit has no slot", StageFault::None, StageDemo::kStageKey.data(), false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideNotices();
    const int notices = NoticeA();
    TestSupport::DemoAccountSettings settings;
    settings.StageBattleFaults = c.fault;
    // The faults are settings of the demo account, so each round needs a new account and a new
    // sign-in.
    SignIn(settings);
    failPreload_ = c.failPreload;
    stageLoads_ = c.stageLoads;
    // With 3 this changes nothing; with 1 it drops two slots, and the loop at the end of the round
    // adds two new units to get back to 3.
    setup_->OpponentSlots().resize(c.opponentSlots);
    Managers::BattleSceneKey::Value = kStageContentKey;
    host_.started = 0;
    // Cleared after the sign-in, so the failure line found below belongs to this round.
    world_.ClearLog();
    OpenStage(c.stageKey);
    EXPECT_EQ(NoticeA(), notices + 1) << "told once";
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(host_.started, 0);
    // An empty callback shows that the host was not handed a battle to end.
    EXPECT_FALSE(host_.finish) << "no battle";
    // The failure is written as a plain log line, not as an error, so the type matters in this
    // check.
    EXPECT_TRUE(world_.Logged(Engine::LogType::Log, std::string(StageBattleTexts::kStageFailedLog)));
    EXPECT_TRUE(Opened("TeamBattleLobby")) << "a scene without a battle has no way out: the list again";
    Close();
    while (setup_->OpponentSlots().size() < 3) setup_->OpponentSlots().push_back(MakeUnit("Rival", false));
  }
}

TEST_F(StageBattleControllerTest, ARefusedReportIsToldOnceAndShowsNothing) {
  // Two ways to be refused: the server answers 500, or it works but the win has already been taken
  // by an earlier report.
  for (const StageFault fault : {StageFault::ReportServerError, StageFault::None}) {
    SCOPED_TRACE(fault == StageFault::None ? "nothing owed" : "500");
    HideNotices();
    TestSupport::DemoAccountSettings settings;
    settings.StageBattleFaults = fault;
    SignIn(settings);
    Managers::BattleSceneKey::Value = kStageContentKey;
    OpenStage();
    // The same controller gets two wins in this round, and the popup and notices of the first are
    // hidden so that the checks below see the second alone.
    if (fault == StageFault::None) {
      // The owed win is taken by a first report; the second one is refused.
      Finish(std::string(StageKeyTexts::kBattleOutcomeWon), 1);
      popup_->Hide();
      HideNotices();
    }
    // Both values are read after the first report, because that one was accepted and did credit
    // the wallet.
    const int notices = NoticeA();
    const std::int64_t walletB = state_->WalletValueB();
    Finish(std::string(StageKeyTexts::kBattleOutcomeWon), 9);
    // A lower bound, since the round with nothing owed also holds the accepted report.
    EXPECT_GE(Sent("POST", StageReportPath()), 1u);
    EXPECT_EQ(NoticeA(), notices + 1);
    EXPECT_EQ(state_->WalletValueB(), walletB);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(OverlayOpen());
    Close();
  }
}

TEST_F(StageBattleControllerTest, AWinWithoutThePlayersUnitIsToldAndSendsNothing) {
  // The content never loaded, so the player's unit was never built; a win that still arrives
  // fails at the equipment read, inside the report's action.
  failPreload_ = true;
  auto controller = OpenStage();
  // The failed set-up has already told its own notice; it is hidden and the count taken here, so
  // the one expected below is the win's.
  HideNotices();
  const int notices = NoticeA();
  const std::int64_t walletB = state_->WalletValueB();
  // Handed straight to the controller, because without a battle the host has no finish callback to
  // go through.
  controller->OnKey(std::string(StageKeyTexts::kBattleOutcomeWon), 5);
  world_.Step();
  // The report's action runs over several frames; it has to end before the absence of a request
  // means anything.
  ASSERT_TRUE(world_.RunForSettled(2.0));
  Settle();
  EXPECT_EQ(Sent("POST", StageReportPath()), 0u);
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(state_->WalletValueB(), walletB);
}

// The last five characters are cut when the key has at least five: ember_cave_st001 has 16 and
// keeps its first 11, abcdef keeps a, and abcde keeps nothing. With four, abcd is shown whole, and
// an empty key gives the bare prefix.
TEST(StageBattlePresenceTest, TheKeyLosesItsSuffixUnlessItIsTooShortToHaveOne) {
  const std::string prefix(StageBattleTexts::kStagePresencePrefix);
  const struct {
    std::string_view key;
    std::string expected;
  } cases[] = {
      {"ember_cave_st001", prefix + "ember_cave_"},
      {"abcdef", prefix + "a"},
      {"abcde", prefix},
      {"abcd", prefix + "abcd"},
      {"", prefix},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StageBattleController::PresenceDetails(c.key), c.expected) << c.key;
  }
}

// Applying gains needs the player's state but no battle, so this uses the plain session fixture
// instead of the battle one.
class BattleGainsTest : public UI::Testing::SessionScreenFixture {};

TEST_F(BattleGainsTest, GainsAAndBAreCreditedAndNothingElseIsTouchedOrShown) {
  StartSession();
  const std::int64_t walletA = state_->WalletValueA();
  const std::int64_t walletB = state_->WalletValueB();
  const std::int64_t items = state_->Inventory->GetAmount(std::string("demo_item"));
  // One entry for each case of the preset: 150 goes to wallet A, 30 to wallet B, and the two items
  // have no effect under these rules, so the inventory keeps its amount.
  std::vector<GrantEntry> entries{
      GrantEntry{std::string(GrantPresets::kBattleGainKindA), "", 150},
      GrantEntry{std::string(StageKeyTexts::kGrantWalletB), "", 30},
      GrantEntry{"item", "demo_item", 2},
  };
  auto task = GrantApplier::ApplyAsync(GrantPresets::BattleGains(), std::move(entries));
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 10));
  const std::vector<Services::RewardDisplayEntry> lines = std::move(task).Result();
  EXPECT_EQ(state_->WalletValueA(), walletA + 150);
  EXPECT_EQ(state_->WalletValueB(), walletB + 30);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("demo_item")), items);
  // The credited gains return no display lines either, so a caller has nothing to show from this
  // result.
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
