#include "engine/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/runtime/Errors.h"

namespace {

using Engine::TimeSpan;

struct ComponentCase {
  TimeSpan span;
  int days;
  int hours;
  int minutes;
  int seconds;
  int milliseconds;
};

TEST(TimeSpan, ComponentsOfANegativeSpanAreAllNegative) {
  const ComponentCase cases[] = {
      {TimeSpan::FromSeconds(-90), 0, 0, -1, -30, 0},
      {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5},
      {-TimeSpan(1, 2, 3, 4, 5), -1, -2, -3, -4, -5},
      {TimeSpan::FromMilliseconds(-1), 0, 0, 0, 0, -1},
      {TimeSpan(25, 0, 0), 1, 1, 0, 0, 0},
      {TimeSpan(0, -1, 30, 0), 0, 0, -30, 0, 0},  // parts are summed first
      {TimeSpan::MinValue, -10675199, -2, -48, -5, -477},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span.ToString());
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
    EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
  }
}

TEST(TimeSpan, TotalsAreTicksOverTheUnit) {
  EXPECT_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  EXPECT_EQ(TimeSpan::FromSeconds(-90).TotalMinutes(), -1.5);
  EXPECT_EQ(TimeSpan(1).TotalMilliseconds(), 0.0001);
  EXPECT_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
  EXPECT_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
}

TEST(TimeSpan, FromUnitsTruncatesToWholeTicksWithoutMillisecondRounding) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.23456789).Ticks(), 12345678);
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 0);
  EXPECT_EQ(TimeSpan::FromSeconds(-0.00000015).Ticks(), -1);
  EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
  EXPECT_EQ(TimeSpan::FromHours(-0.5), TimeSpan::FromMinutes(-30));
  EXPECT_THROW(TimeSpan::FromDays(std::nan("")), Engine::ArgumentError);
  EXPECT_THROW(TimeSpan::FromDays(1e300), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()),
               Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(TimeSpan(2147483647, 0, 0, 0), Engine::ArgumentOutOfRangeError);
}

TEST(TimeSpan, ArithmeticBeyondTheTickRangeIsAnError) {
  EXPECT_EQ(TimeSpan::FromSeconds(5) + TimeSpan::FromSeconds(-7), TimeSpan::FromSeconds(-2));
  EXPECT_EQ(TimeSpan::FromSeconds(-5).Duration(), TimeSpan::FromSeconds(5));
  EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(TimeSpan::MinValue.Negate(), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(TimeSpan::MinValue.Duration(), Engine::ArgumentOutOfRangeError);
  EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero);
}

struct TextCase {
  TimeSpan span;
  const char* format;
  const char* expected;
};

TEST(TimeSpan, StandardAndCustomFormats) {
  const TimeSpan sample(1, 2, 3, 4, 5);
  const TextCase cases[] = {
      {TimeSpan::Zero, "", "00:00:00"},
      {TimeSpan::FromSeconds(-90), "c", "-00:01:30"},
      {sample, "c", "1.02:03:04.0050000"},
      {TimeSpan(1), "T", "00:00:00.0000001"},
      {TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
      {sample, "g", "1:2:03:04.005"},
      {TimeSpan::FromSeconds(-90), "g", "-0:01:30"},
      {sample, "G", "1:02:03:04.0050000"},
      {TimeSpan::FromSeconds(-90), "G", "-0:00:01:30.0000000"},
      {sample, "hh\\:mm\\:ss", "02:03:04"},
      {TimeSpan::FromSeconds(-90), "hh\\:mm\\:ss", "00:01:30"},  // no sign in custom formats
      {sample, "mm\\:ss", "03:04"},
      {sample, "%d", "1"},
      {sample, "%h", "2"},
      {sample, "d\\.hh", "1.02"},
      {sample, "dddd", "0001"},
      {sample, "fff", "005"},
      {sample, "FFF", "005"},
      {sample, "FF", ""},
      {TimeSpan(1), "FFFFFFF", "0000001"},
      {TimeSpan::FromMilliseconds(500), "%F", "5"},
      {sample, "'Time: 'mm\\:ss", "Time: 03:04"},
      {sample, "hh\" h\"", "02 h"},
      {TimeSpan(0, 0, 125), "m\\:ss", "2:05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.span.ToString(c.format), c.expected) << "format \"" << c.format << "\"";
  }
  EXPECT_EQ(sample.ToString(), "1.02:03:04.0050000");
}

TEST(TimeSpan, MalformedFormatsAreFormatErrors) {
  const TimeSpan sample(1, 2, 3, 4, 5);
  for (const char* format : {"hh:mm", "hhh", "ffffffff", "ddddddddd", "'abc", "hh\\", "\\", "%",
                             "%%", "x", "d", "hh mm"}) {
    EXPECT_THROW(sample.ToString(format), Engine::FormatError) << format;
  }
  std::string out = "kept";
  EXPECT_THROW(sample.AppendTo(out, "hh:mm"), Engine::FormatError);
  EXPECT_EQ(out, "kept");
}

}  // namespace
