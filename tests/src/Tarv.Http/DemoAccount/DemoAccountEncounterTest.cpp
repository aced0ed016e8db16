// The demo account's encounters over the real client: a start spends one of the encounter's
// starts and answers its id and opponents; each start takes one victory report, which pays the
// wallets and an item; a report without an open start is refused.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/MarkerPanelApiC.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;

Dto::TextArray EncounterNoTexts() { return std::vector<std::optional<std::string>>(); }

class DemoAccountEncounterTest : public DemoAccountFixture {};

TEST_F(DemoAccountEncounterTest, EachStartTakesOneReportThatPaysOnce) {
  Start();
  EnterFirstEntry();
  const std::string refused = "409 " + std::string(Demo::kEncounterNotStarted);
  EXPECT_EQ(OutcomeOf(MarkerPanelApiC::Post1035("enc_meadow", "", EncounterNoTexts(), "", "", 3)),
            refused)
      << "no start yet";

  // Two starts of the first encounter (three are left): two reports, then none.
  for (int start = 0; start < 2; ++start) {
    auto record = Await(MarkerPanelApiC::Post1034("enc_meadow"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->encounterId, std::string("enc_meadow"));
    ASSERT_TRUE(record->opponents);
    ASSERT_EQ(record->opponents->size(), std::size(Demo::kEncounterOpponents));
    EXPECT_EQ((*record->opponents)[0].id, std::string(Demo::kEncounterOpponents[0]));
    EXPECT_EQ((*record->opponents)[0].value3, Demo::kEncounterOpponentHp);
  }
  EXPECT_EQ(Await(MarkerPanelApiC::Get1033())->countA, Demo::kEncounterCounts[0] - 2);
  // The two-opponent encounter names both of its kinds.
  auto pair = Await(MarkerPanelApiC::Post1034("enc_ridge"));
  ASSERT_TRUE(pair && pair->opponents);
  ASSERT_EQ(pair->opponents->size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ((*pair->opponents)[i].id, std::string(Demo::kEncounterPairOpponents[i]));
    EXPECT_EQ((*pair->opponents)[i].value3, Demo::kEncounterPairHp);
  }
  EXPECT_EQ(OutcomeOf(MarkerPanelApiC::Post1035("enc_shore", "", EncounterNoTexts(), "", "", 3)),
            refused)
      << "another encounter's start is not open";
  for (int report = 0; report < 2; ++report) {
    auto result = Await(MarkerPanelApiC::Post1035("enc_meadow", "", EncounterNoTexts(), "", "", 3));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Success);
    EXPECT_EQ(result->amountA, Demo::kEncounterAmountA);
    EXPECT_EQ(result->amountB, Demo::kEncounterAmountB);
    ASSERT_TRUE(result->grantedItems);
    ASSERT_EQ(result->grantedItems->size(), 1u);
    EXPECT_EQ((*result->grantedItems)[0].id, std::string(Demo::kEncounterRewardItem));
  }
  EXPECT_EQ(OutcomeOf(MarkerPanelApiC::Post1035("enc_meadow", "", EncounterNoTexts(), "", "", 3)),
            refused)
      << "one report per start";
}

}  // namespace
}  // namespace Tarv::Http::Testing
