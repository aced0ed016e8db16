// The demo account's bundle routes over the real client: each bundle is sold once per entry at
// its price, what it holds lands in the entry's inventory, and the menu entry's status read
// again says which bundles were bought; refusals change nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "Tarv.UI/Kit/MenuBar/BundleOfferTable.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferTexts.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;
namespace Panel = UI::BundleOfferTexts;
namespace Table = UI::BundleOfferTable;

const std::string kWallet(Panel::kBundleWalletPayment);
const std::string kBalance(Panel::kBundleBalancePayment);

class DemoAccountOffersTest : public DemoAccountFixture {
 protected:
  void StartWith(std::int64_t balance) {
    TestSupport::DemoAccountSettings settings;
    settings.StartingBalance = balance;
    Start(settings);
    EnterFirstEntry();
  }
  // The bundle flags of the menu entry of the key, read again.
  std::pair<bool, bool> Bought(std::string_view key) {
    auto answer = Await(PlayerDataApi::Get733(std::string(key)));
    EXPECT_TRUE(answer && answer->state);
    if (!answer || !answer->state) return {false, false};
    return {answer->state->boughtWallet, answer->state->boughtBalance};
  }
  static bool Holds(const Dto::InventoryPartRecord::Entries& array, std::string_view id) {
    return array && std::any_of(array->begin(), array->end(),
                                [&](const auto& entry) { return entry.id == id; });
  }
};

TEST_F(DemoAccountOffersTest, EachBundleIsSoldOncePerEntryAtItsPrice) {
  StartWith(6000);
  auto& demo = *demo_;
  const std::string hub(Demo::kMenuEntryKey);
  const std::string id(Demo::kAttemptId);
  struct Step {
    const char* name;
    std::string key;
    std::string payment;
    const char* outcome;
  };
  const std::vector<Step> steps = {
      {"an unknown offer", "no-such-offer", kBalance, "404 OFFER_NOT_FOUND"},
      {"an unknown payment", id, "coupon", "400 BAD_REQUEST"},
      {"the wallet bundle is short", id, kWallet, "409 INSUFFICIENT_FUNDS"},
      {"the balance bundle", id, kBalance, "ok"},
      {"the balance bundle again", id, kBalance, "409 ALREADY_OWNED"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_EQ(OutcomeOf(PlayerDataApi::Post744(step.key, step.payment)), step.outcome);
  }
  EXPECT_EQ(demo.Balance(), 6000 - 4999);
  EXPECT_EQ(Bought(hub), std::make_pair(false, true));
  auto state = Await(AccountApi::GetState());
  ASSERT_TRUE(state && state->inventory);
  // The first entry is of variant A: its outfits carry that ending.
  EXPECT_TRUE(Holds(state->inventory->categoryC,
                    std::string(Table::kBalanceBundle.items[0]) + std::string(Table::kVariantAEnding)));
  EXPECT_TRUE(Holds(state->inventory->categoryA, Table::kBalanceBundle.items[4]));
  EXPECT_TRUE(Holds(state->inventory->unlocks, Table::kBalanceBundle.owned));
  EXPECT_EQ(state->profile->amount1, Demo::kEntries[0].walletB);
}

// The fixed bar's bundles are bought apart from the hub bar's: its own flags, its own prices.
TEST_F(DemoAccountOffersTest, TheFixedBundlesHaveTheirOwnFlags) {
  StartWith(6000);
  EXPECT_EQ(OutcomeOf(PlayerScreenApi::Post1009(kBalance)), "ok");
  EXPECT_EQ(OutcomeOf(PlayerScreenApi::Post1009(kBalance)), "409 ALREADY_OWNED");
  EXPECT_EQ(OutcomeOf(PlayerScreenApi::Post1009(kWallet)), "409 INSUFFICIENT_FUNDS");
  EXPECT_EQ(demo_->Balance(), 6000 - 3500);
  EXPECT_EQ(Bought(Config::KeyTexts::kMenuFixedEntryKey), std::make_pair(false, true));
  EXPECT_EQ(Bought(Demo::kMenuEntryKey), std::make_pair(false, false));
}

}  // namespace
}  // namespace Tarv::Http::Testing
