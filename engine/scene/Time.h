#pragma once
// Engine::Time: the frame clocks. Scaled time and delta (the game's world time, frozen at a
// time scale of 0), unscaled time and delta (the interface's), real time since start-up (real
// seconds, unaffected by the scale) and the frame count. The player advances them once a
// frame; in a real run real time follows the system's monotonic clock, under test every
// clock is virtual and moves only when TestWorld steps a frame.
// Owned by: static state, reset to zero (virtual clock, scale 1) by the static reset.
// Thread: main thread only.

#include <cstdint>

namespace Engine {

class Time {
 public:
  Time() = delete;

  // ---- Scaled (the engine's `time`; `Time()` cannot be a member of Time) ----
  // Seconds of scaled time at the start of this frame.
  static float ScaledTime() { return static_cast<float>(scaledTime_); }
  static double ScaledTimeAsDouble() { return scaledTime_; }
  // Scaled seconds from the last frame to this one: UnscaledDeltaTime() * TimeScale().
  static float DeltaTime() { return static_cast<float>(deltaTime_); }

  // ---- Unscaled ----
  static float UnscaledTime() { return static_cast<float>(unscaledTime_); }
  static double UnscaledTimeAsDouble() { return unscaledTime_; }
  static float UnscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }

  // ---- Real time ----
  // Seconds since start-up, read when asked (in a real run it moves within a frame too).
  static float RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
  static double RealtimeSinceStartupAsDouble();

  // Frames begun since start-up; 0 before the first frame.
  static std::int32_t FrameCount() { return frameCount_; }

  // Factor from unscaled to scaled time; 0 freezes the world. A negative or not-a-number
  // scale is an ArgumentOutOfRangeError.
  static float TimeScale() { return timeScale_; }
  static void SetTimeScale(float scale);

  // While above 0, every frame lasts exactly this many unscaled seconds, however much real
  // time passed: a capture (the avatar worker's frames) moves tweens, animators and
  // particles by one step per frame. 0 (the default) follows the clock. A negative or
  // not-a-number step is an ArgumentOutOfRangeError.
  static float CaptureDeltaTime() { return captureDeltaTime_; }
  static void SetCaptureDeltaTime(float seconds);

  // ---- Driving the clocks (the player and the test world) ----
  // Starts a frame that follows the previous one by unscaledDelta seconds (>= 0), or by the
  // capture step while one is set. With the virtual clock real time moves by the same
  // amount.
  static void BeginFrame(double unscaledDelta);
  // Real time from the system's monotonic clock (a real run) or virtual (tests, the default).
  static void UseSystemClock(bool useSystemClock);
  static bool UsesSystemClock() { return systemClock_; }
  // Moves the virtual real-time clock without a frame (a test's idle wait).
  static void AdvanceVirtualRealtime(double seconds);
  static void Reset();

 private:
  static inline double scaledTime_ = 0.0;
  static inline double deltaTime_ = 0.0;
  static inline double unscaledTime_ = 0.0;
  static inline double unscaledDeltaTime_ = 0.0;
  static inline double virtualRealtime_ = 0.0;
  static inline double systemClockStart_ = 0.0;
  static inline std::int32_t frameCount_ = 0;
  static inline float timeScale_ = 1.0f;
  static inline float captureDeltaTime_ = 0.0f;
  static inline bool systemClock_ = false;
};

}  // namespace Engine
