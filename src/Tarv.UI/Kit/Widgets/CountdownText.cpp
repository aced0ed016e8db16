#include "Tarv.UI/Kit/Widgets/CountdownText.h"

#include <cmath>
#include <limits>

#include "Tarv.UI/Kit/Widgets/KitWidgetTexts.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI::CountdownText {

std::array<std::string, 3> Parts(Engine::TimeSpan left) {
  return {std::to_string(left.Days()), std::to_string(left.Hours()),
          std::to_string(left.Minutes())};
}

std::int64_t SecondsLeft(std::int64_t remainingAtFetch, double elapsed) {
  // Single precision, as the count is kept: whole seconds stay exact up to 2^24.
  const float difference = static_cast<float>(remainingAtFetch) - static_cast<float>(elapsed);
  const double left = std::trunc(static_cast<double>(difference));
  // Saturate so that an absurd count from the backend cannot overflow the conversion.
  constexpr double kMax = 9.2e18;
  if (!(left > -kMax)) return std::numeric_limits<std::int64_t>::min();
  if (left > kMax) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(left);
}

std::string Remaining(std::int64_t seconds) {
  namespace Texts = KitWidgetTexts;
  if (seconds < 60) return Engine::Format(Texts::kTimedSecondsFormat, seconds);
  // (s + 59) / 60 without overflowing at the top of the range.
  const std::int64_t minutes = seconds / 60 + (seconds % 60 != 0 ? 1 : 0);
  if (minutes >= 60) {
    const std::int64_t hours = minutes / 60;
    return Engine::Format(Texts::kTimedHoursFormat, hours, minutes - hours * 60);
  }
  return Engine::Format(Texts::kTimedMinutesFormat, minutes);
}

}  // namespace Tarv::UI::CountdownText
