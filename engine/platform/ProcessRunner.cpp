#include "engine/platform/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/runtime/StaticReset.h"

extern char** environ;

namespace Engine {
namespace {

// A file descriptor closed when it goes out of scope.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd_(other.Release()) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  ~Fd() { Reset(); }
  int Get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

bool MakePipe(Fd& readEnd, Fd& writeEnd) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  readEnd.Reset(fds[0]);
  writeEnd.Reset(fds[1]);
  return true;
}

// The last `limit` bytes written to a stream.
struct Tail {
  std::string text;
  std::size_t limit = 0;
  bool truncated = false;

  void Append(const char* data, std::size_t size) {
    if (limit == 0) {
      truncated = truncated || size > 0;
      return;
    }
    text.append(data, size);
    if (text.size() > limit) {
      text.erase(0, text.size() - limit);
      truncated = true;
    }
  }
};

// Reads both pipes to their ends on one thread (poll), so neither can fill up and stall the
// program while we wait for it; a write to the wake pipe stops it early (a grandchild that
// outlives its parent may hold the pipes open for ever).
class OutputReader {
 public:
  OutputReader(Fd out, Fd err, std::size_t limit) : out_(std::move(out)), err_(std::move(err)) {
    outTail_.limit = limit;
    errTail_.limit = limit;
    MakePipe(wakeRead_, wakeWrite_);
    thread_ = std::thread([this] { Loop(); });
  }
  OutputReader(const OutputReader&) = delete;
  OutputReader& operator=(const OutputReader&) = delete;
  ~OutputReader() {
    Stop();
    Join();
  }

  // Waits for both ends of file, or until the deadline (steady clock); false at the deadline.
  bool WaitForEnd(std::optional<std::chrono::steady_clock::time_point> deadline) {
    std::unique_lock lock(mutex_);
    if (!deadline) {
      ended_.wait(lock, [this] { return finished_; });
      return true;
    }
    return ended_.wait_until(lock, *deadline, [this] { return finished_; });
  }
  void Stop() {
    if (wakeWrite_.Get() >= 0) {
      const char byte = 1;
      [[maybe_unused]] const ssize_t written = ::write(wakeWrite_.Get(), &byte, 1);
    }
  }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  Tail& Out() { return outTail_; }
  Tail& Err() { return errTail_; }

 private:
  void Loop() {
    char buffer[8192];
    bool outOpen = true;
    bool errOpen = true;
    while (outOpen || errOpen) {
      pollfd fds[3] = {{outOpen ? out_.Get() : -1, POLLIN, 0},
                       {errOpen ? err_.Get() : -1, POLLIN, 0},
                       {wakeRead_.Get(), POLLIN, 0}};
      const int ready = ::poll(fds, 3, -1);
      if (ready < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (fds[2].revents != 0) break;
      const auto drain = [&](pollfd& fd, bool& open, Tail& tail) {
        if (!open || fd.revents == 0) return;
        const ssize_t got = ::read(fd.fd, buffer, sizeof buffer);
        if (got > 0) {
          tail.Append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
          open = false;
        }
      };
      drain(fds[0], outOpen, outTail_);
      drain(fds[1], errOpen, errTail_);
    }
    std::lock_guard lock(mutex_);
    finished_ = true;
    ended_.notify_all();
  }

  Fd out_;
  Fd err_;
  Fd wakeRead_;
  Fd wakeWrite_;
  Tail outTail_;
  Tail errTail_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool finished_ = false;
  std::thread thread_;
};

// Waits for the child to end until the deadline; true when it has (status filled).
bool WaitForExit(pid_t pid, std::optional<std::chrono::steady_clock::time_point> deadline,
                 int& status) {
  if (!deadline) {
    while (::waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) return true;  // no such child: nothing left to wait for
    }
    return true;
  }
  // A pidfd becomes readable when the process ends, so the wait needs no polling loop.
  Fd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= *deadline) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - now).count() + 1;
    if (pidfd.Get() >= 0) {
      pollfd fd{pidfd.Get(), POLLIN, 0};
      ::poll(&fd, 1, static_cast<int>(std::min<long long>(left, 60000)));
    } else {
      // Kernels before 5.3: short sleeps.
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(left, 10)));
    }
  }
}

std::int32_t ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

std::shared_ptr<ProcessRunner>& Installed() {
  static std::shared_ptr<ProcessRunner> runner;
  return runner;
}
std::mutex& InstalledMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

// ---- The real runner ----

