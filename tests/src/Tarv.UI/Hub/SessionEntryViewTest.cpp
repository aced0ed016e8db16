// The hub's session entry view over the loopback backend: the code shown for an answer, the
// no-entry refusal, other failures, the level gate of a click and an answer that lands after the
// hub is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Hub/LinksPanel.h"
#include "Tarv.UI/Hub/HubTexts.h"
#include "Tarv.UI/Hub/SessionCounters.h"
#include "Tarv.UI/Hub/SessionEntryView.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::Testing {
namespace {

using Engine::GameObject;
using Engine::Ref;
using TestSupport::SessionAnswer;

// Puts one SessionEntryView on a hand-built hub button and checks what it makes of the answers
// routed for kPath. A test routes an answer, runs Refresh until the task ends, then reads the
// label, the code text and the shared SessionCounters entry. Click fires the button, and its
// outcome is read from the alert, the dialog or the log. SessionCounters is shared state outside
// the fixture, so it is reset before and after a test. The demo suite reuses the same view and
// helpers, but its answers come from a signed-in DemoAccount.
const std::string kPath(Http::EndpointPaths::kMenuActions571);

std::string Answer(const std::string& code, bool open) {
  // The code goes between the JSON quotes unescaped, so a case must not hold a quote or a
  // backslash. Answer("7", true) gives
  // {"code571":"7","time571":"2026-12-29T10:00:00+00:00","open571":true}, with open as a bare
  // boolean.
  return R"({"code571":")" + code + R"(","time571":"2026-12-29T10:00:00+00:00","open571":)" +
         (open ? "true" : "false") + "}";
}

class SessionEntryViewTest : public SessionScreenFixture {
 protected:
  SessionEntryViewTest() {
    StartSession();
    SessionCounters::Reset();
    Ref<GameObject> root = world_.CreateObject("Entry");
    root->AddComponent<Engine::RectTransform>();
    root->AddComponent<Engine::Button>();
    Ref<GameObject> labelObject = world_.CreateObject("Label");
    labelObject->AddComponent<Engine::RectTransform>();
    labelObject->GetTransform()->SetParent(root->GetTransform(), false);
    label_ = labelObject->AddComponent<Engine::Text>();
    Ref<GameObject> codeObject = world_.CreateObject("Code");
    codeObject->AddComponent<Engine::RectTransform>();
    codeObject->GetTransform()->SetParent(labelObject->GetTransform(), false);
    code_ = codeObject->AddComponent<Engine::Text>();
    // The object is switched off while the view is added and its two fields are filled, and
    // switched on again only afterwards. The view's first active frame therefore already finds its
    // code text and its dialog.
    root->SetActive(false);
    view_ = root->AddComponent<SessionEntryView>();
    *view_->FindField<Ref<Engine::Text>>("codeText") = code_;
    dialog_ = registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
    *view_->FindField<Ref<MessageDialog>>("noEntryDialog") = dialog_;
    root->SetActive(true);
    world_.Step();
  }
  // The entry lives in SessionCounters rather than in the fixture, so one left behind would make a
  // later test that expects no entry fail.
  ~SessionEntryViewTest() override { SessionCounters::Reset(); }

