#include "engine/runtime/Clock.h"

#include <date/tz.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Engine {

namespace {

struct Zone {
  const date::time_zone* zone = nullptr;  // nullptr: plain UTC (no zone database)
  std::string name = "UTC";
};

// date::locate_zone raises std::runtime_error for a name the database lacks, and so
// does opening the database when the zone files are missing; both mean "no such zone".
const date::time_zone* FindZone(std::string_view name) {
  try {
    return date::locate_zone(name);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

Zone LookUpSystemZone() {
  if (const char* variable = std::getenv("TZ"); variable != nullptr && *variable != '\0') {
    std::string_view name(variable);
    if (name.front() == ':') name.remove_prefix(1);
    if (const auto* zone = FindZone(name)) return Zone{zone, std::string(zone->name())};
  }
  try {
    const auto* zone = date::current_zone();
    return Zone{zone, std::string(zone->name())};
  } catch (const std::runtime_error&) {
    // No readable /etc/localtime: UTC, as a system without a zone setting runs.
  }
  if (const auto* zone = FindZone("UTC")) return Zone{zone, "UTC"};
  return Zone{};
}

struct State {
  std::mutex mutex;
  std::shared_ptr<const Clock::Source> source;  // empty: the system clock
  Zone zone;
  std::optional<Zone> systemZone;  // looked up once; the machine's zone does not move

  const Zone& SystemZone() {
    if (!systemZone) systemZone = LookUpSystemZone();
    return *systemZone;
  }
};

State& GetState() {
  static State* state = [] {
    auto* created = new State;  // never destroyed: clocks may be read during exit
    created->zone = created->SystemZone();
    return created;
  }();
  return *state;
}

const date::time_zone* CurrentZone() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  return state.zone.zone;
}

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  std::int64_t quotient = value / divisor;
  if (value % divisor != 0 && value < 0) --quotient;
  return quotient;
}

}  // namespace

ENGINE_STATIC_RESET("Engine::Clock", { Clock::ResetToDefaults(); })

DateTime Clock::UtcNow() {
  std::shared_ptr<const Source> source;
  {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    source = state.source;
  }
  if (source) return DateTime::SpecifyKind((*source)(), DateTimeKind::Utc);
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  const auto sinceEpoch =
      std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

void Clock::SetSource(Source source) {
  auto shared = source ? std::make_shared<const Source>(std::move(source)) : nullptr;
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.source = std::move(shared);
}

void Clock::SetTimeZone(std::string_view ianaName) {
  const auto* zone = FindZone(ianaName);
  if (zone == nullptr) {
    throw ArgumentError("Clock.SetTimeZone: no time zone is named \"" + std::string(ianaName) +
                        "\"");
  }
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.zone = Zone{zone, std::string(zone->name())};
}

void Clock::UseSystemTimeZone() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.zone = state.SystemZone();
}

std::string Clock::TimeZoneName() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  return state.zone.name;
}

TimeSpan Clock::GetUtcOffset(DateTime dateTime) {
  const date::time_zone* zone = CurrentZone();
  if (zone == nullptr) return TimeSpan::Zero;
  const std::chrono::seconds seconds(
      FloorDiv(dateTime.Ticks() - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
  std::chrono::seconds offset{};
  if (dateTime.Kind() == DateTimeKind::Utc) {
    offset = zone->get_info(date::sys_seconds(seconds)).offset;
  } else {
    const date::local_info info = zone->get_info(date::local_seconds(seconds));
    offset = info.result == date::local_info::unique ? info.first.offset : info.second.offset;
  }
  return TimeSpan(offset.count() * TimeSpan::TicksPerSecond);
}

void Clock::ResetToDefaults() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.source.reset();
  state.zone = state.SystemZone();
}

}  // namespace Engine
