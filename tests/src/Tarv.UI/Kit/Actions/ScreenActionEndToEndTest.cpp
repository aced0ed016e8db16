// The screen action runner end to end: a small shop screen clicked through the event system
// runs a real granting endpoint over the loopback backend (real session envelopes), the
// grant applier credits the managers and the inventory and shows the reward list dialog, and
// every failure ends in its own form with the overlay hidden. Clicks go through the event
// system, so a click that the overlay blocks fails.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Http/Endpoints/ActionPanelApiB.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/PendingRequestTracker.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/runtime/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/session/SessionBackend.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using TestSupport::SessionAnswer;

constexpr std::string_view kGrantPath = Http::EndpointPaths::kActionPanelB1076;

// The shop screen: its Buy button runs one granting action with the options and grant
// rules the test gives it.
class TradeScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(TradeScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Buy)

 public:
  void Buy() {
    ScreenAction::Run(
        this, options, [] { return Http::ActionPanelApiB::Call1076(); },
        [this](std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord751>>> granted)
            -> Engine::Task<void> {
          return GrantApplier::ApplyAndShowAsync(rules, GrantEntriesOf(granted));
        })
        .Forget();
    ++presses;
  }

  ScreenActionOptions options;
  GrantRules rules;
  int presses = 0;
};

constexpr const char* kShopJson = R"({"objects": [
  {"name": "Events", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
  {"name": "Shop", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas", "fields": {"renderMode": 0}}, {"type": "GraphicRaycaster"},
                  {"type": "TradeScreen", "id": 1}],
   "children": [{"name": "Buy", "transform": {"type": "RectTransform",
                   "fields": {"sizeDelta": [240, 80]}},
                 "components": [{"type": "Image", "id": 2},
                   {"type": "Button", "fields": {"targetGraphic": {"ref": 2},
                     "onClick": {"persistentCalls": [{"target": {"ref": 1}, "methodName": "Buy"}]}}}]}]}]})";

std::string Grant(std::string_view kind, std::string_view id, std::int64_t amount) {
  return R"({"kind751":")" + std::string(kind) + R"(","id751":")" + std::string(id) +
         R"(","amount751":)" + std::to_string(amount) + "}";
}
std::string Grants(const std::vector<std::string>& entries) {
  std::string json = "[";
  for (std::size_t i = 0; i < entries.size(); ++i) json += (i ? "," : "") + entries[i];
  return json + "]";
}

class ScreenActionEndToEndTest : public Testing::SessionScreenFixture {
 protected:
  ScreenActionEndToEndTest() {
    Testing::ServeStackableItems(source_, {{"s1", "Potion"}, {"token", "Token"}});
    StartSession();
    dialog_ = registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
    cell_ = world_.LoadPrefab(Testing::kRewardCellJson);
    dialog_->SetCellPrefab(cell_->Root());

    (void)world_.LoadPrefab(kShopJson)->InstantiateRoots();
    shop_ = Engine::Object::FindAnyObjectByType<TradeScreen>(Engine::FindObjectsInactive::Include);
    shop_->rules = GrantPresets::ScreenLoop({});
    world_.ClearLog();
  }

  std::size_t GrantRequests() const { return session_.Requests("POST", kGrantPath).size(); }
  static int NoticeC() {
    auto panel = Game::SystemNoticePanel::TryGetInstance();
    return panel ? panel->NoticeCCount() : 0;
  }
  // Clicks Buy and runs until the action has ended (the overlay went again).
  void BuyAndSettle() {
    ASSERT_TRUE(world_.Click("Shop/Buy"));
    Settle();
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<RewardListDialog> dialog_;
  std::shared_ptr<Engine::PrefabData> cell_;
  Engine::Ref<TradeScreen> shop_;
};

// Every credit role of the screens' rule table, in one answer: exact moves, the item in the
// inventory, one cell per shown entry (ownership is credited and not shown), the dialog's
// size for that many lines, and the overlay gone at the end.
TEST_F(ScreenActionEndToEndTest, GrantsOfEveryRoleMoveTheStateAndShowOneCellPerEntry) {
  account_->Balance = 100;
  state_->Profile->WalletB = 10;
  session_.Route("POST", std::string(kGrantPath),
                 SessionAnswer::Json(Grants(
                     {Grant(Keys::kGrantBalance, "", 25), Grant(Keys::kGrantWalletB, "", 7),
                      Grant(Keys::kGrantWalletB, "", -2), Grant(Keys::kGrantWalletC, "", 3),
                      Grant(Keys::kGrantStatusA, "", 1), Grant(Keys::kGrantOwned, "hat_7", 1),
                      Grant("item", "s1", 4), Grant(Keys::kGrantBalance, "", -5)})));
  BuyAndSettle();

  EXPECT_EQ(GrantRequests(), 1u);
  EXPECT_EQ(account_->Balance, 120);
  EXPECT_EQ(state_->WalletValueB(), 15);  // two entries of one kind are both credited
  EXPECT_EQ(state_->WalletValueC(), 3);
  EXPECT_TRUE(account_->HasStatusA());
  EXPECT_TRUE(state_->IsOwned("hat_7"));
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), 4);
  ASSERT_TRUE(dialog_);
  EXPECT_TRUE(dialog_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(dialog_->Spawned().size(), 7u);
  EXPECT_EQ(dialog_->DialogCanvas()->SortingOrder(), 20);
  const auto size = dialog_->Panel()->GetTransform().As<Engine::RectTransform>()->SizeDelta();
  EXPECT_EQ(size, Engine::Vector2(960, 680));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 0);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