  void Refresh(Ref<Engine::Behaviour> owner) {
    // RefreshEntry is static and takes the owner apart from the view it updates. Most tests pass
    // the view as its own owner; the test of the destroyed hub passes a different one.
    Engine::Task<void> refresh = SessionEntryView::RefreshEntry(owner, view_);
    // A task that ended with a fault also counts as completed, so this waits for the end and says
    // nothing about success. The ASSERT leaves just this helper: after a timeout the calling test
    // still runs on.
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return refresh.IsCompleted(); }, 30));
  }
  void Refresh() { Refresh(view_); }
  bool CodeShown() const { return code_->GetGameObject()->ActiveSelf(); }
  bool DialogOpen() const { return dialog_ && dialog_->GetGameObject()->ActiveSelf(); }
  void Click() {
    view_->GetGameObject()->GetComponent<Engine::Button>()->OnClick().Invoke();
    // The click handler runs at once, but what it opens may need some frames to appear, so the
    // checks come ten frames later.
    world_.StepFrames(10);
  }
  // Tells from the log whether a click asked for the content: one line must name both
  // ScreenNavigator and 'DataList'. The log is emptied on the way out, so a second call reports
  // only what was logged since the first.
  bool ContentOpened() {
    bool asked = false;
    for (const auto& entry : world_.Logs()) {
      if (entry.text.find("ScreenNavigator") != std::string::npos &&
          entry.text.find("'DataList'") != std::string::npos) {
        asked = true;
      }
    }
    world_.ClearLog();
    return asked;
  }

  Ref<Engine::Text> label_;
  Ref<Engine::Text> code_;
  Ref<SessionEntryView> view_;
  Ref<MessageDialog> dialog_;
};

TEST_F(SessionEntryViewTest, StartsWaitingWithTheCodeHidden) {
  EXPECT_FALSE(view_->IsReady());
  EXPECT_FALSE(CodeShown());
  EXPECT_EQ(label_->GetText(), HubTexts::kEntryWaitingLabel);
}

TEST_F(SessionEntryViewTest, TheAnsweredCodeIsShownWithCodesBelowTenInTwoDigits) {
  const struct {
    // A text that is wholly a number is padded to two digits with the sign left outside the count:
    // "7" becomes "07" and "-3" becomes "-03". "7x" and " 7" are not plain numbers and stay as
    // sent, and so does 99999999999, which does not fit in 32 bits.
    const char* code;
    const char* shown;
  } cases[] = {{"7", "07"}, {"0", "00"}, {"12", "12"}, {"10", "10"}, {"abc", "abc"},
               {"7x", "7x"}, {" 7", " 7"}, {"-3", "-03"}, {"99999999999", "99999999999"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Routing the same method and path again replaces the earlier answer, so one view goes through
    // all the cases in turn.
    session_.Route("GET", kPath, SessionAnswer::Json(Answer(c.code, true)));
    Refresh();
    EXPECT_TRUE(view_->IsReady());
    EXPECT_TRUE(CodeShown());
    EXPECT_EQ(code_->GetText(), c.shown);
    EXPECT_EQ(label_->GetText(), HubTexts::kEntryReadyLabel);
    ASSERT_TRUE(SessionCounters::Entry());
    // The padding is for display alone: the shared entry keeps the code as it was sent, so for the
    // first case the text shows "07" while the entry holds "7".
    EXPECT_EQ(SessionCounters::Entry()->Code, c.code);
  }
}

TEST_F(SessionEntryViewTest, TheNoEntryRefusalShowsTheDefaultCodeAndAClickTellsThePlayer) {
  // A good answer comes first so that there is a stored entry to lose. Without it, the check below
  // that no entry is left would pass even if the refusal cleared nothing.
  session_.Route("GET", kPath, SessionAnswer::Json(Answer("4", true)));
  Refresh();
  session_.Route("GET", kPath,
                 SessionAnswer::Error(400, std::string(Config::KeyTexts::kNoSessionEntryCode), "x"));
  Refresh();
  EXPECT_FALSE(SessionCounters::Entry());
  EXPECT_TRUE(view_->IsReady());
  EXPECT_EQ(code_->GetText(), HubTexts::kEntryDefaultCode);
  // Ten is the lowest level the gate lets through, so the click gets past it and reaches the
  // no-entry dialog instead of the level alert.
  state_->SetWalletValueE(10);
  Click();
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(dialog_->Message()->GetText(), HubTexts::kNoEntryText);
  EXPECT_FALSE(ContentOpened());
}

TEST_F(SessionEntryViewTest, OtherFailuresShowTheFailureTextAndClicksDoNothingUntilARefreshAnswers) {
  // The first failure has the same status 400 as the no-entry refusal but another error code. The
  // code, not the status, must decide between the default code and the failure text.
  const SessionAnswer failures[] = {SessionAnswer::Error(400, "OTHER_CODE", "x"),
                                    SessionAnswer::Error(500, "BOOM", "x")};
  // The level is high enough to enter, so a click that does nothing is held back by the failed
  // state and not by the level gate.
  state_->SetWalletValueE(10);
  for (const SessionAnswer& failure : failures) {
    session_.Route("GET", kPath, failure);
    Refresh();
    EXPECT_FALSE(view_->IsReady());
    EXPECT_FALSE(CodeShown());
    EXPECT_EQ(label_->GetText(), HubTexts::kEntryFailedLabel);
    Click();
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(ContentOpened());
  }
  // The failed state is not final: the next good answer makes the same view ready, and its click
  // enters again.
  session_.Route("GET", kPath, SessionAnswer::Json(Answer("21", true)));
  Refresh();
  EXPECT_TRUE(view_->IsReady());
  Click();
  EXPECT_TRUE(ContentOpened());
}

// The no-entry answer is a state the view shows, not a fault: it logs nothing. Any other
// failure logs the view's one warning with the failure's message, and no error line beside it.
TEST_F(SessionEntryViewTest, ARefreshFailureLogsTheViewsOwnWarningAndNoErrorLine) {
  const struct {
    const char* name;
    SessionAnswer answer;
    std::size_t warnings;
  } cases[] = {
      {"no entry", SessionAnswer::Error(400, std::string(Config::KeyTexts::kNoSessionEntryCode), "x"), 0},
      {"another refusal", SessionAnswer::Error(400, "OTHER_CODE", "x"), 1},
      {"server error", SessionAnswer::Error(500, "BOOM", "x"), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("GET", kPath, c.answer);
    // Drops the lines of the set-up and of the previous case, so the counts below belong to this
    // one refresh.
    world_.ClearLog();
    Refresh();
    EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
    EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), c.warnings);
    EXPECT_EQ(world_.Logged(Engine::LogType::Warning, HubTexts::kEntryRefreshFailedLog), c.warnings == 1);
  }
}

