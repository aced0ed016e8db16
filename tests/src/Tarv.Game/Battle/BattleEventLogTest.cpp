#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Dto/Endpoints/BattleEventRecord.h"
#include "Tarv.Game/Battle/BattleEventLog.h"
#include "engine/records/Record.h"
#include "tests/src/Tarv.Http/ApiTestFixture.h"

namespace {

using Tarv::Dto::BattleEventEntry;
using Tarv::Dto::BattleEventRecord;
using Tarv::Game::BattleEventLog;
using TestSupport::SessionAnswer;

constexpr const char* kPath = "battle-rules/1048";

// The log posts through the real API client to a loopback backend speaking the session
// protocol; the tests read the records as the backend decrypted them.
class BattleEventLogTest : public Tarv::Http::Testing::ApiTestFixture {
 protected:
  BattleEventLogTest() {
    KeyExchange();
    session_.Route("POST", kPath, SessionAnswer::Empty());
  }

  // The records that arrived, once `count` of them did (the sends are not awaited), in the
  // order of their sequence numbers: the posts run side by side, so they may arrive in any
  // order. bodies_ holds their JSON in the same order.
  std::vector<BattleEventRecord> Arrived(std::size_t count) {
    EXPECT_TRUE(PumpUntil([&] { return session_.Requests("POST", kPath).size() >= count; }))
        << "fewer than " << count << " reports arrived";
    Settle();
    std::vector<std::pair<BattleEventRecord, std::string>> arrived;
    for (const auto& request : session_.Requests("POST", kPath)) {
      arrived.emplace_back(Engine::FromJson<BattleEventRecord>(request.Json), request.Json);
    }
    std::stable_sort(arrived.begin(), arrived.end(), [](const auto& a, const auto& b) {
      return a.first.sequence < b.first.sequence;
    });
    std::vector<BattleEventRecord> records;
    bodies_.clear();
    for (auto& [record, body] : arrived) {
      records.push_back(std::move(record));
      bodies_.push_back(std::move(body));
    }
    return records;
  }

  std::vector<std::string> bodies_;
};

TEST_F(BattleEventLogTest, ReportsAreNumberedFromOneWithFreshIdsAndTheCallersValues) {
  BattleEventLog log("battle-7");
  const std::int64_t big = 5'000'000'123;  // beyond 32 bits: sent as it is
  log.Send("DotReportEvent", 0, 0,
           std::vector<BattleEventEntry>{{"unit-a", big, true, 9'000'000'000, big}});
  log.Send("LoseReportEvent", 0, 40);
  log.Send("SkillCommand", 120, 35, std::nullopt, std::string("skill-9"));
  EXPECT_EQ(log.Sequence(), 3);

  const std::vector<BattleEventRecord> records = Arrived(3);
  ASSERT_EQ(records.size(), 3u);
  std::set<std::string> eventIds;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const BattleEventRecord& record = records[i];
    EXPECT_EQ(record.sequence, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(record.battleId, "battle-7");
    ASSERT_TRUE(record.eventId);
    EXPECT_EQ(record.eventId->size(), 20u);
    EXPECT_EQ(record.eventId->find_first_not_of("0123456789abcdef"), std::string::npos);
    eventIds.insert(*record.eventId);
  }
  EXPECT_EQ(eventIds.size(), 3u) << "every report has its own event id";

  EXPECT_EQ(records[0].kind, "DotReportEvent");
  ASSERT_EQ(records[0].entries.size(), 1u);
  const BattleEventEntry& entry = records[0].entries[0];
  EXPECT_EQ(entry.unitId, "unit-a");
  EXPECT_EQ(entry.amount, big);
  EXPECT_TRUE(entry.critical);
  EXPECT_EQ(entry.hp, 9'000'000'000);
  EXPECT_EQ(entry.loss, big);
  EXPECT_FALSE(records[0].text) << "no extra: a null text";

  EXPECT_EQ(records[1].kind, "LoseReportEvent");
  EXPECT_EQ(records[1].valueA, 0);
  EXPECT_EQ(records[1].valueB, 40);
  EXPECT_TRUE(records[1].entries.empty());
  // Without a list the body carries an empty one, not a missing one.
  const std::string body = bodies_[1];
  EXPECT_NE(body.find("\"entries\":[]"), std::string::npos) << body;

  EXPECT_EQ(records[2].text, "skill-9") << "the extra (the skill id) travels as the text";
  EXPECT_EQ(records[2].valueA, 120);
  EXPECT_EQ(records[2].valueB, 35);
}

TEST_F(BattleEventLogTest, WithoutABattleIdNothingIsSentOrCounted) {
  BattleEventLog log;
  log.Send("LoseReportEvent", 0, 40);
  log.Send("DotReportEvent", 1, 2);
  EXPECT_EQ(log.Sequence(), 0);

  // Once the battle has an id it reports, numbered from 1.
  log.SetBattleId("battle-8");
  log.Send("LoseReportEvent", 0, 41);
  EXPECT_EQ(log.Sequence(), 1);
  const std::vector<BattleEventRecord> records = Arrived(1);
  ASSERT_EQ(records.size(), 1u) << "the sends without an id never reached the backend";
  EXPECT_EQ(records[0].sequence, 1);
  EXPECT_EQ(records[0].valueB, 41);

  log.SetBattleId("");
  log.Send("LoseReportEvent", 0, 42);
  EXPECT_EQ(log.Sequence(), 1);
  Settle();
  EXPECT_EQ(session_.Requests("POST", kPath).size(), 1u);
}

// A report the backend refuses ends in the unobserved send: the caller goes on, the next
// report still goes out with the next number.
TEST_F(BattleEventLogTest, ARefusedReportDoesNotStopTheNextOne) {
  session_.Route("POST", kPath,
                 std::vector<SessionAnswer>{SessionAnswer::Error(400, "BAD", "refused"),
                                            SessionAnswer::Empty()});
  BattleEventLog log("battle-9");
  EXPECT_NO_THROW(log.Send("LoseReportEvent", 0, 1));
  ASSERT_TRUE(PumpUntil([&] { return !session_.Requests("POST", kPath).empty(); }));
  Settle();
  EXPECT_NO_THROW(log.Send("LoseReportEvent", 0, 2));
  const std::vector<BattleEventRecord> records = Arrived(2);
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records.back().sequence, 2);
  EXPECT_EQ(records.back().valueB, 2);
}

}  // namespace
