#pragma once
// Keeps a small record of the running session where a crash cannot erase it: a running flag
// (1 from the start until a clean quit, so a 1 at the next start means the last run did not
// end cleanly), the paused flag, the last active scene, and every 10 seconds of real time the
// memory in use, the loaded asset-cache entries and the seconds since start, each write saved
// at once. The same values go to the crash reporter as tags; scene changes and low-memory
// warnings (at most one per 60 s) go as breadcrumbs.
// Owned by: its GameObject in the surviving scene, made by the start-up hook; the static
// instance is a Ref. Thread: main thread.

#include <cstdint>

#include "engine/platform/ProfilerRecorder.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Scene.h"

namespace Tarv::Core {

class SessionMonitor final : public Engine::Behaviour {
  ENGINE_COMPONENT(SessionMonitor, Engine::Behaviour)

 public:
  static constexpr float kStatsIntervalSeconds = 10.0f;
  static constexpr float kLowMemorySpacingSeconds = 60.0f;

  SessionMonitor();

  // Start-up set-up: makes the persistent monitor unless one lives.
  static void EnsureInstance();
  static Engine::Ref<SessionMonitor> Instance();
  // Whole megabytes of the memory recorder's value; 0 without a live monitor or a valid
  // recorder.
  static std::int32_t GetMemoryMegabytes();

  // One write of memory, asset entries and seconds (saved), and the two tags.
  void WriteStats();
  // 1 for true; saved.
  void SetPausedFlag(bool paused);
  float LastLowMemoryTime() const { return lastLowMemoryTime_; }

  // Handlers (public for the events they are bound to).
  void OnActiveSceneChanged(Engine::Scene previous, Engine::Scene next);
  void OnLowMemory();

 protected:
  void Awake() override;
  // Begin: running 1, paused 0, then the stats loop.
  void Start() override;
  void OnApplicationPause(bool paused) override { SetPausedFlag(paused); }
  // ClearRunning: the clean end of the run.
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  Engine::Coroutine StatsLoop();

  Engine::ProfilerRecorder memoryRecorder_;
  Engine::WaitForSecondsRealtime statsWait_{kStatsIntervalSeconds};
  float sessionStart_ = 0.0f;
  float lastLowMemoryTime_;
};

}  // namespace Tarv::Core
