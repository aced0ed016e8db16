// The demo account's series results over the real client: the result of the current run clears
// its step and the next state read shows it, a second result of the same run and a result of
// another run are refused, and the result of the last step clears the series; each series
// reports on its own variant. With the finals setting A and C start at their last step.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/ActionPanelApiB.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;

Dto::TextArray SeriesNoTexts() { return std::vector<std::optional<std::string>>(); }

class DemoAccountSeriesTest : public DemoAccountFixture {};

TEST_F(DemoAccountSeriesTest, ASeriesResultClearsTheStepOnceAndTheLastClearsTheSeries) {
  Start();
  EnterFirstEntry();
  // Series A: in progress on the first course at step 2 of 5, step 1 cleared.
  Dto::ActionPanelModel1067 state = Await(ActionPanelApiB::Call1065());
  EXPECT_EQ(state.Id, Demo::kSeriesA.step);
  auto entered = Await(ActionPanelApiB::Call1069("course-1", false));
  ASSERT_TRUE(entered && entered->runId);
  EXPECT_EQ(entered->contentKey, std::string(Demo::kSeriesStages[0]));
  const std::string run = *entered->runId;

  EXPECT_EQ(OutcomeOf(ActionPanelApiB::Call1073("another-run", "", SeriesNoTexts(), "", "", 1,
                                                std::nullopt)),
            "409 " + std::string(Demo::kSeriesStaleRun));
  EXPECT_EQ(OutcomeOf(ActionPanelApiB::Call1072(run, "", SeriesNoTexts(), "", "", 1, std::nullopt)),
            "409 " + std::string(Demo::kSeriesStaleRun))
      << "mode B's variant does not take mode A's run";
  auto result =
      Await(ActionPanelApiB::Call1073(run, "", SeriesNoTexts(), "", "", 1, std::nullopt));
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Success);
  EXPECT_EQ(OutcomeOf(ActionPanelApiB::Call1073(run, "", SeriesNoTexts(), "", "", 1, std::nullopt)),
            "409 " + std::string(Demo::kSeriesStaleRun))
      << "one result per run";
  state = Await(ActionPanelApiB::Call1065());
  EXPECT_EQ(state.Id, Demo::kSeriesA.step + 1);
  EXPECT_EQ(state.Number, Demo::kSeriesA.step);
  EXPECT_FALSE(state.FlagC);

  // Series C to its end: each enter hands out the stage, the last one the special stage.
  for (int step = 1; step <= Demo::kSeriesC.steps; ++step) {
    SCOPED_TRACE(step);
    auto c = Await(ActionPanelApiB::Call1070("course-1", false));
    ASSERT_TRUE(c && c->runId);
    EXPECT_EQ(c->contentKey, std::string(step == Demo::kSeriesC.steps
                                             ? Demo::kSeriesFinalStages[2]
                                             : Demo::kSeriesStages[2]));
    ASSERT_TRUE(
        Await(ActionPanelApiB::Call1074(*c->runId, "", SeriesNoTexts(), "", "", 1, std::nullopt)));
  }
  const Dto::ActionPanelModel1067 cleared = Await(ActionPanelApiB::Call1066());
  EXPECT_TRUE(cleared.FlagC) << "the last step clears the series";
  EXPECT_FALSE(cleared.FlagD);
  EXPECT_EQ(cleared.Number, Demo::kSeriesC.steps);
}

TEST_F(DemoAccountSeriesTest, WithTheFinalsSettingAAndCHandOutTheirSpecialStageAtOnce) {
  TestSupport::DemoAccountSettings settings;
  settings.SeriesFinals = true;
  Start(std::move(settings));
  EnterFirstEntry();
  EXPECT_EQ(Await(ActionPanelApiB::Call1065()).Id, Demo::kSeriesAFinal.step);
  auto a = Await(ActionPanelApiB::Call1069("course-1", false));
  ASSERT_TRUE(a && a->runId);
  EXPECT_EQ(a->contentKey, std::string(Demo::kSeriesFinalStages[0]));
  auto c = Await(ActionPanelApiB::Call1070("course-1", false));
  ASSERT_TRUE(c && c->runId);
  EXPECT_EQ(c->contentKey, std::string(Demo::kSeriesFinalStages[2]));
  ASSERT_TRUE(
      Await(ActionPanelApiB::Call1074(*c->runId, "", SeriesNoTexts(), "", "", 1, std::nullopt)));
  const Dto::ActionPanelModel1067 cleared = Await(ActionPanelApiB::Call1066());
  EXPECT_TRUE(cleared.FlagC) << "one win clears series C";
  EXPECT_EQ(cleared.RefB, std::optional<std::string>("course-1"));
  // Series B is as it always starts: cleared, its claim open.
  EXPECT_TRUE(Await(ActionPanelApiB::Call1064()).FlagC);
}

}  // namespace
}  // namespace Tarv::Http::Testing