// The other presets over the same endpoint: the player screens' inline form credits kind C and
// also adds it as an item, and shows the status kind by kind; the static form credits and
// adds without a dialog.
TEST_F(ScreenActionEndToEndTest, ThePlayerScreenPresetsCreditAndShowByTheirOwnRules) {
  struct Case {
    const char* name;
    GrantRules rules;
    std::int64_t walletC;
    std::int64_t tokens;
    bool statusA;
    std::int64_t balance;
    bool dialog;
    std::size_t cells;
  };
  const std::vector<Case> cases = {
      {"inline", GrantPresets::PlayerInline({}, true, true), 3, 3, true, 2, true, 3},
      {"static", GrantPresets::PlayerStatic(), 0, 3, false, 2, false, 0},
  };
  session_.Route("POST", std::string(kGrantPath),
                 SessionAnswer::Json(Grants({Grant(Keys::kGrantWalletC, "any", 3),
                                             Grant(Keys::kGrantStatusA, "", 1),
                                             Grant(Keys::kGrantBalance, "", 2)})));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    state_->Profile->WalletC = 0;
    account_->Balance = 0;
    account_->Status.clear();
    dialog_->Close();
    shop_->rules = c.rules;
    BuyAndSettle();
    EXPECT_EQ(state_->WalletValueC(), c.walletC);
    EXPECT_EQ(state_->Inventory->GetAmount(std::string("token")), c.tokens);
    EXPECT_EQ(account_->HasStatusA(), c.statusA);
    EXPECT_EQ(account_->Balance, c.balance);
    EXPECT_EQ(dialog_->GetGameObject()->ActiveSelf(), c.dialog);
    if (c.dialog) {
      EXPECT_EQ(dialog_->Spawned().size(), c.cells);
    }
  }
}

// An answer of currencies only (no definition to look up) with and without the dialog: every
// entry credited in order either way, one cell per shown entry only when the dialog is shown.
// ApplyAsync still answers the lines of a rule table without a dialog, for callers that read
// them.
TEST_F(ScreenActionEndToEndTest, ACurrencyOnlyAnswerIsCreditedWholeWithOrWithoutTheDialog) {
  const std::vector<std::string> answer = {
      Grant(Keys::kGrantBalance, "", 25), Grant(Keys::kGrantWalletB, "", 7),
      Grant(Keys::kGrantOwned, "hat_9", 1), Grant(Keys::kGrantBalance, "", -5)};
  session_.Route("POST", std::string(kGrantPath), SessionAnswer::Json(Grants(answer)));
  for (const bool dialog : {true, false}) {
    SCOPED_TRACE(dialog ? "dialog" : "no dialog");
    account_->Balance = 100;
    state_->Profile->WalletB = 0;
    dialog_->Close();
    shop_->rules = GrantPresets::ScreenLoop({});
    shop_->rules.showDialog = dialog;
    BuyAndSettle();
    EXPECT_EQ(account_->Balance, 120);
    EXPECT_EQ(state_->WalletValueB(), 7);
    EXPECT_TRUE(state_->IsOwned("hat_9"));
    EXPECT_EQ(dialog_->GetGameObject()->ActiveSelf(), dialog);
    if (dialog) {
      EXPECT_EQ(dialog_->Spawned().size(), 3u);
    }
    EXPECT_FALSE(OverlayOpen());
  }
  GrantRules hidden = GrantPresets::ScreenLoop({});
  hidden.showDialog = false;
  Engine::Task<std::vector<Services::RewardDisplayEntry>> lines =
      GrantApplier::ApplyAsync(hidden, {GrantEntry{std::string(Keys::kGrantBalance), "", 4},
                                        GrantEntry{std::string(Keys::kGrantOwned), "hat_9", 1},
                                        GrantEntry{std::string(Keys::kGrantWalletB), "", 2}});
  ASSERT_TRUE(world_.RunUntil([&] { return lines.IsCompleted(); }, 1.0));
  const std::vector<Services::RewardDisplayEntry> shown = lines.Result();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Kind, Keys::kGrantBalance);
  EXPECT_EQ(shown[0].Amount, 4);
  EXPECT_EQ(shown[1].Kind, Keys::kGrantWalletB);
  EXPECT_EQ(account_->Balance, 124);
}

