// The one-action panels from their prefab documents over the loopback backend: each case
// asserts the request sent (or none), the exact local change, the message and the overlay down
// at the end.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Rewards/Activities/AttemptsPopup.h"
#include "Tarv.UI/Rewards/Activities/AttemptsPopupTexts.h"
#include "Tarv.UI/Shop/Exchange/BalanceExchangePanel.h"
#include "Tarv.UI/Rewards/Prizes/ClaimGrantPopup.h"
#include "Tarv.UI/Rewards/Prizes/CodeEntryPanel.h"
#include "Tarv.UI/Rewards/Prizes/SmallPanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "Tarv.UI/Shop/Exchange/BalanceExchangeTexts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Panels {
namespace {

namespace Keys = Config::KeyTexts;
namespace Paths = Http::EndpointPaths;
namespace Texts = SmallPanelTexts;
using TestSupport::SessionAnswer;

// Builds one grant as a JSON object: Granted("item", "s1", 2) gives
// {"kind751":"item","id751":"s1","amount751":2}. Kind and id are pasted in unescaped, so a quote
// or backslash in either would break the body.
std::string Granted(std::string_view kind, std::string_view id, int amount) {
  return R"({"kind751":")" + std::string(kind) + R"(","id751":")" + std::string(id) +
         R"(","amount751":)" + std::to_string(amount) + "}";
}

// Shared ground for the one-action panels: a started session, two stackable items as content and
// the reward dialog. A test instantiates its panel, sets known counters, routes an answer, acts
// and compares the local state. Cases run in a loop share one session, so ResetCounters has to
// come between them.
class SmallPanelsTest : public UI::Testing::SessionScreenFixture {
 protected:
  SmallPanelsTest() {
    // "s1" an item; "token" the definition wallet C's kind resolves to as an item.
    UI::Testing::ServeStackableItems(source_, {{"s1", "Potion"}, {"token", "Token"}});
    StartSession();
    dialog_ = registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
  }

  // Loads a prefab and returns the component on its root object; children are not searched. A
  // missing prefab records a failure and gives an empty reference, because a fatal gtest assertion
  // cannot be used in a function that returns a value. Callers therefore assert the result before
  // using it.
  template <class T>
  Engine::Ref<T> Instantiate(std::string_view path) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(path);
    EXPECT_TRUE(prefab) << path;
    if (!prefab) return {};
    Engine::Ref<T> panel = Engine::Object::Instantiate(prefab)->GetComponent<T>();
    return panel;
  }
  Engine::Ref<MessageDialog> Confirmation() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  // A dialog that the registry does not find counts as closed, so a test that needs it open must
  // assert true here before it calls Confirm.
  bool ConfirmationOpen() {
    Engine::Ref<MessageDialog> dialog = Confirmation();
    return dialog && dialog->GetGameObject()->ActiveSelf();
  }
  bool LinkPopupOpen() {
    auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    return link && link->GetGameObject()->ActiveSelf();
  }
  // Brings the local state back to a known start between cases. The balance is set outright, while
  // wallets and items only have an add, so each is reduced by its own amount: 2000 plus -2000
  // leaves 0. An item id granted by a new test must join the list below, or its count carries over
  // into the next case.
  void ResetCounters(std::int64_t balance) {
    account_->SetBalance(balance);
    state_->AddWalletValueB(-state_->WalletValueB());
    state_->AddWalletValueC(-state_->WalletValueC());
    state_->AddWalletValueD(-state_->WalletValueD());
    for (const char* id : {"s1", "token"}) {
      state_->Inventory->AddStackable(id, -state_->Inventory->GetAmount(std::string(id)));
    }
    // The spawned rewards are cleared as well as the dialog closed, since the tests count
    // Spawned() from zero in each case.
    if (dialog_) {
      dialog_->Close();
      dialog_->Clear();
    }
    CloseAlert();
    HideNotices();
  }

  // Initialised here so that it exists before the constructor body hands it to
  // ServeStackableItems.
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<RewardListDialog> dialog_;
};

// ---- code entry

