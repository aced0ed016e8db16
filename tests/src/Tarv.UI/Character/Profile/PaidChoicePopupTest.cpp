// The paid choice popup from its own document against the demo account: the price by status
// (a balance equal to the price suffices, one less shows the link popup), the current choice
// marked from its code (or compared as a key when the code is unknown), confirm off until a
// pick, the purchase (the dialog quotes the price; the balance charged, the profile's code set,
// the callback told, the backend agrees) and a failed purchase.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Tarv.Config/ChoiceCodeMap.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.UI/Character/Profile/PaidChoicePopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "tests/src/Tarv.UI/Character/Profile/HubChoiceDemoFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using ChoiceFault = TestSupport::DemoAccountSettings::HubChoiceFault;

TEST(ChoiceCodeMapTest, EachMapIsTheOthersInverse) {
  for (std::size_t i = 0; i < Keys::kPaidChoiceKeys.size(); ++i) {
    EXPECT_EQ(Config::ChoiceCodeMap::ToCode(Keys::kPaidChoiceKeys[i]), Keys::kPaidChoiceCodes[i]);
    EXPECT_EQ(Config::ChoiceCodeMap::ToChoice(Keys::kPaidChoiceCodes[i]), Keys::kPaidChoiceKeys[i]);
  }
  EXPECT_FALSE(Config::ChoiceCodeMap::ToCode("C1"));
  EXPECT_FALSE(Config::ChoiceCodeMap::ToChoice(""));
}

constexpr std::int64_t kAffordableBalance = 5000;

class PaidChoicePopupTest : public Testing::HubChoiceDemoFixture {
 protected:
  void Open(TestSupport::DemoAccountSettings settings = {}, std::optional<std::string> code = std::nullopt) {
    const bool statusA = settings.HubChoiceStatusA;
    // The demo entry's own balance is below either price; these cases buy.
    settings.StartingBalance = kAffordableBalance;
    Enter(std::move(settings));
    if (statusA) account_->SetStatusA();
    popup_ = Named<PaidChoicePopup>(PopupNames::kPaidChoicePopup);
    ASSERT_TRUE(popup_);
    popup_->Show(std::move(code), [this](std::string key) { told_ = std::move(key); });
    AwaitPopIn();
  }
  void Pick(int i) { ASSERT_TRUE(world_.Click("PaidChoicePopup(Clone)/Window/Panel/Choice" + std::to_string(i + 1))); }
  Engine::Ref<MessageDialog> Dialog() { return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog); }
  bool DialogShown() { return Dialog() && Dialog()->GetGameObject()->ActiveInHierarchy(); }
  bool LinkShown() {
    Engine::Ref<LinkPopup> link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    return link && link->GetGameObject()->ActiveInHierarchy();
  }

  Engine::Ref<PaidChoicePopup> popup_;
  std::optional<std::string> told_;
};

TEST_F(PaidChoicePopupTest, TheCurrentChoiceIsMarkedAndConfirmWaitsForAPick) {
  struct Case {
    std::optional<std::string> code;
    int marked;  // -1: none
  };
  const Case cases[] = {{std::string(Keys::kPaidChoiceCodes[1]), 1},
                        {std::string(Keys::kPaidChoiceKeys[3]), 3},  // not a code: compared as a key
                        {std::nullopt, -1},
                        {std::string("C9"), -1}};
  Open();
  for (const Case& c : cases) {
    popup_->Show(c.code, nullptr);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(popup_->ChoiceButtons()[static_cast<std::size_t>(i)]->Selected(), i == c.marked)
          << c.code.value_or("(none)") << " button " << i;
    }
    EXPECT_FALSE(popup_->ConfirmButton()->Interactable());
  }
  popup_->Confirm();
  EXPECT_FALSE(DialogShown()) << "confirming without a pick does nothing";
  // The current choice's tab is selected, and a selected tab ignores its click: paying for the
  // style one has is not offered. Another pick enables confirm.
  popup_->Show(std::string(Keys::kPaidChoiceCodes[0]), nullptr);
  AwaitPopIn();
  Pick(0);
  EXPECT_FALSE(popup_->Chosen());
  EXPECT_FALSE(popup_->ConfirmButton()->Interactable());
  Pick(1);
  EXPECT_EQ(popup_->Chosen().Get(), popup_->ChoiceButtons()[1].Get());
  EXPECT_TRUE(popup_->ConfirmButton()->Interactable());
}

