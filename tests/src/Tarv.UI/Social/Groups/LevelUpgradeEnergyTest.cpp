// The facility upgrade and energy refill panels on their built documents over the loopback
// backend: what each level shows and who may buy the step, the funds check at its exact edge,
// the upgrade lowering the paying slot by the panel's own cost; the energy text, fill and cap
// (a cap of 0 fills nothing), the raise and refill confirmations, payment by pass, wallet B or
// balance, the capped answer, and the refusals the backend names.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.UI/Social/Groups/EnergyRefillPanel.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Social/Groups/LevelUpgradePanel.h"
#include "engine/runtime/Format.h"
#include "engine/ui/Image.h"
#include "tests/src/Tarv.UI/Kit/Popups/GroupPanelsFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
namespace UpgradeTexts = GroupTexts::Upgrade;
namespace EnergyTexts = GroupTexts::Energy;

constexpr std::string_view kHall = Config::ProtocolTexts::kModeValueKey1;
constexpr std::string_view kTower = Config::ProtocolTexts::kModeValueKey4;

class LevelUpgradeTest : public Testing::GroupPanelsFixture {
 protected:
  LevelUpgradeTest() { panel_ = Build<LevelUpgradePanel>("UI/Groups/LevelUpgradePanel"); }
  Engine::Ref<LevelUpgradePanel> panel_;
};

// Levels 0 to 3: the cost and its slot, the next level, the upgrade area and button (for the
// owner below 3); step views of the facility only.
TEST_F(LevelUpgradeTest, EachLevelShowsItsStepAndCost) {
  SetGroup(0, 0);
  struct Case {
    std::int64_t level;
    std::int64_t next;
    const char* cost;
    bool slotA;
    bool area;
  };
  for (const Case& c : {Case{0, 1, "375000", false, true}, Case{1, 2, "375000", false, true},
                        Case{2, 3, "1500", true, true}, Case{3, 3, "", false, false}}) {
    panel_->Open(kTower, c.level);
    SCOPED_TRACE(c.level);
    EXPECT_EQ(panel_->NextLevel(), c.next);
    EXPECT_TRUE(Active("Window"));
    EXPECT_EQ(Label("Window/Frame/Title"), UpgradeTexts::kFacilityTitles[3]);
    EXPECT_EQ(Label("Window/Frame/Level"), "Level " + std::to_string(c.level));
    EXPECT_EQ(Label("Window/Frame/NextLevel"), "Level " + std::to_string(c.next));
    EXPECT_EQ(Active("Window/Frame/UpgradeArea"), c.area);
    if (c.area) {
      EXPECT_EQ(Label("Window/Frame/UpgradeArea/Cost"), c.cost);
      EXPECT_EQ(Active("Window/Frame/UpgradeArea/SlotACost"), c.slotA);
      EXPECT_EQ(Active("Window/Frame/UpgradeArea/SlotBCost"), !c.slotA);
      EXPECT_TRUE(Active("Window/Frame/UpgradeArea/UpgradeButton"));
    }
    EXPECT_TRUE(Active("Window/Frame/CurrentSteps4"));
    EXPECT_FALSE(Active("Window/Frame/CurrentSteps1"));
    EXPECT_TRUE(Active("Window/Frame/NextSteps4/Step" + std::to_string(c.next)));
  }
  // The description comes from the facility's tier texts.
  panel_->Open(kHall, 1);
  EXPECT_EQ(Label("Window/Frame/LevelText"), "Forge I");
  EXPECT_EQ(Label("Window/Frame/NextLevelText"), "Forge II");

  // Another member sees the step but cannot buy it.
  SetGroup(0, 0, kOtherPlayer);
  panel_->Open(kHall, 1);
  EXPECT_FALSE(Active("Window/Frame/UpgradeArea/UpgradeButton"));
  EXPECT_EQ(Label("Window/Frame/UpgradeArea/Cost"), "375000");

  // A key that names no facility hides the steps and changes no text.
  panel_->Open("elsewhere", 0);
  EXPECT_FALSE(Active("Window/Frame/CurrentSteps1"));
  EXPECT_TRUE(Active("Window/Frame/UpgradeArea"));
  EXPECT_EQ(Label("Window/Frame/Title"), UpgradeTexts::kFacilityTitles[0]);
}

