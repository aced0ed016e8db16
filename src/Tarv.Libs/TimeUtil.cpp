#include "Tarv.Libs/TimeUtil.h"

#include "Tarv.Libs/LibsTexts.h"
#include "engine/runtime/Clock.h"

namespace Tarv::Libs {

bool TimeUtil::IsDaytime() {
  const int hour = Engine::Clock::UtcNow().Hour();
  return hour >= LibsTexts::kDayStartHour && hour < LibsTexts::kDayEndHour;
}

bool TimeUtil::IsNightHour(const Engine::DateTime& time) {
  const int hour = time.Hour();
  return hour > LibsTexts::kDayEndHour || hour < LibsTexts::kDayStartHour;
}

}  // namespace Tarv::Libs
