/*
 * Turns an argument list into a scenario path with an optional frame count and seed, or into the
 * first problem met. Parse walks the list once from left to right, hands option values to
 * ReadNumber, and returns at the first error or help request, so what stood before it stays in the
 * result.
 */
#include "tests/support/battle/BattleCommandLine.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>

namespace Orlith::Testing {

namespace {

// The option's number, or the reason it is none: not a whole number, or outside what the
// option takes (the range named, so the designer knows what to type).
struct NumberRead {
  std::optional<std::int32_t> Value;
  std::string Problem;
};

NumberRead ReadNumber(std::string_view option, std::string_view text, std::int32_t minimum) {
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::string quoted = std::string(option) + ": '" + std::string(text) + "'";
  // from_chars stops at the first character it cannot use, so "12x" fails here because the pointer
  // is short of the end. A value too large still consumes its digits and goes on to the range
  // message.
  if (text.empty() || result.ptr != text.data() + text.size() ||
      (result.ec != std::errc() && result.ec != std::errc::result_out_of_range)) {
    return {std::nullopt, quoted + " is not a whole number"};
  }
  if (result.ec == std::errc::result_out_of_range || value < minimum ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return {std::nullopt, quoted + " is out of range (" + std::to_string(minimum) + " to " +
                              std::to_string(std::numeric_limits<std::int32_t>::max()) + ")"};
  }
  return {static_cast<std::int32_t>(value), std::string()};
}

}  // namespace

BattleCommandLine BattleCommandLine::Parse(const std::vector<std::string>& arguments) {
  BattleCommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg == "--help" || arg == "-h") {
      line.Help = true;
      return line;
    }
    if (arg == "--frames" || arg == "--seed") {
      if (i + 1 >= arguments.size()) {
        line.Error = arg + " needs a number";
        return line;
      }
      const bool frames = arg == "--frames";
      const std::int32_t minimum = frames ? 1 : std::numeric_limits<std::int32_t>::min();
      // Advancing i here consumes the value, so "--seed -5" reads -5 as the seed and not as an
      // unknown option.
      NumberRead read = ReadNumber(arg, arguments[++i], minimum);
      if (!read.Value) {
        line.Error = std::move(read.Problem);
        return line;
      }
      (frames ? line.Frames : line.Seed) = read.Value;
      continue;
    }
    // A lone "-" passes this test and is taken as the scenario path.
    if (arg.size() > 1 && arg.front() == '-') {
      line.Error = "unknown option " + arg;
      return line;
    }
    if (line.ScenarioPath) {
      line.Error = "one scenario file at a time";
      return line;
    }
    line.ScenarioPath = arg;
  }
  if (!line.ScenarioPath) line.Error = "no scenario file";
  return line;
}

}  // namespace Orlith::Testing
