#include "engine/runtime/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace Engine {

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kMaxTicks = DateTime::MaxTicks;

constexpr std::array<int, 13> kDaysToMonth365 = {0,   31,  59,  90,  120, 151, 181,
                                                 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0,   31,  60,  91,  121, 152, 182,
                                                 213, 244, 274, 305, 335, 366};

constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kDayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                               "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr std::int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// The invariant culture's patterns behind the one-letter standard formats.
constexpr std::string_view kRoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view kRfc1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
constexpr std::string_view kSortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view kUniversalSortablePattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
constexpr std::string_view kFullPattern = "dddd, dd MMMM yyyy HH:mm:ss";

bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const std::array<int, 13>& DaysToMonth(int year) {
  return LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

std::int64_t DaysFromCivil(int year, int month, int day) {
  const std::int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
}

struct Civil {
  int year;
  int month;
  int day;
  int dayOfYear;  // 1-based
};

Civil CivilFromTicks(std::int64_t ticks) {
  std::int64_t n = ticks / kTicksPerDay;
  const int y400 = static_cast<int>(n / 146097);
  n -= static_cast<std::int64_t>(y400) * 146097;
  int y100 = static_cast<int>(n / 36524);
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= static_cast<std::int64_t>(y100) * 36524;
  const int y4 = static_cast<int>(n / 1461);
  n -= static_cast<std::int64_t>(y4) * 1461;
  int y1 = static_cast<int>(n / 365);
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= static_cast<std::int64_t>(y1) * 365;
  const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  const auto& table = DaysToMonth(year);
  const int dayIndex = static_cast<int>(n);
  int month = (dayIndex >> 5) + 1;
  while (dayIndex >= table[month]) ++month;
  return Civil{year, month, dayIndex - table[month - 1] + 1, dayIndex + 1};
}

[[noreturn]] void OutOfRange(const std::string& what) { throw ArgumentOutOfRangeError(what); }

void CheckTicks(std::int64_t ticks, const char* step) {
  if (ticks < 0 || ticks > kMaxTicks) {
    OutOfRange(std::string("DateTime.") + step +
               ": the result is outside 0001-01-01 to 9999-12-31");
  }
}

std::int64_t DateTicks(int year, int month, int day) {
  if (year < 1 || year > 9999) OutOfRange("DateTime: year " + std::to_string(year));
  if (month < 1 || month > 12) OutOfRange("DateTime: month " + std::to_string(month));
  const auto& table = DaysToMonth(year);
  if (day < 1 || day > table[month] - table[month - 1]) {
    OutOfRange("DateTime: day " + std::to_string(day) + " of month " + std::to_string(month));
  }
  return DaysFromCivil(year, month, day) * kTicksPerDay;
}

std::int64_t TimeTicks(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    OutOfRange("DateTime: time " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
               std::to_string(second));
  }
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
         second * TimeSpan::TicksPerSecond;
}

