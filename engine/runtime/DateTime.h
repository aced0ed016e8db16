#pragma once
// A date and time of day in 100 ns ticks since 0001-01-01 (proleptic Gregorian) with a
// kind (Utc, Local, Unspecified), by the rules of the .NET DateTime: invariant-culture
// texts, local time in the zone configured on Engine::Clock.
// Owned by: a plain value. Thread: any.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/TimeSpan.h"

namespace Engine {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : std::uint8_t {
  Sunday = 0,
  Monday,
  Tuesday,
  Wednesday,
  Thursday,
  Friday,
  Saturday
};

// How a parse treats the zone of the text (the .NET flags of the same names):
// - None: a text with a zone ("Z", "+02:00") becomes Local time; one without stays
//   Unspecified.
// - AssumeLocal / AssumeUniversal: a text without a zone is taken as local / as UTC.
// - AdjustToUniversal: the result is converted to UTC (kind Utc).
// - RoundtripKind: "Z" gives a Utc result, another offset Local, none Unspecified.
// AssumeLocal with AssumeUniversal, and RoundtripKind with any of the other three, are
// an ArgumentError.
enum class DateTimeStyles : std::uint32_t {
  None = 0,
  AdjustToUniversal = 0x10,
  AssumeLocal = 0x20,
  AssumeUniversal = 0x40,
  RoundtripKind = 0x80,
};

constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasStyle(DateTimeStyles styles, DateTimeStyles flag) {
  return (static_cast<std::uint32_t>(styles) & static_cast<std::uint32_t>(flag)) != 0;
}

class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 end
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  static const DateTime MinValue;
  static const DateTime MaxValue;
  static const DateTime UnixEpoch;  // 1970-01-01 00:00, Utc

  // ---- Construction (out-of-range values are an ArgumentOutOfRangeError) ------
  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime SpecifyKind(DateTime value, DateTimeKind kind);
  // Whole seconds / milliseconds since 1970-01-01 UTC; kind Utc.
  static DateTime FromUnixTimeSeconds(std::int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  // ---- Queries -----------------------------------------------------------------
  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  Engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  // The moment as Unix time, floored to whole seconds / milliseconds. Utc values are
  // taken as they are; Local and Unspecified ones as local time.
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;

  // Through Clock's zone. ToLocalTime takes an Unspecified value as UTC and
  // ToUniversalTime takes it as local; a value already of the target kind is returned
  // unchanged. Results beyond the range are clamped to MinValue / MaxValue.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // ---- Arithmetic (results keep the kind; leaving the range is an
  // ArgumentOutOfRangeError) --------------------------------------------------------
  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(std::int64_t ticks) const;
  // The whole part in exact units plus the fraction truncated to ticks, as .NET 7+ does
  // (no rounding to milliseconds).
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // The day is clamped to the length of the target month (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime Subtract(TimeSpan span) const;
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Subtract(span); }
  TimeSpan operator-(DateTime other) const { return Subtract(other); }

  // The kind takes no part, as in .NET.
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // ---- Text ----------------------------------------------------------------------
  // The invariant "G" form: MM/dd/yyyy HH:mm:ss.
  std::string ToString() const;
  // Standard formats: d D f F g G m M o O r R s t T u U y Y. Custom formats: d dd ddd
  // dddd, M MM MMM MMMM, y yy yyy yyyy.., h hh H HH m mm s ss, f..fffffff F..FFFFFFF,
  // t tt, z zz zzz (the local zone's offset whatever the kind, as .NET), K (Z, the
  // local offset, or nothing, by kind), g, ':' '/', 'quoted' and "quoted" literals, \c,
  // %c; other characters are copied. A bad format is a FormatError.
  std::string ToString(std::string_view format) const;
  // Appends what ToString(format) returns (for text builders).
  void AppendTo(std::string& out, std::string_view format) const;

  // The invariant culture's lenient parse, limited to these forms (white space around
  // the text is ignored):
  //   yyyy-M-d or yyyy/M/d, or M/d/yyyy, optionally followed ('T' or a space) by a time;
  //   or a time alone (today's local date);
  //   time: H:mm[:ss[.fraction]] with an optional AM/PM, then an optional zone: Z, or
  //   +hh, +hhmm, +hh:mm (and -).
  // Fractions beyond seven digits are rounded to the nearest tick. Anything else, or a
  // field out of range, is a FormatError.
  static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
  static std::optional<DateTime> TryParse(std::string_view text,
                                          DateTimeStyles styles = DateTimeStyles::None);
  // The text must match the format exactly (standard letters other than U, or the
  // custom specifiers above; f needs exactly its count of digits, F at most its count).
  // With no date in the format the date is today's local date. "o" reads back what
  // ToString("o") writes, kind included when styles has RoundtripKind.
  static DateTime ParseExact(std::string_view text, std::string_view format,
                             DateTimeStyles styles = DateTimeStyles::None);
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                               DateTimeStyles styles = DateTimeStyles::None);

 private:
  struct Raw {};
  constexpr DateTime(Raw, std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{Raw{}, 0, DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::MaxValue{Raw{}, MaxTicks, DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::UnixEpoch{Raw{}, UnixEpochTicks, DateTimeKind::Utc};

}  // namespace Engine
