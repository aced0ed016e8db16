#include "engine/scene/Debug.h"
#include "engine/scene/DebugLog.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <typeinfo>
#include <utility>

#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Application.h"

namespace Engine {

namespace {

struct SinkEntry {
  std::uint64_t token;
  std::shared_ptr<const Debug::Sink> sink;
};

struct LogState {
  std::mutex mutex;
  std::vector<SinkEntry> sinks;
  std::uint64_t nextToken = 1;
  std::atomic<bool> consoleEnabled{true};
  std::atomic<bool> debugOnConsole{false};
  std::mutex consoleMutex;
};

LogState& State() {
  static LogState state;
  return state;
}

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  if (status == 0 && name) return name.get();
  return type.name();
}

std::string ExceptionText(const std::exception& exception) {
  return DemangledName(typeid(exception)) + ": " + exception.what();
}

void WriteConsole(LogType type, std::string_view text) {
  std::string line;
  line.reserve(text.size() + 16);
  line += '[';
  line += LogTypeName(type);
  line += "] ";
  line += text;
  line += '\n';
  // One write per line, so lines from different threads never interleave.
  std::lock_guard lock(State().consoleMutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// Logging never throws into the code that logs: a failing listener is reported on
// stderr (not through the log, which would loop) and the others still run.
void ReportListenerFailure(const char* who, const std::exception& e) {
  const std::string line =
      std::string("[Error] Debug: ") + who + " failed: " + ExceptionText(e) + "\n";
  std::lock_guard lock(State().consoleMutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void RaiseLogMessageReceived(const LogEntry& entry) {
  try {
    Application::LogMessageReceived().Invoke(entry.text, std::string(), entry.type);
  } catch (const std::exception& e) {
    ReportListenerFailure("a log-message-received handler", e);
  }
}

void InstallUnobservedExceptionHandler() {
  SetUnobservedExceptionHandler(
      [](std::exception_ptr error) { Debug::LogException(std::move(error)); });
}

// Failures of forgotten tasks land in the log from the moment the library loads.
const bool unobservedHandlerInstalled = [] {
  InstallUnobservedExceptionHandler();
  return true;
}();

void WriteEntry(LogType type, std::string_view text, bool toConsole) {
  auto& state = State();
  if (toConsole && state.consoleEnabled) WriteConsole(type, text);

  // Call the sinks outside the lock: a sink may log again or remove itself.
  std::vector<std::shared_ptr<const Debug::Sink>> sinks;
  {
    std::lock_guard lock(state.mutex);
    sinks.reserve(state.sinks.size());
    for (const auto& entry : state.sinks) sinks.push_back(entry.sink);
  }
  const LogEntry entry{type, std::string(text)};
  for (const auto& sink : sinks) {
    try {
      (*sink)(entry);
    } catch (const std::exception& e) {
      ReportListenerFailure("a log sink", e);
    }
  }

  if (Application::LogMessageReceived().Empty()) return;
  if (Dispatcher::IsMainThread()) {
    RaiseLogMessageReceived(entry);
  } else {
    Dispatcher::Post([entry] { RaiseLogMessageReceived(entry); });
  }
}

}  // namespace

ENGINE_STATIC_RESET("Engine::Debug", {
  auto& state = State();
  {
    std::lock_guard lock(state.mutex);
    state.sinks.clear();
    state.consoleEnabled = true;
    state.debugOnConsole = false;
  }
  // The task runtime's reset clears the handler, and it may run after this one (the
  // order is that of static initialisation). So, once, register a second reset: it
  // lands at the end of the list, after every reset registered at load time.
  static const bool reinstallRegistered = [] {
    StaticReset::Register("Engine::Debug (unobserved-exception handler)",
                          InstallUnobservedExceptionHandler);
    return true;
  }();
  (void)reinstallRegistered;
})

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  return "Log";
}

void Debug::Write(LogType type, std::string_view text) { WriteEntry(type, text, true); }


void Debug::Log(std::string_view message, const Object*) { Write(LogType::Log, message); }

void LogDebug(std::string_view message) {
  WriteEntry(LogType::Log, message, State().debugOnConsole.load());
}

void SetDebugOnConsole(bool enabled) { State().debugOnConsole = enabled; }

void Debug::LogWarning(std::string_view message, const Object*) {
  Write(LogType::Warning, message);
}

void Debug::LogError(std::string_view message, const Object*) { Write(LogType::Error, message); }

void Debug::LogException(const std::exception& exception, const Object*) {
  Write(LogType::Exception, ExceptionText(exception));
}

void Debug::LogException(std::exception_ptr exception, const Object* context) {
  if (!exception) {
    Write(LogType::Error, "LogException: called without an exception");
    return;
  }
  try {
    std::rethrow_exception(std::move(exception));
  } catch (const std::exception& e) {
    LogException(e, context);
  } catch (...) {
    Write(LogType::Exception, "unknown exception (not derived from std::exception)");
  }
}

std::uint64_t Debug::AddSink(Sink sink) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const std::uint64_t token = state.nextToken++;
  state.sinks.push_back({token, std::make_shared<const Sink>(std::move(sink))});
  return token;
}

void Debug::RemoveSink(std::uint64_t token) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.sinks, [token](const SinkEntry& entry) { return entry.token == token; });
}

void Debug::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

bool Debug::ConsoleEnabled() { return State().consoleEnabled; }

// ---- Capture ---------------------------------------------------------------------------

struct Debug::Capture::State {
  mutable std::mutex mutex;
  std::vector<LogEntry> entries;
};

Debug::Capture::Capture() : state_(std::make_shared<State>()) {
  // The sink holds the state, so an entry arriving while the capture is destroyed
  // still lands in live memory.
  token_ = AddSink([state = state_](const LogEntry& entry) {
    std::lock_guard lock(state->mutex);
    state->entries.push_back(entry);
  });
}

Debug::Capture::~Capture() { RemoveSink(token_); }

std::vector<LogEntry> Debug::Capture::Entries() const {
  std::lock_guard lock(state_->mutex);
  return state_->entries;
}

std::size_t Debug::Capture::Count(LogType type) const {
  std::lock_guard lock(state_->mutex);
  return static_cast<std::size_t>(
      std::count_if(state_->entries.begin(), state_->entries.end(),
                    [type](const LogEntry& e) { return e.type == type; }));
}

bool Debug::Capture::Contains(LogType type, std::string_view fragment) const {
  std::lock_guard lock(state_->mutex);
  return std::any_of(state_->entries.begin(), state_->entries.end(), [&](const LogEntry& e) {
    return e.type == type && e.text.find(fragment) != std::string::npos;
  });
}

void Debug::Capture::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->entries.clear();
}

}  // namespace Engine
