#include "engine/runtime/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"

namespace {

using Engine::Clock;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DateTimeStyles;
using Engine::TimeSpan;

// Local time is Berlin's (+01:00 in winter, +02:00 from 2024-03-31 01:00 UTC to
// 2024-10-27 01:00 UTC) and "now" is fixed, so every local result is known.
class DateTimeTest : public testing::Test {
 protected:
  void SetUp() override {
    Clock::SetTimeZone("Europe/Berlin");
    Clock::SetSource([] { return DateTime(2024, 6, 1, 8, 0, 0, DateTimeKind::Utc); });
  }

  // 2024-03-05 14:07:09.0451234, a Tuesday.
  static DateTime Sample(DateTimeKind kind = DateTimeKind::Unspecified) {
    return DateTime(2024, 3, 5, 14, 7, 9, 45, kind).AddTicks(1234);
  }
};

TEST_F(DateTimeTest, CalendarPartsOfKnownDates) {
  const DateTime leapDay(2024, 2, 29, 13, 5, 9, 123);
  EXPECT_EQ(leapDay.Year(), 2024);
  EXPECT_EQ(leapDay.Month(), 2);
  EXPECT_EQ(leapDay.Day(), 29);
  EXPECT_EQ(leapDay.Hour(), 13);
  EXPECT_EQ(leapDay.Minute(), 5);
  EXPECT_EQ(leapDay.Second(), 9);
  EXPECT_EQ(leapDay.Millisecond(), 123);
  EXPECT_EQ(leapDay.DayOfWeek(), Engine::DayOfWeek::Thursday);
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(leapDay.TimeOfDay(), TimeSpan(0, 13, 5, 9, 123));

  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
  EXPECT_EQ(DateTime(9999, 12, 31).AddTicks(TimeSpan::TicksPerDay - 1), DateTime::MaxValue);
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), Engine::DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2100, 12, 31).DayOfYear(), 365);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(2100));
}

