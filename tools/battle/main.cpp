// orlith-battle: runs one battle scenario headless and prints its transcript, so a designer or
// tester can replay a reported battle from its scenario file (docs/battle-transcript.md).
// Exit codes: 0 the battle finished; 1 it hit the frame cap (after the transcript); 2 a bad
// command line or a scenario that does not parse or names something unknown; 3 the battle
// logged errors (listed on standard error after the transcript).

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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

template <class Int>
std::optional<Int> ParseNumber(std::string_view text) {
  Int value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

int BadUsage(const std::string& message) {
  std::cerr << "orlith-battle: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> path;
  std::optional<std::int32_t> frames;
  std::optional<std::int32_t> seed;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--frames" || arg == "--seed") {
      if (i + 1 >= argc) return BadUsage(std::string(arg) + " needs a number");
      const std::string_view value = argv[++i];
      const auto number = ParseNumber<std::int32_t>(value);
      if (!number)
        return BadUsage(std::string(arg) + ": '" + std::string(value) + "' is not a whole number");
      if (arg == "--frames") {
        if (*number < 1) return BadUsage("--frames must be at least 1");
        frames = number;
      } else {
        seed = number;
      }
      continue;
    }
    if (arg.size() > 1 && arg.front() == '-') return BadUsage("unknown option " + std::string(arg));
    if (path) return BadUsage("one scenario file at a time");
    path = std::string(arg);
  }
  if (!path) return BadUsage("no scenario file");

  Orlith::Testing::BattleScenario scenario;
  try {
    scenario = Orlith::Testing::BattleScenario::Load(*path);
  } catch (const Orlith::Testing::ScenarioError& error) {
    std::cerr << "orlith-battle: " << *path << ": " << error.what() << "\n";
    return 2;
  }
  if (seed) scenario.Seed = *seed;

  Orlith::Testing::ScenarioRun run;
  try {
    run = Orlith::Testing::RunScenario(scenario, frames);
  } catch (const Orlith::Testing::ScenarioError& error) {
    std::cerr << "orlith-battle: " << *path << ": " << error.what() << "\n";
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