TEST_F(SmallPanelsTest, CodeEntryCreditsEveryCurrencyAndShowsWalletsCAndDAsItems) {
  Engine::Ref<CodeEntryPanel> panel = Instantiate<CodeEntryPanel>(
      std::string(Texts::kPanelFolder) + "CodeEntryPanel");
  ASSERT_TRUE(panel);
  panel->Open();
  ResetCounters(100);
  // The balance kind comes twice and not side by side, so crediting only the first or last such
  // entry would show: 100 + 40 + 1 = 141.
  session_.Route("POST", std::string(Paths::kMarkerPanelB1029),
                 SessionAnswer::Json("[" + Granted(Keys::kGrantBalance, "x", 40) + "," +
                                     Granted(Keys::kGrantWalletB, "x", 7) + "," +
                                     Granted(Keys::kGrantWalletC, "token", 3) + "," +
                                     Granted("item", "s1", 2) + "," +
                                     Granted(Keys::kGrantBalance, "x", 1) + "]"));
  panel->InputField()->SetText(" GIFT ");
  panel->OnSubmit();
  Settle();
  const auto sent = session_.Requests("POST", Paths::kMarkerPanelB1029);
  // Fatal on purpose: back() on an empty vector is undefined, so the test must stop here if
  // nothing was sent.
  ASSERT_EQ(sent.size(), 1u);
  // The code as typed, blanks kept.
  EXPECT_NE(sent.back().Json.find(R"(" GIFT ")"), std::string::npos) << sent.back().Json;
  EXPECT_EQ(account_->Balance, 141);  // two balance entries, each credited
  EXPECT_EQ(state_->WalletValueB(), 7);
  EXPECT_EQ(state_->WalletValueC(), 3);
  // Wallet C is credited and also an item of the inventory.
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("token")), 3);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), 2);
  // One spawned reward per entry: the two balance entries are not merged into one.
  EXPECT_EQ(dialog_->Spawned().size(), 5u);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 0);
}