// The price by status and how much balance is enough.
struct PriceCase {
  bool statusA;
  std::int64_t balance;
  bool dialog;
};
class PaidChoicePriceTest : public PaidChoicePopupTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(PaidChoicePriceTest, TheBalanceMustCoverThePriceOfTheStatus) {
  const PriceCase c = GetParam();
  TestSupport::DemoAccountSettings settings;
  settings.HubChoiceStatusA = c.statusA;
  Open(settings);
  EXPECT_EQ(popup_->GetPrice(), c.statusA ? 1000 : 2000);
  account_->SetBalance(c.balance);
  Pick(2);
  popup_->Confirm();
  EXPECT_EQ(DialogShown(), c.dialog);
  EXPECT_EQ(LinkShown(), !c.dialog);
  if (c.dialog) {
    EXPECT_EQ(Dialog()->Message()->GetText(),
              std::string("Change your style to Supporter for ") + (c.statusA ? "1,000" : "2,000") + " coins?");
  }
  EXPECT_EQ(Sent("POST", "overlay-detail/552"), 0u);
}
INSTANTIATE_TEST_SUITE_P(Prices, PaidChoicePriceTest,
                         testing::Values(PriceCase{false, 2000, true}, PriceCase{false, 1999, false},
                                         PriceCase{true, 1000, true}, PriceCase{true, 999, false}));

TEST_F(PaidChoicePopupTest, APurchaseChargesTheBalanceAndStoresTheChoice) {
  Open({}, std::string(Keys::kPaidChoiceCodes[0]));
  const std::int64_t before = demo_->Balance();
  Pick(4);
  popup_->Confirm();
  ASSERT_TRUE(DialogShown());
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(told_, std::string(Keys::kPaidChoiceKeys[4]));
  EXPECT_EQ(account_->Balance, before - 2000);
  EXPECT_EQ(demo_->Balance(), before - 2000) << "the backend charged the same";
  EXPECT_EQ(state_->Profile->TextC, std::string(Keys::kPaidChoiceCodes[4]));
  EXPECT_EQ(ReRead()->profile->textC, std::string(Keys::kPaidChoiceCodes[4]));
  EXPECT_FALSE(popup_->Popup()->Panel()->ActiveInHierarchy());
  EXPECT_FALSE(popup_->HasCallback()) << "a later purchase reports to nobody";
  EXPECT_FALSE(OverlayOpen());
}

class PaidChoiceFailureTest : public PaidChoicePopupTest, public testing::WithParamInterface<ChoiceFault> {};

TEST_P(PaidChoiceFailureTest, AFailedPurchaseChargesNothing) {
  TestSupport::DemoAccountSettings settings;
  settings.HubChoiceFaults = GetParam();
  Open(settings);
  const std::int64_t before = account_->Balance;
  Pick(1);
  popup_->Confirm();
  ASSERT_TRUE(DialogShown());
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(account_->Balance, before);
  EXPECT_FALSE(told_);
  EXPECT_FALSE(state_->Profile->TextC.has_value());
  EXPECT_TRUE(popup_->Popup()->Panel()->ActiveInHierarchy());
  EXPECT_EQ(popup_->Chosen().Get(), popup_->ChoiceButtons()[1].Get());
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_FALSE(OverlayOpen());
}
INSTANTIATE_TEST_SUITE_P(Faults, PaidChoiceFailureTest, testing::Values(ChoiceFault::Refused, ChoiceFault::ServerError));

}  // namespace
}  // namespace Tarv::UI
