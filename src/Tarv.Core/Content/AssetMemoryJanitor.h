#pragma once
// The asset memory janitor: one deferred memory pass at a time (Start): at least 20 seconds
// after the last unused-asset unload it trims the asset cache to its budget and starts an
// unload; a pass is given up when the active scene changes. Also its start-up reset, the
// pass's exit step, an immediate trim (for the battle presentation) and the unload that
// runs at most once at a time and not more often than asked.
// Owned by: static state (process-wide). Thread: main thread only; no lock.

#include <cstdint>
#include <memory>

#include "engine/scene/AsyncOperation.h"

namespace Tarv::Core {

class AssetMemoryJanitor {
 public:
  AssetMemoryJanitor() = delete;

  // Seconds between unloads that a pass keeps to.
  static constexpr float kPassIntervalSeconds = 20.0f;

  // ---- Commands ----
  // Starts a pass unless one runs (fire-and-forget); records the active scene either way,
  // so a running pass goes on only while that scene stays active.
  static void Start();
  // Start-up reset: last unload time to minus infinity, no pending unload, not running, and
  // the generation advanced so that a pass of an earlier generation stops at its next check.
  static void ResetState();
  // Trims the asset cache with a budget of 0, then UnloadUnusedIfDue(0).
  static void TrimNow();
  // Lets the next unload run without waiting for its interval.
  static void AllowUnloadNow();
  // The maintenance loop's exit step: clears the running flag only when the generation is
  // still the one the loop started in (after a reset the flag belongs to the new state).
  static void FinishLoop(std::int32_t startGeneration);
  // Nothing while an unload is still running or less than minInterval seconds of real time
  // have passed since the last one; otherwise records now and starts one.
  static void UnloadUnusedIfDue(float minIntervalSeconds);

  // ---- State (the content system's maintenance pass reads and writes it) ----
  static float LastUnloadTime();
  static std::shared_ptr<Engine::AsyncOperation> UnloadOperation();
  static bool IsRunning();
  static void SetRunning(bool running);
  static std::int32_t Generation();
  static std::int32_t SceneHandle();

  // Runs at each trim of a pass, before it (a test makes it throw).
  static void SetPassHookForTesting(void (*hook)());
};

}  // namespace Tarv::Core