TEST_F(SmallPanelsTest, CodeEntryRejectionsSelectTheirMessages) {
  Engine::Ref<CodeEntryPanel> panel = Instantiate<CodeEntryPanel>(
      std::string(Texts::kPanelFolder) + "CodeEntryPanel");
  ASSERT_TRUE(panel);
  panel->Open();
  struct Case {
    const char* name;
    SessionAnswer answer;
    std::string message;  // empty: the error handler's notice instead
  };
  // The three listed codes have their own messages. A 400 with an unlisted code, or with a body
  // that is no error record, falls back to M0. The 500 is not treated as a rejection and goes to
  // the error handler.
  const std::vector<Case> cases = {
      {"E1", SessionAnswer::Error(400, std::string(Texts::kCodeErrorE1), "x"),
       std::string(Texts::kCodeMessageM1)},
      {"E3", SessionAnswer::Error(400, std::string(Texts::kCodeErrorE3), "x"),
       std::string(Texts::kCodeMessageM3)},
      {"E5", SessionAnswer::Error(400, std::string(Texts::kCodeErrorE5), "x"),
       std::string(Texts::kCodeMessageM5)},
      {"unlisted code", SessionAnswer::Error(400, "OTHER", "x"), std::string(Texts::kCodeMessageM0)},
      {"no error record", SessionAnswer::Raw(400, "not a record"),
       std::string(Texts::kCodeMessageM0)},
      {"server failure", SessionAnswer::Error(500, "BROKEN", "x"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetCounters(100);
    session_.Route("POST", std::string(Paths::kMarkerPanelB1029), c.answer);
    panel->InputField()->SetText("CODE");
    // The request count runs on through all cases, so each one is measured against the count just
    // before its own submit.
    const std::size_t before = Sent("POST", Paths::kMarkerPanelB1029);
    panel->OnSubmit();
    Settle();
    // A rejection is sent once; a server failure may be retried by the client.
    if (c.message.empty()) {
      EXPECT_GE(Sent("POST", Paths::kMarkerPanelB1029), before + 1);
    } else {
      EXPECT_EQ(Sent("POST", Paths::kMarkerPanelB1029), before + 1);
    }
    // Alert and notice exclude each other: a rejection gives its message and no notice, a server
    // failure gives a notice and an empty alert.
    EXPECT_EQ(AlertMessage(), c.message);
    EXPECT_EQ(NoticeA() > 0, c.message.empty());
    EXPECT_EQ(account_->Balance, 100);
    EXPECT_TRUE(dialog_->Spawned().empty());
    EXPECT_FALSE(OverlayOpen());
    // The input is kept for another try.
    EXPECT_EQ(panel->InputField()->Text(), "CODE");
  }
  // An empty code sends nothing.
  ResetCounters(100);
  panel->ClearInput();
  const std::size_t before = Sent("POST", Paths::kMarkerPanelB1029);
  panel->OnSubmit();
  // A few frames pass so that a request sent by mistake could still reach the count.
  world_.StepFrames(5);
  EXPECT_EQ(Sent("POST", Paths::kMarkerPanelB1029), before);
  EXPECT_EQ(AlertMessage(), std::string(Texts::kCodeEmpty));
}

// ---- balance exchange

TEST_F(SmallPanelsTest, ExchangePreviewCapsAtTheBalanceAndNeverThrows) {
  // The balance is set before the panel opens, because the text checked below is the one that
  // opening draws.
  ResetCounters(50);
  Engine::Ref<BalanceExchangePanel> panel = Instantiate<BalanceExchangePanel>(
      std::string(Texts::kPanelFolder) + "BalanceExchangePanel");
  ASSERT_TRUE(panel);
  panel->Open();
  EXPECT_EQ(panel->BalanceText()->GetText(), "50");
  struct Case {
    const char* typed;
    std::string field, preview;
  };
  // One unit of balance previews as 100 of wallet B, so 7 gives 700. An amount above the balance
  // is rewritten in the field itself: 51 becomes 50 and previews 5000.
  const std::vector<Case> cases = {
      {"", "", std::string(BalanceExchangeTexts::kExchangePreviewEmpty)},
      {"7", "7", "700"},
      {"50", "50", "5000"},
      {"51", "50", "5000"},
      // Digits beyond 64 bits are above any balance.
      {"99999999999999999999999", "50", "5000"},
      // The field takes digits and a leading minus only.
      {"abc", "", std::string(BalanceExchangeTexts::kExchangePreviewEmpty)},
      {"-", "-", std::string(BalanceExchangeTexts::kExchangePreviewEmpty)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // No case types "0", so the second SetText is a real change of the text in every case, also
    // for the empty one on a field that is still empty.
    panel->AmountField()->SetText("0");
    panel->AmountField()->SetText(c.typed);
    EXPECT_EQ(panel->AmountField()->Text(), c.field);
    EXPECT_EQ(panel->PreviewText()->GetText(), c.preview);
  }
  // A balance whose wallet value would not fit in 64 bits previews nothing.
  ResetCounters(std::numeric_limits<std::int64_t>::max());
  // A tenth of the maximum is below the balance, so the cap leaves it alone, but times 100 it
  // exceeds 64 bits. That makes the overflow check, not the cap, decide this preview.
  panel->AmountField()->SetText(std::to_string(std::numeric_limits<std::int64_t>::max() / 10));
  EXPECT_EQ(panel->PreviewText()->GetText(), std::string(BalanceExchangeTexts::kExchangePreviewEmpty));
  // Both sides of the limit: 92233720368547758 times 100 is 9223372036854775800, seven below the
  // maximum, and one unit more no longer fits, so there is no value.
  EXPECT_EQ(BalanceExchangePanel::Converted(std::numeric_limits<std::int64_t>::max() / 100),
            std::numeric_limits<std::int64_t>::max() / 100 * 100);
  EXPECT_FALSE(BalanceExchangePanel::Converted(std::numeric_limits<std::int64_t>::max() / 100 + 1));
}

TEST_F(SmallPanelsTest, ExchangeChecksConfirmsPostsAndAppliesLocally) {
  ResetCounters(50);
  Engine::Ref<BalanceExchangePanel> panel = Instantiate<BalanceExchangePanel>(
      std::string(Texts::kPanelFolder) + "BalanceExchangePanel");
  ASSERT_TRUE(panel);
  panel->Open();
  struct Refusal {
    const char* typed;
    std::string message;
  };
  // Typed without the preview's cap (the field's text set quietly, as a paste would leave it).
  const std::vector<Refusal> refusals = {
      {"", std::string(BalanceExchangeTexts::kExchangeEmpty)},
      {"-", std::string(BalanceExchangeTexts::kExchangeInvalid)},
      {"99999999999999999999", std::string(BalanceExchangeTexts::kExchangeInvalid)},
      {"60", std::string(BalanceExchangeTexts::kExchangeInsufficient)},
      {"0", std::string(BalanceExchangeTexts::kExchangeInvalid)},
      {"-3", std::string(BalanceExchangeTexts::kExchangeInvalid)},
  };
  // What cannot be read as a 64-bit number, and what is zero or negative, is invalid; a readable
  // amount above the balance of 50 is insufficient. The twenty nines are therefore invalid here,
  // although the preview treats such a number as above the balance and caps it.
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.typed);
    // Neighbouring cases such as "0" and "-3" expect the same message, so an alert left open would
    // let the next case pass without being checked.
    CloseAlert();
    panel->AmountField()->SetTextWithoutNotify(r.typed);
    panel->OnExchange();
    EXPECT_EQ(AlertMessage(), r.message);
    EXPECT_FALSE(ConfirmationOpen());
  }
  EXPECT_EQ(Sent("POST", Paths::kMarkerPanelA917), 0u);
  CloseAlert();

  // A failed request changes nothing locally and keeps the field.
  session_.Route("POST", std::string(Paths::kMarkerPanelA917),
                 SessionAnswer::Error(500, "BROKEN", "x"));
  panel->AmountField()->SetText("20");
  panel->OnExchange();
  ASSERT_TRUE(ConfirmationOpen());
  Confirmation()->Confirm();
  Settle();
  // Balance and wallet move only after the request has succeeded, so a 500 leaves 50 and 0 with
  // nothing to roll back.
  EXPECT_EQ(account_->Balance, 50);
  EXPECT_EQ(state_->WalletValueB(), 0);
  EXPECT_EQ(panel->AmountField()->Text(), "20");
  EXPECT_GT(NoticeA(), 0);
  EXPECT_FALSE(OverlayOpen());
  HideNotices();

  session_.Route("POST", std::string(Paths::kMarkerPanelA917), SessionAnswer::Empty());
  // The field still holds 20 from the failed try, so the dialog opens for that amount without
  // typing it again.
  panel->OnExchange();
  ASSERT_TRUE(ConfirmationOpen());
  // The amount is the one the dialog opened with.
  panel->AmountField()->SetText("1");
  Confirmation()->Confirm();
  Settle();
  // The list also holds what the failed exchange sent; back() is the newest request.
  const auto sent = session_.Requests("POST", Paths::kMarkerPanelA917);
  ASSERT_FALSE(sent.empty());
  EXPECT_NE(sent.back().Json.find(":20"), std::string::npos) << sent.back().Json;
  // The confirmed 20 is applied, not the 1 typed meanwhile: 50 - 20 = 30, and 20 * 100 = 2000 for
  // wallet B.
  EXPECT_EQ(account_->Balance, 30);
  EXPECT_EQ(state_->WalletValueB(), 2000);
  EXPECT_EQ(panel->AmountField()->Text(), "");
  EXPECT_EQ(panel->PreviewText()->GetText(), "");
  EXPECT_EQ(panel->BalanceText()->GetText(), "30");
  EXPECT_EQ(AlertMessage(), std::string(BalanceExchangeTexts::kExchangeDone));
  EXPECT_FALSE(OverlayOpen());
}

// ---- attempts

TEST_F(SmallPanelsTest, AttemptsRefillSetsEightForThirty) {
  Engine::Ref<AttemptsPopup> popup =
      Instantiate<AttemptsPopup>(std::string(Texts::kPanelFolder) + "AttemptsPopup");
  ASSERT_TRUE(popup);
  session_.Route("POST", std::string(Paths::kPlayerScreen1006), SessionAnswer::Empty());
  struct Case {
    const char* name;
    std::int64_t balance;
    std::int32_t remaining;
    bool offered;
  };
  // A refill costs 30 and sets the count to eight instead of adding eight. A balance of 30 is just
  // enough and ends at 0; 11 attempts drop to 8 while 100 becomes 70; with 29 nothing changes and
  // the link popup opens in place of the confirmation.
  const std::vector<Case> cases = {
      {"exactly the price", 30, 3, true},
      {"more than eight before", 100, 11, true},
      {"one short", 29, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetCounters(c.balance);
    // The popup works on this shared record, so the test sees the refill through its own pointer.
    // A new one per case keeps the counts apart.
    auto attempts = std::make_shared<AttemptRecord>();
    attempts->Remaining = c.remaining;
    popup->Show(attempts, AttemptOptions{true});
    popup->OnRefill();
    EXPECT_EQ(ConfirmationOpen(), c.offered);
    EXPECT_EQ(LinkPopupOpen(), !c.offered);
    if (c.offered) {
      Confirmation()->Confirm();
      Settle();
    }
    EXPECT_EQ(attempts->Remaining, c.offered ? 8 : c.remaining);
    EXPECT_EQ(account_->Balance, c.offered ? c.balance - 30 : c.balance);
    EXPECT_EQ(popup->BalanceText()->GetText(), std::to_string(account_->Balance));
    std::size_t shown = 0;
    for (const auto& indicator : popup->Indicators()) shown += indicator->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<std::size_t>(std::min(attempts->Remaining, 8)));
    EXPECT_FALSE(OverlayOpen());
    // ResetCounters does not close the link popup, so it is hidden by hand; left open, it would be
    // taken for the answer to a later case.
    if (auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup)) {
      link->GetGameObject()->SetActive(false);
    }
  }
  // Two of the three cases could pay, so two requests. This has to be checked before the failing
  // refill below adds to the count.
  EXPECT_EQ(Sent("POST", Paths::kPlayerScreen1006), 2u);

  // A failed refill keeps the count and the balance.
  ResetCounters(40);
  session_.Route("POST", std::string(Paths::kPlayerScreen1006),
                 SessionAnswer::Error(500, "BROKEN", "x"));
  auto attempts = std::make_shared<AttemptRecord>();
  attempts->Remaining = 1;
  popup->Show(attempts, AttemptOptions{true});
  popup->OnRefill();
  Confirmation()->Confirm();
  Settle();
  // The balance of 40 covers the price, so it is the failed answer alone that keeps the count at 1
  // and the balance at 40.
  EXPECT_EQ(attempts->Remaining, 1);
  EXPECT_EQ(account_->Balance, 40);
  EXPECT_GT(NoticeA(), 0);
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(SmallPanelsTest, AttemptsEnterNeedsAnAttemptAndTheFlag) {
  Engine::Ref<AttemptsPopup> popup =
      Instantiate<AttemptsPopup>(std::string(Texts::kPanelFolder) + "AttemptsPopup");
  ASSERT_TRUE(popup);
  ResetCounters(0);
  // Neither record has an attempt left, yet the button follows the flag alone. The attempts are
  // checked only in Enter, which shows the message and stores no key.
  popup->Show(std::make_shared<AttemptRecord>(), AttemptOptions{false});
  EXPECT_FALSE(popup->EnterButton()->GetGameObject()->ActiveSelf());
  popup->Show(std::make_shared<AttemptRecord>(), AttemptOptions{true});
  EXPECT_TRUE(popup->EnterButton()->GetGameObject()->ActiveSelf());
  // The store is static, so a marker value is set first; finding it unchanged shows that the
  // refused Enter wrote nothing.
  Managers::ScreenStateStore::EncounterKey = "before";
  popup->Enter(AttemptsPopupTexts::kAttemptsModeKey);
  world_.StepFrames(5);
  EXPECT_EQ(AlertMessage(), std::string(AttemptsPopupTexts::kNoAttemptsMessage));
  EXPECT_EQ(Managers::ScreenStateStore::EncounterKey, "before");
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "StatePanel"));
  CloseAlert();

  auto attempts = std::make_shared<AttemptRecord>();
  attempts->Remaining = 1;
  popup->Show(attempts, AttemptOptions{true});
  popup->Enter(AttemptsPopupTexts::kAttemptsModeKey);
  world_.StepFrames(10);
  // Stored where the encounter battle reads its pending key; the team battle's is left alone.
  EXPECT_EQ(Managers::ScreenStateStore::EncounterKey, std::string(AttemptsPopupTexts::kAttemptsModeKey));
  EXPECT_EQ(Managers::ScreenStateStore::PanelHolder->Text, "");
  // The tests have no such scene: the navigator's request ends in the error line naming it.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "Scene 'StatePanel'"));
  if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
  world_.ClearLog();
}

