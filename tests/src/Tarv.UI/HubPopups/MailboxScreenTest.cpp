// The mailbox from its own document over the loopback backend with the demo account: the nine
// mails paged four at a time, a mail opened (marked read on the backend), its attachment claimed
// (credited locally, the reload hands back page 1 without a second overlay) or deleted, a
// refused claim that leaves the detail open, and the page count and date rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/ActionPopupApiC.h"
#include "Tarv.UI/HubPopups/HubMailTexts.h"
#include "Tarv.UI/HubPopups/HubPopupEntries.h"
#include "Tarv.UI/HubPopups/MailboxScreen.h"
#include "Tarv.UI/PopupNames.h"
#include "engine/content/ContentSource.h"
#include "engine/scene/Transform.h"
#include "tests/src/Tarv.UI/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = HubMailTexts;
using Testing::SessionScreenFixture;

// Drives the mailbox screen by its pager, row clicks, Claim and Delete, and compares what it shows
// with the local account and with the backend. A fixture test calls Begin first, because it
// creates the demo account and finds the screen that the helpers use, then opens the screen and
// settles before it touches a row. ReRead asks the backend directly, past the screen, so a wrong
// local state cannot hide there. The parameterised suite runs one failing claim per fault, and the
// last test calls the paging and date functions without a session.
class MailboxScreenTest : public SessionScreenFixture {
 protected:
  void Begin(TestSupport::DemoAccountSettings settings = {}) {
    source_ = std::make_shared<Engine::MemoryContentSource>();
    // The definition of the stackable item has to be on hand before the mails are used, since one
    // of them carries this item as its attachment.
    Testing::ServeStackableItems(source_, {{Keys::kFeeItemId, "Rename ticket"}});
    StartSession();
    demo_ = std::make_unique<TestSupport::DemoAccount>(session_, std::move(settings));
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Http::AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 10));
    auto answer = std::move(signIn).Result();
    ASSERT_TRUE(answer && answer->Token);
    Http::ApiClient::SetAuthToken(*answer->Token);
    AddHubPopupEntries(*registry_);
    screen_ = registry_->GetByName<MailboxScreen>(PopupNames::kMailboxScreen);
    ASSERT_TRUE(screen_);
    world_.ClearLog();
  }
  ~MailboxScreenTest() override { Http::ApiClient::SetAuthToken(""); }

  std::vector<std::string> ShownTitles() const {
    std::vector<std::string> titles;
    for (const Engine::Ref<MailRowView>& row : screen_->Rows()) {
      // Row views without a mail on the current page remain in Rows() but are inactive, so they
      // are left out. On page 3 this yields one title.
      if (row->GetGameObject()->ActiveSelf()) titles.push_back(row->TitleLabel()->GetText());
    }
    return titles;
  }
  // The index counts from zero within the current page, not over the whole mailbox: ClickRow(1) on
  // page 2 is the sixth mail.
  void ClickRow(std::size_t i) {
    screen_->Rows()[i]->GetComponent<Engine::Button>()->OnClick().Invoke();
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  bool WindowShown() const { return screen_->Popup()->Panel()->ActiveInHierarchy(); }
  // The backend's own page 1, read again.
  std::shared_ptr<Dto::ActionPopupRecord718> ReRead() {
    auto page = Http::ActionPopupApiC::Post718(1);
    // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return page.IsCompleted(); }, 10));
    return std::move(page).Result();
  }

  std::shared_ptr<Engine::MemoryContentSource> source_;
  std::unique_ptr<TestSupport::DemoAccount> demo_;
  Engine::Ref<MailboxScreen> screen_;
};

TEST_F(MailboxScreenTest, NineMailsArePagedFourAtATime) {
  Begin();
  screen_->Open();
  Settle();
  EXPECT_TRUE(WindowShown());
  EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"Welcome to Orlith", "Gems for the road", "Event tokens",
                                                     "Crystals"}));
  // Nine mails at four a page make two full pages and a third with one mail.
  EXPECT_EQ(screen_->Pager()->Total(), 3);
  EXPECT_FALSE(screen_->EmptyMarker()->ActiveSelf());
  EXPECT_TRUE(screen_->Rows()[0]->UnreadMarker()->ActiveSelf());
  EXPECT_EQ(screen_->Rows()[0]->DateLabel()->GetText(), "2026/12/20");

  screen_->Pager()->NextPage();
  // Each page turn is left to finish before the next one, so that the second call starts from page
  // 2 and ends on page 3.
  Settle();
  screen_->Pager()->NextPage();
  Settle();
  EXPECT_EQ(screen_->Page(), 3);
  EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"Patch notes"}));
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(MailboxScreenTest, AClaimCreditsOnceAndReturnsToPageOneWithoutASecondOverlay) {
  Begin();
  const std::int64_t balanceBefore = demo_->Balance();
  screen_->Open();
  Settle();
  ClickRow(0);
  EXPECT_TRUE(screen_->DetailView()->ActiveSelf());
  EXPECT_FALSE(screen_->ListView()->ActiveSelf());
  // A balance attachment is shown in the reward cell and an item in the item cell, one at a time.
  EXPECT_TRUE(screen_->RewardCell()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen_->ItemCell()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Sent("POST", "action-popup-c/719"), 1u);

  screen_->Claim();
  Settle();
  // The local balance starts at 0 and is compared outright, while the backend's starts at the demo
  // account's own value and is compared by its difference.
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_EQ(demo_->Balance(), balanceBefore + 100) << "the backend credited the same amount";
  EXPECT_EQ(AlertMessage(), std::string(Texts::kMailClaimedMessage));
  EXPECT_TRUE(screen_->ListView()->ActiveSelf());
  EXPECT_FALSE(screen_->SelectedRow());
  EXPECT_EQ(screen_->Page(), 1);
  // One request for opening the screen and one for the reload after the claim. The count is taken
  // before ReRead, which sends another page request of its own.
  EXPECT_EQ(Sent("POST", "action-popup-c/718"), 2u);
  EXPECT_FALSE(OverlayOpen());

  // The re-read agrees: the first mail is read and its attachment gone; claiming it again
  // through the screen is refused and credits nothing.
  std::shared_ptr<Dto::ActionPopupRecord718> page = ReRead();
  ASSERT_TRUE(page && page->Mails && !page->Mails->empty());
  EXPECT_TRUE((*page->Mails)[0]->Read);
  EXPECT_FALSE((*page->Mails)[0]->Attachment);
  CloseAlert();
  ClickRow(0);
  screen_->Claim();
  Settle();
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_TRUE(screen_->DetailView()->ActiveSelf()) << "a refused claim leaves the detail open";
}

