#include "engine/runtime/TimeSpan.h"

#include <cmath>
#include <limits>

#include "engine/runtime/Errors.h"

namespace Engine {

namespace {

constexpr std::int64_t kPow10[] = {1,      10,      100,      1000,      10000,
                                   100000, 1000000, 10000000, 100000000, 1000000000};

// Appends `value` in decimal with at least `minDigits` digits.
void AppendPadded(std::string& out, std::uint64_t value, int minDigits) {
  char buffer[24];
  int length = 0;
  do {
    buffer[length++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int i = length; i < minDigits; ++i) out.push_back('0');
  while (length > 0) out.push_back(buffer[--length]);
}

// The absolute parts of a span, computed on the unsigned magnitude so MinValue works.
struct Parts {
  bool negative;
  std::uint64_t days;
  int hours;
  int minutes;
  int seconds;
  std::int64_t fraction;  // ticks below one second, 0..9999999
};

Parts Split(std::int64_t ticks) {
  const bool negative = ticks < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
  const auto perDay = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
  const std::uint64_t inDay = magnitude % perDay;
  return Parts{negative,
               magnitude / perDay,
               static_cast<int>(inDay / TimeSpan::TicksPerHour),
               static_cast<int>(inDay / TimeSpan::TicksPerMinute % 60),
               static_cast<int>(inDay / TimeSpan::TicksPerSecond % 60),
               static_cast<std::int64_t>(magnitude % TimeSpan::TicksPerSecond)};
}

TimeSpan FromUnits(double value, double ticksPerUnit, const char* what) {
  if (std::isnan(value)) {
    throw ArgumentError(std::string("TimeSpan.") + what + ": the value is NaN");
  }
  const double ticks = value * ticksPerUnit;
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!(ticks <= kLimit && ticks >= -kLimit)) {
    throw ArgumentOutOfRangeError(std::string("TimeSpan.") + what +
                                  ": the duration is beyond the tick range");
  }
  // 2^63 itself is the first double above the range; it stands for MaxValue.
  if (ticks >= kLimit) return TimeSpan::MaxValue;
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::size_t RepeatCount(std::string_view format, std::size_t at) {
  std::size_t end = at + 1;
  while (end < format.size() && format[end] == format[at]) ++end;
  return end - at;
}

[[noreturn]] void BadFormat(std::string_view format, const std::string& what) {
  throw FormatError("TimeSpan.ToString: format \"" + std::string(format) + "\": " + what);
}

void AppendConstant(std::string& out, const Parts& p) {
  if (p.negative) out.push_back('-');
  if (p.days != 0) {
    AppendPadded(out, p.days, 1);
    out.push_back('.');
  }
  AppendPadded(out, p.hours, 2);
  out.push_back(':');
  AppendPadded(out, p.minutes, 2);
  out.push_back(':');
  AppendPadded(out, p.seconds, 2);
  if (p.fraction != 0) {
    out.push_back('.');
    AppendPadded(out, p.fraction, 7);
  }
}

void AppendGeneral(std::string& out, const Parts& p, bool longForm) {
  if (p.negative) out.push_back('-');
  if (longForm || p.days != 0) {
    AppendPadded(out, p.days, 1);
    out.push_back(':');
  }
  AppendPadded(out, p.hours, longForm ? 2 : 1);
  out.push_back(':');
  AppendPadded(out, p.minutes, 2);
  out.push_back(':');
  AppendPadded(out, p.seconds, 2);
  if (longForm) {
    out.push_back('.');
    AppendPadded(out, p.fraction, 7);
  } else if (p.fraction != 0) {
    std::int64_t digits = p.fraction;
    int count = 7;
    while (digits % 10 == 0) {
      digits /= 10;
      --count;
    }
    out.push_back('.');
    AppendPadded(out, digits, count);
  }
}

// One specifier of a custom format at `at`; returns how many format characters it used.
std::size_t AppendSpecifier(std::string& out, std::string_view format, std::size_t at,
                            const Parts& p) {
  const char ch = format[at];
  const std::size_t count = RepeatCount(format, at);
  switch (ch) {
    case 'd':
      if (count > 8) BadFormat(format, "more than eight 'd'");
      AppendPadded(out, p.days, static_cast<int>(count));
      return count;
    case 'h':
    case 'm':
    case 's': {
      if (count > 2) BadFormat(format, std::string("more than two '") + ch + "'");
      const int value = ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds;
      AppendPadded(out, value, static_cast<int>(count));
      return count;
    }
    case 'f':
    case 'F': {
      if (count > 7) BadFormat(format, std::string("more than seven '") + ch + "'");
      std::int64_t digits = p.fraction / kPow10[7 - count];
      int width = static_cast<int>(count);
      if (ch == 'F') {
        while (width > 0 && digits % 10 == 0) {
          digits /= 10;
          --width;
        }
        if (width == 0) return count;
      }
      AppendPadded(out, digits, width);
      return count;
    }
    case '\'':
    case '"': {
      std::size_t i = at + 1;
      while (i < format.size() && format[i] != ch) {
        if (format[i] == '\\' && i + 1 < format.size()) ++i;
        out.push_back(format[i]);
        ++i;
      }
      if (i >= format.size()) BadFormat(format, "a quoted literal is not closed");
      return i + 1 - at;
    }
    case '\\':
      if (at + 1 >= format.size()) BadFormat(format, "'\\' at the end escapes nothing");
      out.push_back(format[at + 1]);
      return 2;
    case '%': {
      if (at + 1 >= format.size() || format[at + 1] == '%') {
        BadFormat(format, "'%' must be followed by one specifier");
      }
      // The next character alone, as a one-character custom format.
      const std::string_view single = format.substr(at + 1, 1);
      AppendSpecifier(out, single, 0, p);
      return 2;
    }
    default:
      BadFormat(format, std::string("'") + ch + "' must be quoted or escaped");
  }
}

}  // namespace

TimeSpan::TimeSpan(std::int32_t hours, std::int32_t minutes, std::int32_t seconds)
    : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(std::int32_t days, std::int32_t hours, std::int32_t minutes,
                   std::int32_t seconds, std::int32_t milliseconds) {
  // int32 parts cannot overflow this int64 sum; only the tick product can.
  const std::int64_t totalMs =
      ((static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
        static_cast<std::int64_t>(minutes) * 60 + seconds) *
       1000) +
      milliseconds;
  constexpr std::int64_t kMaxMs = std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond;
  if (totalMs > kMaxMs || totalMs < -kMaxMs) {
    throw ArgumentOutOfRangeError("TimeSpan: the parts add up to more than the tick range");
  }
  ticks_ = totalMs * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
  return FromUnits(value, static_cast<double>(TicksPerDay), "FromDays");
}
TimeSpan TimeSpan::FromHours(double value) {
  return FromUnits(value, static_cast<double>(TicksPerHour), "FromHours");
}
TimeSpan TimeSpan::FromMinutes(double value) {
  return FromUnits(value, static_cast<double>(TicksPerMinute), "FromMinutes");
}
TimeSpan TimeSpan::FromSeconds(double value) {
  return FromUnits(value, static_cast<double>(TicksPerSecond), "FromSeconds");
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
  return FromUnits(value, static_cast<double>(TicksPerMillisecond), "FromMilliseconds");
}

std::int32_t TimeSpan::Days() const { return static_cast<std::int32_t>(ticks_ / TicksPerDay); }
std::int32_t TimeSpan::Hours() const {
  return static_cast<std::int32_t>(ticks_ / TicksPerHour % 24);
}
std::int32_t TimeSpan::Minutes() const {
  return static_cast<std::int32_t>(ticks_ / TicksPerMinute % 60);
}
std::int32_t TimeSpan::Seconds() const {
  return static_cast<std::int32_t>(ticks_ / TicksPerSecond % 60);
}
std::int32_t TimeSpan::Milliseconds() const {
  return static_cast<std::int32_t>(ticks_ / TicksPerMillisecond % 1000);
}

double TimeSpan::TotalDays() const {
  return static_cast<double>(ticks_) / static_cast<double>(TicksPerDay);
}
double TimeSpan::TotalHours() const {
  return static_cast<double>(ticks_) / static_cast<double>(TicksPerHour);
}
double TimeSpan::TotalMinutes() const {
  return static_cast<double>(ticks_) / static_cast<double>(TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
  return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond);
}
double TimeSpan::TotalMilliseconds() const {
  return static_cast<double>(ticks_) / static_cast<double>(TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
  if (ticks_ == MinValue.ticks_) {
    throw ArgumentOutOfRangeError("TimeSpan.Duration: MinValue has no positive counterpart");
  }
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
  if (ticks_ == MinValue.ticks_) {
    throw ArgumentOutOfRangeError("TimeSpan.Negate: MinValue has no positive counterpart");
  }
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
  std::int64_t result = 0;
  if (__builtin_add_overflow(ticks_, other.ticks_, &result)) {
    throw ArgumentOutOfRangeError("TimeSpan.Add: the sum is beyond the tick range");
  }
  return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  std::int64_t result = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
    throw ArgumentOutOfRangeError("TimeSpan.Subtract: the difference is beyond the tick range");
  }
  return TimeSpan(result);
}

std::string TimeSpan::ToString() const {
  std::string out;
  AppendConstant(out, Split(ticks_));
  return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
  std::string out;
  AppendTo(out, format);
  return out;
}

void TimeSpan::AppendTo(std::string& out, std::string_view format) const {
  const Parts parts = Split(ticks_);
  if (format.size() <= 1) {
    const char standard = format.empty() ? 'c' : format[0];
    switch (standard) {
      case 'c':
      case 't':
      case 'T':
        AppendConstant(out, parts);
        return;
      case 'g':
        AppendGeneral(out, parts, false);
        return;
      case 'G':
        AppendGeneral(out, parts, true);
        return;
      default:
        BadFormat(format, "not a standard TimeSpan format (c, t, T, g, G)");
    }
  }
  const std::size_t start = out.size();
  try {
    for (std::size_t i = 0; i < format.size();) i += AppendSpecifier(out, format, i, parts);
  } catch (...) {
    out.resize(start);  // nothing half-written stays in the caller's text
    throw;
  }
}

}  // namespace Engine