// ---- claim grant

class ClaimGrantPopupTest : public SmallPanelsTest {
 protected:
  // The base constructor has already served the content and started the session, so the prefab can
  // be loaded here. A constructor cannot use fatal assertions, so each test asserts popup_ itself.
  ClaimGrantPopupTest() {
    popup_ =
        Instantiate<ClaimGrantPopup>(std::string(Texts::kPanelFolder) + "ClaimGrantPopup");
  }
  // A relay clip whose event comes only after this many seconds.
  void UseSlowRelay(float seconds) {
    // The same number is the clip's length and the time of its event, so the event comes at the
    // clip's end.
    const std::string length = std::to_string(seconds);
    clip_ =
        Engine::AnimationClip::FromJson(R"({"length": )" + length + R"(, "events": [{"time": )" +
                                        length + R"(, "member": "OnRevealEvent"}]})");
    // The popup rests in Closed, which has no clip, and Reveal plays the slow one. The resolver
    // ignores the guid and returns clip_ for any reference. It captures this, so the controller
    // must not be used after the fixture is gone.
    controller_ = Engine::AnimatorController::FromJson(
        R"({"defaultState": "Closed", "states": [{"name": "Closed", "clip": null},
            {"name": "Reveal", "clip": {"guid": "reveal"}}]})",
        "Reveal", [this](std::string_view) { return Engine::Ref<Engine::Object>(clip_); });
    // This swaps the controller on the relay's own Animator, so it has to be called before the
    // claim button is pressed.
    popup_->Relay()->GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(
        Engine::Ref<Engine::RuntimeAnimatorController>(controller_));
  }

  Engine::Ref<ClaimGrantPopup> popup_;
  std::shared_ptr<Engine::AnimationClip> clip_;
  std::shared_ptr<Engine::AnimatorController> controller_;
};

