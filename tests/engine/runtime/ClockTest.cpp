#include "engine/runtime/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace {

using Engine::Clock;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

DateTime SystemUtcNow() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixTimeMilliseconds(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

bool NearSystemTime(DateTime value) {
  const TimeSpan difference = value - SystemUtcNow();
  return difference.Duration() < TimeSpan::FromSeconds(5);
}

TEST(Clock, SourceGivesUtcNowAndTheZoneGivesNow) {
  Clock::SetSource([] { return DateTime(2024, 7, 1, 10, 0, 0); });  // kind is ignored
  EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 7, 1, 10, 0, 0));
  EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);

  Clock::SetTimeZone("Asia/Tokyo");
  EXPECT_EQ(Clock::Now(), DateTime(2024, 7, 1, 19, 0, 0));
  EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
  Clock::SetTimeZone("America/New_York");
  EXPECT_EQ(Clock::Now(), DateTime(2024, 7, 1, 6, 0, 0));
  EXPECT_EQ(Clock::TimeZoneName(), "America/New_York");
}

TEST(Clock, EmptySourceRestoresTheSystemClock) {
  Clock::SetSource([] { return DateTime(2001, 1, 1); });
  Clock::SetSource(nullptr);
  EXPECT_TRUE(NearSystemTime(Clock::UtcNow()));
}

TEST(Clock, UnknownZoneIsAnErrorAndKeepsTheZone) {
  Clock::SetTimeZone("Europe/Paris");
  EXPECT_THROW(Clock::SetTimeZone("Not/A_Zone"), Engine::ArgumentError);
  EXPECT_THROW(Clock::SetTimeZone(""), Engine::ArgumentError);
  EXPECT_EQ(Clock::TimeZoneName(), "Europe/Paris");
}

TEST(Clock, OffsetsDependOnTheKindOfTheValue) {
  Clock::SetTimeZone("Europe/Berlin");
  // 01:30 UTC on 2024-03-31 is after the spring-forward; 01:30 local is before it.
  EXPECT_EQ(Clock::GetUtcOffset(DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Utc)),
            TimeSpan(2, 0, 0));
  EXPECT_EQ(Clock::GetUtcOffset(DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Local)),
            TimeSpan(1, 0, 0));
  EXPECT_EQ(Clock::GetUtcOffset(DateTime(2024, 3, 31, 1, 30, 0)), TimeSpan(1, 0, 0));
  Clock::SetTimeZone("UTC");
  EXPECT_EQ(Clock::GetUtcOffset(DateTime(2024, 7, 1, 0, 0, 0, DateTimeKind::Local)),
            TimeSpan::Zero);
}

TEST(Clock, StaticResetRestoresSystemClockAndZone) {
  Clock::UseSystemTimeZone();
  const std::string systemZone = Clock::TimeZoneName();
  Clock::SetSource([] { return DateTime(2001, 1, 1); });
  Clock::SetTimeZone(systemZone == "Asia/Tokyo" ? "Europe/Berlin" : "Asia/Tokyo");

  Engine::StaticReset::ResetAll();

  EXPECT_TRUE(NearSystemTime(Clock::UtcNow()));
  EXPECT_EQ(Clock::TimeZoneName(), systemZone);
}

// A source may itself ask the clock for things without deadlocking it.
TEST(Clock, SourceMayUseTheClock) {
  Clock::SetTimeZone("Asia/Tokyo");
  Clock::SetSource([] {
    const TimeSpan offset = Clock::GetUtcOffset(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    return DateTime(2024, 1, 1).Add(offset);
  });
  EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 1, 1, 9, 0, 0));
}

}  // namespace
