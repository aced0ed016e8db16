#include "Tarv.Config/TimeFormat.h"

#include <cmath>
#include <cstdint>

#include "Tarv.Config/ConfigTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Format.h"

namespace Tarv::Config {
namespace {

// A date-time text as a UTC moment; a text without an offset is taken as local time.
std::optional<Engine::DateTime> ParseUtc(std::optional<std::string_view> text) {
  if (!text || text->empty()) return std::nullopt;
  return Engine::DateTime::TryParse(
      *text, Engine::DateTimeStyles::AssumeLocal | Engine::DateTimeStyles::AdjustToUniversal);
}

}  // namespace

Engine::TimeSpan TimeFormat::GetRemaining(std::optional<std::string_view> endText) {
  const auto end = ParseUtc(endText);
  if (!end) return Engine::TimeSpan::Zero;
  const Engine::TimeSpan remaining = *end - Engine::Clock::UtcNow();
  return remaining.TotalSeconds() > 0.0 ? remaining : Engine::TimeSpan::Zero;
}

std::string TimeFormat::FormatRemaining(std::optional<std::string_view> endText) {
  const Engine::TimeSpan r = GetRemaining(endText);
  if (r == Engine::TimeSpan::Zero) return std::string(ConfigTexts::kRemainingFinished);
  const std::int32_t days = r.Days();
  const std::int32_t hours = r.Hours();
  const std::int32_t minutes = r.Minutes();
  std::string text;
  if (days > 0) text += Engine::Format(ConfigTexts::kRemainingDaysPart, days);
  if (hours >= 1 || days >= 1) text += Engine::Format(ConfigTexts::kRemainingHoursPart, hours);
  if (minutes >= 1 || hours >= 1 || days >= 1) {
    text += Engine::Format(ConfigTexts::kRemainingMinutesPart, minutes);
  }
  text += Engine::Format(ConfigTexts::kRemainingSecondsPart, r.Seconds());
  return text;
}

std::string TimeFormat::FormatRemainingHms(std::optional<std::string_view> endText) {
  return FormatHms(GetRemaining(endText));
}

std::string TimeFormat::FormatHms(Engine::TimeSpan span) {
  if (span.TotalSeconds() <= 0.0) return std::string(ConfigTexts::kHmsZero);
  const auto s = static_cast<std::int64_t>(std::floor(span.TotalSeconds()));
  return Engine::Format(ConfigTexts::kHmsFormat, s / 3600, (s % 3600) / 60, s % 60);
}

std::string TimeFormat::FormatDhms(Engine::TimeSpan span) {
  if (span < Engine::TimeSpan::Zero) span = Engine::TimeSpan::Zero;
  const auto days = static_cast<std::int64_t>(span.TotalDays());
  return Engine::Format(ConfigTexts::kDhmsFormat, days, span.Hours(), span.Minutes(),
                        span.Seconds());
}

double TimeFormat::SecondsBetween(std::optional<std::string_view> startText,
                                  std::optional<std::string_view> endText) {
  const auto start = ParseUtc(startText);
  const auto end = ParseUtc(endText);
  if (!start || !end) return 0.0;
  const double seconds = (*end - *start).TotalSeconds();
  return seconds > 0.0 ? seconds : 0.0;
}

}  // namespace Tarv::Config
