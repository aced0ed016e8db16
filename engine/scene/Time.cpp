#include "engine/scene/Time.h"

#include <chrono>
#include <cmath>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

double SteadySeconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

double Time::RealtimeSinceStartupAsDouble() {
  if (systemClock_) return SteadySeconds() - systemClockStart_;
  return virtualRealtime_;
}

void Time::SetTimeScale(float scale) {
  if (std::isnan(scale) || scale < 0.0f) {
    throw ArgumentOutOfRangeError("Time::SetTimeScale: the time scale must be 0 or more, not " +
                                  std::to_string(scale));
  }
  timeScale_ = scale;
}

void Time::BeginFrame(double unscaledDelta) {
  if (std::isnan(unscaledDelta) || unscaledDelta < 0.0) {
    throw ArgumentOutOfRangeError("Time::BeginFrame: a frame cannot last " +
                                  std::to_string(unscaledDelta) + " seconds");
  }
  if (captureDeltaTime_ > 0.0f) unscaledDelta = static_cast<double>(captureDeltaTime_);
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDelta;
  unscaledTime_ += unscaledDelta;
  deltaTime_ = unscaledDelta * static_cast<double>(timeScale_);
  scaledTime_ += deltaTime_;
  if (!systemClock_) virtualRealtime_ += unscaledDelta;
}

void Time::SetCaptureDeltaTime(float seconds) {
  if (std::isnan(seconds) || seconds < 0.0f) {
    throw ArgumentOutOfRangeError("Time::SetCaptureDeltaTime: a capture step cannot be " +
                                  std::to_string(seconds) + " seconds");
  }
  captureDeltaTime_ = seconds;
}

void Time::UseSystemClock(bool useSystemClock) {
  if (useSystemClock == systemClock_) return;
  if (useSystemClock) {
    // Real time carries on from where the virtual clock stood.
    systemClockStart_ = SteadySeconds() - virtualRealtime_;
  } else {
    virtualRealtime_ = SteadySeconds() - systemClockStart_;
  }
  systemClock_ = useSystemClock;
}

void Time::AdvanceVirtualRealtime(double seconds) {
  if (std::isnan(seconds) || seconds < 0.0) {
    throw ArgumentOutOfRangeError("Time::AdvanceVirtualRealtime: cannot move the clock by " +
                                  std::to_string(seconds) + " seconds");
  }
  if (!systemClock_) virtualRealtime_ += seconds;
}

void Time::Reset() {
  scaledTime_ = 0.0;
  deltaTime_ = 0.0;
  unscaledTime_ = 0.0;
  unscaledDeltaTime_ = 0.0;
  virtualRealtime_ = 0.0;
  systemClockStart_ = 0.0;
  frameCount_ = 0;
  timeScale_ = 1.0f;
  captureDeltaTime_ = 0.0f;
  systemClock_ = false;
}

ENGINE_STATIC_RESET("Engine::Time", { Time::Reset(); })

}  // namespace Engine
