// A battle with a battle id reports its events to the backend as it runs: real envelopes
// through a key-exchanged session on the loopback backend, read back from its journal.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "Tarv.Dto/Endpoints/BattleEventRecord.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleEventLog.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "engine/net/NetPump.h"
#include "engine/records/Record.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Player.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/battle/BattleHarness.h"
#include "tests/support/battle/BattleScenario.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

namespace Keys = Tarv::Config::BattleKeys;

// The leader waits under a poison of its own while the ogre, poisoned too, beats it down:
// the ogre's poison is reported at each of its turn starts, the leader's never, and the
// loss is reported last.
constexpr const char* kPoisonedLoss = R"({
  "seed": 5,
  "party": [{"name": "Ayla", "level": 1, "maxHp": 90, "maxEnergy": 10, "energy": 7,
             "speed": 90, "weapon": {"baseDamage": 5, "kind": "WeaponKindA"}}],
  "opponents": [{"key": "ogre", "name": "Ogre", "level": 9, "speed": 160, "maxHp": 2000,
                 "actions": [{"id": 1, "name": "Smash", "animation": "Smash", "order": 1,
                              "value": 40, "maxValue": 45}]}],
  "statuses": [{"unit": "E1", "key": "AfflictionB", "turns": 9, "value": 10},
               {"unit": "P1", "key": "AfflictionB", "turns": 9, "value": 10}],
  "leader": [{"do": "wait"}, {"do": "wait"}, {"do": "wait"}],
  "battleId": "battle-77"
})";

class BattleReportTest : public testing::Test {
 protected:
  BattleReportTest() : session_(http_) {
    session_.ConfigureClient();
    Tarv::Http::ApiClient::Initialize();
    // The network is polled in the frame's own phase, as the program's loop does.
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
    session_.Route("POST", "battle-rules/1048", TestSupport::SessionAnswer::Json("{}"));
  }

  void SignIn() {
    auto exchange = Tarv::Http::SecureSessionHandshake::Run();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return exchange.IsCompleted(); }, 10));
    ASSERT_TRUE(Tarv::Core::SessionCrypto::IsActive());
  }

  // In the order of their numbers: the posts are not awaited one by one, so they may reach
  // the backend in another order than they were sent.
  std::vector<Tarv::Dto::BattleEventRecord> Posted() const {
    std::vector<Tarv::Dto::BattleEventRecord> records;
    for (const auto& request : session_.Requests("POST", "battle-rules/1048")) {
      records.push_back(Engine::FromJson<Tarv::Dto::BattleEventRecord>(request.Json));
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.sequence < b.sequence; });
    return records;
  }

  TestWorld world_;
  TestSupport::LoopbackBackend http_;
  TestSupport::SessionBackend session_;
};

TEST_F(BattleReportTest, ABattleWithABattleIdPostsItsEventsNumberedFromOne) {
  SignIn();
  BattleHarness harness(world_, BattleScenario::Parse(kPoisonedLoss));
  const BattleRunResult result = harness.Run();
  ASSERT_TRUE(result.Finished) << harness.Transcript().Text();
  EXPECT_EQ(result.Result, Keys::LoseResult);
  EXPECT_EQ(result.Errors, 0u) << harness.Transcript().Text();

  Tarv::Game::BattleController& controller = harness.Controller();
  const std::int32_t sent = controller.Reporter().Sequence();
  ASSERT_GE(sent, 2) << "at least one poison report and the loss";
  // The posts are not awaited by the battle: they arrive on their own.
  ASSERT_TRUE(world_.RunUntilRealTime(
      [&] { return session_.Requests("POST", "battle-rules/1048").size() >= std::size_t(sent); },
      10));
  const auto records = Posted();
  ASSERT_EQ(records.size(), std::size_t(sent));
  for (const auto& request : session_.Requests("POST", "battle-rules/1048")) {
    EXPECT_TRUE(request.SessionKnown);
    EXPECT_EQ(request.Status, 200);
  }

  std::set<std::string> eventIds;
  std::size_t poisonReports = 0;
  std::int64_t ogreHp = 2000;
  const Tarv::DataGame::BattleUnit& leader = *controller.GetParty().front();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& record = records[i];
    SCOPED_TRACE(record.kind.value_or("?"));
    EXPECT_EQ(record.sequence, static_cast<std::int32_t>(i + 1)) << "1 to n, each once";
    EXPECT_EQ(record.battleId, "battle-77");
    ASSERT_TRUE(record.eventId.has_value());
    EXPECT_TRUE(eventIds.insert(*record.eventId).second) << "each event its own id";
    if (record.kind == Keys::DotReportEvent) {
      ++poisonReports;
      ASSERT_EQ(record.entries.size(), 1u);
      const auto& line = record.entries.front();
      ASSERT_TRUE(line.unitId.has_value());
      EXPECT_TRUE(controller.IsOpponentSide(*line.unitId)) << "only side 1's poison";
      EXPECT_EQ(line.amount, 0);
      EXPECT_FALSE(line.critical);
      // The HP after the tick and the sum it took: only the poison touches the ogre.
      EXPECT_GE(line.loss, 1);
      EXPECT_EQ(line.hp, ogreHp - line.loss);
      ogreHp = line.hp;
    }
  }
  EXPECT_GE(poisonReports, 1u);
  const auto& last = records.back();
  EXPECT_EQ(last.kind, Keys::LoseReportEvent);
  EXPECT_EQ(last.valueA, 0);
  EXPECT_EQ(last.valueB, leader.GetEnergy());
  EXPECT_TRUE(last.entries.empty());
}

// Without a battle id nothing is sent, and nothing is counted.
TEST_F(BattleReportTest, ABattleWithoutABattleIdPostsNothing) {
  SignIn();
  BattleScenario scenario = BattleScenario::Parse(kPoisonedLoss);
  scenario.BattleId.reset();
  BattleHarness harness(world_, scenario);
  const BattleRunResult result = harness.Run();
  ASSERT_TRUE(result.Finished);
  EXPECT_EQ(harness.Controller().Reporter().Sequence(), 0);
  ASSERT_TRUE(TestWorld::SettleNetwork());
  EXPECT_TRUE(session_.Requests("POST", "battle-rules/1048").empty());
}

}  // namespace
}  // namespace Orlith::Testing
