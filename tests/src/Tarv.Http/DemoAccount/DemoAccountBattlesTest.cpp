// The demo account's battle routes over the real client: a start opens a run against the test
// stage's opponents, its result is credited once to the wallets and the inventory the next
// state read shows, and the team's unit entries.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;

class DemoAccountBattlesTest : public DemoAccountFixture {
 protected:
  static std::int64_t Held(const Dto::InventoryPartRecord::Entries& array, std::string_view id) {
    if (!array) return 0;
    for (const auto& entry : *array) {
      if (entry.id == id) return entry.amount;
    }
    return 0;
  }
  static Dto::TextArray NoTexts() { return std::vector<std::optional<std::string>>(); }
};

TEST_F(DemoAccountBattlesTest, ABattleRunIsStartedAndCreditedOnce) {
  struct Kind {
    const char* name;
    std::function<Engine::Task<std::shared_ptr<Dto::PlayerDataRecord742>>()> start;
    std::function<Engine::Task<std::shared_ptr<Dto::PlayerDataRecord743>>(std::string run)> submit;
  };
  const Kind kinds[] = {
      {"team", [] { return PlayerDataApi::Post742("ember-ridgeTB001", "team-stage-1"); },
       [](std::string run) {
         return PlayerDataApi::Post743("ember-ridgeTB001", run, "", NoTexts(), "", "", 3);
       }},
      {"encounter", [] { return PlayerScreenApi::Post1007("encounter-1"); },
       [](std::string run) { return PlayerScreenApi::Post1008(run, "", NoTexts(), "", "", 3); }},
  };
  Start();
  EnterFirstEntry();
  auto before = Await(AccountApi::GetState());
  ASSERT_TRUE(before && before->profile && before->inventory);
  std::int64_t walletA = before->profile->value2;
  std::int64_t walletB = before->profile->amount1;
  std::int64_t items = Held(before->inventory->stackables, Demo::kBattleRewardItem);
  std::string previousRun;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    auto started = Await(kind.start());
    ASSERT_TRUE(started && started->runId && started->opponents);
    EXPECT_NE(*started->runId, previousRun) << "every start is a run of its own";
    previousRun = *started->runId;
    ASSERT_EQ(started->opponents->size(), std::size(Demo::kBattleOpponents));
    EXPECT_EQ(started->opponents->at(0).id, std::string(Demo::kBattleOpponents[0].id));
    EXPECT_EQ(started->opponents->at(0).value2, Demo::kBattleOpponents[0].maxHp);

    auto result = Await(kind.submit(*started->runId));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Success);
    EXPECT_EQ(result->amountA, Demo::kBattleAmountA);
    EXPECT_EQ(result->amountB, Demo::kBattleAmountB);
    ASSERT_TRUE(result->grantedItems && result->grantedItems->size() == 1);
    EXPECT_EQ(OutcomeOf(kind.submit(*started->runId)), "409 RUN_CLOSED");
    EXPECT_EQ(OutcomeOf(kind.submit("no-such-run")), "404 UNKNOWN_RUN");

    walletA += Demo::kBattleAmountA;
    walletB += Demo::kBattleAmountB;
    items += 1;
    auto after = Await(AccountApi::GetState());
    ASSERT_TRUE(after && after->profile && after->inventory);
    EXPECT_EQ(after->profile->value2, walletA) << "credited once, as the client adds it";
    EXPECT_EQ(after->profile->amount1, walletB);
    EXPECT_EQ(Held(after->inventory->stackables, Demo::kBattleRewardItem), items);
  }
  EXPECT_EQ(OutcomeOf(PlayerScreenApi::Post1007("")), "400 NO_BATTLE_KEY");
}

TEST_F(DemoAccountBattlesTest, TheTeamsUnitEntriesAnswerBothLists) {
  Start();
  EnterFirstEntry();
  for (auto list :
       {Await(AccountApi::GetEntries()), Await(AccountApi::Get396("ember-ridgeTB001"))}) {
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), Demo::kTeam.size());
    EXPECT_EQ((*list)[0]->largeValue, Demo::kTeam[0]);
    EXPECT_EQ((*list)[0]->name, std::string(Demo::kTeamNames[0]));
  }
  ApiClient::SetAuthToken("");
  EXPECT_EQ(OutcomeOf(AccountApi::GetEntries()).substr(0, 3), "401");
}

}  // namespace
}  // namespace Tarv::Http::Testing
