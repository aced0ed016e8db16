#include "Tarv.Libs/TimeFormat.h"

#include <cmath>
#include <cstdint>

#include "Tarv.Config/ConfigTexts.h"
#include "Tarv.Libs/LibsTexts.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"

namespace Tarv::Libs {

std::string TimeFormat::FormatSecondsHms(float seconds) {
  const std::int32_t hours = Engine::SaturatingCast<std::int32_t>(seconds) / 3600;
  const std::int32_t minutes =
      Engine::SaturatingCast<std::int32_t>(std::fmod(seconds, 3600.0f)) / 60;
  const std::int32_t secs = Engine::SaturatingCast<std::int32_t>(std::fmod(seconds, 60.0f));
  return Engine::Format(LibsTexts::kSecondsHmsFormat, hours, minutes, secs);
}

std::string TimeFormat::FormatSpan(Engine::TimeSpan span, bool withSeconds) {
  if (withSeconds) {
    return Engine::Format(LibsTexts::kSpanWithSecondsFormat, span.Days(), span.Hours(),
                          span.Minutes(), span.Seconds());
  }
  return Engine::Format(Config::ConfigTexts::kHmsFormat, span.Days(), span.Hours(), span.Minutes());
}

std::string TimeFormat::ReformatDate(std::string_view text) {
  return Engine::DateTime::Parse(text).ToString(LibsTexts::kReformatDateFormat);
}

}  // namespace Tarv::Libs