TEST_F(SessionEntryViewTest, AClickEntersAnOpenEntryAndRefusesPlayersBelowLevelTen) {
  const struct {
    std::int64_t level;
    bool open;
    bool entered, alert, dialog;
  } cases[] = {{9, true, false, true, false},
               {10, true, true, false, false},
               {10, false, false, false, true},
               {0, false, false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    session_.Route("GET", kPath, SessionAnswer::Json(Answer("3", c.open)));
    Refresh();
    state_->SetWalletValueE(c.level);
    // ContentOpened reads whatever the log holds, so lines from before this click have to go
    // first.
    world_.ClearLog();
    Click();
    EXPECT_EQ(ContentOpened(), c.entered);
    EXPECT_EQ(AlertMessage() == HubTexts::kEntryLevelAlertText, c.alert);
    EXPECT_EQ(DialogOpen(), c.dialog);
    // Both popups are closed and given five frames to go, or a dialog from one row would still be
    // open when the next row expects none.
    CloseAlert();
    if (dialog_) dialog_->Close();
    world_.StepFrames(5);
  }
}

TEST_F(SessionEntryViewTest, AnAnswerAfterTheHubIsGoneChangesNothing) {
  const SessionAnswer answers[] = {SessionAnswer::Json(Answer("5", true)),
                                   SessionAnswer::Error(500, "BOOM", "x")};
  for (const SessionAnswer& answer : answers) {
    Ref<GameObject> hub = world_.CreateObject("Hub");
    // This second view serves as the owner alone. The refresh is aimed at view_, which outlives
    // the hub and can still be read afterwards.
    Ref<SessionEntryView> owner = hub->AddComponent<SessionEntryView>();
    TestSupport::SessionAnswer delayed = answer;
    // The delay keeps the answer under way while the hub is destroyed. An immediate answer could
    // land first and the case would test nothing.
    delayed.DelaySeconds = 0.2;
    session_.Route("GET", kPath, delayed);
    Engine::Task<void> refresh = SessionEntryView::RefreshEntry(owner, view_);
    Engine::Object::Destroy(hub);
    world_.Step();
    // The refresh must still come to an end once its owner is gone; a task that hung here would
    // fail the test.
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return refresh.IsCompleted(); }, 10));
    // Taken in, the first answer would have stored an entry and made the view ready, and the
    // second would have set the failure label. The untouched waiting state rules out both.
    EXPECT_FALSE(SessionCounters::Entry());
    EXPECT_FALSE(view_->IsReady());
    EXPECT_EQ(label_->GetText(), HubTexts::kEntryWaitingLabel);
  }
}

