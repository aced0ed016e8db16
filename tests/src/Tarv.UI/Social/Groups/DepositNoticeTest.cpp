// The deposit and notice editor panels on their built documents over the loopback backend: the
// two deposit modes with their labels, the amount checks (empty, 0, negative, letters, the
// exact balance), the slot taking the answered total and the currency lowered by the amount, a
// failed deposit that changes nothing; the notice read-only for members, the 2000-unit limit
// (a pair of surrogates counting two), the saved text, and failures of every kind hiding the
// overlay.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.UI/Social/Groups/DepositPanels.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/ui/InputField.h"
#include "tests/src/Tarv.UI/Kit/Popups/GroupPanelsFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
namespace DepositTexts = GroupTexts::Deposit;
namespace NoticeTexts = GroupTexts::Notice;

class DepositPanelTest : public Testing::GroupPanelsFixture {
 protected:
  DepositPanelTest() {
    panel_ = Build<DepositPanel>("UI/Groups/DepositPanel");
    SetGroup(100, 200);
  }
  void Type(const std::string& amount) { Find("Window/Frame/Amount")->GetComponent<Engine::InputField>()->SetText(amount); }
  Engine::Ref<DepositPanel> panel_;
};

TEST_F(DepositPanelTest, TheModesShowTheirSlotAndCurrency) {
  account_->SetBalance(70);
  state_->AddWalletValueB(9);
  panel_->Open(DepositTexts::kModeAKey);
  EXPECT_TRUE(panel_->ModeA());
  EXPECT_TRUE(Active("Window/Frame/ModeA"));
  EXPECT_FALSE(Active("Window/Frame/ModeB"));
  EXPECT_EQ(Label("Window/Frame/Label1"), DepositTexts::kLabels[0][0]);
  EXPECT_EQ(Label("Window/Frame/Label4"), DepositTexts::kLabels[3][0]);
  EXPECT_EQ(Label("Window/Frame/Slot"), "100");
  EXPECT_EQ(Label("Window/Frame/Balance"), "70");
  Type("5");
  // Any other key is mode B; the amount starts empty again.
  panel_->Open("anything");
  EXPECT_FALSE(panel_->ModeA());
  EXPECT_TRUE(Active("Window/Frame/ModeB"));
  EXPECT_EQ(Label("Window/Frame/Label2"), DepositTexts::kLabels[1][1]);
  EXPECT_EQ(Label("Window/Frame/Slot"), "200");
  EXPECT_EQ(Label("Window/Frame/Balance"), "9");
  EXPECT_EQ(Find("Window/Frame/Amount")->GetComponent<Engine::InputField>()->Text(), "");
}

// Empty, 0 and negative amounts are refused with the notice; letters or an amount beyond 64
// bits do nothing; more than the player has is refused; none of them sends anything.
TEST_F(DepositPanelTest, BadAmountsSendNothing) {
  account_->SetBalance(50);
  panel_->Open(DepositTexts::kModeAKey);
  struct Case {
    const char* amount;
    std::string_view notice;
  };
  for (const Case& c : {Case{"", DepositTexts::kInvalidAmount}, Case{"0", DepositTexts::kInvalidAmount},
                        Case{"-5", DepositTexts::kInvalidAmount}, Case{"abc", ""},
                        Case{"99999999999999999999", ""}, Case{"51", DepositTexts::kBalanceShortage}}) {
    SCOPED_TRACE(c.amount);
    Type(c.amount);
    panel_->Confirm();
    EXPECT_EQ(DialogText("InfoDialog"), c.notice);
    if (auto info = Dialog("InfoDialog")) info->Close();
  }
  panel_->Open(DepositTexts::kModeBKey);
  Type("1");
  panel_->Confirm();
  EXPECT_EQ(DialogText("InfoDialog"), DepositTexts::kWalletBShortage);
  world_.RunForSettled(0.2);
  EXPECT_EQ(Sent("POST", "menu-actions/586") + Sent("POST", "menu-actions/587"), 0u);
}

