/*
 * Works out how long a capture plays, in whole milliseconds.
 */
#include "Tarv.AvatarWorker/CapturedFrames.h"

#include "engine/runtime/Numeric.h"

namespace Tarv::AvatarWorker {

std::int32_t CapturedFrames::DurationMilliseconds() const {
  if (frameRate_ < 1) return 0;
  const double milliseconds =
      static_cast<double>(frames_.size()) * 1000.0 / static_cast<double>(frameRate_);
  // One frame at 16 per second lasts 62.5 ms, which becomes 62.
  return Engine::SaturatingCast<std::int32_t>(Engine::Numeric::RoundHalfToEven(milliseconds));
}

}  // namespace Tarv::AvatarWorker