void AppendPadded(std::string& out, std::int64_t value, int minDigits) {
  char buffer[24];
  int length = 0;
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  do {
    buffer[length++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) out.push_back('-');
  for (int i = length; i < minDigits; ++i) out.push_back('0');
  while (length > 0) out.push_back(buffer[--length]);
}

// ---- Format tokens -------------------------------------------------------------

bool IsSpecifier(char ch) {
  switch (ch) {
    case 'd':
    case 'f':
    case 'F':
    case 'g':
    case 'h':
    case 'H':
    case 'K':
    case 'm':
    case 'M':
    case 's':
    case 't':
    case 'y':
    case 'z':
      return true;
    default:
      return false;
  }
}

// One piece of a custom format: a specifier repeated `count` times, or literal text.
struct Token {
  char specifier = 0;  // 0 for a literal
  int count = 0;
  std::string literal;
  std::size_t length = 0;  // format characters used
};

[[noreturn]] void BadFormat(const char* step, std::string_view format, const std::string& what) {
  throw FormatError(std::string("DateTime.") + step + ": format \"" + std::string(format) +
                    "\": " + what);
}

Token NextToken(const char* step, std::string_view format, std::size_t at) {
  Token token;
  const char ch = format[at];
  if (IsSpecifier(ch)) {
    std::size_t end = at + 1;
    while (end < format.size() && format[end] == ch) ++end;
    token.specifier = ch;
    token.count = static_cast<int>(end - at);
    token.length = end - at;
    return token;
  }
  switch (ch) {
    case '\'':
    case '"': {
      std::size_t i = at + 1;
      while (i < format.size() && format[i] != ch) {
        if (format[i] == '\\' && i + 1 < format.size()) ++i;
        token.literal.push_back(format[i]);
        ++i;
      }
      if (i >= format.size()) BadFormat(step, format, "a quoted literal is not closed");
      token.length = i + 1 - at;
      return token;
    }
    case '\\':
      if (at + 1 >= format.size()) BadFormat(step, format, "'\\' at the end escapes nothing");
      token.literal.assign(1, format[at + 1]);
      token.length = 2;
      return token;
    case '%': {
      if (at + 1 >= format.size() || format[at + 1] == '%') {
        BadFormat(step, format, "'%' must be followed by one specifier");
      }
      // The next character alone, read as a one-character custom format.
      token = NextToken(step, format.substr(at + 1, 1), 0);
      if (token.specifier != 0) token.count = 1;
      token.length = 2;
      return token;
    }
    default:
      token.literal.assign(1, ch);
      token.length = 1;
      return token;
  }
}

struct StandardPattern {
  std::string_view pattern;
  bool impliesUtc = false;  // r and u write UTC texts and read them back as UTC
};

std::optional<StandardPattern> ExpandStandard(char letter) {
  switch (letter) {
    case 'd':
      return StandardPattern{"MM/dd/yyyy"};
    case 'D':
      return StandardPattern{"dddd, dd MMMM yyyy"};
    case 'f':
      return StandardPattern{"dddd, dd MMMM yyyy HH:mm"};
    case 'F':
      return StandardPattern{kFullPattern};
    case 'g':
      return StandardPattern{"MM/dd/yyyy HH:mm"};
    case 'G':
      return StandardPattern{"MM/dd/yyyy HH:mm:ss"};
    case 'm':
    case 'M':
      return StandardPattern{"MMMM dd"};
    case 'o':
    case 'O':
      return StandardPattern{kRoundTripPattern};
    case 'r':
    case 'R':
      return StandardPattern{kRfc1123Pattern, true};
    case 's':
      return StandardPattern{kSortablePattern};
    case 't':
      return StandardPattern{"HH:mm"};
    case 'T':
      return StandardPattern{"HH:mm:ss"};
    case 'u':
      return StandardPattern{kUniversalSortablePattern, true};
    case 'y':
    case 'Y':
      return StandardPattern{"yyyy MMMM"};
    default:
      return std::nullopt;
  }
}

void AppendOffset(std::string& out, TimeSpan offset, int count) {
  std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  out.push_back(minutes < 0 ? '-' : '+');
  if (minutes < 0) minutes = -minutes;
  AppendPadded(out, minutes / 60, count == 1 ? 1 : 2);
  if (count >= 3) {
    out.push_back(':');
    AppendPadded(out, minutes % 60, 2);
  }
}

void AppendCustom(std::string& out, DateTime value, std::string_view format) {
  const std::size_t start = out.size();
  const Civil civil = CivilFromTicks(value.Ticks());
  const std::int64_t inDay = value.Ticks() % kTicksPerDay;
  const int hour = static_cast<int>(inDay / TimeSpan::TicksPerHour);
  const int minute = static_cast<int>(inDay / TimeSpan::TicksPerMinute % 60);
  const int second = static_cast<int>(inDay / TimeSpan::TicksPerSecond % 60);
  const std::int64_t fraction = inDay % TimeSpan::TicksPerSecond;

  for (std::size_t i = 0; i < format.size();) {
    const Token token = NextToken("ToString", format, i);
    i += token.length;
    if (token.specifier == 0) {
      out += token.literal;
      continue;
    }
    const int count = token.count;
    switch (token.specifier) {
      case 'd':
        if (count <= 2) {
          AppendPadded(out, civil.day, count);
        } else {
          const auto weekday = static_cast<int>(value.DayOfWeek());
          out += count == 3 ? kDayAbbreviations[weekday] : kDayNames[weekday];
        }
        break;
      case 'M':
        if (count <= 2) {
          AppendPadded(out, civil.month, count);
        } else {
          out += count == 3 ? kMonthAbbreviations[civil.month - 1] : kMonthNames[civil.month - 1];
        }
        break;
      case 'y':
        if (count <= 2) {
          AppendPadded(out, civil.year % 100, count);
        } else {
          AppendPadded(out, civil.year, count);
        }
        break;
      case 'h':
        AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, count >= 2 ? 2 : 1);
        break;
      case 'H':
        AppendPadded(out, hour, count >= 2 ? 2 : 1);
        break;
      case 'm':
        AppendPadded(out, minute, count >= 2 ? 2 : 1);
        break;
      case 's':
        AppendPadded(out, second, count >= 2 ? 2 : 1);
        break;
      case 'f':
      case 'F': {
        if (count > 7) {
          BadFormat("ToString", format, std::string("more than seven '") + token.specifier + "'");
        }
        std::int64_t digits = fraction / kPow10[7 - count];
        int width = count;
        if (token.specifier == 'F') {
          while (width > 0 && digits % 10 == 0) {
            digits /= 10;
            --width;
          }
          if (width == 0) {
            // No fraction to show: the decimal point before it goes too.
            if (out.size() > start && out.back() == '.') out.pop_back();
            break;
          }
        }
        AppendPadded(out, digits, width);
        break;
      }
      case 't':
        if (count == 1) {
          out.push_back(hour < 12 ? 'A' : 'P');
        } else {
          out += hour < 12 ? "AM" : "PM";
        }
        break;
      case 'z':
        AppendOffset(out, Clock::GetUtcOffset(DateTime::SpecifyKind(value, DateTimeKind::Local)),
                     count);
        break;
      case 'K':
        if (value.Kind() == DateTimeKind::Utc) {
          out.push_back('Z');
        } else if (value.Kind() == DateTimeKind::Local) {
          AppendOffset(out, Clock::GetUtcOffset(value), 3);
        }
        break;
      case 'g':
        out += "A.D.";
        break;
      default:
        break;
    }
  }
}