TEST_F(ClaimGrantPopupTest, TheGrantWaitsForTheAnimationAndCreditsOnlyKindsAAndB) {
  ASSERT_TRUE(popup_);
  struct Case {
    const char* name;
    std::string kind, id;
    std::int64_t balance, walletB, walletC, token, s1;
  };
  // Each claim grants 25 on a balance of 100, and exactly one column moves per case. Unlike the
  // code entry panel, which credits wallet C and adds the item, a kind C grant here only reaches
  // the inventory.
  const std::vector<Case> cases = {
      {"kind A", std::string(Keys::kGrantBalance), "", 125, 0, 0, 0, 0},
      {"kind B", std::string(Keys::kGrantWalletB), "", 100, 25, 0, 0, 0},
      // Kind C is an item here: added to the inventory, wallet C untouched.
      {"kind C", std::string(Keys::kGrantWalletC), "token", 100, 0, 0, 25, 0},
      {"item", "item", "s1", 100, 0, 0, 0, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetCounters(100);
    session_.Route("GET", std::string(Paths::kPlayerScreen1003),
                   SessionAnswer::Json(R"({"kind1003":")" + c.kind + R"(","id1003":")" + c.id +
                                       R"(","amount1003":25})"));
    auto record = std::make_shared<ClaimGrantRecord>();
    popup_->Show(record);
    world_.Step();
    EXPECT_TRUE(popup_->UnclaimedObject()->ActiveSelf());
    EXPECT_FALSE(popup_->ClaimedObject()->ActiveSelf());
    // Two seconds leave room for the answer to arrive well before the animation ends; otherwise
    // the check that nothing is credited yet could run too late.
    UseSlowRelay(2.0f);
    popup_->ClaimButton()->Press();
    Settle();
    EXPECT_FALSE(popup_->ClaimButton()->GetGameObject()->ActiveSelf());
    // The answer fills the record's entry at once; only the crediting waits for the relay's event.
    EXPECT_EQ(record->Entry.Kind, c.kind);
    EXPECT_EQ(account_->Balance, 100);  // nothing before the animation's end

    // The spawned reward marks the end of the animation. The extra frames after it give a late or
    // doubled credit time to show.
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return !dialog_->Spawned().empty(); }, 20));
    world_.StepFrames(10, 0.05);
    EXPECT_EQ(account_->Balance, c.balance);
    EXPECT_EQ(state_->WalletValueB(), c.walletB);
    EXPECT_EQ(state_->WalletValueC(), c.walletC);
    EXPECT_EQ(state_->Inventory->GetAmount(std::string("token")), c.token);
    EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), c.s1);
    EXPECT_EQ(dialog_->Spawned().size(), 1u);
    EXPECT_TRUE(popup_->ClaimedObject()->ActiveSelf());
    EXPECT_FALSE(popup_->UnclaimedObject()->ActiveSelf());
    // The popup leaves the claimed flag to its owner; a second event grants nothing.
    EXPECT_FALSE(record->Claimed);
    popup_->Relay()->OnRevealEvent();
    world_.StepFrames(5);
    EXPECT_EQ(account_->Balance, c.balance);
  }
}

