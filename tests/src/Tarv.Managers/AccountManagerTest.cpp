#include "Tarv.Managers/AccountManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Managers {
namespace {

class AccountManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    Core::TypeEventBus::Subscribe<BalanceChanged>(Core::TypeEventBus::Handler<BalanceChanged>(
        [this](const BalanceChanged& event) { balances_.push_back(event.value); }));
    account_ = AccountManager::Instance();
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::int64_t> balances_;
  Engine::Ref<AccountManager> account_;
};

TEST_F(AccountManagerTest, LoadFromCopiesTheRecordWithoutAnEvent) {
  Dto::AccountRecord record;
  record.kind = std::string(Config::ProtocolTexts::kAccountKindB);
  record.balance = 5'000'000'000;
  record.status = std::string(Config::ProtocolTexts::kAccountStatusA);
  account_->LinkFlags.LinkC = true;
  account_->LoadFrom(&record);
  EXPECT_EQ(account_->Balance, 5'000'000'000);
  EXPECT_TRUE(account_->IsKindB());
  EXPECT_FALSE(account_->IsKindA());
  EXPECT_TRUE(account_->HasStatusA());
  EXPECT_EQ(account_->GetStatusLabel(), "Premium");
  EXPECT_EQ(account_->LinkedTextA, "");
  EXPECT_FALSE(account_->HasLinkedText());
  EXPECT_TRUE(account_->LinkFlags.LinkC);  // the record has no flags part
  EXPECT_TRUE(balances_.empty());

  record.linkFlags = Dto::AccountLinkFlagsRecord{true, false, false, false};
  record.linked = Dto::AccountLinkedRecord{"a", std::nullopt};
  account_->LoadFrom(&record);
  EXPECT_TRUE(account_->LinkFlags.LinkA);
  EXPECT_FALSE(account_->LinkFlags.LinkC);
  EXPECT_EQ(account_->LinkedTextA, "a");
  EXPECT_EQ(account_->LinkedTextB, "");
  EXPECT_TRUE(account_->HasLinkedText());
  EXPECT_THROW(account_->LoadFrom(nullptr), Engine::NullReferenceError);
  EXPECT_EQ(account_->Balance, 5'000'000'000);
}

TEST_F(AccountManagerTest, EachBalanceChangePublishesTheNewBalanceOnce) {
  account_->AddBalance(0);
  account_->AddBalance(7);
  account_->SetBalance(std::numeric_limits<std::int64_t>::max());
  account_->AddBalance(1);  // wraps around
  EXPECT_EQ(balances_, (std::vector<std::int64_t>{0, 7, std::numeric_limits<std::int64_t>::max(),
                                                  std::numeric_limits<std::int64_t>::min()}));
  account_->SetStatusA();
  EXPECT_TRUE(account_->HasStatusA());
  EXPECT_EQ(balances_.size(), 4u);
}

TEST_F(AccountManagerTest, ClearEmptiesTheAccountAndTheSessionSignInButKeepsTheLinkFlags) {
  account_->Kind = "k";
  account_->Balance = 3;
  account_->SignedIn = true;
  account_->LoginName = "pat";
  account_->LinkFlags.LinkD = true;
  SessionValues::SetSignedIn(true);
  SessionValues::SetLoginName("pat");
  SessionValues::SetPlayerId("77");
  account_->Clear();
  EXPECT_EQ(account_->Kind, "");
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_FALSE(account_->SignedIn);
  EXPECT_TRUE(account_->LinkFlags.LinkD);
  EXPECT_FALSE(SessionValues::SignedIn());
  EXPECT_EQ(SessionValues::LoginName(), "");
  EXPECT_EQ(SessionValues::PlayerId(), "");
  EXPECT_TRUE(balances_.empty());
  account_->SetLinkedTexts(std::nullopt, "b");
  EXPECT_EQ(account_->LinkedTextA, "");
  EXPECT_EQ(account_->LinkedTextB, "b");
}

}  // namespace
}  // namespace Tarv::Managers