// Exactly 375000 in slot B passes the check; confirmed, the upgrade stores the answered level,
// lowers slot B by 375000 and closes with the done notice. One less is refused before any call.
TEST_F(LevelUpgradeTest, TheUpgradePaysFromTheGroupsSlot) {
  session_.Route("POST", "menu-actions/585", SessionAnswer::Json(R"({"level585":2})"));
  SetGroup(10, 374999);
  panel_->Open(kHall, 1);
  panel_->ConfirmUpgrade();
  EXPECT_EQ(DialogText("InfoDialog"), UpgradeTexts::kShortageSlotB);
  EXPECT_EQ(DialogText("ConfirmDialog"), "");
  Dialog("InfoDialog")->Close();

  SetGroup(10, 375000);
  panel_->Open(kHall, 1);
  panel_->ConfirmUpgrade();
  EXPECT_EQ(DialogText("ConfirmDialog"), UpgradeTexts::kQuestion);
  // Closing the question starts nothing.
  Dialog("ConfirmDialog")->Close();
  world_.RunForSettled(0.2);
  EXPECT_EQ(Sent("POST", "menu-actions/585"), 0u);

  panel_->ConfirmUpgrade();
  Confirm("ConfirmDialog");
  ASSERT_EQ(Sent("POST", "menu-actions/585"), 1u);
  EXPECT_EQ(session_.Requests("POST", "menu-actions/585")[0].Json, R"({"text585":"wins"})");
  EXPECT_EQ(Group().Counter5, 0);
  EXPECT_EQ(Group().Counter4, 10);
  EXPECT_EQ(Group().KeyedValues[0], 2);
  EXPECT_EQ(DialogText("InfoDialog"), UpgradeTexts::kDone);
  // The window goes at once, the notice stays until it is closed, then the panel goes.
  EXPECT_FALSE(Active("Window"));
  EXPECT_TRUE(Active("InfoDialog"));
  EXPECT_FALSE(OverlayOpen());
  Dialog("InfoDialog")->Confirm();
  world_.StepFrames(1);
  EXPECT_FALSE(root_->ActiveSelf());
  EXPECT_TRUE(Find("Window")->ActiveSelf());

  // The last step takes 1500 of slot A.
  session_.Route("POST", "menu-actions/585", SessionAnswer::Json(R"({"level585":3})"));
  SetGroup(1500, 0);
  panel_->Open(kHall, 2);
  panel_->ConfirmUpgrade();
  Confirm("ConfirmDialog");
  EXPECT_EQ(Group().Counter4, 0);
  EXPECT_EQ(Group().KeyedValues[0], 3);
}

// A failed upgrade: the error notice, the overlay down, the panel open, nothing changed.
TEST_F(LevelUpgradeTest, AFailedUpgradeChangesNothing) {
  session_.Route("POST", "menu-actions/585", SessionAnswer::Error(500, "BROKEN", "down"));
  SetGroup(0, 400000);
  panel_->Open(kHall, 0);
  panel_->ConfirmUpgrade();
  Confirm("ConfirmDialog");
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(Active("Window"));
  EXPECT_EQ(Group().Counter5, 400000);
  EXPECT_EQ(Group().KeyedValues[0], 0);
}

class EnergyRefillTest : public Testing::GroupPanelsFixture {
 protected:
  EnergyRefillTest() { panel_ = Build<EnergyRefillPanel>("UI/Groups/EnergyRefillPanel"); }
  float Fill() const { return Find("Window/Frame/Bar/Fill")->GetComponent<Engine::Image>()->FillAmount(); }
  Engine::Ref<EnergyRefillPanel> panel_;
};

