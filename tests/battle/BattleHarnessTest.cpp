#include <gtest/gtest.h>

#include <string>

#include "tests/support/battle/BattleHarness.h"
#include "tests/support/battle/BattleScenario.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

constexpr const char* kWolf =
    R"({"name": "Wolf", "speed": 80, "maxHp": 120,
        "actions": [{"id": 1, "name": "Bite", "animation": "Bite", "value": 15, "maxValue": 20}]})";

std::string Scenario(const std::string& rest) {
  return R"({"seed": 4, "party": [{"name": "Ayla", "maxHp": 600, "speed": 150,
             "weapon": {"baseDamage": 45, "kind": "WeaponKindA"}}],
             "opponents": [)" +
         std::string(kWolf) + "]" + rest + "}";
}

struct UnknownName {
  const char* name;
  std::string json;
  const char* place;
};

// What only the game knows (the status catalogue) is checked when the scene is built, and
// named by its place in the file as a parse error is.
TEST(BattleHarnessTest, ANameTheGameDoesNotKnowIsAScenarioErrorAtItsPlace) {
  const UnknownName cases[] = {
      {"status key unknown", Scenario(R"(, "statuses": [{"unit": "E1", "key": "NoSuchStatus"}])"),
       "/statuses/0/key"},
      {"catalogue key without its table",
       Scenario(R"(, "statuses": [{"unit": "P1", "key": "Buff37"}])"), "/statuses/0/key"},
      {"catalogue key in the wrong table",
       Scenario(R"(, "statuses": [{"unit": "P1", "key": "Buff37", "table": "third"}])"),
       "/statuses/0/key"},
      {"summon skill of an unknown target style",
       Scenario(R"(, "summons": [{"owner": "P1", "skills": [{"targetStyle": "targetowner"}]}])"),
       "/summons/0/skills/0/targetStyle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    BattleHarness harness(world, BattleScenario::Parse(c.json));
    try {
      harness.Build();
      ADD_FAILURE() << "built";
    } catch (const ScenarioError& error) {
      EXPECT_EQ(error.Place(), c.place) << error.what();
    }
  }
}

TEST(BattleHarnessTest, ACatalogueKeyWithItsTableAndARoleNameBothApply) {
  TestWorld world;
  BattleHarness harness(
      world, BattleScenario::Parse(Scenario(
                 R"(, "statuses": [{"unit": "P1", "key": "Buff37", "table": "buff", "turns": 2},
                                   {"unit": "E1", "key": "HasteBuff", "turns": 2}])")));
  harness.Build();
  const BattleRunResult result = harness.Run(1);
  EXPECT_EQ(result.Errors, 0u) << harness.Transcript().Text();
}

// A battle needs an opponent to start: the start's clear error is logged, the run stops
// without a finish and without a crash.
TEST(BattleHarnessTest, NoOpponentsStopsTheRunWithTheStartsError) {
  TestWorld world;
  BattleHarness harness(world, BattleScenario::Parse(R"({"party": [{"name": "Ayla"}]})"));
  const BattleRunResult result = harness.Run(600);
  EXPECT_FALSE(result.Finished);
  EXPECT_GE(result.Errors, 1u);
  EXPECT_LT(result.Frames, 600);
  EXPECT_NE(harness.Transcript().Text().find("start failed: "), std::string::npos)
      << harness.Transcript().Text();
}

// The leader's command phase closes when its countdown runs out: a command that arrives
// after it (here 30 s after the phase opened) does nothing, the other units' step counts stay
// whole and the battle goes on to its end.
TEST(BattleHarnessTest, ALeaderCommandAfterTheCountdownRanOutDoesNothing) {
  TestWorld world;
  BattleHarness harness(
      world,
      BattleScenario::Parse(Scenario(R"(, "leader": [{"do": "attack", "delayFrames": 1800}])")));
  const BattleRunResult result = harness.Run();
  const std::string& text = harness.Transcript().Text();
  EXPECT_TRUE(result.Finished) << text;
  EXPECT_EQ(result.Result, "WinResult");
  EXPECT_EQ(result.Errors, 0u) << text;
  EXPECT_EQ(result.StepOverrun, 0);
  EXPECT_NE(text.find("leader attack"), std::string::npos) << text;
}

// The frame limit ends a run that has not finished, and says so as its last line.
TEST(BattleHarnessTest, TheFrameLimitEndsTheRunWithItsLine) {
  TestWorld world;
  BattleHarness harness(world, BattleScenario::Parse(Scenario("")));
  const BattleRunResult result = harness.Run(30);
  EXPECT_FALSE(result.Finished);
  EXPECT_EQ(result.Frames, 30);
  const std::string& text = harness.Transcript().Text();
  EXPECT_EQ(text.substr(text.size() - std::string("30 frame limit 30\n").size()),
            "30 frame limit 30\n");
}

}  // namespace
}  // namespace Orlith::Testing
