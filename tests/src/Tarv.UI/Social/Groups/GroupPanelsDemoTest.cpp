// The group panels against the demo account over loopback (real session envelopes, the
// account's own routes and state), the entry owning a group from the start: deposits whose slot
// totals come from the answers, a refill with a pass and one paid with the balance, the energy
// limit raised, a facility upgraded, and requests admitted and declined across the two pages.
// After each, a re-read of the group state agrees with what the panels stored.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.UI/Kit/Controls/StatSummaryView.h"
#include "Tarv.UI/Social/Groups/DepositPanels.h"
#include "Tarv.UI/Social/Groups/EnergyRefillPanel.h"
#include "Tarv.UI/Social/Groups/GroupRequestList.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Social/Groups/LevelUpgradePanel.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "engine/ui/InputField.h"
#include "tests/src/Tarv.UI/Kit/Popups/GroupPanelsFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI {
namespace {

namespace DemoTexts = TestSupport::DemoTexts;

class GroupPanelsDemoTest : public Testing::GroupPanelsFixture {
 protected:
  GroupPanelsDemoTest() : GroupPanelsFixture(false) {}

  // The account with every entry owning a group, the session, the entry signed in and the
  // client's view of it: the group state as the home loads it, the balance and the wallets.
  void Enter(std::size_t entryIndex) {
    TestSupport::DemoAccountSettings settings;
    settings.StartInGroup = true;
    demo_.emplace(session_, settings);
    Http::ApiClient::SetAuthToken("");
    StartSession();
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    const DemoTexts::Entry& entry = DemoTexts::kEntries[entryIndex];
    auto signIn = Await(Http::AccountApi::PostSignIn(entry.id));
    ASSERT_TRUE(signIn && signIn->Token);
    Http::ApiClient::SetAuthToken(*signIn->Token);
    state_->Profile->ValueH = static_cast<std::int64_t>(entry.id);
    state_->AddWalletValueB(entry.walletB);
    state_->AddWalletValueC(entry.walletC);
    account_->SetBalance(demo_->Balance());
    ReloadGroup();
  }
  // What the home does: the group state read and stored, with the refill terms.
  void ReloadGroup() {
    auto state = Await(Http::MenuActionsApi::Get573());
    ASSERT_TRUE(state);
    Game::ModeSessionState::LoadFrom(*state);
    Game::ModeSessionState::SetCost(state->costKind.value_or(std::string()), state->costAmount);
  }
  template <class T>
  T Await(Engine::Task<T> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    return std::move(task).Result();
  }
  void Type(const char* path, const std::string& text) {
    Find(path)->GetComponent<Engine::InputField>()->SetText(text);
  }

