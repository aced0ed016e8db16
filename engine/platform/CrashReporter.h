#pragma once
// The crash reporter stand-in: breadcrumbs, a scope of tags and a user, and captured
// exceptions. Everything it receives is appended as one JSON line to
// <persistent data>/crash-reports.jsonl and written to the log; a captured exception's line
// carries the scope and the breadcrumbs as they stood. It starts by itself and never fails
// the program: a file that cannot be written is reported once in the log and skipped.
// Owned by: static state, emptied by the static reset. Thread: any (one lock); scope
// callbacks run under no lock of ours, on the calling thread.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class BreadcrumbLevel : std::int32_t {
  Debug = 0,
  Info = 1,
  Warning = 2,
  Error = 3,
  Fatal = 4
};

struct Breadcrumb {
  std::string message;
  std::string category;
  std::string type;
  std::vector<std::pair<std::string, std::string>> data;
  BreadcrumbLevel level = BreadcrumbLevel::Info;
};

struct CrashUser {
  std::string id;
};

// Tags and the user that go with every captured event.
class CrashScope {
 public:
  // Sets or replaces a tag; tags keep the order in which they were first set.
  void SetTag(std::string_view key, std::string_view value);
  void SetUser(std::optional<CrashUser> user);
  const std::vector<std::pair<std::string, std::string>>& Tags() const { return tags_; }
  // The tag's value, or nothing when the scope has no such tag.
  std::optional<std::string> Tag(std::string_view key) const;
  const std::optional<CrashUser>& User() const { return user_; }

 private:
  std::vector<std::pair<std::string, std::string>> tags_;
  std::optional<CrashUser> user_;
};

struct CapturedEvent {
  std::string eventId;  // 32 lower-case hex digits
  std::string type;     // the exception's type name
  std::string message;
  CrashScope scope;
  std::vector<Breadcrumb> breadcrumbs;
};

class CrashReporter {
 public:
  CrashReporter() = delete;

  // The oldest breadcrumbs make room beyond this many.
  static constexpr std::size_t kMaxBreadcrumbs = 100;

  static void AddBreadcrumb(Breadcrumb breadcrumb);
  // Runs configure on the current scope; changes it made are recorded.
  static void ConfigureScope(const std::function<void(CrashScope&)>& configure);
  // Records the exception with the current scope and breadcrumbs; answers the event id.
  static std::string CaptureException(const std::exception& exception);
  // The same for a stored exception; an empty pointer records nothing and answers "".
  static std::string CaptureException(const std::exception_ptr& exception);

  // ---- What was received (tests, diagnostics) ----
  static std::vector<Breadcrumb> Breadcrumbs();
  static CrashScope Scope();
  static std::vector<CapturedEvent> CapturedEvents();
  // <persistent data>/crash-reports.jsonl.
  static std::filesystem::path FilePath();
};

}  // namespace Engine
