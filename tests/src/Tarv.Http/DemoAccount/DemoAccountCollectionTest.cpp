// The demo account's collection purchase over the real client: the currency item raises wallet
// C by the quantity, a supply goes into the stackables, each paid in wallet F (quantity x
// price), and a re-read of the state agrees; an unknown item, a quantity below 1 and a wallet
// that does not pay are refused and take nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Http/Endpoints/AccountApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;

class DemoAccountCollectionTest : public DemoAccountFixture {
 protected:
  struct Wallets {
    std::int64_t f = 0;
    std::int64_t c = 0;
    std::int64_t stacked = 0;  // of the supply bought below
  };
  Wallets Read(std::string_view supply) {
    auto state = Await(AccountApi::GetState());
    Wallets wallets;
    if (!state || !state->profile) {
      ADD_FAILURE() << "no state";
      return wallets;
    }
    wallets.f = state->profile->amount2;
    wallets.c = state->profile->amount3;
    if (state->inventory && state->inventory->stackables) {
      for (const auto& entry : *state->inventory->stackables) {
        if (entry.id == supply) wallets.stacked += entry.amount;
      }
    }
    return wallets;
  }
};

TEST_F(DemoAccountCollectionTest, PurchasesPayInWalletFAndRefusalsTakeNothing) {
  Start();
  EnterFirstEntry();
  const Demo::CollectionItem& token = Demo::kCollectionItems[0];
  const Demo::CollectionItem& supply = Demo::kCollectionItems[4];
  ASSERT_EQ(token.id, Demo::kCollectionCurrencyItem);
  ASSERT_TRUE(supply.stackable);
  const Wallets before = Read(supply.id);
  EXPECT_EQ(before.f, Demo::kCollectionStartingWalletF);

  EXPECT_EQ(OutcomeOf(AccountApi::Post406(std::string(token.id), 3)), "ok");
  EXPECT_EQ(OutcomeOf(AccountApi::Post406(std::string(supply.id), 2)), "ok");
  const Wallets after = Read(supply.id);
  EXPECT_EQ(after.c, before.c + 3);
  EXPECT_EQ(after.stacked, before.stacked + 2);
  EXPECT_EQ(after.f, before.f - 3 * token.price - 2 * supply.price);

  struct Case {
    const char* what;
    std::optional<std::string> id;
    std::int64_t quantity;
    const char* outcome;
  };
  for (const Case& c :
       {Case{"unknown item", std::string("no_such_item"), 1, "404 ITEM_NOT_FOUND"},
        Case{"no item", std::nullopt, 1, "404 ITEM_NOT_FOUND"},
        Case{"quantity 0", std::string(token.id), 0, "400 BAD_QUANTITY"},
        Case{"negative quantity", std::string(token.id), -5, "400 BAD_QUANTITY"},
        Case{"beyond the wallet", std::string(token.id), 1000, "409 INSUFFICIENT_FUNDS"}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(OutcomeOf(AccountApi::Post406(c.id, c.quantity)), c.outcome);
  }
  const Wallets refused = Read(supply.id);
  EXPECT_EQ(refused.f, after.f);
  EXPECT_EQ(refused.c, after.c);
  EXPECT_EQ(refused.stacked, after.stacked);
}

}  // namespace
}  // namespace Tarv::Http::Testing
