#include "engine/platform/CrashReporter.h"

#include <cxxabi.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/platform/internal/JsonLinesFile.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/DebugLog.h"

namespace Engine {
namespace {

constexpr std::string_view kFileName = "crash-reports.jsonl";
constexpr std::string_view kLogPrefix = "[crash reporter] ";

struct State {
  std::mutex mutex;
  std::deque<Breadcrumb> breadcrumbs;
  CrashScope scope;
  std::vector<CapturedEvent> events;
  detail::JsonLinesFile file{kFileName};
};

State& Get() {
  static State state;
  return state;
}

std::string_view LevelName(BreadcrumbLevel level) {
  switch (level) {
    case BreadcrumbLevel::Debug:
      return "debug";
    case BreadcrumbLevel::Info:
      return "info";
    case BreadcrumbLevel::Warning:
      return "warning";
    case BreadcrumbLevel::Error:
      return "error";
    case BreadcrumbLevel::Fatal:
      return "fatal";
  }
  return "info";
}

std::string TypeNameOf(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

// The dump never throws on texts that are not UTF-8: bad bytes become U+FFFD.
std::string Dump(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json BreadcrumbJson(const Breadcrumb& breadcrumb) {
  nlohmann::json data = nlohmann::json::object();
  for (const auto& [key, value] : breadcrumb.data) data[key] = value;
  return {{"message", breadcrumb.message},
          {"category", breadcrumb.category},
          {"type", breadcrumb.type},
          {"level", LevelName(breadcrumb.level)},
          {"data", std::move(data)}};
}

nlohmann::json ScopeJson(const CrashScope& scope) {
  nlohmann::json tags = nlohmann::json::object();
  for (const auto& [key, value] : scope.Tags()) tags[key] = value;
  nlohmann::json user = nullptr;
  if (scope.User()) user = {{"id", scope.User()->id}};
  return {{"tags", std::move(tags)}, {"user", std::move(user)}};
}

// Caller holds the lock. The log line is written by the caller after unlocking, so that a
// log handler may use the reporter.
void Record(State& state, nlohmann::json line) {
  line["time"] = detail::UtcTimestamp();
  state.file.Append(Dump(line));
}

// Tags and breadcrumbs are the reporter's record, not news for the console of every run.
void LogRecorded(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) LogDebug(std::string(kLogPrefix) + text);
}

std::string Capture(const std::string& type, const std::string& message) {
  State& state = Get();
  std::unique_lock lock(state.mutex);
  CapturedEvent event;
  const std::string guid = Guid::NewGuid().ToString();
  std::copy_if(guid.begin(), guid.end(), std::back_inserter(event.eventId),
               [](char c) { return c != '-'; });
  event.type = type;
  event.message = message;
  event.scope = state.scope;
  event.breadcrumbs.assign(state.breadcrumbs.begin(), state.breadcrumbs.end());
  nlohmann::json crumbs = nlohmann::json::array();
  for (const Breadcrumb& breadcrumb : event.breadcrumbs)
    crumbs.push_back(BreadcrumbJson(breadcrumb));
  nlohmann::json line = {{"kind", "exception"},
                         {"event_id", event.eventId},
                         {"type", event.type},
                         {"message", event.message},
                         {"scope", ScopeJson(event.scope)},
                         {"breadcrumbs", std::move(crumbs)}};
  const std::string id = event.eventId;
  state.events.push_back(std::move(event));
  Record(state, std::move(line));
  lock.unlock();
  // A captured exception is news: it stays on the console.
  Debug::Log(std::string(kLogPrefix) + "exception " + type + ": " + message + " (event " + id +
             ")");
  return id;
}

}  // namespace

void CrashScope::SetTag(std::string_view key, std::string_view value) {
  for (auto& [existing, current] : tags_) {
    if (existing == key) {
      current = std::string(value);
      return;
    }
  }
  tags_.emplace_back(std::string(key), std::string(value));
}

void CrashScope::SetUser(std::optional<CrashUser> user) { user_ = std::move(user); }

std::optional<std::string> CrashScope::Tag(std::string_view key) const {
  for (const auto& [existing, value] : tags_) {
    if (existing == key) return value;
  }
  return std::nullopt;
}

void CrashReporter::AddBreadcrumb(Breadcrumb breadcrumb) {
  State& state = Get();
  nlohmann::json line = BreadcrumbJson(breadcrumb);
  line["kind"] = "breadcrumb";
  const std::string logText =
      "breadcrumb (" + std::string(LevelName(breadcrumb.level)) + "): " + breadcrumb.message;
  {
    std::lock_guard lock(state.mutex);
    state.breadcrumbs.push_back(std::move(breadcrumb));
    while (state.breadcrumbs.size() > kMaxBreadcrumbs) state.breadcrumbs.pop_front();
    Record(state, std::move(line));
  }
  LogRecorded({logText});
}

void CrashReporter::ConfigureScope(const std::function<void(CrashScope&)>& configure) {
  if (!configure) return;
  State& state = Get();
  CrashScope scope;
  {
    std::lock_guard lock(state.mutex);
    scope = state.scope;
  }
  // The callback runs unlocked, so it may itself read the reporter.
  configure(scope);
  std::vector<std::string> logs;
  std::unique_lock lock(state.mutex);
  for (const auto& [key, value] : scope.Tags()) {
    const auto before = state.scope.Tag(key);
    if (before && *before == value) continue;
    Record(state, {{"kind", "tag"}, {"key", key}, {"value", value}});
    logs.push_back("tag " + key + " = " + value);
  }
  const auto& newUser = scope.User();
  const auto& oldUser = state.scope.User();
  const bool userChanged = newUser.has_value() != oldUser.has_value() ||
                           (newUser && oldUser && newUser->id != oldUser->id);
  if (userChanged) {
    nlohmann::json user = nullptr;
    if (newUser) user = {{"id", newUser->id}};
    Record(state, {{"kind", "user"}, {"user", std::move(user)}});
    logs.push_back("user " + (newUser ? newUser->id : std::string("(none)")));
  }
  state.scope = std::move(scope);
  lock.unlock();
  LogRecorded(logs);
}

std::string CrashReporter::CaptureException(const std::exception& exception) {
  return Capture(TypeNameOf(typeid(exception)), exception.what());
}

std::string CrashReporter::CaptureException(const std::exception_ptr& exception) {
  if (!exception) return {};
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return CaptureException(error);
  } catch (...) {
    return Capture("unknown exception", "");
  }
}

std::vector<Breadcrumb> CrashReporter::Breadcrumbs() {
  State& state = Get();
  std::lock_guard lock(state.mutex);
  return {state.breadcrumbs.begin(), state.breadcrumbs.end()};
}

CrashScope CrashReporter::Scope() {
  State& state = Get();
  std::lock_guard lock(state.mutex);
  return state.scope;
}

std::vector<CapturedEvent> CrashReporter::CapturedEvents() {
  State& state = Get();
  std::lock_guard lock(state.mutex);
  return state.events;
}

std::filesystem::path CrashReporter::FilePath() { return Get().file.Path(); }

ENGINE_STATIC_RESET("Engine::CrashReporter", {
  State& state = Get();
  std::lock_guard lock(state.mutex);
  state.breadcrumbs.clear();
  state.scope = CrashScope();
  state.events.clear();
  state.file = detail::JsonLinesFile(kFileName);
})

}  // namespace Engine