// ---- Parsing ----------------------------------------------------------------------

// What a parse found before the zone rules are applied.
struct Fields {
  int year = -1;
  int month = -1;
  int day = -1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int64_t fractionTicks = 0;
  int dayOfWeek = -1;
  int meridiem = -1;  // 0 AM, 1 PM
  bool hasZone = false;
  bool zoneIsUtc = false;  // a 'Z' (or the UTC of r and u) rather than a numeric offset
  std::int64_t offsetTicks = 0;
};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  bool IsDigitAt(std::size_t ahead) const {
    const char c = Peek(ahead);
    return c >= '0' && c <= '9';
  }
  bool Match(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool MatchText(std::string_view expected) {
    if (text_.substr(pos_, expected.size()) != expected) return false;
    pos_ += expected.size();
    return true;
  }
  // ASCII letters in either case; every other byte exactly.
  bool MatchIgnoreCase(std::string_view expected) {
    if (text_.size() - pos_ < expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (LowerAscii(text_[pos_ + i]) != LowerAscii(expected[i])) return false;
    }
    pos_ += expected.size();
    return true;
  }
  // Between minDigits and maxDigits decimal digits, as many as there are.
  std::optional<std::int64_t> Digits(int minDigits, int maxDigits) {
    std::int64_t value = 0;
    int count = 0;
    while (count < maxDigits && IsDigitAt(0)) {
      value = value * 10 + (text_[pos_] - '0');
      ++pos_;
      ++count;
    }
    if (count < minDigits) return std::nullopt;
    return value;
  }
  void SkipSpaces() {
    while (Peek() == ' ') ++pos_;
  }
  std::size_t Position() const { return pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

[[noreturn]] void BadText(const char* step, std::string_view text, const std::string& what) {
  throw FormatError(std::string("DateTime.") + step + ": \"" + std::string(text) + "\": " + what);
}

// A fraction of a second of any length, rounded to the nearest tick (half up).
std::optional<std::int64_t> ReadFraction(Cursor& cursor, int maxDigits) {
  std::int64_t ticks = 0;
  int count = 0;
  bool roundUp = false;
  while (count < maxDigits && cursor.IsDigitAt(0)) {
    const int digit = cursor.Peek() - '0';
    if (count < 7) {
      ticks = ticks * 10 + digit;
    } else if (count == 7) {
      roundUp = digit >= 5;
    }
    cursor.Match(cursor.Peek());
    ++count;
  }
  if (count == 0) return std::nullopt;
  if (count < 7) ticks *= kPow10[7 - count];
  return ticks + (roundUp ? 1 : 0);
}

// Z, or +hh, +hhmm, +hh:mm (and -), where one is present.
bool ReadZone(Cursor& cursor, Fields& fields) {
  if (cursor.Match('Z') || cursor.Match('z')) {
    fields.hasZone = true;
    fields.zoneIsUtc = true;
    return true;
  }
  const char sign = cursor.Peek();
  if (sign != '+' && sign != '-') return false;
  cursor.Match(sign);
  const auto hours = cursor.Digits(1, 2);
  if (!hours) return false;
  std::int64_t minutes = 0;
  if (cursor.Match(':') || cursor.IsDigitAt(0)) {
    const auto parsed = cursor.Digits(2, 2);
    if (!parsed) return false;
    minutes = *parsed;
  }
  if (*hours > 14 || minutes > 59 || *hours * 60 + minutes > 14 * 60) return false;
  fields.hasZone = true;
  const std::int64_t offset = (*hours * 60 + minutes) * TimeSpan::TicksPerMinute;
  fields.offsetTicks = sign == '-' ? -offset : offset;
  return true;
}

void CheckStyles(DateTimeStyles styles, const char* step) {
  const bool local = HasStyle(styles, DateTimeStyles::AssumeLocal);
  const bool universal = HasStyle(styles, DateTimeStyles::AssumeUniversal);
  const bool adjust = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
  if (local && universal) {
    throw ArgumentError(std::string("DateTime.") + step +
                        ": AssumeLocal and AssumeUniversal exclude each other");
  }
  if (HasStyle(styles, DateTimeStyles::RoundtripKind) && (local || universal || adjust)) {
    throw ArgumentError(std::string("DateTime.") + step +
                        ": RoundtripKind excludes AssumeLocal, AssumeUniversal and "
                        "AdjustToUniversal");
  }
}

// A parse's result, or what was wrong with the text.
struct Outcome {
  Outcome(DateTime parsed) : value(parsed) {}  // NOLINT(google-explicit-constructor)
  explicit Outcome(std::string why) : problem(std::move(why)) {}

  std::optional<DateTime> value;
  std::string problem;
};

Outcome Fail(std::string problem) { return Outcome(std::move(problem)); }

// Checks the fields and builds the result under the zone rules of `styles`.
Outcome Build(Fields fields, DateTimeStyles styles) {
  if (fields.year < 0 && fields.month < 0 && fields.day < 0) {
    const DateTime today = Clock::Now();
    fields.year = today.Year();
    fields.month = today.Month();
    fields.day = today.Day();
  } else {
    if (fields.year < 0) fields.year = Clock::Now().Year();
    if (fields.month < 0) fields.month = 1;
    if (fields.day < 0) fields.day = 1;
  }
  if (fields.year < 1 || fields.year > 9999) {
    return Fail("year " + std::to_string(fields.year) + " is out of range");
  }
  if (fields.month < 1 || fields.month > 12) {
    return Fail("month " + std::to_string(fields.month) + " is out of range");
  }
  if (fields.day < 1 || fields.day > DateTime::DaysInMonth(fields.year, fields.month)) {
    return Fail("day " + std::to_string(fields.day) + " is out of range");
  }
  if (fields.meridiem >= 0) {
    if (fields.hour > 12) {
      return Fail("hour " + std::to_string(fields.hour) + " with AM/PM");
    }
    if (fields.hour == 12) fields.hour = 0;
    if (fields.meridiem == 1) fields.hour += 12;
  }
  if (fields.hour > 23 || fields.minute > 59 || fields.second > 59) {
    return Fail("time of day out of range");
  }
  std::int64_t ticks = DaysFromCivil(fields.year, fields.month, fields.day) * kTicksPerDay +
                       fields.hour * TimeSpan::TicksPerHour +
                       fields.minute * TimeSpan::TicksPerMinute +
                       fields.second * TimeSpan::TicksPerSecond + fields.fractionTicks;
  if (ticks > kMaxTicks) {
    return Fail("the time is beyond 9999-12-31");
  }
  if (fields.dayOfWeek >= 0 && static_cast<int>(DateTime(ticks).DayOfWeek()) != fields.dayOfWeek) {
    return Fail("the day of the week does not match the date");
  }

  const bool adjust = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
  if (!fields.hasZone) {
    if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
      const DateTime local(ticks, DateTimeKind::Local);
      return adjust ? local.ToUniversalTime() : local;
    }
    if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
      if (adjust) return DateTime(ticks, DateTimeKind::Utc);
      fields.hasZone = true;  // read as UTC, then shown in local time below
      fields.offsetTicks = 0;
    } else {
      return DateTime(ticks, DateTimeKind::Unspecified);
    }
  }
  const std::int64_t utcTicks = ticks - fields.offsetTicks;
  if (utcTicks < 0 || utcTicks > kMaxTicks) {
    return Fail("the time in UTC is outside 0001-01-01 to 9999-12-31");
  }
  const DateTime utc(utcTicks, DateTimeKind::Utc);
  if (HasStyle(styles, DateTimeStyles::RoundtripKind) && fields.zoneIsUtc) return utc;
  if (adjust) return utc;
  return utc.ToLocalTime();
}

