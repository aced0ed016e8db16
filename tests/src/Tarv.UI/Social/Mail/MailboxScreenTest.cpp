// The mailbox and the link claim popup from their own documents over the loopback backend with the demo account: the nine
// mails paged four at a time, a mail opened (marked read on the backend), its attachment claimed
// (credited locally, the reload hands back page 1 without a second overlay) or deleted, a
// refused claim that leaves the detail open, and the page count and date rules.

#include <gtest/gtest.h>

#include <future>

#include <atomic>
#include <chrono>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/ActionPopupApiC.h"
#include "Tarv.Http/Endpoints/ActionPopupApiB.h"
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"
#include "Tarv.UI/Rewards/Prizes/LinkClaimPopup.h"
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Social/Mail/MailTexts.h"
#include "Tarv.UI/Social/Mail/MailboxScreen.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "engine/content/ContentSource.h"
#include "engine/scene/Transform.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = MailTexts;
using Testing::SessionScreenFixture;

class MailboxScreenTest : public SessionScreenFixture {
 protected:
  void Begin(TestSupport::DemoAccountSettings settings = {}) {
    source_ = std::make_shared<Engine::MemoryContentSource>();
    Testing::ServeStackableItems(source_, {{Keys::kFeeItemId, "Rename ticket"}});
    StartSession();
    demo_ = std::make_unique<TestSupport::DemoAccount>(session_, std::move(settings));
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Http::AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 10));
    auto answer = std::move(signIn).Result();
    ASSERT_TRUE(answer && answer->Token);
    Http::ApiClient::SetAuthToken(*answer->Token);
    AddOverlayPopupEntries(*registry_);
    AddHubPopupEntries(*registry_);
    screen_ = registry_->GetByName<MailboxScreen>(PopupNames::kMailboxScreen);
    ASSERT_TRUE(screen_);
    links_ = registry_->GetByName<LinkClaimPopup>(PopupNames::kLinkClaimPopup);
    ASSERT_TRUE(links_);
    world_.ClearLog();
  }
  ~MailboxScreenTest() override { Http::ApiClient::SetAuthToken(""); }

  std::vector<std::string> ShownTitles() const {
    std::vector<std::string> titles;
    for (const Engine::Ref<MailRowView>& row : screen_->Rows()) {
      if (row->GetGameObject()->ActiveSelf()) titles.push_back(row->TitleLabel()->GetText());
    }
    return titles;
  }
  void ClickRow(std::size_t i) {
    screen_->Rows()[i]->GetComponent<Engine::Button>()->OnClick().Invoke();
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  bool WindowShown() const { return screen_->Popup()->Panel()->ActiveInHierarchy(); }
  // The backend's own page 1, read again.
  std::shared_ptr<Dto::ActionPopupRecord718> ReRead() {
    auto page = Http::ActionPopupApiC::Post718(1);
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return page.IsCompleted(); }, 10));
    return std::move(page).Result();
  }

  std::shared_ptr<Engine::MemoryContentSource> source_;
  std::unique_ptr<TestSupport::DemoAccount> demo_;
  Engine::Ref<MailboxScreen> screen_;
  Engine::Ref<LinkClaimPopup> links_;
};

TEST_F(MailboxScreenTest, NineMailsArePagedFourAtATime) {
  Begin();
  screen_->Open();
  Settle();
  EXPECT_TRUE(WindowShown());
  EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"Welcome to Orlith", "Gems for the road", "Event tokens",
                                                     "Crystals"}));
  EXPECT_EQ(screen_->Pager()->Total(), 3);
  EXPECT_FALSE(screen_->EmptyMarker()->ActiveSelf());
  EXPECT_TRUE(screen_->Rows()[0]->UnreadMarker()->ActiveSelf());
  EXPECT_EQ(screen_->Rows()[0]->DateLabel()->GetText(), "2026/12/20");

  screen_->Pager()->NextPage();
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
  EXPECT_TRUE(screen_->RewardCell()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen_->ItemCell()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Sent("POST", "action-popup-c/719"), 1u);

  screen_->Claim();
  Settle();
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_EQ(demo_->Balance(), balanceBefore + 100) << "the backend credited the same amount";
  EXPECT_EQ(AlertMessage(), std::string(Texts::kMailClaimedMessage));
  EXPECT_TRUE(screen_->ListView()->ActiveSelf());
  EXPECT_FALSE(screen_->SelectedRow());
  EXPECT_EQ(screen_->Page(), 1);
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

