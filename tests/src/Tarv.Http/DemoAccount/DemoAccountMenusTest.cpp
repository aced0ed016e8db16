// The demo account's small-menu routes over the real client: the two bundle offer catalogues
// and their purchases, which a re-read agrees with, and the purchases' refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;

class DemoAccountMenusTest : public DemoAccountFixture {};

// Each catalogue lists its offers in order with their parts, price and end date, none owned.
TEST_F(DemoAccountMenusTest, TheCataloguesListTheirOffers) {
  Start();
  EnterFirstEntry();
  auto first = Await(MenuListApi::Get525());
  ASSERT_TRUE(first && first->offers && first->ownedIds);
  ASSERT_EQ(first->offers->size(), std::size(Demo::kBundleOffersFirst));
  const Dto::BundleOfferEntry& tide = (*first->offers)[0];
  EXPECT_EQ(tide.id, std::string(Demo::kBundleOffersFirst[0].id));
  EXPECT_EQ(tide.slot3B, std::string(Demo::kBundleOffersFirst[0].slot3B));
  EXPECT_EQ(tide.price, Demo::kBundleOffersFirst[0].price);
  EXPECT_EQ(tide.endDate, std::string(Demo::kBundleOffersFirst[0].endDate));
  EXPECT_FALSE(tide.extra);
  EXPECT_EQ((*first->offers)[1].extra, std::string(Demo::kBundleOffersFirst[1].extra));
  EXPECT_TRUE(first->ownedIds->empty());
  auto second = Await(MenuListApi::Get526());
  ASSERT_TRUE(second && second->offers);
  EXPECT_EQ(second->offers->size(), std::size(Demo::kBundleOffersSecond));
}

// A purchase pays once and owns the offer in its own catalogue only; the route refuses an owned
// offer, an unknown one and one the balance does not pay for, taking nothing.
TEST_F(DemoAccountMenusTest, APurchasePaysOnceAndRefusalsTakeNothing) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  const Demo::BundleOffer& tide = Demo::kBundleOffersFirst[0];   // 120
  const Demo::BundleOffer& ember = Demo::kBundleOffersFirst[1];  // 900, beyond the balance
  EXPECT_EQ(OutcomeOf(MenuListApi::Post524(std::string(tide.id))), "ok");
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - tide.price);
  EXPECT_EQ(Await(MenuListApi::Get525())->ownedIds, (std::vector<std::string>{std::string(tide.id)}));
  EXPECT_TRUE(Await(MenuListApi::Get526())->ownedIds->empty());

  struct Case {
    const char* what;
    std::string id;
    bool second;
    const char* outcome;
  };
  for (const Case& c : {Case{"owned", std::string(tide.id), false, "409 ALREADY_OWNED"},
                        Case{"funds", std::string(ember.id), false, "409 INSUFFICIENT_FUNDS"},
                        Case{"unknown", "nothing", false, "404 OFFER_NOT_FOUND"},
                        Case{"other catalogue", std::string(tide.id), true, "404 OFFER_NOT_FOUND"}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(OutcomeOf(c.second ? MenuListApi::Post527(c.id) : MenuListApi::Post524(c.id)),
              c.outcome);
  }
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - tide.price);
}

}  // namespace
}  // namespace Tarv::Http::Testing