// Reads H:mm[:ss[.fraction]] [AM|PM] [zone] from the cursor.
bool ReadTime(Cursor& cursor, Fields& fields) {
  const auto hour = cursor.Digits(1, 2);
  if (!hour || !cursor.Match(':')) return false;
  const auto minute = cursor.Digits(1, 2);
  if (!minute) return false;
  fields.hour = static_cast<int>(*hour);
  fields.minute = static_cast<int>(*minute);
  if (cursor.Match(':')) {
    const auto second = cursor.Digits(1, 2);
    if (!second) return false;
    fields.second = static_cast<int>(*second);
    if (cursor.Match('.')) {
      const auto fraction = ReadFraction(cursor, 64);
      if (!fraction) return false;
      fields.fractionTicks = *fraction;
    }
  }
  cursor.SkipSpaces();
  if (cursor.MatchIgnoreCase("AM")) {
    fields.meridiem = 0;
  } else if (cursor.MatchIgnoreCase("PM")) {
    fields.meridiem = 1;
  }
  cursor.SkipSpaces();
  if (!cursor.AtEnd() && !ReadZone(cursor, fields)) return false;
  return true;
}

Outcome ParseGeneral(std::string_view text, DateTimeStyles styles) {
  const std::string trimmed = Utf8::Trim(text);
  Cursor cursor(trimmed);
  Fields fields;
  const bool isoDate = cursor.IsDigitAt(0) && cursor.IsDigitAt(1) && cursor.IsDigitAt(2) &&
                       cursor.IsDigitAt(3) && (cursor.Peek(4) == '-' || cursor.Peek(4) == '/');
  bool usDate = false;
  if (!isoDate && cursor.IsDigitAt(0)) {
    const std::size_t slash = cursor.IsDigitAt(1) ? 2 : 1;
    usDate = cursor.Peek(slash) == '/';
  }
  if (isoDate) {
    fields.year = static_cast<int>(*cursor.Digits(4, 4));
    const char separator = cursor.Peek();
    cursor.Match(separator);
    const auto month = cursor.Digits(1, 2);
    const bool sameSeparator = month && cursor.Match(separator);
    const auto day = sameSeparator ? cursor.Digits(1, 2) : std::nullopt;
    if (!day) {
      return Fail("not a date of the form yyyy-MM-dd");
    }
    fields.month = static_cast<int>(*month);
    fields.day = static_cast<int>(*day);
  } else if (usDate) {
    const auto month = cursor.Digits(1, 2);
    cursor.Match('/');
    const auto day = cursor.Digits(1, 2);
    const auto year = day && cursor.Match('/') ? cursor.Digits(4, 4) : std::nullopt;
    if (!year || cursor.IsDigitAt(0)) {
      return Fail("not a date of the form MM/dd/yyyy");
    }
    fields.month = static_cast<int>(*month);
    fields.day = static_cast<int>(*day);
    fields.year = static_cast<int>(*year);
  }
  const bool hasDate = isoDate || usDate;
  if (hasDate && !cursor.AtEnd()) {
    if (isoDate && cursor.Peek() == 'T') {
      cursor.Match('T');
    } else if (cursor.Peek() == ' ') {
      cursor.SkipSpaces();
    } else {
      return Fail("unexpected text after the date");
    }
    if (!ReadTime(cursor, fields)) {
      return Fail("not a time of the form HH:mm[:ss[.fffffff]] [AM|PM] [zone]");
    }
  } else if (!hasDate) {
    if (!ReadTime(cursor, fields)) {
      return Fail("not a date and time the invariant culture reads");
    }
  }
  if (!cursor.AtEnd()) {
    return Fail("unexpected text at the end");
  }
  return Build(fields, styles);
}

