// The demo account's mode lobby and upgrade routes over the real client: the standing that
// instant runs and attempt purchases change (a re-read agrees), the ranking, the refusals; the
// four upgrade offers and a purchase by each path with what it changes in the state.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/MenuPanelApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;
namespace Keys = Config::KeyTexts;

std::int64_t Held(const Dto::InventoryPartRecord::Entries& array, const std::string& id) {
  if (!array) return 0;
  for (const auto& entry : *array) {
    if (entry.id == id) return entry.amount;
  }
  return 0;
}

class DemoAccountModeLobbyTest : public DemoAccountFixture {};

// Instant runs gain 7, then 12, which the answer carries and the standing adds up; a purchase
// takes the ticket first, then the balance; without attempts or at the maximum the routes
// refuse and change nothing. The ranking places the entry by its score.
TEST_F(DemoAccountModeLobbyTest, TheStandingFollowsRunsAndPurchases) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  const std::string first(Keys::kModeKeyFirst);
  auto standing = Await(MenuPanelApi::Post502(first));
  ASSERT_TRUE(standing);
  EXPECT_EQ(standing->score, 100);
  EXPECT_EQ(standing->remaining, 3);
  EXPECT_EQ(standing->cooldownEnd, std::string());

  auto run = Await(MenuPanelApi::Post505(first));
  EXPECT_EQ(run->score, 7);
  EXPECT_EQ(run->remaining, 2);
  EXPECT_EQ(Await(MenuPanelApi::Post505(first))->score, 12);
  EXPECT_EQ(Await(MenuPanelApi::Post502(first))->score, 119);

  auto ranking = Await(MenuPanelApi::Post503(first, 1));
  ASSERT_TRUE(ranking && ranking->rows);
  ASSERT_EQ(ranking->rows->size(), Demo::kModeRivals.size() + 1);
  EXPECT_EQ((*ranking->rows)[3].score, 119);
  EXPECT_EQ((*ranking->rows)[3].position, 4);

  EXPECT_EQ(Await(MenuPanelApi::Post504(first))->remaining, 2);
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance);
  auto state = Await(AccountApi::GetState());
  EXPECT_EQ(Held(state->inventory->stackables, std::string(Demo::kModeTicketFirst)), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(OutcomeOf(MenuPanelApi::Post504(first)), "ok");
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - 3 * Demo::kModeFirstPrice);
  EXPECT_EQ(OutcomeOf(MenuPanelApi::Post504(first)), "409 ATTEMPTS_FULL");
  EXPECT_EQ(OutcomeOf(MenuPanelApi::Post505(std::string("other"))), "404 MODE_NOT_FOUND");

  // The second variant's attempts cost more wallet B than the entry holds.
  EXPECT_EQ(OutcomeOf(MenuPanelApi::Post504(std::string(Keys::kModeKeySecond))),
            "409 INSUFFICIENT_FUNDS");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(OutcomeOf(MenuPanelApi::Post505(std::string(Keys::kModeKeySecond))), "ok");
  EXPECT_EQ(OutcomeOf(MenuPanelApi::Post505(std::string(Keys::kModeKeySecond))), "409 NO_ATTEMPTS");
}

// Four offers with their materials as code:amount; the blade bought with gems and materials,
// the shield with coins, each swapping the base gear; the bow's base is not owned; a second
// purchase of an owned upgrade and an unknown kind are refused.
TEST_F(DemoAccountModeLobbyTest, UpgradesSwapTheBaseGearForTheirPrice) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  auto offers = Await(AccountApi::Get418());
  ASSERT_TRUE(offers && offers->offers);
  ASSERT_EQ(offers->offers->size(), 4u);
  EXPECT_EQ((*offers->offers)[0].materials, (std::vector<std::string>{"ore:3", "gem:1"}));
  EXPECT_EQ((*offers->offers)[2].materials, (std::vector<std::string>{"fang:1"}));

  const std::string coin(Keys::kGrantBalance);
  const std::string gem(Keys::kGrantWalletB);
  EXPECT_EQ(OutcomeOf(AccountApi::Post419(std::string("gear_blade_plus"), gem)), "ok");
  auto state = Await(AccountApi::GetState());
  EXPECT_EQ(Held(state->inventory->categoryE, "gear_blade_plus"), 1);
  EXPECT_EQ(Held(state->inventory->categoryE, "gear_blade"), 0);
  EXPECT_EQ(Held(state->inventory->stackables, "upgrade_ore"), 3);
  EXPECT_EQ(Held(state->inventory->stackables, "upgrade_gem"), 1);
  EXPECT_EQ(state->profile->amount1, Demo::kEntries[0].walletB - 300);

  EXPECT_EQ(OutcomeOf(AccountApi::Post419(std::string("gear_shield_plus"), coin)), "ok");
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - 350);

  struct Case {
    const char* item;
    std::string kind;
    const char* outcome;
  };
  for (const Case& c : {Case{"gear_blade_plus", coin, "409 ALREADY_OWNED"},
                        Case{"gear_bow_plus", coin, "409 BASE_NOT_OWNED"},
                        Case{"gear_staff_plus", "other", "400 UNKNOWN_KIND"},
                        Case{"gear_staff_plus", coin, "409 INSUFFICIENT_FUNDS"},
                        Case{"nothing", coin, "404 UPGRADE_NOT_FOUND"}}) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(OutcomeOf(AccountApi::Post419(std::string(c.item), c.kind)), c.outcome);
  }
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - 350);
}

}  // namespace
}  // namespace Tarv::Http::Testing
