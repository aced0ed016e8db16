// The demo account's progress track, pick screen, pick pool and grant track: each claim and
// pick is credited once and a re-read agrees with it; refusals change nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/GrantClaimApi.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.UI/Rewards/Picks/PickTexts.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;
namespace Protocol = Config::ProtocolTexts;
// Claims tiers and takes picks, then compares the account, inventory and track as read afterwards
// with the tables the demo account is built from. Progress and pick calls share this one track id,
// while the grant track has its own route without an id. Where a starting amount is not a known
// constant, it is read before the claim and the difference is checked. Tiers are chosen by their
// index in the tables, so reordering a table changes what these tests exercise.
constexpr std::string_view kKey = UI::PickTexts::kTrackId;

class DemoAccountPicksTest : public DemoAccountFixture {
 protected:
  // GoogleTest runs this before each test, so the bodies can begin with their first read. The
  // account has to be started before an entry can be entered.
  void SetUp() override {
    Start();
    EnterFirstEntry();
  }
  // Read over the account route; -1 stands for a missing account, so the comparison fails instead
  // of a null pointer being followed.
  std::int64_t Balance() {
    auto account = Await(AccountApi::Get387());
    return account && account->Account ? account->Account->balance : -1;
  }
  std::shared_ptr<Dto::StateRecord> State() { return Await(AccountApi::GetState()); }
  // Gives 0 both without a list and for an id not in it, so a first grant still yields the right
  // difference: 0 before and 3 after counts as 3 granted.
  static std::int64_t Held(const Dto::InventoryPartRecord::Entries& array, std::string_view id) {
    if (!array) return 0;
    for (const auto& entry : *array) {
      if (entry.id == id) return entry.amount;
    }
    return 0;
  }
};

TEST_F(DemoAccountPicksTest, AProgressTierIsClaimedOnceWhenReached) {
  auto track = Await(PlayerDataApi::Get753(std::string(kKey)));
  ASSERT_TRUE(track && track->tiers);
  EXPECT_EQ(track->progress, Demo::kProgressValue);
  EXPECT_EQ(track->tiers->size(), Demo::kProgressTiers.size());
  EXPECT_TRUE(track->claimedKeys && track->claimedKeys->empty());

  const auto& first = Demo::kProgressTiers[0];
  auto granted = Await(PlayerDataApi::Post754(std::string(kKey), std::string(first.key)));
  ASSERT_TRUE(granted);
  EXPECT_EQ(granted->Kind, std::string(first.kind));
  EXPECT_EQ(granted->Amount, first.amount);
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post754(std::string(kKey), std::string(first.key))),
            "409 " + std::string(Demo::kAlreadyClaimed));
  // This tier exists but lies beyond the current progress, so it answers 409, while the made-up
  // key below answers 404.
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post754(std::string(kKey),
                                             std::string(Demo::kProgressTiers[3].key))),
            "409 " + std::string(Demo::kNotReached));
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post754(std::string(kKey), "none")),
            "404 " + std::string(Demo::kUnknownOffer));
  const auto& item = Demo::kProgressTiers[2];
  // The entry may already hold some of this item, so the amount is taken before the claim and
  // subtracted at the end.
  const std::int64_t held = Held(State()->inventory->stackables, item.id);
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post754(std::string(kKey), std::string(item.key))), "ok");

  track = Await(PlayerDataApi::Get753(std::string(kKey)));
  ASSERT_TRUE(track && track->claimedKeys);
  // Exactly the two successful claims, in the order they were made; the three refused ones leave
  // no key behind.
  EXPECT_EQ(*track->claimedKeys,
            (std::vector<std::string>{std::string(first.key), std::string(item.key)}));
  // Only the first tier adds to the balance. The item tier goes to the stackables, checked on the
  // next line.
  EXPECT_EQ(Balance(), Demo::kStartingBalance + first.amount);
  EXPECT_EQ(Held(State()->inventory->stackables, item.id) - held, item.amount);
}