TEST_F(ClaimGrantPopupTest, AClaimedRecordOpensClaimedAndReopeningReplacesTheCallback) {
  ASSERT_TRUE(popup_);
  ResetCounters(100);
  auto claimed = std::make_shared<ClaimGrantRecord>();
  claimed->Claimed = true;
  // An entry of 9 is held on purpose: if opening a claimed record granted it again, the balance
  // would read 109 and not 100.
  claimed->Entry = GrantEntry{std::string(Keys::kGrantBalance), "", 9};
  popup_->Show(claimed);
  world_.StepFrames(3);
  EXPECT_TRUE(popup_->ClaimedObject()->ActiveSelf());
  EXPECT_FALSE(popup_->UnclaimedObject()->ActiveSelf());
  EXPECT_FALSE(popup_->Relay()->Revealed);
  EXPECT_EQ(account_->Balance, 100);

  // Claimed, then shown again before the animation ends: the callback is replaced, not added,
  // so the late end grants the held entry once; the button has one listener (one press, one
  // request).
  session_.Route("GET", std::string(Paths::kPlayerScreen1003),
                 SessionAnswer::Json(R"({"kind1003":"coin","id1003":"","amount1003":5})"));
  auto record = std::make_shared<ClaimGrantRecord>();
  popup_->Show(record);
  UseSlowRelay(5.0f);
  popup_->ClaimButton()->Press();
  Settle();
  // Shown twice more while the animation is still running. If callbacks piled up, the three would
  // grant 5 each and end at 115.
  popup_->Show(record);
  popup_->Show(record);
  // 120 frames of 0.05 make 6 seconds, which passes the relay's event at 5.
  world_.StepFrames(120, 0.05);
  EXPECT_EQ(account_->Balance, 105);
  EXPECT_EQ(dialog_->Spawned().size(), 1u);
  // The owner did not mark it claimed: shown again, one press sends one request.
  popup_->Show(record);
  const std::size_t before = Sent("GET", Paths::kPlayerScreen1003);
  popup_->ClaimButton()->Press();
  Settle();
  EXPECT_EQ(Sent("GET", Paths::kPlayerScreen1003), before + 1);

  // A failed claim is reported; the button stays hidden, nothing is held.
  session_.Route("GET", std::string(Paths::kPlayerScreen1003),
                 SessionAnswer::Error(500, "BROKEN", "x"));
  auto failing = std::make_shared<ClaimGrantRecord>();
  popup_->Show(failing);
  popup_->ClaimButton()->Press();
  Settle();
  EXPECT_FALSE(popup_->ClaimButton()->GetGameObject()->ActiveSelf());
  // The entry is filled only from a successful answer, so after a failed claim it is still as
  // empty as in a new record.
  EXPECT_TRUE(failing->Entry.Kind.empty());
  EXPECT_GT(NoticeA(), 0);
  EXPECT_FALSE(OverlayOpen());
}

}  // namespace
}  // namespace Tarv::UI::Panels
