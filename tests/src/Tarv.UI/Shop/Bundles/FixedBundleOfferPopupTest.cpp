// The fixed bundle offer from its prefab document over the loopback backend: the price checks
// (shortfalls open the link popups, no request), the status A price, the variant suffix of the
// outfits, a purchase that debits once and marks its bundle bought, and a refused one that
// changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferTexts.h"
#include "Tarv.UI/Shop/Bundles/FixedBundleOfferPopup.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = BundleOfferTexts;
using TestSupport::SessionAnswer;

constexpr const char* kBuyPath = "player-screen/1009";

class FixedBundleOfferPopupTest : public Testing::ActivityFixture {
 protected:
  FixedBundleOfferPopupTest() {
    popup_ = Instantiate<FixedBundleOfferPopup>("UI/Menus/FixedBundleOfferPopup");
    session_.Route("POST", kBuyPath, SessionAnswer::Empty());
  }
  void Show(bool statusA) {
    account_->Status = statusA ? std::string(Config::ProtocolTexts::kAccountStatusA) : "";
    popup_->Show(Models::EntryStatus());
    world_.Step();
  }
  void Press(const Engine::Ref<Engine::Button>& button) {
    if (auto dialog = Dialog()) dialog->Close();
    button->Press();
    world_.Step();
  }
  Engine::Ref<FixedBundleOfferPopup> popup_;
};

TEST_F(FixedBundleOfferPopupTest, PriceChecksOpenTheShortfallOrTheConfirmation) {
  struct Case {
    const char* name;
    bool statusA;
    bool wallet;
    std::int64_t held;
    const char* message;  // the confirmation's, or none for the shortfall
  };
  const std::vector<Case> cases = {
      {"wallet one short", false, true, 499999, nullptr},
      {"wallet exactly", false, true, 500000, "Buy this for 500000 gems?"},
      {"status A pays 2300", true, false, 2300, "Buy this for 2300 coins?"},
      {"without status A 2300 is short", false, false, 2300, nullptr},
      {"without status A 3500", false, false, 3500, "Buy this for 3500 coins?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.statusA);
    state_->AddWalletValueB(c.held - state_->WalletValueB());
    account_->SetBalance(c.held);
    EXPECT_EQ(popup_->BalanceBuyButton()->GetGameObject()->ActiveSelf(), !c.statusA);
    EXPECT_EQ(popup_->StatusABuyButton()->GetGameObject()->ActiveSelf(), c.statusA);
    Press(c.wallet ? popup_->WalletBuyButton()
                   : (c.statusA ? popup_->StatusABuyButton() : popup_->BalanceBuyButton()));
    EXPECT_EQ(DialogOpen(), c.message != nullptr);
    if (c.message) {
      EXPECT_EQ(Dialog()->Message()->GetText(), c.message);
    }
  }
  EXPECT_EQ(Sent("POST", kBuyPath), 0u);
}

TEST_F(FixedBundleOfferPopupTest, OutfitsTakeThePlayersVariantSuffix) {
  const std::string bare(Texts::kBundleWalletIds[0]);
  state_->Profile->VariantText = std::string(Config::BattleKeys::VariantB);
  const std::string b = FixedBundleOfferPopup::WithVariantSuffix(0, bare);
  state_->Profile->VariantText.reset();
  const std::string a = FixedBundleOfferPopup::WithVariantSuffix(0, bare);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.starts_with(bare) && b.starts_with(bare));
  // Already suffixed, or not an outfit: unchanged.
  EXPECT_EQ(FixedBundleOfferPopup::WithVariantSuffix(0, a), a);
  EXPECT_EQ(FixedBundleOfferPopup::WithVariantSuffix(2, bare), bare);
}

TEST_F(FixedBundleOfferPopupTest, APurchaseDebitsOnceAndMarksItsBundleBought) {
  // Without a price check there is no payment: nothing is sent.
  Show(true);
  popup_->Purchase();
  world_.StepFrames(3);
  EXPECT_EQ(Sent("POST", kBuyPath), 0u);

  // Refused: reported, nothing debited, still on offer.
  account_->SetBalance(5000);
  session_.Route("POST", kBuyPath, SessionAnswer::Error(409, "INSUFFICIENT_FUNDS", "x"));
  const int notices = NoticeA();
  Press(popup_->StatusABuyButton());
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_EQ(account_->Balance, 5000);
  EXPECT_TRUE(popup_->BalanceOfferGroup()->ActiveSelf());

  HideNotices();
  session_.Route("POST", kBuyPath, SessionAnswer::Empty());
  Press(popup_->StatusABuyButton());
  Dialog()->Confirm();
  Settle();
  const auto buys = session_.Requests("POST", kBuyPath);
  ASSERT_EQ(buys.size(), 2u);
  EXPECT_NE(buys[1].Json.find(Texts::kBundleBalancePayment), std::string::npos) << buys[1].Json;
  EXPECT_EQ(account_->Balance, 2700);
  EXPECT_TRUE(popup_->Status()->BoughtWithBalance);
  EXPECT_TRUE(popup_->BalanceBoughtMarker()->ActiveSelf());
  EXPECT_FALSE(popup_->BalanceOfferGroup()->ActiveSelf());
  EXPECT_EQ(AlertMessage(), Texts::kBundleBoughtMessage);
  EXPECT_FALSE(OverlayOpen());
  // The wallet bundle is still on offer.
  EXPECT_TRUE(popup_->WalletBuyButton()->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