std::optional<int> MatchName(Cursor& cursor, const std::string_view* names, int count) {
  // Longest first would matter only if one name prefixed another; none does.
  for (int i = 0; i < count; ++i) {
    if (cursor.MatchIgnoreCase(names[i])) return i;
  }
  return std::nullopt;
}

Outcome ParseWithFormat(std::string_view text, std::string_view format, DateTimeStyles styles) {
  if (format.empty()) BadFormat("ParseExact", format, "the format is empty");
  bool impliesUtc = false;
  if (format.size() == 1) {
    const auto standard = ExpandStandard(format[0]);
    if (!standard) BadFormat("ParseExact", format, "not a standard format that can be read");
    format = standard->pattern;
    impliesUtc = standard->impliesUtc;
  }
  Cursor cursor(text);
  Fields fields;
  for (std::size_t i = 0; i < format.size();) {
    const Token token = NextToken("ParseExact", format, i);
    i += token.length;
    if (token.specifier == 0) {
      if (cursor.MatchText(token.literal)) continue;
      // "F" that wrote nothing also dropped the decimal point before it.
      if (token.literal == "." && i < format.size() && format[i] == 'F') {
        i += NextToken("ParseExact", format, i).length;
        continue;
      }
      return Fail("expected \"" + token.literal + "\"");
    }
    const int count = token.count;
    std::optional<std::int64_t> number;
    switch (token.specifier) {
      case 'd':
        if (count <= 2) {
          number = cursor.Digits(count, 2);
          if (number) fields.day = static_cast<int>(*number);
        } else {
          const auto index =
              MatchName(cursor, count == 3 ? kDayAbbreviations.data() : kDayNames.data(), 7);
          if (!index) {
            return Fail("expected a day name");
          }
          fields.dayOfWeek = *index;
          continue;
        }
        break;
      case 'M':
        if (count <= 2) {
          number = cursor.Digits(count, 2);
          if (number) fields.month = static_cast<int>(*number);
        } else {
          const auto index =
              MatchName(cursor, count == 3 ? kMonthAbbreviations.data() : kMonthNames.data(), 12);
          if (!index) {
            return Fail("expected a month name");
          }
          fields.month = *index + 1;
          continue;
        }
        break;
      case 'y':
        if (count <= 2) {
          number = cursor.Digits(count, 2);
          // The invariant culture's two-digit year window ends in 2049.
          if (number)
            fields.year = static_cast<int>(*number < 50 ? 2000 + *number : 1900 + *number);
        } else {
          const int digits = count < 4 ? 4 : count;
          number = cursor.Digits(digits, digits);
          if (number) fields.year = static_cast<int>(*number);
        }
        break;
      case 'h':
      case 'H':
        number = cursor.Digits(count >= 2 ? 2 : 1, 2);
        if (number) fields.hour = static_cast<int>(*number);
        if (token.specifier == 'h' && number && (*number < 1 || *number > 12)) {
          return Fail("hour " + std::to_string(*number) + " on a 12-hour clock");
        }
        break;
      case 'm':
        number = cursor.Digits(count >= 2 ? 2 : 1, 2);
        if (number) fields.minute = static_cast<int>(*number);
        break;
      case 's':
        number = cursor.Digits(count >= 2 ? 2 : 1, 2);
        if (number) fields.second = static_cast<int>(*number);
        break;
      case 'f':
      case 'F': {
        if (count > 7) {
          BadFormat("ParseExact", format, std::string("more than seven '") + token.specifier + "'");
        }
        const std::size_t before = cursor.Position();
        const auto digits = ReadFraction(cursor, count);
        const auto read = static_cast<int>(cursor.Position() - before);
        if (token.specifier == 'f' && read != count) {
          return Fail("expected " + std::to_string(count) + " fraction digits");
        }
        if (digits) fields.fractionTicks = *digits;
        continue;
      }
      case 't':
        if (count == 1) {
          if (cursor.MatchIgnoreCase("A")) {
            fields.meridiem = 0;
          } else if (cursor.MatchIgnoreCase("P")) {
            fields.meridiem = 1;
          }
        } else if (cursor.MatchIgnoreCase("AM")) {
          fields.meridiem = 0;
        } else if (cursor.MatchIgnoreCase("PM")) {
          fields.meridiem = 1;
        }
        if (fields.meridiem < 0) {
          return Fail("expected AM or PM");
        }
        continue;
      case 'z':
      case 'K': {
        if (token.specifier == 'K' &&
            (cursor.AtEnd() ||
             (cursor.Peek() != 'Z' && cursor.Peek() != '+' && cursor.Peek() != '-'))) {
          continue;  // K writes nothing for an Unspecified value
        }
        if (token.specifier == 'z' && cursor.Peek() != '+' && cursor.Peek() != '-') {
          return Fail("expected an offset");
        }
        if (!ReadZone(cursor, fields)) {
          return Fail("expected a zone");
        }
        continue;
      }
      case 'g':
        if (!cursor.MatchIgnoreCase("A.D.")) {
          return Fail("expected A.D.");
        }
        continue;
      default:
        break;
    }
    if (!number) {
      return Fail(std::string("expected digits for '") + token.specifier + "'");
    }
  }
  if (!cursor.AtEnd()) {
    return Fail("unexpected text at the end");
  }
  if (impliesUtc && !fields.hasZone) {
    fields.hasZone = true;
    fields.zoneIsUtc = true;
  }
  return Build(fields, styles);
}