// The same view against the demo account, with each of its entry answers.
class SessionEntryDemoTest : public SessionEntryViewTest {
 protected:
  void SignIn(TestSupport::DemoAccountSettings settings) {
    // make_unique would build the new account before the assignment released the old one, so the
    // old one is dropped first and the two never share session_.
    demo_.reset();
    demo_ = std::make_unique<TestSupport::DemoAccount>(session_, std::move(settings));
    // Two tokens are used in turn: the account's token goes with the sign-in request, and the
    // token in its answer replaces it for the requests that follow.
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Http::AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 10));
    auto answer = std::move(signIn).Result();
    ASSERT_TRUE(answer && answer->Token);
    Http::ApiClient::SetAuthToken(*answer->Token);
  }
  std::unique_ptr<TestSupport::DemoAccount> demo_;
};

TEST_F(SessionEntryDemoTest, TheDemoEntryAnswersAreShownAsTheirStates) {
  using Fault = TestSupport::DemoAccountSettings::HubEntryFault;
  const struct {
    Fault fault;
    bool ready;
    const char* code;
    bool entered;
  } cases[] = {{Fault::None, true, "07", true},
               {Fault::NoEntry, true, "--", false},
               {Fault::ServerError, false, "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    TestSupport::DemoAccountSettings settings;
    settings.HubEntryFaults = c.fault;
    SignIn(settings);
    // Above the limit of ten, so the entered column depends on the backend's answer and not on the
    // level.
    state_->SetWalletValueE(12);
    Refresh();
    EXPECT_EQ(view_->IsReady(), c.ready);
    EXPECT_EQ(CodeShown(), c.ready);
    // The failed case has no code on show, so the code column is compared only where the view is
    // ready.
    if (c.ready) {
      EXPECT_EQ(code_->GetText(), c.code);
    }
    world_.ClearLog();
    Click();
    EXPECT_EQ(ContentOpened(), c.entered);
    if (dialog_) dialog_->Close();
    world_.StepFrames(5);
  }
}

TEST_F(SessionEntryDemoTest, ALinkRewardIsPaidOnceAndARepeatIsRefused) {
  SignIn(TestSupport::DemoAccountSettings());
  const std::int64_t before = demo_->Balance();
  const std::string key(Config::KeyTexts::kLinkClaimKeys[0]);
  const struct {
    std::string key;
    int status;
  } claims[] = {{key, 200}, {key, 400}, {"no-such-link", 400}};
  for (const auto& claim : claims) {
    SCOPED_TRACE(claim.key);
    Engine::Task<void> post = Http::AccountApi::Post407(claim.key);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return post.IsCompleted(); }, 10));
    // The client turns a refusal into a faulted task, so the fault stands in for the 400 of the
    // repeated key and of the unknown one.
    EXPECT_EQ(post.IsFaulted(), claim.status != 200);
  }
  // Three claims, one reward: the balance is compared after all of them, so a repeat or an unknown
  // key that paid anything would show here.
  EXPECT_EQ(demo_->Balance(), before + LinksPanel::kRewardAmount);
}

}  // namespace
}  // namespace Tarv::UI::Testing
