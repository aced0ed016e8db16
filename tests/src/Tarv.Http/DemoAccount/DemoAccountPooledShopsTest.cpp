// The demo account's shop popup routes over the real client: the balance offer read back as
// owned once the first catalogue's purchase bought it; the appearance offer's sets and its
// purchase, which pays once and which a re-read agrees with; and the failure options.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;
using ShopFault = TestSupport::DemoAccountSettings::PooledShopFault;

// Pairs shop reads with purchases and checks that ownership and balance move together. The balance
// offer is read by id on one route and bought by the same id on another, while the appearance
// purchase takes no id. Failures are switched on through the settings given to Start, so they must
// be chosen before the account runs.
class DemoAccountPooledShopsTest : public DemoAccountFixture {};

TEST_F(DemoAccountPooledShopsTest, TheBalanceOfferIsOwnedOnceItsCataloguePurchaseBoughtIt) {
  Start();
  EnterFirstEntry();
  const Demo::BundleOffer& tide = Demo::kBundleOffersFirst[0];
  auto before = Await(MenuListApi::Get523(std::string(tide.id)));
  ASSERT_TRUE(before && before->offer);
  EXPECT_EQ(before->offer->name, std::string(tide.name));
  EXPECT_EQ(before->offer->price, tide.price);
  EXPECT_FALSE(before->owned);
  EXPECT_EQ(OutcomeOf(MenuListApi::Post524(std::string(tide.id))), "ok");
  // The same id is read again, since the answer held in before was fetched ahead of the purchase.
  EXPECT_TRUE(Await(MenuListApi::Get523(std::string(tide.id)))->owned);
  EXPECT_EQ(OutcomeOf(MenuListApi::Get523("nothing")), "404 OFFER_NOT_FOUND");
}

TEST_F(DemoAccountPooledShopsTest, TheAppearanceOfferPaysOnceAndAReReadAgrees) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  auto sets = Await(MenuListApi::Get530());
  ASSERT_TRUE(sets && sets->offers && sets->ownedIds);
  ASSERT_EQ(sets->offers->size(), std::size(Demo::kAppearanceOfferSets));
  EXPECT_EQ((*sets->offers)[0].slot5, std::string(Demo::kAppearanceOfferFifth));
  EXPECT_TRUE(sets->ownedIds->empty());
  // The call names no set; the price and id checked below show that it buys the first one in the
  // table.
  EXPECT_EQ(OutcomeOf(MenuListApi::Post531()), "ok");
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - Demo::kAppearanceOfferSets[0].price);
  // Comparing the whole list also rules out that the purchase marked any other set as owned.
  EXPECT_EQ(Await(MenuListApi::Get530())->ownedIds,
            (std::vector<std::string>{std::string(Demo::kAppearanceOfferSets[0].id)}));
  EXPECT_EQ(OutcomeOf(MenuListApi::Post531()), "409 ALREADY_OWNED");
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - Demo::kAppearanceOfferSets[0].price) << "paid once";
}

TEST_F(DemoAccountPooledShopsTest, TheFailureOptionsRefuseAndTakeNothing) {
  struct Case {
    ShopFault fault;
    const char* read;
    const char* buy;
  };
  // A read fault leaves buying intact and a buy fault leaves reading intact. Both read routes
  // below share one expected outcome, so the read fault has to reach the two of them.
  for (const Case& c : {Case{ShopFault::ReadServerError, "500 SHOP_UNAVAILABLE", "ok"},
                        Case{ShopFault::BuyServerError, "ok", "500 SHOP_UNAVAILABLE"},
                        Case{ShopFault::BuyAlreadyOwned, "ok", "409 ALREADY_OWNED"}}) {
    TestSupport::DemoAccountSettings settings;
    settings.PooledShopFaults = c.fault;
    // Started again for each case: the first case really buys, and the later ones expect the full
    // starting balance.
    TestSupport::DemoAccount& demo = Start(settings);
    EnterFirstEntry();
    EXPECT_EQ(OutcomeOf(MenuListApi::Get530()), c.read);
    EXPECT_EQ(OutcomeOf(MenuListApi::Get523(std::string(Demo::kBundleOffersFirst[0].id))), c.read);
    EXPECT_EQ(OutcomeOf(MenuListApi::Post531()), c.buy);
    // The read-fault case is left out because its purchase succeeds and is paid for.
    if (std::string(c.buy) != "ok") {
      EXPECT_EQ(demo.Balance(), Demo::kStartingBalance);
    }
  }
}

}  // namespace
}  // namespace Tarv::Http::Testing
