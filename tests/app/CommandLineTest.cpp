#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, KnownOptionsAreRecognised) {
  EXPECT_TRUE(Orlith::ParseCommandLine({"--help"}).showHelp);
  EXPECT_TRUE(Orlith::ParseCommandLine({"-h"}).showHelp);
  EXPECT_TRUE(Orlith::ParseCommandLine({"--version"}).showVersion);
  EXPECT_FALSE(Orlith::ParseCommandLine({}).error.has_value());
}

TEST(CommandLine, UnknownOptionNamesTheOption) {
  auto line = Orlith::ParseCommandLine({"--version", "--bogus"});
  ASSERT_TRUE(line.error.has_value());
  EXPECT_NE(line.error->find("--bogus"), std::string::npos);
}

}  // namespace
