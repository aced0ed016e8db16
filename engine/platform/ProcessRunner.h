#pragma once
// Engine::ProcessRunner: runs an outside program to its end and says how it ended. The real
// runner starts the program with posix_spawn (argv, no shell, PATH searched for a bare name)
// in a process group of its own, drains both output pipes from readers started before the
// wait, keeps a bounded tail of each, and on a time-out kills the whole group (the program's
// own children too). The recording runner answers from a script instead and keeps every
// request, for tests of the code that runs tools.
// Owned by: shared; ProcessRunner::Current() is the one the system uses
// (the real runner unless a test installs another; the static reset restores it).
// Thread: Run blocks its calling thread and may be called from any thread, several at once.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct ProcessStartInfo {
  // A path, or a bare name looked up on PATH.
  std::string program;
  // argv[1..]; argv[0] is the program text.
  std::vector<std::string> arguments;
  // Zero or less: no limit.
  std::chrono::milliseconds timeout{0};
  // Most bytes kept of each stream: the last ones, since a failing tool says why at the end.
  std::size_t outputTailBytes = 64 * 1024;
};

struct ProcessResult {
  // False when the program could not be started: startError holds the errno (the exec's,
  // passed back from the child, or posix_spawn's).
  bool started = false;
  int startError = 0;
  // The exit code, or 128 + the signal that ended it.
  std::int32_t exitCode = -1;
  bool timedOut = false;
  std::string standardOutput;
  std::string standardError;
  // More was written than the tail holds.
  bool standardOutputTruncated = false;
  bool standardErrorTruncated = false;
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Runs the program to its end (or the time-out); never throws for what the program does.
  virtual ProcessResult Run(const ProcessStartInfo& info) = 0;

  // The runner in use (held, so an Install meanwhile cannot pull it from under a Run);
  // Install replaces it (null restores the real one).
  static std::shared_ptr<ProcessRunner> Current();
  static void Install(std::shared_ptr<ProcessRunner> runner);

  // The argv as one text for messages only: arguments with blanks or quotes are quoted.
  static std::string CommandLineText(const ProcessStartInfo& info);
};

class PosixProcessRunner final : public ProcessRunner {
 public:
  ProcessResult Run(const ProcessStartInfo& info) override;
};

// Keeps every request and answers from a queue of scripted results (or a handler); with
// nothing scripted it answers a started program that exited with 0.
class RecordingProcessRunner final : public ProcessRunner {
 public:
  using Handler = std::function<ProcessResult(const ProcessStartInfo&)>;

  ProcessResult Run(const ProcessStartInfo& info) override;
  void Enqueue(ProcessResult result);
  // Answers every request the queue does not (it may write files the caller expects).
  void SetHandler(Handler handler);
  std::vector<ProcessStartInfo> Requests() const;

 private:
  mutable std::mutex mutex_;
  std::deque<ProcessResult> scripted_;
  Handler handler_;
  std::vector<ProcessStartInfo> requests_;
};

}  // namespace Engine