ProcessResult PosixProcessRunner::Run(const ProcessStartInfo& info) {
  ProcessResult result;
  Fd outRead, outWrite, errRead, errWrite;
  if (!MakePipe(outRead, outWrite) || !MakePipe(errRead, errWrite)) {
    result.startError = errno;
    return result;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outWrite.Get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errWrite.Get(), STDERR_FILENO);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Its own process group, so a time-out can kill what it started as well; signals back to
  // their defaults and none blocked, whatever this program set up for itself.
  sigset_t noSignals;
  sigemptyset(&noSignals);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD})
    sigaddset(&defaults, signal);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setsigmask(&attributes, &noSignals);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  argv.reserve(info.arguments.size() + 2);
  argv.push_back(const_cast<char*>(info.program.c_str()));
  for (const std::string& argument : info.arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t pid = -1;
  // posix_spawnp searches PATH for a bare name; glibc reports a failed exec (a missing or
  // non-executable program) as its return value.
  const int spawned = info.program.empty() ? ENOENT
                                           : ::posix_spawnp(&pid, info.program.c_str(), &actions,
                                                            &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  outWrite.Reset();
  errWrite.Reset();
  if (spawned != 0) {
    result.startError = spawned;
    return result;
  }
  result.started = true;

  OutputReader reader(std::move(outRead), std::move(errRead), info.outputTailBytes);
  std::optional<std::chrono::steady_clock::time_point> deadline;
  if (info.timeout.count() > 0) deadline = std::chrono::steady_clock::now() + info.timeout;

  int status = 0;
  if (!WaitForExit(pid, deadline, status)) {
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.timedOut = true;
  }
  // The program has ended; what it started may still hold the pipes. Those get the rest of
  // the time-out, then go the same way.
  if (!reader.WaitForEnd(result.timedOut ? std::chrono::steady_clock::now() : deadline)) {
    ::kill(-pid, SIGKILL);
    if (!result.timedOut && deadline && std::chrono::steady_clock::now() >= *deadline) {
      result.timedOut = true;
    }
    // A member of the killed group may take a moment to close the pipes.
    if (!reader.WaitForEnd(std::chrono::steady_clock::now() + std::chrono::seconds(2)))
      reader.Stop();
  }
  reader.Join();
  result.exitCode = ExitCodeOf(status);
  result.standardOutput = std::move(reader.Out().text);
  result.standardOutputTruncated = reader.Out().truncated;
  result.standardError = std::move(reader.Err().text);
  result.standardErrorTruncated = reader.Err().truncated;
  return result;
}

// ---- The runner in use ----

std::shared_ptr<ProcessRunner> ProcessRunner::Current() {
  std::lock_guard lock(InstalledMutex());
  std::shared_ptr<ProcessRunner>& runner = Installed();
  if (!runner) runner = std::make_shared<PosixProcessRunner>();
  return runner;
}

void ProcessRunner::Install(std::shared_ptr<ProcessRunner> runner) {
  std::lock_guard lock(InstalledMutex());
  Installed() = std::move(runner);
}

std::string ProcessRunner::CommandLineText(const ProcessStartInfo& info) {
  const auto quoted = [](const std::string& text) {
    if (!text.empty() && text.find_first_of(" \t\n'\"\\$`") == std::string::npos) return text;
    std::string out = "'";
    for (char c : text) {
      if (c == '\'') {
        out += "'\\''";
      } else {
        out += c;
      }
    }
    return out + "'";
  };
  std::string text = quoted(info.program);
  for (const std::string& argument : info.arguments) text += " " + quoted(argument);
  return text;
}

// ---- The recording runner ----

ProcessResult RecordingProcessRunner::Run(const ProcessStartInfo& info) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(info);
    if (!scripted_.empty()) {
      ProcessResult result = std::move(scripted_.front());
      scripted_.pop_front();
      return result;
    }
    handler = handler_;
  }
  if (handler) return handler(info);
  ProcessResult result;
  result.started = true;
  result.exitCode = 0;
  return result;
}

void RecordingProcessRunner::Enqueue(ProcessResult result) {
  std::lock_guard lock(mutex_);
  scripted_.push_back(std::move(result));
}

void RecordingProcessRunner::SetHandler(Handler handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

std::vector<ProcessStartInfo> RecordingProcessRunner::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

ENGINE_STATIC_RESET("Engine::ProcessRunner (the real runner)", { ProcessRunner::Install(nullptr); })

}  // namespace Engine
