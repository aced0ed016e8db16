#pragma once
// The engine log: Log, LogWarning, LogError and LogException go to every sink (the
// console on stderr by default, captures in tests) and to Application's
// log-message-received event. Failures of forgotten tasks are logged here too.
// Owned by: static state (reset between tests). Thread: any; sinks are called on the
// logging thread, the log-message-received event on the main thread.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Format.h"

namespace Engine {

class Object;

// The engine's log kinds, with its numbering.
enum class LogType : std::int32_t {
  Error = 0,
  Assert = 1,
  Warning = 2,
  Log = 3,
  Exception = 4,
};

// "Error", "Assert", "Warning", "Log" or "Exception".
std::string_view LogTypeName(LogType type);

struct LogEntry {
  LogType type = LogType::Log;
  std::string text;

  friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

class Debug {
 public:
  Debug() = delete;

  // The console has no object to select, so the context is accepted and not shown.
  static void Log(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);
  // Logs "<exception type>: <what()>" with LogType::Exception.
  static void LogException(const std::exception& exception, const Object* context = nullptr);
  // The same for a stored exception; one that is not a std::exception logs its kind as
  // unknown, and an empty pointer logs an error saying so.
  static void LogException(std::exception_ptr exception, const Object* context = nullptr);

  // The message built by Engine::Format ("{0} of {1}"); a malformed format is a
  // FormatError, thrown before anything is logged.
  template <typename... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    Write(LogType::Log, Format(format, args...));
  }
  template <typename... Args>
  static void LogWarningFormat(std::string_view format, const Args&... args) {
    Write(LogType::Warning, Format(format, args...));
  }
  template <typename... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    Write(LogType::Error, Format(format, args...));
  }

  // ---- Sinks --------------------------------------------------------------------------
  using Sink = std::function<void(const LogEntry&)>;
  // Adds a sink that receives every entry from now on, on the thread that logs; it
  // must be thread-safe. Returns a token for RemoveSink.
  static std::uint64_t AddSink(Sink sink);
  static void RemoveSink(std::uint64_t token);
  // The stderr sink, on by default.
  static void SetConsoleEnabled(bool enabled);
  static bool ConsoleEnabled();

  // Collects every entry logged while it lives (tests read them back).
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::size_t Count(LogType type) const;
    // True when an entry of this type contains the fragment.
    bool Contains(LogType type, std::string_view fragment) const;
    void Clear();

   private:
    struct State;
    std::shared_ptr<State> state_;
    std::uint64_t token_ = 0;
  };

  // The one path every entry takes (public for the format variants and for tests).
  static void Write(LogType type, std::string_view text);
};

}  // namespace Engine