std::int64_t AddUnits(std::int64_t ticks, double value, std::int64_t ticksPerUnit,
                      const char* step) {
  if (std::isnan(value)) throw ArgumentError(std::string("DateTime.") + step + ": NaN");
  const double whole = std::trunc(value);
  // Beyond the whole calendar range either way: no conversion to int64 may overflow.
  const double limit = static_cast<double>(kMaxTicks / ticksPerUnit) + 1.0;
  if (!(whole < limit && whole > -limit)) {
    OutOfRange(std::string("DateTime.") + step + ": the result is outside the calendar");
  }
  const std::int64_t delta = static_cast<std::int64_t>(whole) * ticksPerUnit +
                             static_cast<std::int64_t>((value - whole) * ticksPerUnit);
  const std::int64_t result = ticks + delta;
  CheckTicks(result, step);
  return result;
}

}  // namespace

// ---- Construction ------------------------------------------------------------------

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  CheckTicks(ticks, "DateTime");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : ticks_(DateTicks(year, month, day) + TimeTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
  if (millisecond < 0 || millisecond > 999) {
    OutOfRange("DateTime: millisecond " + std::to_string(millisecond));
  }
  ticks_ += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
  return DateTime(Raw{}, value.ticks_, kind);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  constexpr std::int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr std::int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  if (seconds < kMin || seconds > kMax) {
    OutOfRange("DateTime.FromUnixTimeSeconds: " + std::to_string(seconds) +
               " is outside the calendar");
  }
  return DateTime(Raw{}, UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
  constexpr std::int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  if (milliseconds < kMin || milliseconds > kMax) {
    OutOfRange("DateTime.FromUnixTimeMilliseconds: " + std::to_string(milliseconds) +
               " is outside the calendar");
  }
  return DateTime(Raw{}, UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond,
                  DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) OutOfRange("DateTime.IsLeapYear: year " + std::to_string(year));
  return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) OutOfRange("DateTime.DaysInMonth: month " + std::to_string(month));
  if (year < 1 || year > 9999) OutOfRange("DateTime.DaysInMonth: year " + std::to_string(year));
  const auto& table = DaysToMonth(year);
  return table[month] - table[month - 1];
}

