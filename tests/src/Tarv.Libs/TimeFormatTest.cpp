#include <gtest/gtest.h>

#include <cmath>

#include "Tarv.Libs/TimeFormat.h"
#include "Tarv.Libs/TimeUtil.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Libs {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

TEST(LibsTimeFormatTest, SecondsAsHoursMinutesSecondsWithEachPartTruncated) {
  EXPECT_EQ(TimeFormat::FormatSecondsHms(3725.9f), "01:02:05");
  EXPECT_EQ(TimeFormat::FormatSecondsHms(0.0f), "00:00:00");
  EXPECT_EQ(TimeFormat::FormatSecondsHms(90061.0f), "25:01:01");
  EXPECT_EQ(TimeFormat::FormatSecondsHms(std::nanf("")), "00:00:00");
}

TEST(LibsTimeFormatTest, SpansWithAndWithoutSeconds) {
  const TimeSpan span(2, 3, 4, 5);
  EXPECT_EQ(TimeFormat::FormatSpan(span, true), "2d 03:04:05");
  // Without seconds the hours-minutes-seconds text carries days, hours and minutes.
  EXPECT_EQ(TimeFormat::FormatSpan(span, false), "02:03:04");
}

TEST(LibsTimeFormatTest, ReformatDateRewritesParsableTextsOnly) {
  EXPECT_EQ(TimeFormat::ReformatDate("2024-03-05T07:08:09"), "2024-03-05 07:08");
  EXPECT_EQ(TimeFormat::ReformatDate("3/5/2024 7:08 PM"), "2024-03-05 19:08");
  EXPECT_THROW(TimeFormat::ReformatDate("tomorrow"), Engine::FormatError);
  EXPECT_THROW(TimeFormat::ReformatDate(""), Engine::FormatError);
}

TEST(TimeUtilTest, DayIsSixToSeventeenUtcAndHourEighteenIsNeitherDayNorNight) {
  struct Case {
    int hour;
    int minute;
    bool day;
    bool night;
  };
  for (const Case& c :
       {Case{5, 59, false, true}, Case{6, 0, true, false}, Case{17, 59, true, false},
        Case{18, 0, false, false}, Case{18, 59, false, false}, Case{19, 0, false, true},
        Case{0, 0, false, true}}) {
    const DateTime now(2024, 6, 1, c.hour, c.minute, 0, DateTimeKind::Utc);
    Engine::Clock::SetSource([now] { return now; });
    EXPECT_EQ(TimeUtil::IsDaytime(), c.day) << c.hour << ":" << c.minute;
    EXPECT_EQ(TimeUtil::IsNightHour(now), c.night) << c.hour << ":" << c.minute;
  }
}

}  // namespace
}  // namespace Tarv::Libs
