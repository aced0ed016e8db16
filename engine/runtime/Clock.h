#pragma once
// The wall clock: UTC time from an injectable source, and the time zone (IANA name,
// system zone by default) behind every local-time conversion of DateTime.
// Owned by: static state, restored to system clock and zone by the static reset.
// Thread: any (the state is guarded); tests and the player set it on the main thread.

#include <functional>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"

namespace Engine {

class Clock {
 public:
  // Returns the current UTC time; the kind of what it returns is ignored.
  using Source = std::function<DateTime()>;

  Clock() = delete;

  // The source's time with kind Utc.
  static DateTime UtcNow();
  // UtcNow() in the configured zone, kind Local.
  static DateTime Now();

  // An empty source restores the system clock.
  static void SetSource(Source source);

  // Unknown names are an ArgumentError and leave the zone as it was.
  static void SetTimeZone(std::string_view ianaName);
  // The TZ variable's zone when it names one, else the system's (/etc/localtime),
  // else UTC.
  static void UseSystemTimeZone();
  static std::string TimeZoneName();

  // The configured zone's offset from UTC: at the instant for a Utc value, at the
  // wall time for a Local or Unspecified one. A wall time that a transition skips or
  // repeats takes the offset in force after the transition (so a repeated hour reads
  // as standard time), which is what .NET gives for the usual daylight-saving rules.
  static TimeSpan GetUtcOffset(DateTime dateTime);

  // System clock and system zone; the static reset runs this before every test.
  static void ResetToDefaults();
};

}  // namespace Engine