// ---- Queries -----------------------------------------------------------------------

int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(ticks_).dayOfYear; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<Engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(Raw{}, ticks_ - ticks_ % kTicksPerDay, kind_); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

std::int64_t DateTime::ToUnixTimeSeconds() const {
  const DateTime utc = kind_ == DateTimeKind::Utc ? *this : ToUniversalTime();
  return utc.ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  const DateTime utc = kind_ == DateTimeKind::Utc ? *this : ToUniversalTime();
  return utc.ticks_ / TimeSpan::TicksPerMillisecond -
         UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const DateTime utc(Raw{}, ticks_, DateTimeKind::Utc);
  std::int64_t local = ticks_ + Clock::GetUtcOffset(utc).Ticks();
  if (local < 0) local = 0;
  if (local > kMaxTicks) local = kMaxTicks;
  return DateTime(Raw{}, local, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const DateTime local(Raw{}, ticks_, DateTimeKind::Local);
  std::int64_t utc = ticks_ - Clock::GetUtcOffset(local).Ticks();
  if (utc < 0) utc = 0;
  if (utc > kMaxTicks) utc = kMaxTicks;
  return DateTime(Raw{}, utc, DateTimeKind::Utc);
}

// ---- Arithmetic --------------------------------------------------------------------

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  std::int64_t result = 0;
  if (__builtin_add_overflow(ticks_, ticks, &result)) result = -1;
  CheckTicks(result, "Add");
  return DateTime(Raw{}, result, kind_);
}

