#pragma once
// TimingLog: one-line timing traces for the engine log, stamped with the real time since
// start-up and the current time scale (CoreToolTexts::kTimingFormat).
// Owned by: stateless. Thread: main thread (it reads the frame clocks).

#include <string_view>

#include "engine/runtime/Format.h"

namespace Tarv::Core {

class TimingLog {
 public:
  TimingLog() = delete;

  // Writes the line as a plain log message. The detail is anything Engine::Format prints.
  static void Log(std::string_view label, const Engine::FormatArg& detail);
};

}  // namespace Tarv::Core
