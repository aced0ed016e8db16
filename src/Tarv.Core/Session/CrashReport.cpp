#include "Tarv.Core/Session/CrashReport.h"

#include <string>

#include "engine/platform/CrashReporter.h"

namespace Tarv::Core {

void CrashReport::AddBreadcrumb(std::string_view message) {
  if (message.empty()) return;
  Engine::Breadcrumb breadcrumb;
  breadcrumb.message = std::string(message);
  Engine::CrashReporter::AddBreadcrumb(std::move(breadcrumb));
}

void CrashReport::SetTag(std::string_view key, std::string_view value) {
  if (key.empty()) return;
  Engine::CrashReporter::ConfigureScope(
      [key, value](Engine::CrashScope& scope) { scope.SetTag(key, value); });
}

void CrashReport::SetScopeValue(std::string_view userId) {
  if (userId.empty()) return;
  Engine::CrashReporter::ConfigureScope([userId](Engine::CrashScope& scope) {
    scope.SetUser(Engine::CrashUser{std::string(userId)});
  });
}

void CrashReport::CaptureException(const std::exception_ptr& exception) {
  if (!exception) return;
  (void)Engine::CrashReporter::CaptureException(exception);
}

void CrashReport::CaptureException(const std::exception& exception) {
  (void)Engine::CrashReporter::CaptureException(exception);
}

}  // namespace Tarv::Core
