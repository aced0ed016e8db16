#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/ProcessRunner.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

ProcessResult RunShell(const std::string& script, std::vector<std::string> extra = {},
                       std::chrono::milliseconds timeout = std::chrono::milliseconds(0),
                       std::size_t tail = 64 * 1024) {
  ProcessStartInfo info;
  info.program = "sh";  // a bare name: found on PATH
  info.arguments = {"-c", script, "sh"};
  info.arguments.insert(info.arguments.end(), extra.begin(), extra.end());
  info.timeout = timeout;
  info.outputTailBytes = tail;
  return PosixProcessRunner().Run(info);
}

// A folder of the test's own, removed at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "orlith-process-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Gone, or a zombie nobody has reaped yet: either way it no longer runs.
bool ProcessHasEnded(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return true;
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

TEST(ProcessRunnerTest, ExitCodesSignalsAndBothStreamsAreReported) {
  struct Case {
    const char* name;
    const char* script;
    std::int32_t exitCode;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"success", "printf 'all good'", 0, "all good", ""},
      {"failure with text on both streams", "printf out; printf 'bad input' >&2; exit 3", 3, "out",
       "bad input"},
      {"killed by a signal: 128 + its number", "printf before; kill -TERM $$", 128 + SIGTERM,
       "before", ""},
  };
  for (const Case& c : cases) {
    const ProcessResult result = RunShell(c.script);
    EXPECT_TRUE(result.started) << c.name;
    EXPECT_FALSE(result.timedOut) << c.name;
    EXPECT_EQ(result.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(result.standardOutput, c.out) << c.name;
    EXPECT_EQ(result.standardError, c.err) << c.name;
  }
}

TEST(ProcessRunnerTest, ArgumentsReachTheProgramVerbatimWithoutAShell) {
  const ProcessResult result =
      RunShell("printf '%s|' \"$@\"", {"a b", "$HOME", "it's", "; rm -rf /", "", "*"});
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.standardOutput, "a b|$HOME|it's|; rm -rf /||*|");
}

TEST(ProcessRunnerTest, AProgramThatCannotStartGivesTheExecErrno) {
  ScratchFolder folder;
  const fs::path notExecutable = folder.Path() / "tool.sh";
  std::ofstream(notExecutable) << "#!/bin/sh\nexit 0\n";
  ::chmod(notExecutable.c_str(), 0644);
  struct Case {
    std::string program;
    int error;
  };
  const Case cases[] = {
      {(folder.Path() / "missing-tool").string(), ENOENT},
      {"orlith-no-such-tool-on-path", ENOENT},
      {notExecutable.string(), EACCES},
      {"", ENOENT},
  };
  for (const Case& c : cases) {
    ProcessStartInfo info;
    info.program = c.program;
    const ProcessResult result = PosixProcessRunner().Run(info);
    EXPECT_FALSE(result.started) << c.program;
    EXPECT_EQ(result.startError, c.error) << c.program;
  }
}

TEST(ProcessRunnerTest, ATimeOutKillsTheProgramAndWhatItStarted) {
  ScratchFolder folder;
  const fs::path pidFile = folder.Path() / "child.pid";
  // The child is started first and its pid written; then the shell waits for ever.
  const ProcessResult result = RunShell("sleep 60 & echo $! > \"$1\"; exec sleep 60",
                                        {pidFile.string()}, std::chrono::milliseconds(2000));
  EXPECT_TRUE(result.started);
  EXPECT_TRUE(result.timedOut);
  EXPECT_EQ(result.exitCode, 128 + SIGKILL);
  pid_t child = 0;
  std::ifstream(pidFile) >> child;
  ASSERT_GT(child, 0) << "the shell had not started its child within the time-out";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!ProcessHasEnded(child) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(ProcessHasEnded(child)) << "the child " << child << " outlived the time-out";
}

TEST(ProcessRunnerTest, BothStreamsAreDrainedAndOnlyTheirTailsKept) {
  // Far more than a pipe holds, on both streams: a runner that read one stream only, or
  // only after the wait, would never see the program end.
  const ProcessResult result = RunShell(
      "head -c 300000 /dev/zero | tr '\\0' e >&2; printf ERR-END >&2;"
      "head -c 300000 /dev/zero | tr '\\0' o; printf OUT-END",
      {}, std::chrono::milliseconds(0), 100);
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.standardOutput.size(), 100u);
  EXPECT_EQ(result.standardOutput.substr(93), "OUT-END");
  EXPECT_TRUE(result.standardOutputTruncated);
  EXPECT_EQ(result.standardError.size(), 100u);
  EXPECT_EQ(result.standardError.substr(93), "ERR-END");
  EXPECT_TRUE(result.standardErrorTruncated);
}

TEST(ProcessRunnerTest, TheRecordingRunnerAnswersFromItsScriptAndKeepsEveryRequest) {
  auto recording = std::make_shared<RecordingProcessRunner>();
  ProcessRunner::Install(recording);
  ProcessResult scripted;
  scripted.started = true;
  scripted.exitCode = 7;
  scripted.standardError = "scripted";
  recording->Enqueue(scripted);

  ProcessStartInfo first;
  first.program = "img2webp";
  first.arguments = {"-o", "out file.webp"};
  EXPECT_EQ(ProcessRunner::Current()->Run(first).exitCode, 7);
  ProcessStartInfo second;
  second.program = "upscaler";
  const ProcessResult fallback = ProcessRunner::Current()->Run(second);
  EXPECT_TRUE(fallback.started);
  EXPECT_EQ(fallback.exitCode, 0);
  recording->SetHandler([](const ProcessStartInfo& info) {
    ProcessResult result;
    result.startError = ENOENT;
    result.standardOutput = info.program;
    return result;
  });
  EXPECT_EQ(ProcessRunner::Current()->Run(second).standardOutput, "upscaler");

  const std::vector<ProcessStartInfo> requests = recording->Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].program, "img2webp");
  EXPECT_EQ(requests[0].arguments, first.arguments);
  EXPECT_EQ(requests[2].program, "upscaler");

  ProcessRunner::Install(nullptr);
  EXPECT_NE(dynamic_cast<PosixProcessRunner*>(ProcessRunner::Current().get()), nullptr);
}

TEST(ProcessRunnerTest, TheCommandLineTextQuotesOnlyWhatNeedsIt) {
  ProcessStartInfo info;
  info.program = "/usr/bin/img2webp";
  info.arguments = {"-q", "82", "/tmp/a b/frame.png", "it's", ""};
  EXPECT_EQ(ProcessRunner::CommandLineText(info),
            "/usr/bin/img2webp -q 82 '/tmp/a b/frame.png' 'it'\\''s' ''");
}

}  // namespace
}  // namespace Engine
