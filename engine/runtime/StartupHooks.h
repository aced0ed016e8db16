#pragma once
// Start-up hooks: static, argument-less functions that the system declares and the
// player runs in phase order at start-up, before the first scene loads (or, for
// AfterSceneLoad, right after it). Nothing of the system calls them itself.
// Thread: main thread.

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class StartupPhase {
  SubsystemRegistration = 0,  // resets of static state
  AfterAssembliesLoaded = 1,
  BeforeSplashScreen = 2,
  BeforeSceneLoad = 3,  // set-ups that must precede the first scene's content
  AfterSceneLoad = 4,
};

class StartupHooks {
 public:
  using Hook = void (*)();

  // Told when a hook throws, with the hook's name; the phase goes on with the next hook.
  using FailureHandler = std::function<void(const std::string& hook, std::exception_ptr error)>;
  // Answers whether a hook (its phase and name) runs. A program that carries the whole
  // library but needs only some of its hooks (the avatar worker) selects them before the
  // player starts.
  using Selection = std::function<bool(StartupPhase phase, const std::string& name)>;

  static void Register(StartupPhase phase, std::string name, Hook hook);
  // From now on only the hooks the selection answers true for run; an empty one runs every
  // hook again (as after a static reset).
  static void Select(Selection selection);
  // Runs the selected hooks of one phase in registration order; returns how many ran, those
  // that threw included. Without a handler, a hook's error leaves the phase and the rest do
  // not run.
  static std::size_t RunPhase(StartupPhase phase, const FailureHandler& onFailure = {});
  // Runs every phase up to and including BeforeSceneLoad; returns how many ran.
  static std::size_t RunBeforeSceneLoad();
  static std::size_t Count();
  // Names in the order they would run, for tests and diagnostics.
  static std::vector<std::string> NamesInOrder();
};

}  // namespace Engine

#include "engine/runtime/StaticReset.h"

// ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad, &Type::Method)
// (numbered by __COUNTER__ like ENGINE_STATIC_RESET, for the unity build)
#define ENGINE_STARTUP_HOOK(phase, function)                       \
  namespace {                                                      \
  const bool ENGINE_CONCAT(engineStartupHook_, __COUNTER__) = [] { \
    ::Engine::StartupHooks::Register(phase, #function, function);  \
    return true;                                                   \
  }();                                                             \
  }