// A failing endpoint or a refused grant: exactly one notice, nothing credited, overlay gone.
TEST_F(ScreenActionEndToEndTest, FailuresShowTheirNoticeOnceAndCreditNothing) {
  struct Case {
    const char* name;
    SessionAnswer answer;
    int noticeA;
    int noticeC;
  };
  const std::vector<Case> cases = {
      {"server error", SessionAnswer::Error(500, "BOOM", "down"), 1, 0},
      {"forbidden code", SessionAnswer::Error(403, std::string(Keys::kErrorForbidden), "no"), 0, 1},
      {"other 403", SessionAnswer::Error(403, "OTHER", "no"), 1, 0},
      {"not json", SessionAnswer::Raw(400, "<html>nope</html>"), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int beforeA = NoticeA();
    const int beforeC = NoticeC();
    account_->Balance = 50;
    session_.Route("POST", std::string(kGrantPath), c.answer);
    BuyAndSettle();
    EXPECT_EQ(NoticeA() - beforeA, c.noticeA);
    EXPECT_EQ(NoticeC() - beforeC, c.noticeC);
    EXPECT_EQ(account_->Balance, 50);
    EXPECT_FALSE(dialog_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "the action failed"));
    world_.ClearLog();
    // The notice panel blocks the screen: it goes for the next case.
    Game::SystemNoticePanel::Instance()->Hide();
  }
}

// A second click inside the throttle interval sends nothing and leaves the overlay alone;
// once the interval has passed the next click runs again.
TEST_F(ScreenActionEndToEndTest, AThrottledSecondClickSendsNothingAndLeavesTheOverlay) {
  float next = 0.0f;
  shop_->options = ScreenActionOptions().Id("buy").Throttle(next, 5.0f);
  session_.Route("POST", std::string(kGrantPath),
                 SessionAnswer::Json(Grants({Grant(Keys::kGrantBalance, "", 1)})));
  BuyAndSettle();
  EXPECT_EQ(GrantRequests(), 1u);
  dialog_->Close();
  ASSERT_TRUE(world_.Click("Shop/Buy"));
  EXPECT_FALSE(OverlayOpen());
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(GrantRequests(), 1u);
  EXPECT_EQ(shop_->presses, 2);
  world_.StepFrames(300);  // five seconds of unscaled time
  dialog_->Close();
  BuyAndSettle();
  EXPECT_EQ(GrantRequests(), 2u);
  EXPECT_EQ(account_->Balance, 2);
}

// While the overlay is up it takes the clicks: the screen below cannot start a second action.
TEST_F(ScreenActionEndToEndTest, TheOverlayBlocksClicksWhileTheActionRuns) {
  Engine::TaskCompletionSource<int> answer;
  ScreenAction::Run(shop_, ScreenActionOptions().Id("slow"), [&] {
    return answer.GetTask();
  }).Forget();
  ASSERT_TRUE(OverlayOpen());
  EXPECT_FALSE(world_.Click("Shop/Buy"));
  EXPECT_EQ(shop_->presses, 0);
  answer.SetResult(1);
  EXPECT_FALSE(OverlayOpen());
  world_.Ui().Clear();
  session_.Route("POST", std::string(kGrantPath), SessionAnswer::Json(Grants({})));
  BuyAndSettle();  // nothing is left on the wire when the test ends
  EXPECT_EQ(shop_->presses, 1);
}