TEST_F(DemoAccountPicksTest, PicksSpendTheFreePickThenThePrice) {
  auto state = Await(PlayerDataApi::Get755(std::string(kKey)));
  ASSERT_TRUE(state && state->featured);
  EXPECT_EQ(state->freeCount, Demo::kPickFreeCount);
  EXPECT_EQ(state->stepProgress, Demo::kPickStepProgress);

  auto first =
      Await(PlayerDataApi::Post757(std::string(kKey), std::string(UI::PickTexts::kFreePickMode)));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Kind, std::string(Demo::kPickRewards[0].kind));
  // With the free pick spent, the free mode is refused and does not fall back to charging the
  // price.
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post757(std::string(kKey),
                                             std::string(UI::PickTexts::kFreePickMode))),
            "409 " + std::string(Demo::kNoFreePicks));
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post757(std::string(kKey), "other")),
            "400 " + std::string(Demo::kBadRequest));
  // The count stays at 0 after the refused free pick and does not drop below it.
  EXPECT_EQ(Await(PlayerDataApi::Get755(std::string(kKey)))->freeCount, 0);

  auto paid = Await(PlayerDataApi::Post757(std::string(kKey), std::string(Protocol::kGrantKindA)));
  ASSERT_TRUE(paid);
  // The second row of the rewards follows the first, so the two refused picks in between did not
  // use up a reward.
  EXPECT_EQ(paid->Id, std::string(Demo::kPickRewards[1].id));
  // The first reward is credited to the balance and the price of one pick is taken off; the second
  // reward adds nothing here.
  EXPECT_EQ(Balance(),
            Demo::kStartingBalance + Demo::kPickRewards[0].amount - UI::PickTexts::kPickCost);

  auto pool = Await(PlayerDataApi::Get756(std::string(kKey)));
  ASSERT_TRUE(pool && pool->listA && pool->listB && pool->listC);
  EXPECT_EQ(pool->listA->size(), Demo::kPoolHeader.size());
  EXPECT_EQ(pool->listB->size(), Demo::kPoolASize);
  EXPECT_EQ(pool->listC->size(), Demo::kPoolB.size());
}

TEST_F(DemoAccountPicksTest, AGrantTierIsClaimedOnceWhenReached) {
  auto track = Await(GrantClaimApi::GetGrants());
  ASSERT_TRUE(track && track->progressRecord && track->tiers);
  EXPECT_EQ(track->progressRecord->progress, Demo::kGrantProgress);
  EXPECT_EQ(track->tiers->size(), Demo::kGrantTiers.size());

  const auto& gem = Demo::kGrantTiers[1];
  // Read before the claim, because the check below needs the amount the entry started with.
  const std::int64_t walletB = State()->profile->amount1;
  EXPECT_EQ(OutcomeOf(GrantClaimApi::ClaimGrant(std::string(gem.key))), "ok");
  EXPECT_EQ(OutcomeOf(GrantClaimApi::ClaimGrant(std::string(gem.key))),
            "409 " + std::string(Demo::kAlreadyClaimed));
  EXPECT_EQ(OutcomeOf(GrantClaimApi::ClaimGrant(std::string(Demo::kGrantTiers[3].key))),
            "409 " + std::string(Demo::kNotReached));
  // One tier amount in total, although the gem tier was claimed twice and a tier not yet reached
  // was tried as well.
  EXPECT_EQ(State()->profile->amount1, walletB + gem.amount);
  track = Await(GrantClaimApi::GetGrants());
  ASSERT_TRUE(track->progressRecord->claimedKeys);
  // The whole list is compared, so a key left by a refused claim would show up here.
  EXPECT_EQ(*track->progressRecord->claimedKeys, (std::vector<std::string>{std::string(gem.key)}));
}

}  // namespace
}  // namespace Tarv::Http::Testing
