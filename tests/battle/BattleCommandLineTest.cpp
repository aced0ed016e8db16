// orlith-battle's arguments: what each asks for, and a message that says what is wrong with
// a number (not a number at all, or outside the option's range, which it names).

#include "tests/support/battle/BattleCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orlith::Testing {
namespace {

TEST(BattleCommandLineTest, TheScenarioAndItsTwoNumbersAreRead) {
  const BattleCommandLine line =
      BattleCommandLine::Parse({"--seed", "-2147483648", "win.json", "--frames", "30"});
  // The message is streamed only when the check fails, which is when Error holds a value.
  EXPECT_FALSE(line.Error) << *line.Error;
  EXPECT_EQ(line.ScenarioPath, "win.json");
  EXPECT_EQ(line.Seed, -2147483648LL);
  EXPECT_EQ(line.Frames, 30);
  // Help is still reported although --frames lacks its number.
  EXPECT_TRUE(BattleCommandLine::Parse({"--help", "--frames"}).Help);
}

TEST(BattleCommandLineTest, EachBadArgumentSaysWhatIsWrong) {
  // The messages are compared whole. Seeds span the signed 32-bit range while frames start at 1,
  // so 0 is out of range there. Digits too long even for 64 bits must still be called out of
  // range, not malformed.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"a.json", "--seed", "99999999999"},
       "--seed: '99999999999' is out of range (-2147483648 to 2147483647)"},
      {{"a.json", "--seed", "2147483648"},
       "--seed: '2147483648' is out of range (-2147483648 to 2147483647)"},
      {{"a.json", "--seed", "-99999999999999999999"},
       "--seed: '-99999999999999999999' is out of range (-2147483648 to 2147483647)"},
      {{"a.json", "--frames", "0"}, "--frames: '0' is out of range (1 to 2147483647)"},
      {{"a.json", "--frames", "3000000000"},
       "--frames: '3000000000' is out of range (1 to 2147483647)"},
      {{"a.json", "--seed", "seven"}, "--seed: 'seven' is not a whole number"},
      {{"a.json", "--seed", "1.5"}, "--seed: '1.5' is not a whole number"},
      {{"a.json", "--frames", ""}, "--frames: '' is not a whole number"},
      {{"a.json", "--seed"}, "--seed needs a number"},
      {{"a.json", "--fast"}, "unknown option --fast"},
      {{"a.json", "b.json"}, "one scenario file at a time"},
      {{}, "no scenario file"},
  };
  for (const auto& c : cases) {
    // Names the failing row by its expected message.
    SCOPED_TRACE(c.error);
    const BattleCommandLine line = BattleCommandLine::Parse(c.arguments);
    // Ends the test at a row that parses without an error, before the dereference below.
    ASSERT_TRUE(line.Error);
    EXPECT_EQ(*line.Error, c.error);
  }
}

}  // namespace
}  // namespace Orlith::Testing
