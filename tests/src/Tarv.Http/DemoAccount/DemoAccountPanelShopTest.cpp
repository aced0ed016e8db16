// The demo account's item shop and unlock shop over the real client: purchases pay once in the
// offer's currency, mark the offer or unlock owned in a re-read, and refusals take nothing.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/ActionPanelApiC.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiD.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;

// Buys from two catalogues and checks the effect from outside the purchase answer: coins through
// the account object, gems and ownership through a new read. The balance carries over from one
// purchase to the next within a test, so the steps cannot be reordered without changing which of
// them can be paid. Refusals are mixed in between purchases to show that they leave the running
// totals alone.
class DemoAccountPanelShopTest : public DemoAccountFixture {
 protected:
  // Fetches the offers anew on each call, so the result is what the account now reports. An
  // unknown id records a failure besides returning false, which keeps a mistyped id from passing
  // an EXPECT_FALSE.
  bool OfferOwned(std::string_view id) {
    auto offers = Await(ActionPanelApiC::Get1122());
    EXPECT_TRUE(offers && offers->entries);
    for (const auto& offer : *offers->entries) {
      if (offer.id == id) return offer.owned;
    }
    ADD_FAILURE() << "no offer " << id;
    return false;
  }
  // Gems are read from the profile over the state route, unlike coins, which the tests take from
  // the demo account directly.
  std::int64_t Gems() { return Await(AccountApi::GetState())->profile->amount1; }
};

TEST_F(DemoAccountPanelShopTest, OffersPayInTheirCurrencyOnceAndRefusalsTakeNothing) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  auto offers = Await(ActionPanelApiC::Get1122());
  ASSERT_TRUE(offers && offers->entries);
  ASSERT_EQ(offers->entries->size(), Demo::kPanelShopOffers.size());
  // Owned before anything is bought here, so the list also reports ownership that no purchase in
  // this test caused.
  EXPECT_TRUE(OfferOwned("shop_lantern"));
  // Taken before the first purchase, since the gem check below compares against this value and not
  // a constant.
  const std::int64_t gems = Gems();
  EXPECT_EQ(OutcomeOf(ActionPanelApiC::Post1123("shop_blade")), "ok");   // 120 coins
  EXPECT_EQ(OutcomeOf(ActionPanelApiC::Post1123("shop_shield")), "ok");  // 40 gems
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - 120);
  EXPECT_EQ(Gems(), gems - 40);
  EXPECT_TRUE(OfferOwned("shop_blade"));
  EXPECT_TRUE(OfferOwned("shop_shield"));
  struct Case {
    const char* id;
    const char* outcome;
  };
  // Both currencies are compared after each refusal. The blade costs 120 and 380 coins are left,
  // so it is refused for being owned and not for lack of funds.
  for (const Case& c : {Case{"shop_blade", "409 ALREADY_OWNED"},
                        Case{"shop_falcon", "403 STATUS_REQUIRED"},
                        Case{"nothing", "404 ENTRY_NOT_FOUND"}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(OutcomeOf(ActionPanelApiC::Post1123(c.id)), c.outcome);
    EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - 120);
    EXPECT_EQ(Gems(), gems - 40);
  }
  // 380 coins: the hound (300), then the cloak (80) pays exactly, the potion pack (60) no more.
  EXPECT_EQ(OutcomeOf(ActionPanelApiC::Post1123("shop_hound")), "ok");
  // A price equal to the balance is accepted: 380 - 300 leaves 80, and 80 - 80 leaves 0.
  EXPECT_EQ(OutcomeOf(ActionPanelApiC::Post1123("shop_cloak")), "ok");
  EXPECT_EQ(demo.Balance(), 0);
  EXPECT_EQ(OutcomeOf(ActionPanelApiC::Post1123("shop_potion_pack")), "400 INSUFFICIENT_FUNDS");
  EXPECT_FALSE(OfferOwned("shop_potion_pack"));
}

TEST_F(DemoAccountPanelShopTest, UnlocksNeedTheirRequiredKeyAndShowInTheOwnedList) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  auto catalogue = Await(MarkerPanelApiD::Get1054());
  ASSERT_TRUE(catalogue && catalogue->entries);
  ASSERT_EQ(catalogue->entries->size(), Demo::kPanelUnlocks.size());
  EXPECT_EQ((*catalogue->entries)[1].requiredKey, std::optional<std::string>("unlock_strike"));
  auto owned = Await(MarkerPanelApiD::Get1055());
  // No list and an empty list both mean that nothing is owned yet.
  EXPECT_TRUE(!owned || owned->empty());
  // The untouched balance would cover the guard's 150, so the missing strike is the reason for the
  // refusal.
  EXPECT_EQ(OutcomeOf(MarkerPanelApiD::Post1056("unlock_guard")), "409 REQUIRED_NOT_OWNED");
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance);
  EXPECT_EQ(OutcomeOf(MarkerPanelApiD::Post1056("unlock_strike")), "ok");
  EXPECT_EQ(OutcomeOf(MarkerPanelApiD::Post1056("unlock_guard")), "ok");
  EXPECT_EQ(OutcomeOf(MarkerPanelApiD::Post1056("unlock_strike")), "409 ALREADY_OWNED");
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - 100 - 150);
  owned = Await(MarkerPanelApiD::Get1055());
  ASSERT_TRUE(owned);
  ASSERT_EQ(owned->size(), 2u);
  // The guard was bought second and is expected second, so the owned list follows the order of
  // purchase here.
  EXPECT_EQ((*owned)[1]->key, std::optional<std::string>("unlock_guard"));
  // 250 left: the cleave needs the rally first; the rally (200) pays, the cleave (300) not.
  EXPECT_EQ(OutcomeOf(MarkerPanelApiD::Post1056("unlock_rally")), "ok");
  // With the rally owned, only the price stands in the way: 250 - 200 leaves 50, short of 300.
  EXPECT_EQ(OutcomeOf(MarkerPanelApiD::Post1056("unlock_cleave")), "400 INSUFFICIENT_FUNDS");
  EXPECT_EQ(demo.Balance(), 50);
}

}  // namespace
}  // namespace Tarv::Http::Testing
