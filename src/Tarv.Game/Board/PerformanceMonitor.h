#pragma once
// A small diagnostics panel that survives scene loads: frames per second (the last sample and
// the average of the samples), the memory allocated in megabytes, the realtime latency in a
// traffic-light colour, the connection state and a status text. It samples once a second of
// real time, and trims cached assets when the application pauses or memory runs low. The
// online session controller starts it and feeds it latency, connection and status.
// Owned by: its GameObject (the one instance). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/Text.h"

namespace Tarv::Game::Board {

class PerfMonitor final : public Core::SingletonBehaviour<PerfMonitor> {
  ENGINE_COMPONENT(PerfMonitor, Core::SingletonBehaviour<PerfMonitor>)
  ENGINE_FIELDS(statsLabel_, panel_, latencyLabel_, statusLabel_, connectionLabel_)

 public:
  // The bytes the engine has allocated. The default reads the process's resident memory;
  // tests replace it (until the static reset).
  using AllocatedBytesSource = std::function<std::int64_t()>;
  static void SetAllocatedBytesSource(AllocatedBytesSource source);
  static std::int64_t AllocatedBytes();

  // The latency's colours.
  static Engine::Color LatencyColor(std::int32_t milliseconds);

  PerfMonitor() = default;

  // ---- Labels ----
  void SetLabels(Engine::Ref<Engine::Text> stats, Engine::Ref<Engine::Text> latency,
                 Engine::Ref<Engine::Text> status, Engine::Ref<Engine::Text> connection) {
    statsLabel_ = std::move(stats);
    latencyLabel_ = std::move(latency);
    statusLabel_ = std::move(status);
    connectionLabel_ = std::move(connection);
  }
  void SetPanel(Engine::Ref<Engine::GameObject> panel) { panel_ = std::move(panel); }
  Engine::Ref<Engine::GameObject> Panel() const { return panel_; }

  // ---- Sampling state ----
  float SampleInterval() const { return sampleInterval_; }
  float SampleCount() const { return sampleCount_; }
  float FpsSum() const { return fpsSum_; }

  // ---- Commands ----
  void SetLatency(std::int32_t milliseconds);
  void SetConnected(bool connected);
  void SetStatusText(const std::string& text);
  // Compact: the long captions become the short one and the status label hides.
  void SetCompact(bool compact);
  void Hide();

  // The stats line of one sample.
  static std::string FormatStats(std::int32_t fps, std::int32_t average, std::int64_t megabytes);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnLowMemory();

  Engine::Ref<Engine::Text> statsLabel_;
  Engine::Ref<Engine::GameObject> panel_;
  Engine::Ref<Engine::Text> latencyLabel_;
  Engine::Ref<Engine::Text> statusLabel_;
  Engine::Ref<Engine::Text> connectionLabel_;
  float frameCount_ = 0.0f;
  float fpsSum_ = 0.0f;
  float sampleCount_ = 0.0f;
  float lastSampleTime_ = 0.0f;
  float sampleInterval_ = 1.0f;
  Engine::EventToken lowMemoryToken_;
};

}  // namespace Tarv::Game::Board
