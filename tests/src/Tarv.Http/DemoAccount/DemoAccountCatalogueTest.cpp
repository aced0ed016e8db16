// The demo account's catalogue over the real client: the counts and blocked flags, a battle
// start for a catalogue entry (unknown and blocked keys refused), its result taken once (the
// count read back one higher) with the credits it answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/AccountApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;

std::int32_t CountOf(const Dto::AccountRecord393& answer, const std::string& name) {
  if (!answer.counts) return -1;
  for (const Dto::EntryCount393& entry : *answer.counts) {
    if (entry.name == name) return entry.count;
  }
  return 0;
}

class DemoAccountCatalogueTest : public DemoAccountFixture {};

TEST_F(DemoAccountCatalogueTest, AStartedRunReportsOnceAndCountsTheEntry) {
  Start();
  EnterFirstEntry();
  std::shared_ptr<Dto::AccountRecord393> counts = Await(AccountApi::Get393());
  ASSERT_TRUE(counts);
  EXPECT_EQ(CountOf(*counts, "wild_01"), 4);
  ASSERT_TRUE(counts->blocked);
  ASSERT_EQ(counts->blocked->size(), 1u);
  EXPECT_EQ(counts->blocked->front().key, std::string(Demo::kCatalogueBlocked[0]));

  EXPECT_EQ(OutcomeOf(AccountApi::Post414("nowhere")),
            "400 " + std::string(Demo::kCatalogueUnknownEntry));
  EXPECT_EQ(OutcomeOf(AccountApi::Post414(std::string(Demo::kCatalogueBlocked[0]))),
            "409 " + std::string(Demo::kCatalogueBlockedEntry));
  auto started = Await(AccountApi::Post414("wild_01"));
  ASSERT_TRUE(started && started->runId);
  EXPECT_EQ(started->contentKey, std::string("wild_01"));
  ASSERT_TRUE(started->opponents);
  EXPECT_EQ(started->opponents->at(0).value2, Demo::kCatalogueOpponentHp);

  const Dto::TextArray none = std::vector<std::optional<std::string>>();
  EXPECT_EQ(OutcomeOf(AccountApi::Post415("another-run", "", none, "", "", 1)),
            "409 " + std::string(Demo::kCatalogueUnknownRun));
  auto result = Await(AccountApi::Post415(*started->runId, "", none, "", "", 1));
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  EXPECT_EQ(result->AmountA, Demo::kCatalogueRewardA);
  EXPECT_EQ(result->AmountB, Demo::kCatalogueRewardB);
  EXPECT_EQ(result->AmountD, Demo::kCatalogueRewardD);
  EXPECT_EQ(OutcomeOf(AccountApi::Post415(*started->runId, "", none, "", "", 1)),
            "409 " + std::string(Demo::kCatalogueUnknownRun))
      << "one result per run";
  counts = Await(AccountApi::Get393());
  ASSERT_TRUE(counts);
  EXPECT_EQ(CountOf(*counts, "wild_01"), 5);
}

}  // namespace
}  // namespace Tarv::Http::Testing