// The exact balance passes; the slot takes the answered total (not 100 + 50), the balance goes
// down by the amount and the panel closes. Slot B likewise from wallet B.
TEST_F(DepositPanelTest, ADepositStoresTheAnsweredTotal) {
  session_.Route("POST", "menu-actions/586", SessionAnswer::Json(R"({"total586":9000000000})"));
  session_.Route("POST", "menu-actions/587", SessionAnswer::Json(R"({"total587":212})"));
  account_->SetBalance(50);
  state_->AddWalletValueB(12);
  panel_->Open(DepositTexts::kModeAKey);
  Type(" 50 ");
  panel_->Confirm();
  Settle();
  ASSERT_EQ(Sent("POST", "menu-actions/586"), 1u);
  EXPECT_EQ(session_.Requests("POST", "menu-actions/586")[0].Json, R"({"value586":50})");
  EXPECT_EQ(Group().Counter4, 9000000000);
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_FALSE(Active("Window"));

  panel_->Open(DepositTexts::kModeBKey);
  Type("12");
  panel_->Confirm();
  Settle();
  EXPECT_EQ(Group().Counter5, 212);
  EXPECT_EQ(state_->WalletValueB(), 0);

  // A failure: the handler's notice, the overlay down, the panel open, nothing changed.
  session_.Route("POST", "menu-actions/586", SessionAnswer::Error(500, "BROKEN", "down"));
  account_->SetBalance(10);
  panel_->Open(DepositTexts::kModeAKey);
  Type("10");
  panel_->Confirm();
  Settle();
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_EQ(account_->Balance, 10);
  EXPECT_EQ(Group().Counter4, 9000000000);
  EXPECT_TRUE(Active("Window"));
}

class NoticeEditorTest : public Testing::GroupPanelsFixture {
 protected:
  NoticeEditorTest() { panel_ = Build<NoticeEditorPanel>("UI/Groups/NoticeEditorPanel"); }
  Engine::Ref<Engine::InputField> Field() const { return Find("Notice")->GetComponent<Engine::InputField>(); }
  Engine::Ref<NoticeEditorPanel> panel_;
};

// A member reads the notice without the save button, and a save does nothing for them.
TEST_F(NoticeEditorTest, OnlyTheOwnerEditsTheNotice) {
  SetGroup(0, 0, kOtherPlayer);
  panel_->OnTabSelected();
  EXPECT_EQ(Field()->Text(), "Welcome");
  EXPECT_TRUE(Field()->ReadOnly());
  EXPECT_FALSE(Active("SaveButton"));
  panel_->Save();
  world_.RunForSettled(0.2);
  EXPECT_EQ(Sent("POST", "menu-actions/588"), 0u);

  SetGroup(0, 0, kPlayer);
  panel_->Refresh();
  EXPECT_FALSE(Field()->ReadOnly());
  EXPECT_TRUE(Active("SaveButton"));
}

// 2000 units pass and 2001 are refused before any call; a character outside the basic plane
// counts two. The saved text becomes the group's notice.
TEST_F(NoticeEditorTest, TheNoticeIsAtMost2000Units) {
  session_.Route("POST", "menu-actions/588", SessionAnswer::Empty());
  SetGroup(0, 0);
  panel_->Refresh();
  const std::string pair = "\xF0\x9F\x8C\x8A";  // one character, two UTF-16 units
  struct Case {
    std::string text;
    bool sent;
  };
  for (const Case& c : {Case{std::string(2001, 'a'), false}, Case{std::string(1999, 'a') + pair, false},
                        Case{std::string(1998, 'a') + pair, true}, Case{std::string(2000, 'b'), true}}) {
    const std::size_t before = Sent("POST", "menu-actions/588");
    Field()->SetText(c.text);
    panel_->Save();
    if (c.sent) {
      Settle();
      EXPECT_EQ(DialogText("InfoDialog"), NoticeTexts::kSaved);
      EXPECT_EQ(Group().Text3, c.text);
    } else {
      EXPECT_EQ(DialogText("InfoDialog"), NoticeTexts::kTooLong);
    }
    EXPECT_EQ(Sent("POST", "menu-actions/588") - before, c.sent ? 1u : 0u);
    Dialog("InfoDialog")->Close();
  }
}

// A failed save, also one whose answer is not even an error record, hides the overlay, goes to
// the error handler and keeps the old notice.
TEST_F(NoticeEditorTest, AFailedSaveKeepsTheOldNotice) {
  SetGroup(0, 0);
  panel_->Refresh();
  for (SessionAnswer answer : {SessionAnswer::Error(500, "BROKEN", "down"), SessionAnswer::Raw(502, "<html>")}) {
    HideNotices();
    const int before = NoticeA();
    session_.Route("POST", "menu-actions/588", answer);
    Field()->SetText("New words");
    panel_->Save();
    Settle();
    EXPECT_EQ(NoticeA() - before, 1);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(Group().Text3, "Welcome");
  }
}

}  // namespace
}  // namespace Tarv::UI
