/*
 * Frames are counted in Update and turned into one stats line when the sample interval has run
 * out, while latency, connection and status go to their labels as soon as their setters are
 * called. A missing label or panel skips that output only; sampling carries on without the stats
 * label. The low-memory handler is held through a token, added on enable and removed on disable.
 * The byte count comes from a replaceable source shared by the whole process.
 */
#include "Tarv.Game/Board/PerformanceMonitor.h"

#include <string>

#include "Tarv.Core/Content/AssetMemoryJanitor.h"
#include "Tarv.Core/Singletons/StaticResetRegistry.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/platform/ProfilerRecorder.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Tarv::Game::Board {
namespace {

constexpr std::int64_t kBytesPerMegabyte = 1048576;

// The reset hook is registered once, when the source is first used. Its inner Source() call runs
// only at the reset, after this initialisation has finished.
PerfMonitor::AllocatedBytesSource& Source() {
  static PerfMonitor::AllocatedBytesSource source = [] {
    Core::StaticResetRegistry::Register([] { Source() = nullptr; });
    return PerfMonitor::AllocatedBytesSource{};
  }();
  return source;
}

// Truncates toward zero; a value beyond the 32-bit range keeps its sign's limit.
std::int32_t Truncate(float value) {
  // NaN is the one value unequal to itself; casting it to an integer would be undefined.
  if (!(value == value)) return 0;
  // As a float this limit rounds up to 2147483648, so with >= every value that reaches the cast
  // fits.
  if (value >= 2147483647.0f) return 2147483647;
  if (value <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<std::int32_t>(value);
}

}  // namespace

void PerfMonitor::SetAllocatedBytesSource(AllocatedBytesSource source) {
  Source() = std::move(source);
}

// Without a source or a resident-memory reading the result is 0.
std::int64_t PerfMonitor::AllocatedBytes() {
  if (Source()) return Source()();
  return Engine::ProfilerRecorder::ReadResidentBytes().value_or(0);
}

// Both limits are inclusive: 220 is still green, 221 and 400 are yellow, 401 is red.
Engine::Color PerfMonitor::LatencyColor(std::int32_t milliseconds) {
  if (milliseconds <= 220) return Engine::Color(0, 1, 0, 1);
  if (milliseconds <= 400) return Engine::Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1);
  return Engine::Color(1, 0, 0, 1);
}

std::string PerfMonitor::FormatStats(std::int32_t fps, std::int32_t average,
                                     std::int64_t megabytes) {
  return Engine::Format(BoardTexts::kStatsFormat, fps, average, megabytes);
}

void PerfMonitor::Awake() {
  SingletonBehaviour::Awake();
  Engine::Object::DontDestroyOnLoad(Engine::Ref<Engine::Object>(GetGameObject()));
}

void PerfMonitor::Start() {
  // The first window opens here, so time before the start does not lower the first sample.
  lastSampleTime_ = Engine::Time::RealtimeSinceStartup();
  frameCount_ = 0.0f;
}

void PerfMonitor::OnEnable() {
  lowMemoryToken_ = Engine::Application::LowMemory().Add([self = Engine::Ref<PerfMonitor>(this)] {
    if (self) self->OnLowMemory();
  });
}

void PerfMonitor::OnDisable() { Engine::Application::LowMemory().Remove(lowMemoryToken_); }

void PerfMonitor::OnApplicationPause(bool paused) {
  if (paused) Core::AssetMemoryJanitor::TrimNow();
}

void PerfMonitor::OnLowMemory() { Core::AssetMemoryJanitor::TrimNow(); }

void PerfMonitor::Update() {
  frameCount_ += 1.0f;
  const float now = Engine::Time::RealtimeSinceStartup();
  if (!(now > lastSampleTime_ + sampleInterval_)) return;
  // Divides by the time really elapsed, not by the interval: 90 frames in 1.5 s give 60.
  const float fps = frameCount_ / (now - lastSampleTime_);
  sampleCount_ += 1.0f;
  // The average weighs samples equally, whatever their length: 60 and 30 give 45.
  fpsSum_ += fps;
  const std::int64_t megabytes = AllocatedBytes() / kBytesPerMegabyte;
  if (statsLabel_) {
    statsLabel_->SetText(FormatStats(Truncate(fps), Truncate(fpsSum_ / sampleCount_), megabytes));
  }
  frameCount_ = 0.0f;
  lastSampleTime_ = now;
}

void PerfMonitor::SetLatency(std::int32_t milliseconds) {
  if (!latencyLabel_) return;
  latencyLabel_->SetText(std::to_string(milliseconds) + std::string(BoardTexts::kLatencySuffix));
  latencyLabel_->SetColor(LatencyColor(milliseconds));
}

void PerfMonitor::SetConnected(bool connected) {
  if (!connectionLabel_) return;
  connectionLabel_->SetText(
      std::string(connected ? BoardTexts::kConnectedText : BoardTexts::kDisconnectedText));
  connectionLabel_->SetColor(connected ? Engine::Color(0, 1, 0, 1) : Engine::Color(1, 0, 0, 1));
}

void PerfMonitor::SetStatusText(const std::string& text) {
  if (statusLabel_) statusLabel_->SetText(std::string(BoardTexts::kStatusPrefix) + text);
}

void PerfMonitor::SetCompact(bool compact) {
  if (!panel_) return;
  const std::string first = Engine::Utf8::ToLowerInvariant(BoardTexts::kCaptionFull);
  const std::string second = Engine::Utf8::ToLowerInvariant(BoardTexts::kCaptionCompactForm);
  for (const Engine::Ref<Engine::Text>& text :
       panel_->GetComponentsInChildren<Engine::Text>(true)) {
    const std::string current = Engine::Utf8::ToLowerInvariant(text->GetText());
    // Only texts that already hold one of the two captions, ignoring case, are rewritten; other
    // texts under the panel stay as they are.
    if (current != first && current != second) continue;
    text->SetText(std::string(compact ? BoardTexts::kCaptionCompact : BoardTexts::kCaptionFull));
  }
  if (statusLabel_) statusLabel_->GetGameObject()->SetActive(!compact);
  // Either mode shows the panel again, also after Hide.
  panel_->SetActive(true);
}

void PerfMonitor::Hide() {
  if (panel_) panel_->SetActive(false);
}

}  // namespace Tarv::Game::Board

ENGINE_DEFINE_FIELDS(Tarv::Game::Board::PerfMonitor)
