#include "Tarv.Core/Ui/UiTime.h"

#include "engine/scene/Time.h"

namespace Tarv::Core {

bool UiTime::Throttle(float& next, float interval) {
  const float now = Engine::Time::UnscaledTime();
  if (now < next) return false;
  next = now + interval;
  return true;
}

}  // namespace Tarv::Core
