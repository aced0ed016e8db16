// The paid reset and link notice popups over the loopback backend: the reset is sent only
// when the balance covers the cost and then moves the balance, clears the allocation,
// publishes its event once and closes; the notice shows the backend's text trimmed and its
// link, tells the backend it was shown, and a failed load keeps what was shown.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.UI/Character/Sheet/SheetNoticePopups.h"
#include "Tarv.UI/Character/Sheet/SheetTexts.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = DataScreens::SheetTexts;
namespace Paths = Http::WidgetPaths;
using TestSupport::SessionAnswer;

// Takes both popups from the registry once and drives them through Show, Confirm, Reload and Close
// against routed answers. Answers are routed before the call that asks for them, and Settle lets
// the exchange finish before anything is checked. The reset works on the account's balance and the
// state's attributes, which the tests set and read directly, while a bus handler counts its
// events. Request totals run on through a test, so the table tests compare them with a count taken
// just before the step.
class NoticePopupsTest : public Testing::ActionPopupFixture {
 protected:
  NoticePopupsTest() {
    reset_ = registry_->GetByName<PaidResetPopup>(PopupNames::kPaidResetPopup);
    notice_ = registry_->GetByName<LinkNoticePopup>(PopupNames::kLinkNoticePopup);
    Core::TypeEventBus::Subscribe(handler_);
  }
  // The handler refers to this fixture, so it must be off the bus before the counter it raises is
  // gone.
  ~NoticePopupsTest() override { Core::TypeEventBus::Unsubscribe(handler_); }

  // A popup that cannot be found counts as not shown, just like an inactive one.
  bool LinkPopupShown() {
    auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    return link && link->GetGameObject()->ActiveSelf();
  }

  Engine::Ref<PaidResetPopup> reset_;
  Engine::Ref<LinkNoticePopup> notice_;
  int resetEvents_ = 0;
  Core::TypeEventBus::Handler<AllocationResetEvent> handler_{
      [this](const AllocationResetEvent&) { ++resetEvents_; }};
};

