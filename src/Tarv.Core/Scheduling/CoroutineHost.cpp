#include "Tarv.Core/Scheduling/CoroutineHost.h"

#include <string>
#include <utility>

#include "Tarv.Core/CoreServiceTexts.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

struct HostState {
  Engine::Ref<Engine::GameObject> hostObject;
  Engine::Ref<CoroutineHost::Runner> runner;
};

HostState& Host() {
  static HostState state;
  return state;
}

Engine::Coroutine RunAfterRoutine(std::function<void()> callback, float seconds) {
  co_yield Engine::WaitForSeconds(seconds);
  if (callback) callback();
}

// Counted on the frame clock's unscaled time, so a paused game still runs it and a test moves it
// by stepping frames.
Engine::Coroutine RunAfterUnscaledRoutine(std::function<void()> callback, float seconds) {
  const double due = Engine::Time::UnscaledTimeAsDouble() + static_cast<double>(seconds);
  do {
    co_yield nullptr;
  } while (Engine::Time::UnscaledTimeAsDouble() < due);
  if (callback) callback();
}

Engine::Coroutine RunNextFrameRoutine(std::function<void()> callback) {
  co_yield nullptr;
  if (callback) callback();
}

}  // namespace

Engine::Ref<CoroutineHost::Runner> CoroutineHost::EnsureHost() {
  HostState& state = Host();
  // The host made or found before, while it lives: a search of the whole scene per delayed
  // step costs more than the step (the chat's rebuild schedules one per added line).
  if (state.hostObject && state.runner && state.runner->GetGameObject() == state.hostObject) {
    return state.runner;
  }
  state.hostObject = Engine::GameObject::Find(CoreServiceTexts::kCoroutineHostName);
  if (!state.hostObject) {
    state.hostObject =
        Engine::GameObject::Create(std::string(CoreServiceTexts::kCoroutineHostName));
    state.runner = state.hostObject->AddComponent<Runner>();
    Engine::Object::DontDestroyOnLoad(state.hostObject);
    return state.runner;
  }
  state.runner = state.hostObject->GetComponent<Runner>();
  // An object of that name that we did not make: give it a runner rather than fail.
  if (!state.runner) state.runner = state.hostObject->AddComponent<Runner>();
  return state.runner;
}

Engine::CoroutineHandle CoroutineHost::RunAfter(std::function<void()> callback, float seconds) {
  return EnsureHost()->StartCoroutine(RunAfterRoutine(std::move(callback), seconds));
}

Engine::CoroutineHandle CoroutineHost::RunAfterUnscaled(std::function<void()> callback,
                                                        float seconds) {
  return EnsureHost()->StartCoroutine(RunAfterUnscaledRoutine(std::move(callback), seconds));
}

Engine::CoroutineHandle CoroutineHost::RunNextFrame(std::function<void()> callback) {
  return EnsureHost()->StartCoroutine(RunNextFrameRoutine(std::move(callback)));
}

void CoroutineHost::ResetStatics() { Host() = HostState(); }

ENGINE_STATIC_RESET("Tarv::Core::CoroutineHost", { Tarv::Core::CoroutineHost::ResetStatics(); })

}  // namespace Tarv::Core
