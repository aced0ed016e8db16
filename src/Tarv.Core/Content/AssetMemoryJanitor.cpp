#include "Tarv.Core/Content/AssetMemoryJanitor.h"

#include <limits>

#include "Tarv.Core/Content/AssetCache.h"
#include "engine/content/Resources.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

struct JanitorState {
  float lastUnloadTime = -std::numeric_limits<float>::infinity();
  std::shared_ptr<Engine::AsyncOperation> unloadOperation;
  bool running = false;
  std::int32_t generation = 0;
  std::int32_t sceneHandle = 0;
};

JanitorState& State() {
  static JanitorState state;
  return state;
}

std::int32_t ActiveSceneHandle() { return Engine::SceneManager::GetActiveScene().Handle(); }

void (*passHook)() = nullptr;

Engine::Task<void> RunPass(std::int32_t generation) {
  JanitorState& state = State();
  // A fault in one pass (a trim that throws) is logged and ends only that pass: the exit step
  // still runs, so the next Start begins a pass again instead of finding one "running" for
  // the rest of the run.
  try {
    co_await Engine::NextFrame();
    while (Engine::Application::IsPlaying() && state.generation == generation &&
           ActiveSceneHandle() == state.sceneHandle) {
      if (state.unloadOperation && !state.unloadOperation->IsDone()) {
        co_await Engine::NextFrame();
        continue;
      }
      const float remaining = AssetMemoryJanitor::kPassIntervalSeconds -
                              (Engine::Time::RealtimeSinceStartup() - state.lastUnloadTime);
      if (remaining <= 0.0f) {
        if (passHook) passHook();
        AssetCache::TrimToBudget();
        AssetMemoryJanitor::UnloadUnusedIfDue(0.0f);
        break;
      }
      co_await Engine::Delay(remaining);
    }
  } catch (...) {
    Engine::Debug::LogError("AssetMemoryJanitor: a memory pass failed");
    Engine::Debug::LogException(std::current_exception());
  }
  AssetMemoryJanitor::FinishLoop(generation);
}

}  // namespace

void AssetMemoryJanitor::Start() {
  JanitorState& state = State();
  state.sceneHandle = ActiveSceneHandle();
  if (state.running) return;
  state.running = true;
  RunPass(state.generation).Forget();
}

void AssetMemoryJanitor::SetPassHookForTesting(void (*hook)()) { passHook = hook; }

void AssetMemoryJanitor::ResetState() {
  JanitorState& state = State();
  state.lastUnloadTime = -std::numeric_limits<float>::infinity();
  state.unloadOperation.reset();
  state.running = false;
  ++state.generation;
}

void AssetMemoryJanitor::TrimNow() {
  AssetCache::Trim(0);
  UnloadUnusedIfDue(0.0f);
}

void AssetMemoryJanitor::AllowUnloadNow() {
  State().lastUnloadTime = -std::numeric_limits<float>::infinity();
}

void AssetMemoryJanitor::FinishLoop(std::int32_t startGeneration) {
  JanitorState& state = State();
  if (state.generation == startGeneration) state.running = false;
}

void AssetMemoryJanitor::UnloadUnusedIfDue(float minIntervalSeconds) {
  JanitorState& state = State();
  if (state.unloadOperation && !state.unloadOperation->IsDone()) return;
  const float now = Engine::Time::RealtimeSinceStartup();
  if (minIntervalSeconds > now - state.lastUnloadTime) return;
  state.lastUnloadTime = now;
  state.unloadOperation = Engine::Resources::UnloadUnusedAssets();
}

float AssetMemoryJanitor::LastUnloadTime() { return State().lastUnloadTime; }

std::shared_ptr<Engine::AsyncOperation> AssetMemoryJanitor::UnloadOperation() {
  return State().unloadOperation;
}

bool AssetMemoryJanitor::IsRunning() { return State().running; }

void AssetMemoryJanitor::SetRunning(bool running) { State().running = running; }

std::int32_t AssetMemoryJanitor::Generation() { return State().generation; }

std::int32_t AssetMemoryJanitor::SceneHandle() { return State().sceneHandle; }

}  // namespace Tarv::Core

ENGINE_STARTUP_HOOK(Engine::StartupPhase::SubsystemRegistration,
                    &Tarv::Core::AssetMemoryJanitor::ResetState)
ENGINE_STATIC_RESET("Tarv::Core::AssetMemoryJanitor", {
  Tarv::Core::AssetMemoryJanitor::ResetState();
  Tarv::Core::AssetMemoryJanitor::SetPassHookForTesting(nullptr);
})
