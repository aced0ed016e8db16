#include <gtest/gtest.h>

#include "Tarv.Config/ConfigTexts.h"
#include "Tarv.Config/TimeFormat.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::Config {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

class TimeFormatTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Clock::SetSource([] { return DateTime(2024, 1, 10, 12, 0, 0, DateTimeKind::Utc); });
    Engine::Clock::SetTimeZone("UTC");
  }
};

TEST_F(TimeFormatTest, RemainingTimeIsNeverNegativeAndZeroForTextsThatDoNotParse) {
  EXPECT_EQ(TimeFormat::GetRemaining("2024-01-10T12:00:30Z"), TimeSpan::FromSeconds(30));
  EXPECT_EQ(TimeFormat::GetRemaining("2024-01-10T11:59:59Z"), TimeSpan::Zero);
  for (auto text :
       {std::optional<std::string_view>{}, std::optional<std::string_view>{""},
        std::optional<std::string_view>{"soon"}, std::optional<std::string_view>{"2024-13-45"}}) {
    EXPECT_EQ(TimeFormat::GetRemaining(text), TimeSpan::Zero);
    EXPECT_EQ(TimeFormat::FormatRemaining(text), ConfigTexts::kRemainingFinished);
    EXPECT_EQ(TimeFormat::FormatRemainingHms(text), ConfigTexts::kHmsZero);
  }
}

TEST_F(TimeFormatTest, ATextWithoutOffsetIsLocalTimeAndOffsetsAreHonoured) {
  Engine::Clock::SetTimeZone("Europe/Berlin");  // UTC+1 in January
  EXPECT_EQ(TimeFormat::GetRemaining("2024-01-10 13:01:00"), TimeSpan::FromSeconds(60));
  EXPECT_EQ(TimeFormat::GetRemaining("2024-01-10T14:02:00+02:00"), TimeSpan::FromSeconds(120));
}

TEST_F(TimeFormatTest, FormatRemainingShowsTheLeadingPartsFromTheFirstNonZeroOne) {
  struct Case {
    const char* end;
    const char* text;
  };
  for (const Case& c :
       {Case{"2024-01-10T11:59:59Z", "Ended"}, Case{"2024-01-10T12:00:59Z", "59s"},
        Case{"2024-01-10T12:05:00Z", "5m 0s"}, Case{"2024-01-10T13:00:07Z", "1h 0m 7s"},
        Case{"2024-01-12T12:00:05Z", "2d 0h 0m 5s"}}) {
    EXPECT_EQ(TimeFormat::FormatRemaining(c.end), c.text) << c.end;
  }
  EXPECT_EQ(TimeFormat::FormatRemainingHms("2024-01-11T13:01:01Z"), "25:01:01");
}

TEST_F(TimeFormatTest, FormatHmsKeepsHoursBeyondADayAndHasItsOwnZeroText) {
  EXPECT_EQ(TimeFormat::FormatHms(TimeSpan::FromSeconds(90061)), "25:01:01");
  EXPECT_EQ(TimeFormat::FormatHms(TimeSpan::FromSeconds(3725.9)), "01:02:05");
  EXPECT_EQ(TimeFormat::FormatHms(TimeSpan::FromHours(123)), "123:00:00");
  EXPECT_EQ(TimeFormat::FormatHms(TimeSpan::Zero), ConfigTexts::kHmsZero);
  EXPECT_EQ(TimeFormat::FormatHms(TimeSpan::FromSeconds(-5)), ConfigTexts::kHmsZero);
  EXPECT_NE(ConfigTexts::kHmsZero, ConfigTexts::kRemainingFinished);
}

TEST_F(TimeFormatTest, FormatDhmsSplitsIntoDaysAndCountsNegativeSpansAsZero) {
  EXPECT_EQ(TimeFormat::FormatDhms(TimeSpan::FromSeconds(90061)), "1d 01:01:01");
  EXPECT_EQ(TimeFormat::FormatDhms(TimeSpan::FromSeconds(59)), "0d 00:00:59");
  EXPECT_EQ(TimeFormat::FormatDhms(TimeSpan::FromSeconds(-90061)), "0d 00:00:00");
}

TEST_F(TimeFormatTest, SecondsBetweenIsPositiveOrZero) {
  EXPECT_EQ(TimeFormat::SecondsBetween("2024-01-10T12:00:00Z", "2024-01-10T12:01:30.5Z"), 90.5);
  EXPECT_EQ(TimeFormat::SecondsBetween("2024-01-10T12:01:30Z", "2024-01-10T12:00:00Z"), 0.0);
  EXPECT_EQ(TimeFormat::SecondsBetween("", "2024-01-10T12:00:00Z"), 0.0);
  EXPECT_EQ(TimeFormat::SecondsBetween("2024-01-10T12:00:00Z", std::nullopt), 0.0);
  EXPECT_EQ(TimeFormat::SecondsBetween("x", "2024-01-10T12:00:00Z"), 0.0);
}

}  // namespace
}  // namespace Tarv::Config