DateTime DateTime::Subtract(TimeSpan span) const {
  std::int64_t result = 0;
  if (__builtin_sub_overflow(ticks_, span.Ticks(), &result)) result = -1;
  CheckTicks(result, "Subtract");
  return DateTime(Raw{}, result, kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
  return DateTime(Raw{}, AddUnits(ticks_, value, TimeSpan::TicksPerMillisecond, "AddMilliseconds"),
                  kind_);
}
DateTime DateTime::AddSeconds(double value) const {
  return DateTime(Raw{}, AddUnits(ticks_, value, TimeSpan::TicksPerSecond, "AddSeconds"), kind_);
}
DateTime DateTime::AddMinutes(double value) const {
  return DateTime(Raw{}, AddUnits(ticks_, value, TimeSpan::TicksPerMinute, "AddMinutes"), kind_);
}
DateTime DateTime::AddHours(double value) const {
  return DateTime(Raw{}, AddUnits(ticks_, value, TimeSpan::TicksPerHour, "AddHours"), kind_);
}
DateTime DateTime::AddDays(double value) const {
  return DateTime(Raw{}, AddUnits(ticks_, value, kTicksPerDay, "AddDays"), kind_);
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) {
    OutOfRange("DateTime.AddMonths: " + std::to_string(months) + " months");
  }
  const Civil civil = CivilFromTicks(ticks_);
  const int index = civil.year * 12 + (civil.month - 1) + months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  if (index < 12 || year > 9999)
    OutOfRange("DateTime.AddMonths: the result is outside the calendar");
  const int day = std::min(civil.day, DaysInMonth(year, month));
  return DateTime(Raw{}, DaysFromCivil(year, month, day) * kTicksPerDay + ticks_ % kTicksPerDay,
                  kind_);
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10000 || years > 10000) {
    OutOfRange("DateTime.AddYears: " + std::to_string(years) + " years");
  }
  return AddMonths(years * 12);
}

// ---- Text --------------------------------------------------------------------------

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
  std::string out;
  AppendTo(out, format);
  return out;
}

void DateTime::AppendTo(std::string& out, std::string_view format) const {
  const std::size_t start = out.size();
  try {
    if (format.empty()) format = "G";
    if (format.size() == 1) {
      if (format[0] == 'U') {
        AppendCustom(out, ToUniversalTime(), kFullPattern);
        return;
      }
      const auto standard = ExpandStandard(format[0]);
      if (!standard) BadFormat("ToString", format, "not a standard date and time format");
      AppendCustom(out, *this, standard->pattern);
      return;
    }
    AppendCustom(out, *this, format);
  } catch (...) {
    out.resize(start);  // nothing half-written stays in the caller's text
    throw;
  }
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
  CheckStyles(styles, "Parse");
  const Outcome outcome = ParseGeneral(text, styles);
  if (!outcome.value) BadText("Parse", text, outcome.problem);
  return *outcome.value;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, DateTimeStyles styles) {
  CheckStyles(styles, "TryParse");
  return ParseGeneral(text, styles).value;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format,
                              DateTimeStyles styles) {
  CheckStyles(styles, "ParseExact");
  const Outcome outcome = ParseWithFormat(text, format, styles);
  if (!outcome.value) {
    BadText("ParseExact", text, outcome.problem + " (format \"" + std::string(format) + "\")");
  }
  return *outcome.value;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                DateTimeStyles styles) {
  CheckStyles(styles, "TryParseExact");
  return ParseWithFormat(text, format, styles).value;
}

}  // namespace Engine
