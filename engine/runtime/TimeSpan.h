#pragma once
// A signed duration counted in 100-nanosecond ticks, with the component, total and
// text rules of the .NET TimeSpan: components of a negative span are all negative
// (-90 s has Minutes() == -1 and Seconds() == -30), texts use the invariant culture.
// Owned by: a plain value. Thread: any.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 600'000'000;
  static constexpr std::int64_t TicksPerHour = 36'000'000'000;
  static constexpr std::int64_t TicksPerDay = 864'000'000'000;

  static const TimeSpan Zero;
  static const TimeSpan MaxValue;
  static const TimeSpan MinValue;

  // ---- Construction --------------------------------------------------------
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Each part may be out of its usual range or negative; the sum counts. A sum beyond
  // the tick range is an ArgumentOutOfRangeError.
  TimeSpan(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
  TimeSpan(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
           std::int32_t milliseconds = 0);

  // value x ticks-per-unit, truncated toward zero to whole ticks (no rounding to
  // milliseconds). NaN is an ArgumentError; a result beyond the tick range an
  // ArgumentOutOfRangeError.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

  // ---- Queries ---------------------------------------------------------------
  constexpr std::int64_t Ticks() const { return ticks_; }
  // Whole days, and the hour (-23..23), minute, second and millisecond parts; every
  // part carries the sign of the span.
  std::int32_t Days() const;
  std::int32_t Hours() const;
  std::int32_t Minutes() const;
  std::int32_t Seconds() const;
  std::int32_t Milliseconds() const;

  // Ticks divided by the unit's ticks, in double precision.
  double TotalDays() const;
  double TotalHours() const;
  double TotalMinutes() const;
  double TotalSeconds() const;
  double TotalMilliseconds() const;

  // The absolute value; MinValue has none and is an ArgumentOutOfRangeError.
  TimeSpan Duration() const;
  TimeSpan Negate() const;

  // ---- Arithmetic (overflow is an ArgumentOutOfRangeError) -------------------
  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;
  TimeSpan operator+(TimeSpan other) const { return Add(other); }
  TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
  TimeSpan operator-() const { return Negate(); }
  TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
  TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

  constexpr auto operator<=>(const TimeSpan&) const = default;

  // ---- Text ------------------------------------------------------------------
  // The constant form "c": [-][d.]hh:mm:ss[.fffffff].
  std::string ToString() const;
  // Standard formats "c", "t", "T" (constant), "g" ([-][d:]h:mm:ss[.FFFFFFF]) and "G"
  // ([-]d:hh:mm:ss.fffffff); otherwise a custom format of d..dddddddd, h, hh, m, mm,
  // s, ss, f..fffffff, F..FFFFFFF, 'quoted' or "quoted" literals, \-escaped characters
  // and %x for a lone specifier. Custom formats print the absolute value and every
  // other character must be quoted or escaped (as in hh\:mm\:ss). A bad format is a
  // FormatError.
  std::string ToString(std::string_view format) const;
  // Appends what ToString(format) returns (for text builders).
  void AppendTo(std::string& out, std::string_view format) const;

 private:
  std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

}  // namespace Engine
