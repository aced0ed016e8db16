// orlith-battle: runs one battle scenario headless and prints its transcript, so a designer or
// tester can replay a reported battle from its scenario file (docs/battle-transcript.md).
// Exit codes: 0 the battle finished; 1 it hit the frame cap (after the transcript); 2 a bad
// command line or a scenario that does not parse or names something unknown; 3 the battle
// logged errors (listed on standard error after the transcript).

#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/battle/BattleCommandLine.h"
#include "tests/support/battle/BattleHarness.h"
#include "tests/support/battle/BattleScenario.h"

namespace {

constexpr const char* kUsage =
    "usage: orlith-battle SCENARIO.json [--frames N] [--seed S]\n"
    "Runs the battle of the scenario headless, 1/60 s a frame, and prints its transcript.\n"
    "  --frames N  stop after N frames (default: the scenario's frameLimit)\n"
    "  --seed S    use the seed S instead of the scenario's\n"
    "  --help      this text\n"
    "Exit: 0 finished, 1 frame cap reached, 2 bad input, 3 errors logged.\n";

int BadUsage(const std::string& message) {
  std::cerr << "orlith-battle: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const Orlith::Testing::BattleCommandLine line =
      Orlith::Testing::BattleCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (line.Help) {
    std::cout << kUsage;
    return 0;
  }
  if (line.Error) return BadUsage(*line.Error);
  const std::string& path = *line.ScenarioPath;
  const std::optional<std::int32_t>& frames = line.Frames;
  const std::optional<std::int32_t>& seed = line.Seed;

  Orlith::Testing::BattleScenario scenario;
  try {
    scenario = Orlith::Testing::BattleScenario::Load(path);
  } catch (const Orlith::Testing::ScenarioError& error) {
    std::cerr << "orlith-battle: " << path << ": " << error.what() << "\n";
    return 2;
  }
  if (seed) scenario.Seed = *seed;

  Orlith::Testing::ScenarioRun run;
  try {
    run = Orlith::Testing::RunScenario(scenario, frames);
  } catch (const Orlith::Testing::ScenarioError& error) {
    std::cerr << "orlith-battle: " << path << ": " << error.what() << "\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "orlith-battle: the battle could not run: " << error.what() << "\n";
    return 3;
  }
  std::cout << run.Transcript;
  std::cout.flush();
  const auto& result = run.Result;
  if (!run.Errors.empty()) {
    for (const auto& text : run.Errors) std::cerr << "orlith-battle: logged: " << text << "\n";
    std::cerr << "orlith-battle: the battle logged " << run.Errors.size() << " error(s)\n";
    return 3;
  }
  if (!result.Finished) {
    std::cerr << "orlith-battle: no finish within " << result.Frames << " frames\n";
    return 1;
  }
  return 0;
}
