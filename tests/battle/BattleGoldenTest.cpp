// Whole battles from the scenarios under tests/data/battle/, each against the golden transcript
// beside it (<name>.transcript). A golden file is rewritten only on purpose: run the test with
// ORLITH_BATTLE_REWRITE=1 in the environment, then read the diff before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/battle/BattleHarness.h"
#include "tests/support/battle/BattleScenario.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

std::string DataPath(const std::string& name) {
  return std::string(ORLITH_BATTLE_DATA) + "/" + name;
}

std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool Rewriting() {
  const char* value = std::getenv("ORLITH_BATTLE_REWRITE");
  return value != nullptr && std::string(value) == "1";
}

struct Outcome {
  BattleRunResult result;
  std::string transcript;
};

Outcome RunIn(TestWorld& world, BattleScenario scenario) {
  BattleHarness harness(world, std::move(scenario));
  Outcome outcome;
  outcome.result = harness.Run();
  outcome.transcript = harness.Transcript().Text();
  return outcome;
}

struct GoldenCase {
  const char* name;
  // The finish text the battle must end with; empty: it outlasts its frame limit.
  const char* result;
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

class BattleGoldenTest : public testing::TestWithParam<GoldenCase> {};

// Same scenario, same seed, same leader inputs: the same transcript to the byte, equal to
// the golden one; every step count stays within its expected steps and nothing logs an error.
TEST_P(BattleGoldenTest, TheBattleReplaysItsGoldenTranscript) {
  const GoldenCase& c = GetParam();
  const BattleScenario scenario = BattleScenario::Load(DataPath(std::string(c.name) + ".json"));
  TestWorld world;
  const Outcome outcome = RunIn(world, scenario);

  EXPECT_EQ(outcome.result.Finished, std::string(c.result) != "") << outcome.transcript;
  EXPECT_EQ(outcome.result.Result, c.result) << outcome.transcript;
  EXPECT_EQ(outcome.result.Errors, 0u) << outcome.transcript;
  EXPECT_EQ(world.FailureCount(), 0u);
  EXPECT_EQ(outcome.result.StepOverrun, 0) << "a step was completed twice";

  const std::string goldenPath = DataPath(std::string(c.name) + ".transcript");
  if (Rewriting()) {
    std::ofstream(goldenPath, std::ios::binary) << outcome.transcript;
    GTEST_SKIP() << "rewrote " << goldenPath;
  }
  EXPECT_EQ(outcome.transcript, ReadText(goldenPath))
      << "the transcript differs from " << goldenPath
      << " (rewrite it with ORLITH_BATTLE_REWRITE=1 only when the change is meant)";
}

const GoldenCase kGoldenCases[] = {
    {"win", "WinResult"},
    {"loss", "LoseResult"},
    {"escape-mid-action", "EscapeKind"},
    {"two-revivals", "LoseResult"},
    {"follow-up", "WinResult"},
    {"death-by-damage-over-time", "WinResult"},
    // The opponent has acted once, so its action's end callback is still installed when it
    // falls at its next turn start: that defeat's end must still finish the battle.
    {"death-by-damage-over-time-after-acting", "WinResult"},
    // The leader holds the retaliation that stuns whoever strikes it: the stunned opponent's
    // later hits from the party go through the damage steps like any other.
    {"retaliation", "WinResult"},
    {"lost-turn", "WinResult"},
    {"command-timeout", "WinResult"},
    {"summon-turn", "WinResult"},
    {"long-3v3", ""},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, BattleGoldenTest, testing::ValuesIn(kGoldenCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (ch == '-') ch = '_';
                           }
                           return name;
                         });

TEST(BattleReplayTest, TheSameScenarioRunTwiceGivesTheSameBytesAndAnotherSeedAnotherBattle) {
  const BattleScenario scenario = BattleScenario::Load(DataPath("long-3v3.json"));
  std::string first;
  std::string second;
  {
    TestWorld world;
    first = RunIn(world, scenario).transcript;
  }
  {
    TestWorld world;
    second = RunIn(world, scenario).transcript;
  }
  EXPECT_EQ(first, second);
  BattleScenario reseeded = scenario;
  reseeded.Seed = scenario.Seed + 1;
  std::string third;
  {
    TestWorld world;
    third = RunIn(world, reseeded).transcript;
  }
  EXPECT_NE(first, third);
}

}  // namespace
}  // namespace Orlith::Testing
