/*
 * Checks Orlith::ParseCommandLine by passing it argument lists and reading the returned fields. An
 * option that was not given leaves its optional empty or its flag false, and a bad argument fills
 * the error text, which must name the culprit. The last test holds the help text to the same set
 * of options.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, KnownOptionsAreRecognised) {
  EXPECT_TRUE(Orlith::ParseCommandLine({"--help"}).showHelp);
  EXPECT_TRUE(Orlith::ParseCommandLine({"-h"}).showHelp);
  EXPECT_TRUE(Orlith::ParseCommandLine({"--version"}).showVersion);
  EXPECT_FALSE(Orlith::ParseCommandLine({}).error.has_value());
}

TEST(CommandLine, UnknownOptionNamesTheOption) {
  auto line = Orlith::ParseCommandLine({"--version", "--bogus"});
  // ASSERT rather than EXPECT, because the next line dereferences the optional and must not run
  // when it is empty.
  ASSERT_TRUE(line.error.has_value());
  EXPECT_NE(line.error->find("--bogus"), std::string::npos);
}

TEST(CommandLine, FramesTakesAWholeNumberAndWithoutItTheRunHasNoLimit) {
  EXPECT_FALSE(Orlith::ParseCommandLine({}).frames.has_value());
  auto line = Orlith::ParseCommandLine({"--frames", "3"});
  ASSERT_FALSE(line.error.has_value());
  // Comparing the optional itself with a number also covers the empty case: an empty optional
  // equals no number, so the check fails without a dereference.
  EXPECT_EQ(line.frames, 3);
  // Zero is a real limit, distinct from no limit at all, and a repeated option takes its last
  // value.
  EXPECT_EQ(Orlith::ParseCommandLine({"--frames", "0"}).frames, 0);
  EXPECT_EQ(Orlith::ParseCommandLine({"--frames", "2", "--frames", "5"}).frames, 5);
}

TEST(CommandLine, ABadFrameCountIsAnErrorThatQuotesIt) {
  // The count must be plain digits from first to last: a sign, a leading space, a fraction or
  // trailing letters are refused, and so is a number too large for 64 bits.
  const char* bad[] = {"-1", "three", "3.5", "", " 3", "3x", "+3", "99999999999999999999"};
  for (const char* value : bad) {
    SCOPED_TRACE(value);
    auto line = Orlith::ParseCommandLine({"--frames", value});
    ASSERT_TRUE(line.error.has_value());
    EXPECT_NE(line.error->find("--frames"), std::string::npos);
    // The quotes make even the empty value visible, as '' in the message.
    EXPECT_NE(line.error->find(std::string("'") + value + "'"), std::string::npos) << *line.error;
  }
  // With nothing after the option there is no value to quote, so only the option's name is
  // expected.
  auto missing = Orlith::ParseCommandLine({"--frames"});
  ASSERT_TRUE(missing.error.has_value());
  EXPECT_NE(missing.error->find("--frames"), std::string::npos);
}

TEST(CommandLine, ScreenshotTakesAPath) {
  EXPECT_FALSE(Orlith::ParseCommandLine({}).screenshot.has_value());
  auto line = Orlith::ParseCommandLine({"--frames", "3", "--screenshot", "out/shot.png"});
  ASSERT_FALSE(line.error.has_value());
  EXPECT_EQ(line.screenshot, "out/shot.png");
  // A missing path and an empty one are both errors, so an empty string cannot pass for a path.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--screenshot"}, std::vector<std::string>{"--screenshot", ""}}) {
    auto missing = Orlith::ParseCommandLine(bad);
    ASSERT_TRUE(missing.error.has_value());
    EXPECT_NE(missing.error->find("--screenshot"), std::string::npos);
  }
}

TEST(CommandLine, WindowAndFullRedrawAreFlagsThatGoWithTheOtherOptions) {
  EXPECT_FALSE(Orlith::ParseCommandLine({}).window);
  EXPECT_FALSE(Orlith::ParseCommandLine({}).fullRedraw);
  // Flags and options with values are mixed here to show that a flag does not swallow the argument
  // after it.
  auto line = Orlith::ParseCommandLine(
      {"--window", "--full-redraw", "--frames", "30", "--screenshot", "out.png"});
  ASSERT_FALSE(line.error.has_value());
  EXPECT_TRUE(line.window);
  EXPECT_TRUE(line.fullRedraw);
  EXPECT_EQ(line.frames, 30);
  EXPECT_EQ(line.screenshot, "out.png");
  // It takes no value: what follows is read as the next option.
  auto valued = Orlith::ParseCommandLine({"--window", "yes"});
  ASSERT_TRUE(valued.error.has_value());
  EXPECT_NE(valued.error->find("'yes'"), std::string::npos) << *valued.error;
}

TEST(CommandLine, InputScriptTakesAPath) {
  EXPECT_FALSE(Orlith::ParseCommandLine({}).inputScript.has_value());
  auto line = Orlith::ParseCommandLine({"--input-script", "scripts/to-hub.input", "--frames", "9"});
  ASSERT_FALSE(line.error.has_value());
  EXPECT_EQ(line.inputScript, "scripts/to-hub.input");
  EXPECT_EQ(line.frames, 9);
  // As with the screenshot path, leaving the value out and giving an empty one must both name the
  // option.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--input-script"},
                                              std::vector<std::string>{"--input-script", ""}}) {
    auto missing = Orlith::ParseCommandLine(bad);
    ASSERT_TRUE(missing.error.has_value());
    EXPECT_NE(missing.error->find("--input-script"), std::string::npos);
  }
}

TEST(CommandLine, ScreenshotDirTakesAFolderAndCheckLayoutIsAFlag) {
  const auto plain = Orlith::ParseCommandLine({});
  EXPECT_FALSE(plain.screenshotDir.has_value());
  EXPECT_FALSE(plain.checkLayout);
  auto line = Orlith::ParseCommandLine({"--input-script", "run.input", "--screenshot-dir",
                                        "out/pictures", "--check-layout", "--frames", "4"});
  ASSERT_FALSE(line.error.has_value()) << *line.error;
  EXPECT_EQ(line.screenshotDir, "out/pictures");
  EXPECT_TRUE(line.checkLayout);
  EXPECT_EQ(line.frames, 4);
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--screenshot-dir"},
                                              std::vector<std::string>{"--screenshot-dir", ""}}) {
    auto missing = Orlith::ParseCommandLine(bad);
    ASSERT_TRUE(missing.error.has_value());
    EXPECT_NE(missing.error->find("--screenshot-dir"), std::string::npos);
  }
  // The flag takes no value, so the word after it is judged as an argument of its own and refused
  // by name.
  auto valued = Orlith::ParseCommandLine({"--check-layout", "strict"});
  ASSERT_TRUE(valued.error.has_value());
  EXPECT_NE(valued.error->find("'strict'"), std::string::npos) << *valued.error;
}

TEST(CommandLine, HelpNamesEveryOption) {
  const std::string help = Orlith::HelpText();
  // This list is kept by hand: a new option is checked against the help text only once it is added
  // here.
  for (const char* option :
       {"--help", "--version", "--frames", "--screenshot", "--window", "--input-script",
        "--screenshot-dir", "--check-layout", "--full-redraw"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
