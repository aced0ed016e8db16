#pragma once
// Time texts of the interface: seconds as hours, minutes and seconds, spans as days,
// hours, minutes (and seconds), and dates rewritten in one fixed format.
// Owned by: stateless. Thread: any.

#include <string>
#include <string_view>

#include "engine/runtime/TimeSpan.h"

namespace Tarv::Libs {

class TimeFormat {
 public:
  TimeFormat() = delete;

  // Whole hours, minutes (0-59) and seconds (0-59) of a number of seconds, each part
  // truncated (3725.9 gives 1, 2, 5).
  static std::string FormatSecondsHms(float seconds);
  // With seconds: days, hours, minutes and seconds; without: days, hours and minutes in
  // the configuration's hours-minutes-seconds format.
  static std::string FormatSpan(Engine::TimeSpan span, bool withSeconds);
  // The date and time read with the invariant culture's rules and written in
  // LibsTexts::kReformatDateFormat; text that does not parse is an Engine::FormatError.
  static std::string ReformatDate(std::string_view text);
};

}  // namespace Tarv::Libs
