// The offer shop over the loopback backend: the balance check at the price (equal passes, one
// less opens the balance link popup and sends nothing), the sale (price off the balance, the
// owned content marked, the list fetched again with the first offer selected) and a refused
// sale (nothing applied, the overlay gone). No content is served: the cells' picture lookups
// fail with their error lines, which these cases do not count.

#include <gtest/gtest.h>

#include <cstdint>

#include "Tarv.UI/Shop/Lists/OfferShopScreen.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

constexpr const char* kOfferPath = "pooled-list/1206";
constexpr const char* kOffers =
    R"([{"id1206":"offer-frame","title1206":"Golden frame","price1206":100,"purchasable1206":true,)"
    R"("contents1206":[{"kind751":"owned","id751":"frame_gold","amount751":1}]},)"
    R"({"id1206":"offer-later","title1206":"Later","price1206":5,"purchasable1206":false,"contents1206":[]}])";

class OfferShopScreenTest : public Testing::PooledShopFixture {
 protected:
  Engine::Ref<OfferShopScreen> Open() {
    session_.Route("GET", kOfferPath, SessionAnswer::Json(kOffers));
    Engine::Ref<OfferShopScreen> screen = Make<OfferShopScreen>("UI/PooledLists/OfferShopScreen");
    screen->Open("offer-shop");
    Settle();
    return screen;
  }
};

TEST_F(OfferShopScreenTest, TheBalanceMustReachThePrice) {
  struct Case {
    std::int64_t balance, price;
    bool pays;
  };
  for (const Case& c : {Case{100, 100, true}, Case{99, 100, false}, Case{0, 0, true}, Case{5, -1, true}}) {
    EXPECT_EQ(OfferShopView::BalancePays(c.balance, static_cast<std::int32_t>(c.price)), c.pays)
        << c.balance << " for " << c.price;
  }
}

TEST_F(OfferShopScreenTest, BuyingAtExactlyTheBalanceSellsAndFetchesTheListAgain) {
  account_->SetBalance(100);
  Engine::Ref<OfferShopScreen> screen = Open();
  Engine::Ref<OfferShopView> view = screen->GetComponent<OfferShopView>();
  ASSERT_EQ(view->Offers().size(), 2u);
  ASSERT_TRUE(view->Selected());
  EXPECT_EQ(view->Selected()->Title, "Golden frame");
  EXPECT_TRUE(screen->GetTransform()->Find("Panel/Offer0")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen->GetTransform()->Find("Panel/Offer1")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen->GetTransform()->Find("Panel/Tab2")->GetGameObject()->ActiveSelf()) << "no third offer";
  view->SelectByTitle("Later");
  EXPECT_TRUE(screen->GetTransform()->Find("Panel/Offer1")->GetGameObject()->ActiveSelf());

  session_.Route("POST", kOfferPath, SessionAnswer::Empty());
  view->OnBuyClicked(view->Offers()[0]);
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(LastBody("POST", kOfferPath), R"({"text744":"offer-frame"})");
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_TRUE(state_->IsOwned("frame_gold"));
  EXPECT_TRUE(InfoShown());
  EXPECT_EQ(Sent("GET", kOfferPath), 2u) << "the list is fetched again";
  EXPECT_EQ(view->Selected()->Title, "Golden frame") << "the first offer is selected again";
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(OfferShopScreenTest, OneLessThanThePriceOpensTheLinkPopupAndARefusedSaleAppliesNothing) {
  account_->SetBalance(99);
  Engine::Ref<OfferShopScreen> screen = Open();
  Engine::Ref<OfferShopView> view = screen->GetComponent<OfferShopView>();
  view->OnBuyClicked(view->Offers()[0]);
  EXPECT_TRUE(LinkShown());
  EXPECT_FALSE(NoticeWaiting());
  EXPECT_EQ(Sent("POST", kOfferPath), 0u);

  account_->SetBalance(100);
  session_.Route("POST", kOfferPath, SessionAnswer::Error(409, "INSUFFICIENT_FUNDS", "no"));
  view->OnBuyClicked(view->Offers()[0]);
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(Sent("POST", kOfferPath), 1u);
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_FALSE(state_->IsOwned("frame_gold"));
  EXPECT_FALSE(OverlayOpen());
}

}  // namespace
}  // namespace Tarv::UI