// After a claim or a delete the overlay stays until the page read again has answered, so the
// old page's rows cannot be clicked in between (a claimed mail claimed twice). The page's
// answer is held back until the test has looked.
class MailboxReloadTest : public MailboxScreenTest {
 protected:
  void ExpectTheOverlayHeldUntilTheReload(void (MailboxScreen::*act)()) {
    Begin();
    screen_->Open();
    Settle();
    ClickRow(0);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto asked = std::make_shared<std::atomic<bool>>(false);
    session_.Route("POST", "action-popup-c/718", [released, asked](const TestSupport::SessionRequest&) {
      *asked = true;
      released.wait();
      return TestSupport::SessionAnswer::Json("{}");
    });
    ((*screen_).*act)();
    // Frames run until the held read has reached the backend (a short settle each time, since a
    // full one would wait for the held answer); 20 s bound a hang only.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!asked->load() && std::chrono::steady_clock::now() < deadline) {
      world_.SettleNetwork(0.05);
      world_.Step();
    }
    const bool reloading = asked->load();
    EXPECT_TRUE(reloading);
    EXPECT_TRUE(OverlayOpen()) << "the reload has not answered yet";
    release.set_value();
    if (!reloading) return;
    Settle();
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(screen_->ListView()->ActiveSelf());
  }
};

TEST_F(MailboxReloadTest, AClaimKeepsTheOverlayUntilThePageIsReadAgain) {
  ExpectTheOverlayHeldUntilTheReload(&MailboxScreen::Claim);
}

TEST_F(MailboxReloadTest, ADeleteKeepsTheOverlayUntilThePageIsReadAgain) {
  ExpectTheOverlayHeldUntilTheReload(&MailboxScreen::Delete);
}

TEST_F(MailboxScreenTest, AStackableAttachmentShowsInTheItemCellAndIsAddedToTheInventory) {
  Begin();
  screen_->Open();
  Settle();
  screen_->Pager()->NextPage();
  Settle();
  ClickRow(1);  // "Rename tickets", two of them
  EXPECT_TRUE(screen_->ItemCell()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen_->RewardCell()->GetGameObject()->ActiveSelf());
  screen_->Claim();
  Settle();
  EXPECT_EQ(state_->Inventory->GetAmount(std::string(Keys::kFeeItemId)), 2);
  EXPECT_EQ(screen_->Page(), 1);
}

using MailFault = TestSupport::DemoAccountSettings::HubMailFault;
class MailboxFailureTest : public MailboxScreenTest, public testing::WithParamInterface<MailFault> {};

// A refused (400) and a failed (500) claim: nothing credited, the detail stays open with its
// selection, the overlay goes and the failure is reported.
TEST_P(MailboxFailureTest, AFailedClaimLeavesTheDetailOpen) {
  TestSupport::DemoAccountSettings settings;
  settings.HubMailFaults = GetParam();
  Begin(settings);
  screen_->Open();
  Settle();
  ClickRow(0);
  screen_->Claim();
  Settle();
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_TRUE(screen_->DetailView()->ActiveSelf());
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
  EXPECT_EQ(screen_->Pager()->Total(), 2);
  EXPECT_TRUE(screen_->ListView()->ActiveSelf());
  std::shared_ptr<Dto::ActionPopupRecord718> page = ReRead();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Total, 8);
  // Back without a selection changes nothing and a delete without one sends nothing.
  screen_->Delete();
  Settle();
  EXPECT_EQ(Sent("POST", "action-popup-c/721"), 1u);
}