// A missing item definition under each policy: fail the action (entries after it are not
// applied, no dialog, one notice), skip with an error line, or skip with a warning line.
TEST_F(ScreenActionEndToEndTest, AMissingDefinitionFollowsTheRulesPolicy) {
  struct Case {
    MissingDefinition policy;
    std::int64_t balance;
    std::int64_t walletB;
    bool dialog;
    std::size_t cells;
    Engine::LogType logType;
    const char* log;
    int noticeA;
  };
  const std::vector<Case> cases = {
      {MissingDefinition::FailAction, 5, 0, false, 0, Engine::LogType::Error,
       "no item definition of kind item with id ghost", 1},
      {MissingDefinition::SkipWithError, 5, 2, true, 2, Engine::LogType::Error,
       "no item definition of kind item with id ghost; the entry is skipped", 0},
      {MissingDefinition::SkipWithWarning, 5, 2, true, 2, Engine::LogType::Warning,
       "no item definition for item / ghost", 0},
  };
  session_.Route(
      "POST", std::string(kGrantPath),
      SessionAnswer::Json(Grants({Grant(Keys::kGrantBalance, "", 5), Grant("item", "ghost", 1),
                                  Grant(Keys::kGrantWalletB, "", 2)})));
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.policy));
    account_->Balance = 0;
    state_->Profile->WalletB = 0;
    const int before = NoticeA();
    dialog_->Close();
    shop_->rules.missing = c.policy;
    BuyAndSettle();
    EXPECT_EQ(account_->Balance, c.balance);  // earlier credits are never rolled back
    EXPECT_EQ(state_->WalletValueB(), c.walletB);
    EXPECT_EQ(dialog_->GetGameObject()->ActiveSelf(), c.dialog);
    if (c.dialog) {
      EXPECT_EQ(dialog_->Spawned().size(), c.cells);
    }
    EXPECT_TRUE(world_.Logged(c.logType, c.log));
    EXPECT_EQ(NoticeA() - before, c.noticeA);
    EXPECT_FALSE(OverlayOpen());
    world_.ClearLog();
    if (auto panel = Game::SystemNoticePanel::TryGetInstance()) panel->Hide();
  }
}

// Each failure form with its log line: the general handler, the report naming the action's
// id, the screen's own handler (and its fallback when the filter does not match), and none
// (the exception reaches the unobserved-task log). The overlay goes in every form.
TEST_F(ScreenActionEndToEndTest, EachFailureFormEndsWithItsOwnLogLine) {
  struct Case {
    const char* name;
    ScreenActionOptions options;
    int noticeA;
    int screenCalls;
    Engine::LogType logType;
    const char* log;
    bool runnerLine = true;  // the runner's own line, naming the action
  };
  int screenCalls = 0;
  const auto screen = [&screenCalls](std::exception_ptr) { ++screenCalls; };
  const std::vector<Case> cases = {
      {"handle", ScreenActionOptions().Id("buy").FailWithHandle(), 1, 0, Engine::LogType::Error,
       "ScreenAction buy: the action failed"},
      {"report", ScreenActionOptions().Id("buy").FailWithReport(), 1, 0, Engine::LogType::Error,
       "the action for buy failed"},
      {"screen", ScreenActionOptions().Id("buy").FailWith(screen), 0, 1, Engine::LogType::Error,
       "ScreenAction buy: the action failed"},
      {"screen, filtered in",
       ScreenActionOptions().Id("buy").FailWith(screen).FailWithOnly(400, "SOLD_OUT"), 0, 1,
       Engine::LogType::Log, "ScreenAction buy: the screen takes the refusal"},
      {"screen, filtered out",
       ScreenActionOptions()
           .Id("buy")
           .FailWith(screen, ActionFailure::ReportAndShow)
           .FailWithOnly(409),
       1, 0, Engine::LogType::Error, "the action for buy failed"},
      // A screen's log prefix as the id: the line says "failed:" once.
      {"report, a log prefix as the id",
       ScreenActionOptions().Id("Shop: the purchase failed: ").FailWithReport(), 1, 0,
       Engine::LogType::Error,
       "ScreenAction: the action for Shop: the purchase failed: backend call failed"},
      {"none", ScreenActionOptions().Id("buy").FailUnhandled(), 0, 0, Engine::LogType::Exception,
       "HTTP status 400"},
      // The quiet forms: the handler's notice without the runner's line.
      {"handle without log", ScreenActionOptions().Id("buy").FailWithHandleWithoutLog(), 1, 0,
       Engine::LogType::Error, "", false},
      {"bare report", ScreenActionOptions().Id("buy").FailWithBareReport(), 1, 0,
       Engine::LogType::Error, "", false},
      {"screen, filtered out to the bare report",
       ScreenActionOptions()
           .Id("buy")
           .FailWith(screen, ActionFailure::ReportQuiet)
           .FailWithOnly(409),
       1, 0, Engine::LogType::Error, "", false},
  };
  session_.Route("POST", std::string(kGrantPath), SessionAnswer::Error(400, "SOLD_OUT", "gone"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screenCalls = 0;
    const int before = NoticeA();
    shop_->options = c.options;
    BuyAndSettle();
    EXPECT_EQ(NoticeA() - before, c.noticeA);
    EXPECT_EQ(screenCalls, c.screenCalls);
    if (c.runnerLine) {
      EXPECT_TRUE(world_.Logged(c.logType, c.log));
    } else {
      EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "ScreenAction buy"));
      EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "the action for buy"));
    }
    EXPECT_FALSE(OverlayOpen());
    world_.ClearLog();
    if (auto panel = Game::SystemNoticePanel::TryGetInstance()) panel->Hide();
  }
}

}  // namespace
}  // namespace Tarv::UI
