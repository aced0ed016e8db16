#pragma once
// Remaining-time texts over the backend's date-time texts: the span until an end time,
// never negative, and its texts in days, hours, minutes and seconds. Texts that are
// empty or do not parse count as no time left; nothing here throws for them.
// Owned by: stateless (reads Engine::Clock). Thread: any.

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/TimeSpan.h"

namespace Tarv::Config {

class TimeFormat {
 public:
  TimeFormat() = delete;

  // The span from now (UTC) to the end time; zero when the text is none, empty, does
  // not parse or lies in the past. A text without an offset is local time.
  static Engine::TimeSpan GetRemaining(std::optional<std::string_view> endText);
  // The finished text for no time left; otherwise the days part (whole days > 0), the
  // hours part (with days), the minutes part (with hours or days) and always the
  // seconds part.
  static std::string FormatRemaining(std::optional<std::string_view> endText);
  static std::string FormatRemainingHms(std::optional<std::string_view> endText);
  // Total hours (not reduced modulo 24), minutes and seconds; the zero text for a span
  // of no positive length.
  static std::string FormatHms(Engine::TimeSpan span);
  // Whole days, hours, minutes and seconds; a negative span counts as zero.
  static std::string FormatDhms(Engine::TimeSpan span);
  // Seconds from start to end when both parse and end is later; otherwise 0.
  static double SecondsBetween(std::optional<std::string_view> startText,
                               std::optional<std::string_view> endText);
};

}  // namespace Tarv::Config