TEST_F(MailboxScreenTest, AStackableAttachmentShowsInTheItemCellAndIsAddedToTheInventory) {
  Begin();
  screen_->Open();
  Settle();
  screen_->Pager()->NextPage();
  Settle();
  // Second row of page 2. The claim below must therefore bring the screen back from page 2 to page
  // 1, which a claim on page 1 could not show.
  ClickRow(1);  // "Rename tickets", two of them
  EXPECT_TRUE(screen_->ItemCell()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen_->RewardCell()->GetGameObject()->ActiveSelf());
  screen_->Claim();
  Settle();
  // The attachment's amount is credited in full: one claim adds two.
  EXPECT_EQ(state_->Inventory->GetAmount(std::string(Keys::kFeeItemId)), 2);
  EXPECT_EQ(screen_->Page(), 1);
}

using MailFault = TestSupport::DemoAccountSettings::HubMailFault;
// Joins the mailbox fixture with a fault parameter, so each fault runs as a test of its own with a
// fresh session and demo account.
class MailboxFailureTest : public MailboxScreenTest, public testing::WithParamInterface<MailFault> {};

// A refused (400) and a failed (500) claim: nothing credited, the detail stays open with its
// selection, the overlay goes and the failure is reported.
TEST_P(MailboxFailureTest, AFailedClaimLeavesTheDetailOpen) {
  TestSupport::DemoAccountSettings settings;
  // The fault must be set before Begin, which hands the settings over to the demo account as it is
  // built.
  settings.HubMailFaults = GetParam();
  Begin(settings);
  screen_->Open();
  Settle();
  ClickRow(0);
  screen_->Claim();
  Settle();
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_TRUE(screen_->DetailView()->ActiveSelf());
  // The selection has to survive the failure, since the mail in the open detail is still the one
  // to claim or delete.
  EXPECT_TRUE(screen_->SelectedRow());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 1);
  std::shared_ptr<Dto::ActionPopupRecord718> page = ReRead();
  ASSERT_TRUE(page && page->Mails);
  EXPECT_TRUE((*page->Mails)[0]->Attachment) << "the attachment is still there to claim";
}
INSTANTIATE_TEST_SUITE_P(Faults, MailboxFailureTest, testing::Values(MailFault::Refused, MailFault::ServerError));

TEST_F(MailboxScreenTest, ADeleteRemovesTheMailAndReloadsPageOne) {
  Begin();
  screen_->Open();
  Settle();
  screen_->Pager()->NextPage();
  Settle();
  ClickRow(3);  // "Maintenance notice"
  screen_->Delete();
  Settle();
  EXPECT_EQ(screen_->Page(), 1);
  // Eight mails are left, which fill two pages exactly, so the pager drops from 3 to 2.
  EXPECT_EQ(screen_->Pager()->Total(), 2);
  EXPECT_TRUE(screen_->ListView()->ActiveSelf());
  std::shared_ptr<Dto::ActionPopupRecord718> page = ReRead();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Total, 8);
  // Back without a selection changes nothing and a delete without one sends nothing.
  screen_->Delete();
  Settle();
  // The reload after the first delete cleared the selection, so the second call has no mail to act
  // on and the count stays at one.
  EXPECT_EQ(Sent("POST", "action-popup-c/721"), 1u);
}

TEST(MailboxRulesTest, PageCountsAndDates) {
  struct PageCase {
    std::int64_t total;
    std::int32_t pages;
  };
  // The count rounds up: 4 mails fit on one page and 5 need two. An empty mailbox has 0 pages, not
  // 1.
  for (const PageCase& c : {PageCase{0, 0}, PageCase{1, 1}, PageCase{4, 1}, PageCase{5, 2}, PageCase{9, 3}}) {
    EXPECT_EQ(MailboxScreen::PageCount(c.total), c.pages) << c.total;
  }
  // The hour is shown as it stands in the text, 09:05, with no shift to local time. The detail
  // format adds the time that the row format leaves out.
  EXPECT_EQ(FormatMailDate("2026-12-20T09:05:00Z", Texts::kMailDetailDateFormat), "2026/12/20 09:05");
  EXPECT_EQ(FormatMailDate("yesterday", Texts::kMailRowDateFormat), "");
  EXPECT_EQ(FormatMailDate("", Texts::kMailRowDateFormat), "");
}

}  // namespace
}  // namespace Tarv::UI
