// The grant applier's routed one-entry form: the kind's counter, the display line, the rewards
// dialog at order 20 (awaited until built), then the add by id for every kind not credited
// only; the dialog's close runs the given step once, by either close; a missing item fails the
// form after the credit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "tests/src/Tarv.UI/Rewards/Picks/PicksFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

class RoutedGrantTest : public Testing::PicksFixture {
 protected:
  // Runs the form to its end; answers whether it failed.
  bool Apply(GrantEntry entry, RoutedGrant form) {
    Engine::Task<void> task = GrantApplier::ApplyRoutedAsync(std::move(entry), std::move(form));
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 10));
    return task.IsFaulted();
  }
  static RoutedGrant CreditedOnly(std::vector<std::string> kinds) {
    RoutedGrant form;
    form.creditedOnly = std::move(kinds);
    form.sortingLayer = "Default";
    return form;
  }
};

// Each kind reaches its counter or the inventory, never both unless it is left to be added.
TEST_F(RoutedGrantTest, CreditsByKindAndAddsWhatIsNotCreditedOnly) {
  struct Case {
    const char* name;
    GrantEntry entry;
    std::int64_t balance, walletB, walletC, held;
  };
  const std::vector<Case> cases = {
      {"balance", {std::string(Keys::kGrantBalance), "b", 7}, 107, 0, 0, 0},
      {"wallet B", {std::string(Keys::kGrantWalletB), "w", 8}, 100, 8, 0, 0},
      // Wallet C is credited and, not being credited-only here, also added by its id (which the
      // inventory, keeping no array for kind C, takes as nothing).
      {"wallet C", {std::string(Keys::kGrantWalletC), "token", 9}, 100, 0, 9, 0},
      {"item", {"item", "token", 4}, 100, 0, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    account_->SetBalance(100);
    state_->AddWalletValueB(-state_->WalletValueB());
    state_->AddWalletValueC(-state_->WalletValueC());
    state_->Inventory->RemoveById(std::string("token"), "item", Held("token"));
    EXPECT_FALSE(Apply(c.entry, CreditedOnly({std::string(Keys::kGrantBalance),
                                              std::string(Keys::kGrantWalletB)})));
    EXPECT_EQ(account_->Balance, c.balance);
    EXPECT_EQ(state_->WalletValueB(), c.walletB);
    EXPECT_EQ(state_->WalletValueC(), c.walletC);
    EXPECT_EQ(Held("token"), c.held);
    EXPECT_EQ(RewardLines(), 1u);
    EXPECT_EQ(RewardDialog()->DialogCanvas()->SortingOrder(), 20);
    RewardDialog()->Close();
  }
}

// The close step replaces every earlier listener of the close event and runs once per close,
// whether the dialog's own button (its close callback) or Close (its event) closes it.
TEST_F(RoutedGrantTest, TheCloseStepRunsOnceByEitherClose) {
  int earlier = 0;
  int closes = 0;
  Engine::Ref<RewardListDialog> dialog = RewardDialog();
  dialog->OnClose().AddListener(Engine::Delegate<>([&] { ++earlier; }));
  RoutedGrant form = CreditedOnly({std::string(Keys::kGrantBalance)});
  form.onDialogClosed = [&] { ++closes; };
  ASSERT_FALSE(Apply({std::string(Keys::kGrantBalance), "", 5}, form));
  dialog->CloseAndNotify();
  EXPECT_EQ(closes, 1);
  ASSERT_FALSE(Apply({std::string(Keys::kGrantBalance), "", 5}, form));
  dialog->Close();
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(earlier, 0);
}

// An item the content does not know fails the form after the counter step: no dialog, nothing
// added.
TEST_F(RoutedGrantTest, AMissingItemFailsAfterTheCredit) {
  account_->SetBalance(100);
  EXPECT_TRUE(Apply({"item", "nowhere", 3}, CreditedOnly({})));
  EXPECT_FALSE(RewardDialogOpen());
  EXPECT_EQ(Held("nowhere"), 0);
  EXPECT_EQ(account_->Balance, 100);
}

}  // namespace
}  // namespace Tarv::UI