// The text, fill and cap; the raise question names the cap + 50 and the button goes at 200; a
// cap of 0 fills nothing.
TEST_F(EnergyRefillTest, TheEnergyAndCapShowAndTheRaiseNamesTheNextCap) {
  account_->SetBalance(500);
  struct Case {
    std::int64_t cap;
    const char* raiseLabel;
    bool raise;
  };
  for (const Case& c : {Case{100, "Raise the limit", true}, Case{150, "Raise it again", true},
                        Case{200, "", false}}) {
    SCOPED_TRACE(c.cap);
    SetGroup(0, 0, kPlayer, 40, c.cap);
    panel_->Open();
    EXPECT_EQ(Label("Window/Frame/Energy"), "40 / " + std::to_string(c.cap));
    EXPECT_EQ(Label("Window/Frame/Cap"), std::to_string(c.cap));
    EXPECT_FLOAT_EQ(Fill(), 40.0f / static_cast<float>(c.cap));
    EXPECT_EQ(Active("Window/Frame/RaiseButton"), c.raise);
    if (!c.raise) continue;
    EXPECT_EQ(Label("Window/Frame/RaiseButton/Label"), c.raiseLabel);
    panel_->ConfirmRaise();
    EXPECT_EQ(DialogText("ConfirmDialog"),
              "Raise your energy limit to " + std::to_string(c.cap + 50) + " for 500 coins?");
    Dialog("ConfirmDialog")->Close();
  }
  EXPECT_FLOAT_EQ(EnergyRefillPanel::FillOf(40, 100), 0.4f);
  SetGroup(0, 0, kPlayer, 40, 0);
  panel_->Open();
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_EQ(EnergyRefillPanel::FillOf(5, -3), 0.0f);

  // 499 is refused before the question.
  account_->SetBalance(499);
  SetGroup(0, 0, kPlayer, 40, 100);
  panel_->ConfirmRaise();
  EXPECT_EQ(DialogText("InfoDialog"), EnergyTexts::kRaiseShortage);
  EXPECT_EQ(DialogText("ConfirmDialog"), "");
}

// With two passes a refill is offered for a pass whatever the money, stores the answer capped
// (150 of 100 is 100), takes one pass and no currency, and closes.
TEST_F(EnergyRefillTest, ARefillWithAPassTakesOnePass) {
  session_.Route("POST", "menu-actions/579", SessionAnswer::Json(R"({"current578":150,"cap578":100})"));
  SetGroup(0, 0, kPlayer, 40, 100);
  Game::ModeSessionState::SetCost(GroupTexts::Deposit::kModeBKey, 30);
  state_->AddWalletValueC(2);
  account_->SetBalance(0);
  panel_->Open();
  EXPECT_TRUE(Active("Window/Frame/Price/FreePass"));
  EXPECT_FALSE(Active("Window/Frame/Price/WalletBPrice"));
  panel_->ConfirmRefill();
  EXPECT_EQ(DialogText("ConfirmDialog"), "Refill your energy for one free pass?");
  Confirm("ConfirmDialog");
  ASSERT_EQ(Sent("POST", "menu-actions/579"), 1u);
  // The request id is a fresh 20-digit hexadecimal text.
  const std::string body = session_.Requests("POST", "menu-actions/579")[0].Json;
  EXPECT_EQ(body.size(), std::string(R"({"text579":""})").size() + 20) << body;
  EXPECT_EQ(Member().Current, 100);
  EXPECT_EQ(state_->WalletValueC(), 1);
  EXPECT_EQ(state_->WalletValueB(), 0);
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_FALSE(Active("Window"));
  EXPECT_FALSE(OverlayOpen());
}

// Without a pass: wallet B pays when the refill kind names it (too little: the notice, no
// question), else the balance; the price is taken after the answer.
TEST_F(EnergyRefillTest, ARefillWithoutAPassPaysThePrice) {
  session_.Route("POST", "menu-actions/579", SessionAnswer::Json(R"({"current578":90,"cap578":100})"));
  SetGroup(0, 0, kPlayer, 10, 100);
  Game::ModeSessionState::SetCost(GroupTexts::Deposit::kModeBKey, 30);
  state_->AddWalletValueB(29);
  panel_->Open();
  EXPECT_TRUE(Active("Window/Frame/Price/WalletBPrice"));
  EXPECT_EQ(Label("Window/Frame/Price/WalletBPrice/Amount"), "30");
  panel_->ConfirmRefill();
  EXPECT_EQ(DialogText("InfoDialog"), EnergyTexts::kShortageWalletB);
  EXPECT_EQ(DialogText("ConfirmDialog"), "");
  Dialog("InfoDialog")->Close();

  state_->AddWalletValueB(1);
  panel_->ConfirmRefill();
  EXPECT_EQ(DialogText("ConfirmDialog"), "Refill your energy for 30 gems?");
  Confirm("ConfirmDialog");
  EXPECT_EQ(state_->WalletValueB(), 0);
  EXPECT_EQ(Member().Current, 90);

  Game::ModeSessionState::SetCost("coins", 20);
  account_->SetBalance(20);
  panel_->Open();
  EXPECT_TRUE(Active("Window/Frame/Price/BalancePrice"));
  panel_->ConfirmRefill();
  EXPECT_EQ(DialogText("ConfirmDialog"), "Refill your energy for 20 coins?");
  Confirm("ConfirmDialog");
  EXPECT_EQ(account_->Balance, 0);
}

