// The worker's stderr lines: a NUL inside a text (a job id from the job API may hold one)
// must not cut the line short, and a line break must not split one entry into two lines.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Tarv.AvatarWorker/WorkerLogLine.h"

namespace Tarv::AvatarWorker {
namespace {

using namespace std::chrono_literals;

TEST(WorkerLogLineTest, EveryByteOfTheTextIsKeptOnOneLine) {
  // 2026-01-02T03:04:05.678Z
  const std::chrono::system_clock::time_point when =
      std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} + 3h + 4min + 5s + 678ms;
  const struct {
    const char* name;
    std::string text;
    std::string line;
  } cases[] = {
      {"plain", "job job-1 uploaded", "Log 2026-01-02T03:04:05.678Z job job-1 uploaded\n"},
      {"nul in a job id", std::string("job a\0b failed: why", 19),
       std::string("Log 2026-01-02T03:04:05.678Z job a\0b failed: why\n", 49)},
      {"line breaks", "first\r\nsecond\nthird",
       "Log 2026-01-02T03:04:05.678Z first  second third\n"},
      {"empty", "", "Log 2026-01-02T03:04:05.678Z \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatWorkerLogLine("Log", when, c.text), c.line);
  }
}

TEST(WorkerLogLineTest, TheWholeLineReachesTheStream) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const std::string line("Error t job a\0b failed\n", 23);
  EXPECT_TRUE(WriteWorkerLogLine(file, line));
  std::rewind(file);
  std::string back(64, 'x');
  back.resize(std::fread(back.data(), 1, back.size(), file));
  std::fclose(file);
  EXPECT_EQ(back, line);
}

}  // namespace
}  // namespace Tarv::AvatarWorker
