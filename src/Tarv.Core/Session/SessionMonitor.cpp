#include "Tarv.Core/Session/SessionMonitor.h"

#include <limits>
#include <string>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/CoreServiceTexts.h"
#include "Tarv.Core/Session/CrashReport.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

namespace T = CoreServiceTexts;

Engine::Ref<SessionMonitor>& StoredInstance() {
  static Engine::Ref<SessionMonitor> instance;
  return instance;
}

}  // namespace

SessionMonitor::SessionMonitor() : lastLowMemoryTime_(std::numeric_limits<float>::lowest()) {}

void SessionMonitor::EnsureInstance() {
  if (StoredInstance()) return;
  Engine::Ref<Engine::GameObject> object =
      Engine::GameObject::Create(std::string(T::kSessionMonitorName));
  Engine::Object::DontDestroyOnLoad(object);
  StoredInstance() = object->AddComponent<SessionMonitor>();
}

Engine::Ref<SessionMonitor> SessionMonitor::Instance() { return StoredInstance(); }

std::int32_t SessionMonitor::GetMemoryMegabytes() {
  const Engine::Ref<SessionMonitor>& instance = StoredInstance();
  if (!instance || !instance->memoryRecorder_.Valid()) return 0;
  return static_cast<std::int32_t>(instance->memoryRecorder_.LastValue() / 1048576);
}

void SessionMonitor::Awake() {
  memoryRecorder_ = Engine::ProfilerRecorder::StartNew(Engine::ProfilerCategory::Memory(),
                                                       T::kMemoryStatisticName, 1);
  statsWait_ = Engine::WaitForSecondsRealtime(kStatsIntervalSeconds);
  sessionStart_ = Engine::Time::RealtimeSinceStartup();
  Engine::SceneManager::ActiveSceneChanged().Add(
      Engine::Delegate<Engine::Scene, Engine::Scene>::Bind(this,
                                                           &SessionMonitor::OnActiveSceneChanged));
  Engine::Application::LowMemory().Add(
      Engine::Delegate<>::Bind(this, &SessionMonitor::OnLowMemory));
}

void SessionMonitor::Start() {
  Engine::PlayerPrefs::SetInt(T::kPrefRunning, 1);
  Engine::PlayerPrefs::SetInt(T::kPrefPaused, 0);
  Engine::PlayerPrefs::Save();
  StartCoroutine(StatsLoop());
}

Engine::Coroutine SessionMonitor::StatsLoop() {
  for (;;) {
    WriteStats();
    co_yield statsWait_;
  }
}

void SessionMonitor::WriteStats() {
  const std::int32_t memory = GetMemoryMegabytes();
  const std::int32_t entries = AssetCache::GetEntryCount();
  const auto seconds =
      static_cast<std::int32_t>(Engine::Time::RealtimeSinceStartup() - sessionStart_);
  Engine::PlayerPrefs::SetInt(T::kPrefMemory, memory);
  Engine::PlayerPrefs::SetInt(T::kPrefAssetEntries, entries);
  Engine::PlayerPrefs::SetInt(T::kPrefSeconds, seconds);
  Engine::PlayerPrefs::Save();
  CrashReport::SetTag(T::kTagMemory, std::to_string(memory));
  CrashReport::SetTag(T::kTagAssetEntries, std::to_string(entries));
}

void SessionMonitor::OnActiveSceneChanged(Engine::Scene, Engine::Scene next) {
  const std::string name = next.Name();
  Engine::PlayerPrefs::SetString(T::kPrefLastScene, name);
  Engine::PlayerPrefs::Save();
  CrashReport::SetTag(T::kTagScene, name);
  CrashReport::AddBreadcrumb(std::string(T::kBreadcrumbSceneChange) + name);
}

void SessionMonitor::OnLowMemory() {
  const float now = Engine::Time::RealtimeSinceStartup();
  if (now - lastLowMemoryTime_ < kLowMemorySpacingSeconds) return;
  lastLowMemoryTime_ = now;
  CrashReport::AddBreadcrumb(std::string(T::kBreadcrumbLowMemory) +
                             Engine::SceneManager::GetActiveScene().Name());
  WriteStats();
}

void SessionMonitor::SetPausedFlag(bool paused) {
  Engine::PlayerPrefs::SetInt(T::kPrefPaused, paused ? 1 : 0);
  Engine::PlayerPrefs::Save();
}

void SessionMonitor::OnApplicationQuit() {
  Engine::PlayerPrefs::SetInt(T::kPrefRunning, 0);
  Engine::PlayerPrefs::Save();
}

void SessionMonitor::OnDestroy() {
  Engine::SceneManager::ActiveSceneChanged().Remove(
      Engine::Delegate<Engine::Scene, Engine::Scene>::Bind(this,
                                                           &SessionMonitor::OnActiveSceneChanged));
  Engine::Application::LowMemory().Remove(
      Engine::Delegate<>::Bind(this, &SessionMonitor::OnLowMemory));
  memoryRecorder_.Dispose();
  if (StoredInstance().Get() == this) StoredInstance().Reset();
}

}  // namespace Tarv::Core

ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad,
                    &Tarv::Core::SessionMonitor::EnsureInstance)
ENGINE_STATIC_RESET("Tarv::Core::SessionMonitor", { Tarv::Core::StoredInstance().Reset(); })