// The backend's refusals: a shortage code shows the shortage notice (nothing paid, the panel
// open); another 400 code, or a body without a code, goes to the error handler; the raise tells
// the shortage and the top cap apart. The overlay is down after each.
TEST_F(EnergyRefillTest, RefusalsShowTheirNoticesAndTheRestGoesToTheHandler) {
  SetGroup(0, 0, kPlayer, 10, 100);
  Game::ModeSessionState::SetCost("coins", 20);
  account_->SetBalance(1000);
  struct Case {
    SessionAnswer answer;
    std::string notice;
    int handled;
  };
  const Case refills[] = {
      {SessionAnswer::Error(400, std::string(Config::KeyTexts::kGroupEnergyFundsCode), "low"),
       std::string(EnergyTexts::kShortageBalance), 0},
      {SessionAnswer::Error(400, std::string(Config::KeyTexts::kGroupEnergyPassCode), "none"),
       std::string(EnergyTexts::kShortageBalance), 0},
      {SessionAnswer::Error(400, "SOMETHING_ELSE", "no"), "", 1},
      {SessionAnswer::Raw(400, "not json"), "", 1},
      {SessionAnswer::Error(500, std::string(Config::KeyTexts::kGroupEnergyFundsCode), "low"), "", 1},
  };
  for (const Case& c : refills) {
    SCOPED_TRACE(c.answer.Body + c.answer.ErrorCode);
    HideNotices();
    world_.ClearLog();
    const int before = NoticeA();
    session_.Route("POST", "menu-actions/579", c.answer);
    panel_->Open();
    panel_->ConfirmRefill();
    Confirm("ConfirmDialog");
    // Every failure names the step it came in.
    EXPECT_TRUE(world_.Logged(Engine::LogType::Error,
                              Engine::Format(EnergyTexts::kLogFailureFormat,
                                             EnergyTexts::kStepCalled, "")));
    EXPECT_EQ(DialogText("InfoDialog"), c.notice);
    EXPECT_EQ(NoticeA() - before, c.handled);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(Active("Window"));
    EXPECT_EQ(account_->Balance, 1000);
    if (auto info = Dialog("InfoDialog")) info->Close();
  }

  const Case raises[] = {
      {SessionAnswer::Error(400, std::string(Config::KeyTexts::kGroupEnergyFundsCode), "low"),
       std::string(EnergyTexts::kRaiseShortage), 0},
      {SessionAnswer::Error(400, std::string(Config::KeyTexts::kGroupEnergyCapCode), "top"),
       std::string(EnergyTexts::kMaxCap), 0},
      {SessionAnswer::Error(400, "SOMETHING_ELSE", "no"), "", 1},
  };
  for (const Case& c : raises) {
    SCOPED_TRACE(c.answer.ErrorCode);
    HideNotices();
    const int before = NoticeA();
    session_.Route("POST", "menu-actions/578", c.answer);
    panel_->Open();
    panel_->ConfirmRaise();
    Confirm("ConfirmDialog");
    EXPECT_EQ(DialogText("InfoDialog"), c.notice);
    EXPECT_EQ(NoticeA() - before, c.handled);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(account_->Balance, 1000);
    if (auto info = Dialog("InfoDialog")) info->Close();
  }

  // A raise that goes through: the cap first, then the current value under it.
  session_.Route("POST", "menu-actions/578", SessionAnswer::Json(R"({"current578":160,"cap578":150})"));
  panel_->ConfirmRaise();
  Confirm("ConfirmDialog");
  EXPECT_EQ(Member().Maximum, 150);
  EXPECT_EQ(Member().Current, 150);
  EXPECT_EQ(account_->Balance, 500);
  EXPECT_EQ(DialogText("InfoDialog"), "Your energy limit is now 150");
}

}  // namespace
}  // namespace Tarv::UI