// What each cell shows for the account's status and the backend's flags.
TEST_F(MailboxScreenTest, TheLinkCellsShowTheirClaimsOnlyToStatusA) {
  Begin();
  auto shows = [](const Engine::Ref<LinkClaimCell>& cell) {
    std::string out;
    out += cell->ClaimButton()->GetGameObject()->ActiveSelf() ? "claim " : "";
    out += cell->LinkButton()->GetGameObject()->ActiveSelf() ? "link " : "";
    out += cell->MarkA()->ActiveSelf() ? "A " : "";
    out += cell->MarkB()->ActiveSelf() ? "B " : "";
    return out;
  };
  links_->Show();
  Settle();
  EXPECT_TRUE(links_->Window()->Panel()->ActiveInHierarchy());
  EXPECT_EQ(shows(links_->FirstCell()), "link ");
  EXPECT_EQ(shows(links_->SecondCell()), "link ");

  account_->SetStatusA();
  links_->Show();
  Settle();
  EXPECT_EQ(shows(links_->FirstCell()), "claim ");
  EXPECT_EQ(shows(links_->SecondCell()), "claim ");

  // The first claim: marked once the backend accepted it; the balance waits for the effect.
  links_->ClaimFirst();
  Settle();
  EXPECT_EQ(Sent("POST", "action-popup-b/711"), 1u);
  EXPECT_EQ(shows(links_->FirstCell()), "A ");
  EXPECT_TRUE(links_->Effect()->ActiveSelf());
  EXPECT_EQ(account_->Balance, 0);
  ASSERT_TRUE(world_.RunUntil([&] { return !links_->Effect()->ActiveSelf(); }, 3));
  EXPECT_EQ(account_->Balance, 10);

  // A claim the backend refuses (made already) marks and credits nothing.
  links_->Show();
  Settle();
  EXPECT_EQ(shows(links_->FirstCell()), "A ");
  links_->FirstCell()->Setup(false, true, std::string(Keys::kGrantBalance));
  links_->ClaimFirst();
  Settle();
  HideNotices();
  EXPECT_EQ(shows(links_->FirstCell()), "claim ");
  EXPECT_FALSE(links_->Effect()->ActiveSelf());
  world_.RunForSettled(2);
  EXPECT_EQ(account_->Balance, 10);
  EXPECT_FALSE(OverlayOpen());
}

// The second claim asks first: a cancel sends nothing; the confirm posts, marks the cell and
// adds the item.
TEST_F(MailboxScreenTest, TheSecondLinkClaimAsksBeforeItPosts) {
  Begin();
  account_->SetStatusA();
  links_->Show();
  Settle();
  links_->ClaimSecond();
  Engine::Ref<NoticePopup> notice = registry_->Get<NoticePopup>();
  ASSERT_TRUE(notice && notice->GetGameObject()->ActiveSelf());
  notice->Close();
  world_.RunForSettled(0.5);
  EXPECT_EQ(Sent("POST", "action-popup-e/1194"), 0u);

  links_->ClaimSecond();
  notice->OnConfirm();
  Settle();
  EXPECT_EQ(Sent("POST", "action-popup-e/1194"), 1u);
  EXPECT_TRUE(links_->SecondCell()->MarkB()->ActiveSelf());
  EXPECT_EQ(state_->Inventory->GetAmount(std::string(Keys::kLinkClaimItemId)), 1);
  auto flags = Http::ActionPopupApiB::Get711();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return flags.IsCompleted(); }, 10));
  auto answer = std::move(flags).Result();
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ClaimedB);
  EXPECT_FALSE(answer->ClaimedA);
}

// A refused second claim: the popup's one error line carries the status, the code and the
// answer's text (no second line of the same failure before it), the notice shows, nothing is
// added and the overlay goes.
TEST_F(MailboxScreenTest, ARefusedSecondLinkClaimLogsItsOwnLineOnce) {
  Begin();
  account_->SetStatusA();
  links_->Show();
  Settle();
  session_.Route("POST", "action-popup-e/1194",
                 TestSupport::SessionAnswer::Error(400, "ALREADY_CLAIMED", "already claimed"));
  links_->ClaimSecond();
  Engine::Ref<NoticePopup> notice = registry_->Get<NoticePopup>();
  ASSERT_TRUE(notice);
  world_.ClearLog();
  const int notices = NoticeA();
  notice->OnConfirm();
  Settle();
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 1u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "status 400, code ALREADY_CLAIMED"));
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string(Keys::kLinkClaimItemId)), 0);
  EXPECT_FALSE(OverlayOpen());
}

TEST(MailboxRulesTest, PageCountsAndDates) {
  struct PageCase {
    std::int64_t total;
    std::int32_t pages;
  };
  for (const PageCase& c : {PageCase{0, 0}, PageCase{1, 1}, PageCase{4, 1}, PageCase{5, 2}, PageCase{9, 3}}) {
    EXPECT_EQ(MailboxScreen::PageCount(c.total), c.pages) << c.total;
  }
  EXPECT_EQ(FormatMailDate("2026-12-20T09:05:00Z", Texts::kMailDetailDateFormat), "2026/12/20 09:05");
  EXPECT_EQ(FormatMailDate("yesterday", Texts::kMailRowDateFormat), "");
  EXPECT_EQ(FormatMailDate("", Texts::kMailRowDateFormat), "");
}

}  // namespace
}  // namespace Tarv::UI