TEST_F(DateTimeTest, OutOfRangeConstructionIsAnError) {
  EXPECT_THROW(DateTime(2023, 2, 29), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(0, 1, 1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(10000, 1, 1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(2024, 13, 1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(-1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), Engine::ArgumentOutOfRangeError);
}

TEST_F(DateTimeTest, ArithmeticKeepsTheKindAndClampsMonthEnds) {
  const DateTime jan31(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(jan31.AddMonths(1).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(jan31.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
  EXPECT_EQ(jan31.AddHours(-2.5), DateTime(2024, 1, 31, 7, 30, 0));
  EXPECT_EQ(jan31.AddSeconds(-0.5).Ticks(), jan31.Ticks() - 5'000'000);
  EXPECT_EQ(jan31.AddMilliseconds(0.00015).Ticks(), jan31.Ticks() + 1);  // 1.5 ticks
  EXPECT_EQ(jan31.AddMinutes(90), DateTime(2024, 1, 31, 11, 30, 0));
  EXPECT_EQ(jan31 - DateTime(2024, 1, 30), TimeSpan(1, 10, 0, 0));

  EXPECT_THROW(DateTime::MaxValue.AddTicks(1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::MinValue.AddDays(-1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::MinValue - TimeSpan(1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(jan31.AddDays(1e20), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(jan31.AddDays(std::nan("")), Engine::ArgumentError);
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::MaxValue.Add(TimeSpan::MinValue).Add(TimeSpan::MinValue),
               Engine::ArgumentOutOfRangeError);
}

TEST_F(DateTimeTest, EqualityAndOrderIgnoreTheKind) {
  const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  const DateTime local(2024, 1, 1, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, utc.AddTicks(1));
  EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
}

struct FormatCase {
  const char* format;
  const char* expected;
};

TEST_F(DateTimeTest, CustomAndStandardFormats) {
  const FormatCase cases[] = {
      {"yyyy-MM-dd", "2024-03-05"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
      {"dd/MM/yyyy", "05/03/2024"},
      {"hh:mm tt", "02:07 PM"},
      {"h:mm t", "2:07 P"},
      {"H:m:s", "14:7:9"},
      {"fff", "045"},
      {"fffffff", "0451234"},
      {"FFFFFFF", "0451234"},
      {"FF", "04"},
      {"ss.FFF", "09.045"},
      {"ddd, MMM d", "Tue, Mar 5"},
      {"dddd dd MMMM", "Tuesday 05 March"},
      {"yy", "24"},
      {"yyyyy", "02024"},
      {"%d", "5"},
      {"%M", "3"},
      {"'Day' d", "Day 5"},
      {"\\d d", "d 5"},
      {"g", "03/05/2024 14:07"},
      {"G", "03/05/2024 14:07:09"},
      {"d", "03/05/2024"},
      {"D", "Tuesday, 05 March 2024"},
      {"f", "Tuesday, 05 March 2024 14:07"},
      {"F", "Tuesday, 05 March 2024 14:07:09"},
      {"t", "14:07"},
      {"T", "14:07:09"},
      {"M", "March 05"},
      {"Y", "2024 March"},
      {"o", "2024-03-05T14:07:09.0451234"},
      {"s", "2024-03-05T14:07:09"},
      {"u", "2024-03-05 14:07:09Z"},
      {"R", "Tue, 05 Mar 2024 14:07:09 GMT"},
      {"%K", ""},
      {"gg", "A.D."},
  };
  const DateTime sample = Sample();
  for (const auto& c : cases) {
    EXPECT_EQ(sample.ToString(c.format), c.expected) << "format \"" << c.format << "\"";
  }
  EXPECT_EQ(sample.ToString(), "03/05/2024 14:07:09");
  EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9).ToString("HH:mm:ss.FFF"), "14:07:09");
  EXPECT_EQ(DateTime(2024, 3, 5, 0, 7, 9).ToString("hh tt"), "12 AM");
  EXPECT_EQ(DateTime(2009, 3, 5).ToString("%y"), "9");
}

TEST_F(DateTimeTest, ZoneSpecifiersFollowTheConfiguredZone) {
  EXPECT_EQ(Sample(DateTimeKind::Utc).ToString("o"), "2024-03-05T14:07:09.0451234Z");
  EXPECT_EQ(Sample(DateTimeKind::Local).ToString("o"), "2024-03-05T14:07:09.0451234+01:00");
  EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local).ToString("%K"), "+02:00");
  // z is the local zone's offset whatever the kind, as in .NET.
  EXPECT_EQ(Sample(DateTimeKind::Utc).ToString("zzz"), "+01:00");
  EXPECT_EQ(Sample(DateTimeKind::Local).ToString("U"), "Tuesday, 05 March 2024 13:07:09");
  Clock::SetTimeZone("Asia/Kolkata");
  EXPECT_EQ(Sample().ToString("zzz"), "+05:30");
  EXPECT_EQ(Sample().ToString("zz"), "+05");
  Clock::SetTimeZone("America/New_York");
  EXPECT_EQ(Sample().ToString("%z"), "-5");
  EXPECT_EQ(Sample().ToString("zzz"), "-05:00");
}

TEST_F(DateTimeTest, MalformedFormatsAreFormatErrors) {
  for (const char* format : {"ffffffff", "FFFFFFFF", "'abc", "yyyy\\", "%", "%%", "Q", "U%", "K"}) {
    EXPECT_THROW(Sample().ToString(format), Engine::FormatError) << format;
  }
  std::string out = "kept";
  EXPECT_THROW(Sample().AppendTo(out, "yyyy 'x"), Engine::FormatError);
  EXPECT_EQ(out, "kept");
}

TEST_F(DateTimeTest, LocalConversionsUseTheZoneAcrossDaylightSaving) {
  const DateTime summerUtc(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(summerUtc.ToLocalTime(), DateTime(2024, 7, 1, 12, 0, 0));
  EXPECT_EQ(summerUtc.ToLocalTime().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime(2024, 1, 1, 10, 0, 0, DateTimeKind::Utc).ToLocalTime(),
            DateTime(2024, 1, 1, 11, 0, 0));
  // Unspecified counts as UTC for ToLocalTime and as local for ToUniversalTime.
  EXPECT_EQ(DateTime(2024, 7, 1, 10, 0, 0).ToLocalTime(), DateTime(2024, 7, 1, 12, 0, 0));
  EXPECT_EQ(DateTime(2024, 7, 1, 10, 0, 0).ToUniversalTime(), DateTime(2024, 7, 1, 8, 0, 0));
  EXPECT_EQ(summerUtc.ToUniversalTime().Kind(), DateTimeKind::Utc);

  // 02:30 on 2024-03-31 never happens in Berlin; 02:30 on 2024-10-27 happens twice.
  // Both take the offset after the transition.
  EXPECT_EQ(DateTime(2024, 3, 31, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(),
            DateTime(2024, 3, 31, 0, 30, 0));
  EXPECT_EQ(DateTime(2024, 10, 27, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(),
            DateTime(2024, 10, 27, 1, 30, 0));
  EXPECT_EQ(DateTime(2024, 10, 27, 1, 30, 0, DateTimeKind::Local).ToUniversalTime(),
            DateTime(2024, 10, 26, 23, 30, 0));

  EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
  EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local).ToUniversalTime(),
            DateTime::MinValue);
}

TEST_F(DateTimeTest, UnixTimeConversions) {
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1700000000123).ToString("o"),
            "2023-11-14T22:13:20.1230000Z");
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeMilliseconds(),
            -500);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-62135596800000), DateTime::MinValue);
  // Local values are converted through the zone first.
  EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(),
            DateTime(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds());
  EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(INT64_MAX), Engine::ArgumentOutOfRangeError);
}

struct ParseCase {
  const char* text;
  DateTimeStyles styles;
  DateTime expected;
  DateTimeKind kind;
};

TEST_F(DateTimeTest, ParseAppliesTheZoneRulesOfTheStyles) {
  using S = DateTimeStyles;
  const auto at = [](int h, int m, int s) { return DateTime(2024, 3, 5, h, m, s); };
  const ParseCase cases[] = {
      {"2024-03-05", S::None, DateTime(2024, 3, 5), DateTimeKind::Unspecified},
      {"2024-03-05T14:07:09", S::None, at(14, 7, 9), DateTimeKind::Unspecified},
      {"2024-03-05 14:07:09", S::None, at(14, 7, 9), DateTimeKind::Unspecified},
      {"  2024-3-5T14:07  ", S::None, at(14, 7, 0), DateTimeKind::Unspecified},
      {"2024/03/05 14:07:09", S::None, at(14, 7, 9), DateTimeKind::Unspecified},
      {"2024-03-05T14:07:09Z", S::None, at(15, 7, 9), DateTimeKind::Local},
      {"2024-03-05T14:07:09Z", S::AdjustToUniversal, at(14, 7, 9), DateTimeKind::Utc},
      {"2024-03-05T14:07:09Z", S::RoundtripKind, at(14, 7, 9), DateTimeKind::Utc},
      {"2024-03-05T14:07:09+02:00", S::AdjustToUniversal, at(12, 7, 9), DateTimeKind::Utc},
      {"2024-03-05T14:07:09+02:00", S::RoundtripKind, at(13, 7, 9), DateTimeKind::Local},
      {"2024-03-05T14:07:09-0530", S::AdjustToUniversal, at(19, 37, 9), DateTimeKind::Utc},
      {"2024-03-05T14:07:09 +01", S::AdjustToUniversal, at(13, 7, 9), DateTimeKind::Utc},
      {"2024-03-05T14:07:09", S::AssumeUniversal | S::AdjustToUniversal, at(14, 7, 9),
       DateTimeKind::Utc},
      {"2024-03-05T14:07:09", S::AssumeUniversal, at(15, 7, 9), DateTimeKind::Local},
      {"2024-03-05T14:07:09", S::AssumeLocal, at(14, 7, 9), DateTimeKind::Local},
      {"2024-03-05T14:07:09", S::AssumeLocal | S::AdjustToUniversal, at(13, 7, 9),
       DateTimeKind::Utc},
      {"03/05/2024 14:07:09", S::None, at(14, 7, 9), DateTimeKind::Unspecified},
      {"3/5/2024 2:07:09 PM", S::None, at(14, 7, 9), DateTimeKind::Unspecified},
      {"3/5/2024 12:00 am", S::None, at(0, 0, 0), DateTimeKind::Unspecified},
      {"3/5/2024", S::None, DateTime(2024, 3, 5), DateTimeKind::Unspecified},
      {"14:07", S::None, DateTime(2024, 6, 1, 14, 7, 0), DateTimeKind::Unspecified},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DateTime parsed = DateTime::Parse(c.text, c.styles);
    EXPECT_EQ(parsed.ToString("o"), DateTime::SpecifyKind(c.expected, c.kind).ToString("o"));
    EXPECT_EQ(parsed.Kind(), c.kind);
  }
  EXPECT_EQ(DateTime::Parse("2024-03-05T14:07:09.12345678").Ticks(),
            at(14, 7, 9).Ticks() + 1234568);
  EXPECT_EQ(DateTime::Parse("2024-03-05T14:07:09.5").Millisecond(), 500);
}

TEST_F(DateTimeTest, ParseRejectsTextItDoesNotRead) {
  for (const char* text :
       {"", "   ", "2024-13-01", "2024-02-30", "2024-03-05T25:00", "2024-03-05T14:07:60",
        "2024-03-05X", "hello", "2024-03-05T14:07:09+15:00", "03/05/24", "2024-3-5T1",
        "2024-03-05T14:07:09 extra", "13:00 PM", "9999-12-31T23:59:59-01:00", "2024-03-05T",
        "3/5/2024T14:07"}) {
    EXPECT_THROW(DateTime::Parse(text), Engine::FormatError) << text;
    EXPECT_FALSE(DateTime::TryParse(text).has_value()) << text;
  }
  EXPECT_THROW(
      DateTime::Parse("2024-03-05", DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal),
      Engine::ArgumentError);
  EXPECT_THROW(DateTime::Parse("2024-03-05",
                               DateTimeStyles::RoundtripKind | DateTimeStyles::AdjustToUniversal),
               Engine::ArgumentError);
}

TEST_F(DateTimeTest, RoundTripFormatReadsBackValueAndKind) {
  for (const DateTimeKind kind :
       {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
    for (const DateTime value :
         {Sample(kind), DateTime(1999, 12, 31, 23, 59, 59, kind).AddTicks(9999999),
          DateTime(2024, 7, 1, 12, 0, 0, kind).AddTicks(1)}) {
      const std::string text = value.ToString("o");
      SCOPED_TRACE(text);
      const DateTime exact = DateTime::ParseExact(text, "o", DateTimeStyles::RoundtripKind);
      EXPECT_EQ(exact.Ticks(), value.Ticks());
      EXPECT_EQ(exact.Kind(), kind);
      const DateTime general = DateTime::Parse(text, DateTimeStyles::RoundtripKind);
      EXPECT_EQ(general.Ticks(), value.Ticks());
      EXPECT_EQ(general.Kind(), kind);
    }
  }
}

TEST_F(DateTimeTest, ParseExactFollowsTheFormat) {
  using S = DateTimeStyles;
  EXPECT_EQ(DateTime::ParseExact("05.03.2024 14:07", "dd.MM.yyyy HH:mm"),
            DateTime(2024, 3, 5, 14, 7, 0));
  EXPECT_EQ(DateTime::ParseExact("5.3.2024", "d.M.yyyy"), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::ParseExact("Tuesday, 05 March 2024", "D"), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::ParseExact("Tue, 05 Mar 2024 14:07:09 GMT", "r", S::AdjustToUniversal),
            DateTime(2024, 3, 5, 14, 7, 9));
  const DateTime rfcLocal = DateTime::ParseExact("Tue, 05 Mar 2024 14:07:09 GMT", "r");
  EXPECT_EQ(rfcLocal, DateTime(2024, 3, 5, 15, 7, 9));
  EXPECT_EQ(rfcLocal.Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::ParseExact("2024-03-05 14:07:09Z", "u", S::AdjustToUniversal).Kind(),
            DateTimeKind::Utc);
  EXPECT_EQ(DateTime::ParseExact("02:07 PM", "hh:mm tt"), DateTime(2024, 6, 1, 14, 7, 0));
  EXPECT_EQ(DateTime::ParseExact("12:07 AM", "hh:mm tt"), DateTime(2024, 6, 1, 0, 7, 0));
  EXPECT_EQ(DateTime::ParseExact("14:07:09.5", "HH:mm:ss.FFF").Millisecond(), 500);
  EXPECT_EQ(DateTime::ParseExact("14:07:09", "HH:mm:ss.FFF"), DateTime(2024, 6, 1, 14, 7, 9));
  EXPECT_EQ(DateTime::ParseExact("14:07:09.0451234", "HH:mm:ss.fffffff").TimeOfDay(),
            TimeSpan(0, 14, 7, 9, 45) + TimeSpan(1234));
  EXPECT_EQ(DateTime::ParseExact("24-03-05", "yy-MM-dd"), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::ParseExact("99-03-05", "yy-MM-dd"), DateTime(1999, 3, 5));
  EXPECT_EQ(DateTime::ParseExact("2024-03-05T14:07:09+02:00", "yyyy-MM-dd'T'HH:mm:sszzz",
                                 S::AdjustToUniversal),
            DateTime(2024, 3, 5, 12, 7, 9));

  const struct {
    const char* text;
    const char* format;
  } mismatches[] = {
      {"2024-03-05", "yyyy/MM/dd"},
      {"Mon, 05 Mar 2024 14:07:09 GMT", "r"},  // 2024-03-05 is a Tuesday
      {"14:07:09.5", "HH:mm:ss.ff"},
      {"2024-03-05 ", "yyyy-MM-dd"},
      {"2024-3-05", "yyyy-MM-dd"},
      {"13:00 PM", "hh:mm tt"},
      {"2024-02-30", "yyyy-MM-dd"},
  };
  for (const auto& m : mismatches) {
    EXPECT_THROW(DateTime::ParseExact(m.text, m.format), Engine::FormatError) << m.text;
    EXPECT_FALSE(DateTime::TryParseExact(m.text, m.format).has_value()) << m.text;
  }
  EXPECT_THROW(DateTime::ParseExact("x", "U"), Engine::FormatError);
  EXPECT_THROW(DateTime::ParseExact("x", ""), Engine::FormatError);
}

}  // namespace
