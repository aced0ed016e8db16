// The local stage played by the rules: the demo account's player (its level and attributes,
// its stats derived as the battle preparation derives them) leads its two team members
// against the stage's opponents (tests/data/board/local-stage.json), the leader scripted,
// seeded and headless. The transcript is compared with its golden; ORLITH_BOARD_REWRITE=1
// rewrites it (read the diff).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "tests/support/battle/BattleHarness.h"
#include "tests/support/battle/BattleScenario.h"
#include "tests/support/board/BoardTrace.h"
#include "tests/support/board/SeededBoardBattle.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Orlith::Testing::Board {
namespace {

namespace Demo = TestSupport::DemoTexts;

// The stage with the demo account's team in the party's places.
BattleScenario LocalStage(std::int32_t seed) {
  BattleScenario scenario = BattleScenario::Load(BoardDataDir() + "/local-stage.json");
  scenario.Seed = seed;

  Tarv::Managers::UnitProfile player;
  player.Level = Demo::kEntries[0].value1;
  player.AttributeA = Demo::kAttributes[0];
  player.AttributeB = Demo::kAttributes[1];
  player.AttributeC = Demo::kAttributes[2];
  player.AttributeD = Demo::kAttributes[3];
  player.AttributeE = Demo::kAttributes[4];
  Tarv::Game::BattlePrep::BattlePrep::ComputeStats(player);

  ScenarioPartyUnit& own = scenario.Party.at(0);
  own.Name = std::string(Demo::kDisplayName);
  own.Level = player.Level;
  own.MaxHp = player.MaxHp;
  own.MaxEnergy = player.MaxEnergy;
  own.Speed = player.Speed;
  own.AttributeA = player.AttributeA;
  own.AttributeB = player.AttributeB;
  own.AttributeC = player.AttributeC;
  own.AttributeD = player.AttributeD;
  own.AttributeE = player.AttributeE;
  own.RecoveryChance = player.RecoveryChance;
  own.CritChance = player.CritChance;
  own.EvasionChance = player.EvasionChance;
  for (std::size_t i = 0; i < Demo::kTeam.size(); ++i)
    scenario.Party.at(i + 1).Name = *Tarv::Managers::LabelLookup::GetText(Demo::kTeam[i]);
  return scenario;
}

std::string Describe(const ScenarioRun& run) {
  std::string text = "result " + run.Result.Result + " after " +
                     std::to_string(run.Result.Frames) + " frames\n";
  for (const std::string& error : run.Errors) text += "error: " + error + "\n";
  return text + run.Transcript;
}

TEST(LocalStageBattle, TheDemoTeamPlaysTheStageToItsGoldenTrace) {
  const BattleScenario stage = LocalStage(7);
  const ScenarioRun run = RunScenario(stage);
  ASSERT_TRUE(run.Result.Finished) << Describe(run);
  EXPECT_TRUE(run.Errors.empty()) << Describe(run);
  // The player leads with the stats its level and attributes give, and both members act.
  const std::string hp = std::to_string(stage.Party[0].MaxHp);
  EXPECT_NE(run.Transcript.find(" turn P1 hp " + hp + "/" + hp), std::string::npos) << hp;
  for (const char* member : {"P2", "P3"})
    EXPECT_NE(run.Transcript.find(" action " + std::string(member) + " "), std::string::npos)
        << member;

  const std::string path = BoardDataDir() + "/local-stage-7.trace";
  if (RewriteGoldens()) {
    ASSERT_TRUE(WriteTextFile(path, run.Transcript)) << "cannot write " << path;
    return;
  }
  const std::string expected = ReadTextFile(path);
  ASSERT_FALSE(expected.empty()) << path << " is missing (ORLITH_BOARD_REWRITE=1 writes it)";
  EXPECT_EQ(FirstTraceDifference(expected, run.Transcript), "")
      << "the local stage differs from its golden (rewrite it with ORLITH_BOARD_REWRITE=1 only "
         "when the change is meant)";
}

TEST(LocalStageBattle, TheSameSeedPlaysTheSameStageAndAnotherSeedAnother) {
  const ScenarioRun first = RunScenario(LocalStage(7));
  const ScenarioRun again = RunScenario(LocalStage(7));
  ASSERT_TRUE(first.Result.Finished) << Describe(first);
  EXPECT_EQ(first.Transcript, again.Transcript);

  const ScenarioRun other = RunScenario(LocalStage(8));
  ASSERT_TRUE(other.Result.Finished) << Describe(other);
  EXPECT_TRUE(other.Errors.empty()) << Describe(other);
  EXPECT_NE(other.Transcript, first.Transcript);
}

}  // namespace
}  // namespace Orlith::Testing::Board
