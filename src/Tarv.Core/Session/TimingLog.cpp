#include "Tarv.Core/Session/TimingLog.h"

#include <array>

#include "Tarv.Core/CoreToolTexts.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {

void TimingLog::Log(std::string_view label, const Engine::FormatArg& detail) {
  const float realTime = Engine::Time::RealtimeSinceStartup();
  const float timeScale = Engine::Time::TimeScale();
  const std::array<Engine::FormatArg, 4> args{label, realTime, timeScale, detail};
  Engine::Debug::Log(Engine::FormatList(CoreToolTexts::kTimingFormat, args));
}

}  // namespace Tarv::Core