  std::optional<TestSupport::DemoAccount> demo_;
};

TEST_F(GroupPanelsDemoTest, DepositsStoreTheTotalsTheBackendAnswers) {
  Enter(0);
  auto panel = Build<DepositPanel>("UI/Groups/DepositPanel");
  const std::int64_t slotA = Group().Counter4;
  const std::int64_t slotB = Group().Counter5;
  panel->Open(GroupTexts::Deposit::kModeAKey);
  Type("Window/Frame/Amount", "100");
  panel->Confirm();
  Settle();
  EXPECT_EQ(Group().Counter4, slotA + 100);
  EXPECT_EQ(account_->Balance, DemoTexts::kStartingBalance - 100);
  EXPECT_EQ(demo_->Balance(), DemoTexts::kStartingBalance - 100);

  panel->Open(GroupTexts::Deposit::kModeBKey);
  Type("Window/Frame/Amount", "300");
  panel->Confirm();
  Settle();
  EXPECT_EQ(Group().Counter5, slotB + 300);
  EXPECT_EQ(state_->WalletValueB(), DemoTexts::kEntries[0].walletB - 300);

  // Refused by the backend when the client thought it could pay: nothing changes.
  account_->SetBalance(10000);
  panel->Open(GroupTexts::Deposit::kModeAKey);
  Type("Window/Frame/Amount", "5000");
  panel->Confirm();
  Settle();
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_EQ(Group().Counter4, slotA + 100);
  EXPECT_EQ(account_->Balance, 10000);

  ReloadGroup();
  EXPECT_EQ(Group().Counter4, slotA + 100);
  EXPECT_EQ(Group().Counter5, slotB + 300);
}

TEST_F(GroupPanelsDemoTest, ARefillTakesAPassWhenThereIsOne) {
  Enter(0);
  auto panel = Build<EnergyRefillPanel>("UI/Groups/EnergyRefillPanel");
  panel->Open();
  EXPECT_EQ(Label("Window/Frame/Energy"), "40 / 100");
  panel->ConfirmRefill();
  Confirm("ConfirmDialog");
  EXPECT_EQ(Member().Current, 100);
  EXPECT_EQ(state_->WalletValueC(), DemoTexts::kEntries[0].walletC - 1);
  EXPECT_EQ(account_->Balance, DemoTexts::kStartingBalance);
  ReloadGroup();
  EXPECT_EQ(Member().Current, 100);
}

TEST_F(GroupPanelsDemoTest, ARefillWithoutAPassIsPaidThenTheLimitIsRaised) {
  Enter(1);  // the second entry has no free pass
  auto panel = Build<EnergyRefillPanel>("UI/Groups/EnergyRefillPanel");
  panel->Open();
  EXPECT_TRUE(Active("Window/Frame/Price/BalancePrice"));
  panel->ConfirmRefill();
  EXPECT_EQ(DialogText("ConfirmDialog"), "Refill your energy for 20 coins?");
  Confirm("ConfirmDialog");
  EXPECT_EQ(Member().Current, 100);
  EXPECT_EQ(account_->Balance, DemoTexts::kStartingBalance - 20);
  EXPECT_EQ(demo_->Balance(), DemoTexts::kStartingBalance - 20);

  // 480 left: the raise (500) is refused before the question.
  panel->Open();
  panel->ConfirmRaise();
  EXPECT_EQ(DialogText("InfoDialog"), GroupTexts::Energy::kRaiseShortage);
  Dialog("InfoDialog")->Close();
  world_.StepFrames(1);

  // With the client thinking it can pay, the backend's refusal shows the same notice.
  account_->SetBalance(1000);
  panel->Open();
  panel->ConfirmRaise();
  Confirm("ConfirmDialog");
  EXPECT_EQ(DialogText("InfoDialog"), GroupTexts::Energy::kRaiseShortage);
  EXPECT_EQ(Member().Maximum, 100);
  EXPECT_EQ(account_->Balance, 1000);
}

TEST_F(GroupPanelsDemoTest, TheLimitIsRaisedAndAFacilityUpgraded) {
  Enter(0);
  auto refill = Build<EnergyRefillPanel>("UI/Groups/EnergyRefillPanel");
  refill->Open();
  refill->ConfirmRaise();
  EXPECT_EQ(DialogText("ConfirmDialog"), "Raise your energy limit to 150 for 500 coins?");
  Confirm("ConfirmDialog");
  EXPECT_EQ(Member().Maximum, 150);
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_EQ(demo_->Balance(), 0);
  EXPECT_EQ(DialogText("InfoDialog"), "Your energy limit is now 150");

  // Facility 2 is at level 2: its last step takes 1500 of slot A.
  auto upgrade = Build<LevelUpgradePanel>("UI/Groups/LevelUpgradePanel");
  const std::int64_t slotA = Group().Counter4;
  ASSERT_EQ(Group().KeyedValues[1], 2);
  upgrade->Open(GroupTexts::kFacilityKeys[1], 2);
  EXPECT_EQ(Label("Window/Frame/UpgradeArea/Cost"), "1500");
  upgrade->ConfirmUpgrade();
  Confirm("ConfirmDialog");
  EXPECT_EQ(Group().KeyedValues[1], 3);
  EXPECT_EQ(Group().Counter4, slotA - 1500);

  ReloadGroup();
  EXPECT_EQ(Member().Maximum, 150);
  EXPECT_EQ(Group().KeyedValues[1], 3);
  EXPECT_EQ(Group().Counter4, slotA - 1500);
}

TEST_F(GroupPanelsDemoTest, RequestsAreAdmittedAndDeclinedAcrossPages) {
  Enter(0);
  auto panel = Build<RecordActionListPanel>("UI/Groups/GroupRequestList");
  const std::int64_t members = Group().Counter2;
  panel->Reload();
  Settle();
  ASSERT_EQ(panel->Entries().size(), 10u);
  auto pager = Find("Window/Frame/Pager")->GetComponent<PagerControl>();
  EXPECT_EQ(pager->Total(), 2);

  // Picked on page 2: the tenth request.
  pager->NextPage();
  const std::string last = Label("Window/Frame/Row1/Name");
  panel->Views()[1]->Click();
  panel->Admit();
  Settle();
  EXPECT_EQ(Group().Counter2, members + 1);
  ASSERT_EQ(panel->Entries().size(), 9u);
  for (const auto& entry : panel->Entries()) EXPECT_NE(entry->label, last);

  // A pick on page 1 does not survive a turn to page 2; the one made there is declined.
  panel->Views()[0]->Click();
  pager->NextPage();
  const std::string ninth = Label("Window/Frame/Row0/Name");
  panel->Decline();
  EXPECT_EQ(DialogText("InfoDialog"), GroupTexts::Requests::kNothingSelectedB);
  Dialog("InfoDialog")->Close();
  panel->Views()[0]->Click();
  panel->Decline();
  Settle();
  ASSERT_EQ(panel->Entries().size(), 8u);
  for (const auto& entry : panel->Entries()) EXPECT_NE(entry->label, ninth);
  EXPECT_EQ(Group().Counter2, members + 1);

  ReloadGroup();
  EXPECT_EQ(Group().Counter2, members + 1);
}

}  // namespace
}  // namespace Tarv::UI
