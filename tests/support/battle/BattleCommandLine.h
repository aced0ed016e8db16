#pragma once
// BattleCommandLine: what orlith-battle's arguments ask for (the scenario file, --frames,
// --seed, --help), or why they cannot be read, in words a designer can act on.
// Owned by: the caller (a plain value). Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orlith::Testing {

struct BattleCommandLine {
  std::optional<std::string> ScenarioPath;
  std::optional<std::int32_t> Frames;
  std::optional<std::int32_t> Seed;
  bool Help = false;
  // Set when the arguments cannot be run: the message, without the usage text.
  std::optional<std::string> Error;

  // argv without the program's name. --help wins over everything after it.
  static BattleCommandLine Parse(const std::vector<std::string>& arguments);
};

}  // namespace Orlith::Testing