TEST_F(NoticePopupsTest, TheResetIsSentOnlyWhenTheBalanceCoversTheCost) {
  struct Case {
    const char* name;
    std::int64_t balance;
    SessionAnswer answer;
    std::size_t sent;
    std::int64_t balanceAfter;
    bool cleared;
    int events;
    bool linkPopup;
    bool open;
    int noticeA;
  };
  // The cost is 300: a balance of 300 goes to 0 and 1000 to 700, while 299 sends nothing and opens
  // the link popup instead. In the refused case the request does go out, but the balance stays at
  // 500, so the deduction waits for success.
  const std::vector<Case> cases = {
      {"exactly the cost", 300, SessionAnswer::Empty(), 1, 0, true, 1, false, false, 0},
      {"more than the cost", 1000, SessionAnswer::Empty(), 1, 700, true, 1, false, false, 0},
      {"one short", 299, SessionAnswer::Empty(), 0, 299, false, 0, true, true, 0},
      {"refused", 500, SessionAnswer::Error(400, "BOOM", "x"), 1, 500, false, 0, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideNotices();
    CloseAlert();
    // The "one short" pass leaves this popup open, and the refused pass after it expects it
    // closed.
    if (auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Close();
    // A successful pass clears the attributes, so each pass starts again from 1 to 5.
    state_->Attributes = std::make_shared<Managers::AttributeRecord>(
        Managers::AttributeRecord{1, 2, 3, 4, 5});
    session_.Route("POST", std::string(Paths::kAllocationReset), c.answer);
    account_->Balance = c.balance;
    resetEvents_ = 0;
    const std::size_t before = Sent("POST", Paths::kAllocationReset);
    const int notices = NoticeA();
    reset_->Show();
    reset_->Confirm();
    Settle();
    EXPECT_EQ(Sent("POST", Paths::kAllocationReset) - before, c.sent);
    EXPECT_EQ(account_->Balance, c.balanceAfter);
    // Fetched after Settle, so the check holds whether the reset changes the record in place or
    // puts a new one into the state.
    const Managers::AttributeRecord& held = *state_->Attributes;
    const std::array<std::int32_t, 5> cleared{};
    const std::array<std::int32_t, 5> kept{1, 2, 3, 4, 5};
    EXPECT_EQ((std::array<std::int32_t, 5>{held.Attribute0, held.Attribute1, held.Attribute2,
                                          held.Attribute3, held.Attribute4}),
              c.cleared ? cleared : kept);
    EXPECT_EQ(resetEvents_, c.events);
    EXPECT_EQ(LinkPopupShown(), c.linkPopup);
    EXPECT_EQ(reset_->GetGameObject()->ActiveSelf(), c.open);
    // Only a success shows an alert. A refusal is reported by a notice instead, which the next
    // check counts.
    EXPECT_EQ(AlertMessage(), c.events ? Texts::kResetSuccess : std::string_view());
    EXPECT_EQ(NoticeA() - notices, c.noticeA);
    EXPECT_FALSE(OverlayOpen());
  }
}

TEST_F(NoticePopupsTest, TheNoticeShowsTheTrimmedTextAndTheLinkAndIsReportedShown) {
  // In the raw string, \n and \t reach the JSON parser as escapes and become a real line break and
  // tab, so the trim has to take off more than blanks.
  session_.Route(
      "GET", std::string(Paths::kLinkNotice),
      SessionAnswer::Json(R"({"linkSuffix":" a/b?c=1","notice":"  \n Hello there \t "})"));
  session_.Route("POST", std::string(Paths::kLinkNoticeShown), SessionAnswer::Empty());
  int closed = 0;
  // The callback refers to a local counter, so it must not be called after this test body ends.
  notice_->onClosed = [&closed] { ++closed; };
  notice_->Show();
  Settle();
  EXPECT_EQ(notice_->NoticeText()->GetText(), "Hello there");
  // Only the notice is trimmed: the blank at the start of the suffix is kept and follows the
  // prefix directly.
  EXPECT_EQ(notice_->Link(), std::string(Texts::kNoticeLinkPrefix) + " a/b?c=1");
  EXPECT_EQ(Sent("POST", Paths::kLinkNoticeShown), 1u);
  EXPECT_FALSE(OverlayOpen());
  notice_->Close();
  EXPECT_FALSE(notice_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(closed, 1);
}

// A failed load, or an answer without its notice, keeps what was shown, logs, and hides the
// overlay; a failed shown-notification changes nothing on screen.
TEST_F(NoticePopupsTest, AFailedNoticeKeepsTheShownTextAndLink) {
  struct Case {
    const char* name;
    SessionAnswer notice;
    SessionAnswer shown;
    std::string text;
    std::string link;
    std::size_t shownSent;
    std::string log;
  };
  const std::string first = std::string(Texts::kNoticeLinkPrefix) + "first";
  // In the first three cases no new notice appears, so none is reported as shown. In the last the
  // new text is already up when its report is refused, so "Second" stays and one report counts as
  // sent.
  const std::vector<Case> cases = {
      {"server error", SessionAnswer::Error(400, "BOOM", "x"), SessionAnswer::Empty(), "First",
       first, 0, "HTTP status 400"},
      {"no notice text", SessionAnswer::Json(R"({"linkSuffix":"x"})"), SessionAnswer::Empty(),
       "First", first, 0, std::string(Texts::kNoticeMissingLog)},
      {"empty answer", SessionAnswer::Empty(), SessionAnswer::Empty(), "First", first, 0,
       std::string(Texts::kNoticeMissingLog)},
      {"shown notification refused", SessionAnswer::Json(R"({"linkSuffix":"b","notice":"Second"})"),
       SessionAnswer::Error(400, "BOOM", "x"), "Second",
       std::string(Texts::kNoticeLinkPrefix) + "b", 1, "HTTP status 400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every pass first shows a good notice, which gives the failing reload something to keep and
    // removes the text of the pass before.
    session_.Route("GET", std::string(Paths::kLinkNotice),
                   SessionAnswer::Json(R"({"linkSuffix":"first","notice":"First"})"));
    session_.Route("POST", std::string(Paths::kLinkNoticeShown), SessionAnswer::Empty());
    notice_->Show();
    Settle();
    ASSERT_EQ(notice_->NoticeText()->GetText(), "First");
    // Drops what the first load logged, so a match below comes from the reload.
    world_.ClearLog();
    session_.Route("GET", std::string(Paths::kLinkNotice), c.notice);
    session_.Route("POST", std::string(Paths::kLinkNoticeShown), c.shown);
    // Taken after Show, whose own report would otherwise be counted with the reload's.
    const std::size_t before = Sent("POST", Paths::kLinkNoticeShown);
    notice_->Reload();
    Settle();
    EXPECT_EQ(notice_->NoticeText()->GetText(), c.text);
    EXPECT_EQ(notice_->Link(), c.link);
    EXPECT_EQ(Sent("POST", Paths::kLinkNoticeShown) - before, c.shownSent);
    // The failure may be logged as an exception or as an error; the text is what has to match.
    EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, c.log) ||
                world_.Logged(Engine::LogType::Error, c.log));
    // These failures go to the log only, and the player gets no notice of them.
    EXPECT_EQ(NoticeA(), 0);
    EXPECT_FALSE(OverlayOpen());
  }
}

}  // namespace
}  // namespace Tarv::UI
