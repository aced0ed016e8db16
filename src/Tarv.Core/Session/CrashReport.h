#pragma once
// The system's façade over the crash reporter: breadcrumbs, tags, the user identity and
// captured exceptions. It only filters empty input (silently) and keeps no state of its own.
// Owned by: stateless. Thread: main thread (the reporter guards its own scope).

#include <exception>
#include <string_view>

namespace Tarv::Core {

class CrashReport {
 public:
  CrashReport() = delete;

  // An empty message adds nothing.
  static void AddBreadcrumb(std::string_view message);
  // An empty key changes nothing; an empty value sets the tag to the empty value.
  static void SetTag(std::string_view key, std::string_view value);
  // The scope's user becomes one identified by the text; an empty text changes nothing.
  static void SetScopeValue(std::string_view userId);
  // An absent exception does nothing.
  static void CaptureException(const std::exception_ptr& exception);
  static void CaptureException(const std::exception& exception);
};

}  // namespace Tarv::Core
