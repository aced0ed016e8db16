// The demo account's mode run, stage run and challenge routes over the real client: each result
// is paid once, a mode's second finish answers its cooldown and pays nothing, and unknown runs,
// stages and challenges are refused.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.Dto/Endpoints/TextArray.h"
#include "Tarv.Http/Endpoints/MenuPanelApi.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;

// Drives flows in which one call opens something payable and a second call settles it, with the
// first answer supplying what the later checks rely on. A mode run is settled by its runId, a
// stage run by its mode and a challenge by its battleKey. Await hands back the answer whose fields
// are compared, while OutcomeOf turns a call into text such as "ok" or a status with its code. The
// order of calls is part of what is tested, because a settled run or fetch answers differently the
// next time.
class DemoAccountModeRunsTest : public DemoAccountFixture {
 protected:
  // A list without elements for finish calls that have no texts to report; the element type is
  // spelled out because the texts themselves are optional.
  static Dto::TextArray NoTexts() { return std::vector<std::optional<std::string>>(); }
};

TEST_F(DemoAccountModeRunsTest, AModesFirstFinishPaysAndTheNextAnswersItsCooldown) {
  Start();
  EnterFirstEntry();
  auto first = Await(MenuPanelApi::Post506("mode-a"));
  // ASSERT leaves the test at once, so the dereferences of runId and opponents below are not
  // reached when either is missing.
  ASSERT_TRUE(first && first->runId && first->opponents);
  EXPECT_EQ(first->opponents->size(), std::size(Demo::kBattleOpponents));
  auto paid = Await(MenuPanelApi::Post507(*first->runId, "", NoTexts(), "", "", 5));
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->walletAGain, Demo::kModeRunAmountA);
  EXPECT_EQ(paid->walletBGain, Demo::kModeRunAmountB);
  EXPECT_EQ(paid->rewardAmount, Demo::kModeRunReward);
  // A missing cooldown end and an empty one both count as no cooldown.
  EXPECT_EQ(paid->cooldownEnd.value_or(""), "");
  // A finished run takes no second finish.
  EXPECT_EQ(OutcomeOf(MenuPanelApi::Post507(*first->runId, "", NoTexts(), "", "", 5)),
            "404 " + std::string(Demo::kUnknownRun));

  // The mode can be started again while it cools down; the cooldown shows only when the run is
  // finished.
  auto second = Await(MenuPanelApi::Post506("mode-a"));
  ASSERT_TRUE(second && second->runId);
  // The ids must differ, or the finish below would name the run already finished and get its 404
  // instead of the cooldown.
  EXPECT_NE(*second->runId, *first->runId);
  auto cooling = Await(MenuPanelApi::Post507(*second->runId, "", NoTexts(), "", "", 5));
  ASSERT_TRUE(cooling);
  // The cooldown arrives in a normal answer with zero gains, not as a refusal, which is why this
  // finish goes through Await and not OutcomeOf.
  EXPECT_FALSE(cooling->cooldownEnd.value_or("").empty());
  EXPECT_EQ(cooling->walletAGain, 0);
  EXPECT_EQ(cooling->walletBGain, 0);

  // The other mode has its own cooldown.
  auto other = Await(MenuPanelApi::Post506("mode-b"));
  ASSERT_TRUE(other && other->runId);
  EXPECT_EQ(Await(MenuPanelApi::Post507(*other->runId, "", NoTexts(), "", "", 1))->walletAGain,
            Demo::kModeRunAmountA);
}

TEST_F(DemoAccountModeRunsTest, AStageRunPaysOncePerFetchWithItsGrantedItems) {
  Start();
  EnterFirstEntry();
  EXPECT_EQ(OutcomeOf(MessageLinkApi::Post892(0)), "404 " + std::string(Demo::kUnknownStageRun));
  const std::string mode(Demo::kStageRunMode);
  // The same call with the same mode pays further down, so it is the fetch in between that opens
  // the payment.
  EXPECT_EQ(OutcomeOf(MessageLinkApi::Post893(mode, "", NoTexts(), "", "", 1)),
            "409 " + std::string(Demo::kRunClosed))
      << "nothing owed before the fetch";
  auto run = Await(MessageLinkApi::Post892(Demo::kStageRunId));
  ASSERT_TRUE(run && run->stage && run->units);
  EXPECT_EQ(run->modeId, mode);
  EXPECT_EQ(run->stageId, std::string(Demo::kStageRunStage));
  EXPECT_EQ(run->stage->id, std::string(Demo::kStageRunOpponent));
  // The list has to be present, as asserted above, and yet hold nothing.
  EXPECT_TRUE(run->units->empty());
  auto result = Await(MessageLinkApi::Post893(mode, "", NoTexts(), "", "", 1));
  ASSERT_TRUE(result && result->grantedItems);
  EXPECT_EQ(result->walletAGain, Demo::kStageRunAmountA);
  EXPECT_EQ(result->rewardCountOne, Demo::kStageRunCountOne);
  // The size is asserted because the next line reads index 1.
  ASSERT_EQ(result->grantedItems->size(), 2u);
  EXPECT_EQ((*result->grantedItems)[1].id, std::string(Demo::kGrantedItemWithoutContent));
  // The payment uses up the fetch, so the answer is again the one given before it.
  EXPECT_EQ(OutcomeOf(MessageLinkApi::Post893(mode, "", NoTexts(), "", "", 1)),
            "409 " + std::string(Demo::kRunClosed));
}

TEST_F(DemoAccountModeRunsTest, AChallengeVictoryIsPaidOncePerFetch) {
  Start();
  EnterFirstEntry();
  EXPECT_EQ(OutcomeOf(PooledListApi::Post1209("elsewhere")),
            "404 " + std::string(Demo::kUnknownChallenge));
  auto challenge = Await(PooledListApi::Post1209(std::string(Demo::kChallengeEntry)));
  ASSERT_TRUE(challenge && challenge->opponents && challenge->battleKey);
  EXPECT_EQ(challenge->opponents->size(), 1u);
  // This tests for presence, so a side name that is set but empty would fail too.
  EXPECT_FALSE(challenge->playerSideName);
  EXPECT_EQ(challenge->opponentSideName, std::string(Demo::kChallengeOpponentSide));
  // Kept in a local so that the paid finish and the refused one name the very same battle.
  const std::string key = *challenge->battleKey;
  auto paid = Await(PooledListApi::Post1210("event", key, "", NoTexts(), "", "", 3));
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->amountA, Demo::kChallengeAmountA);
  EXPECT_EQ(paid->amountB, Demo::kChallengeAmountB);
  EXPECT_EQ(OutcomeOf(PooledListApi::Post1210("event", key, "", NoTexts(), "", "", 3)),
            "409 " + std::string(Demo::kRunClosed));
}

}  // namespace
}  // namespace Tarv::Http::Testing
