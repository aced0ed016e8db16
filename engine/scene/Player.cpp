/*
 * Keeps the player's life in one PlayerState: Start sets it up, RunFrame runs one frame,
 * RunQuitPath ends it and Reset puts it back for the next test. RunRealTime ties them together: it
 * starts the player if needed, calls RunFrame until a quit or the frame limit, waits between
 * frames and then takes the quit path. Other areas join a frame through loop systems, which
 * RunSystems calls phase by phase from two lists, the permanent ones first. A signal reaches the
 * loop only through an atomic flag that RunRealTime polls.
 */
#include "engine/scene/Player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/internal/Lifecycle.h"

namespace Engine {
namespace {

struct SystemEntry {
  PlayerLoopPhase phase;
  std::string name;
  std::function<void()> run;
  std::uint64_t id;  // 0: permanent
};

// Load-time registrations: function-local so that static initialisers of other translation
// units find it in place; never reset.
std::vector<SystemEntry>& PermanentSystems() {
  static std::vector<SystemEntry> systems;
  return systems;
}

// The same for the wait between paced frames.
Player::IdleWait& IdleWaitSlot() {
  static Player::IdleWait wait = nullptr;
  return wait;
}

// Plain fields without a lock: apart from the signal flag, which lives outside this struct, they
// belong to the main thread.
struct PlayerState {
  bool started = false;
  bool inFrame = false;
  bool quit = false;
  bool stepped = false;
  std::vector<SystemEntry> systems;  // added at run time, reset between tests
  // Starts at 1 because id 0 marks permanent entries, so no id given out by AddLoopSystem can be
  // 0.
  std::uint64_t nextSystemId = 1;
};

PlayerState& State() {
  static auto* state = new PlayerState;  // never destroyed, like the other scene statics
  return *state;
}

// Kept out of PlayerState because a signal handler sets it: State() may allocate on its first
// call, which a handler must not do.
std::atomic<bool> signalQuit{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal flag must be lock-free");

// Call this only from inside a catch block. The bare throw raises the exception being handled
// again so that its type can be sorted out here; with none in flight it would end the program.
void LogFailure(const std::string& step) {
  try {
    throw;
  } catch (const std::exception& error) {
    Debug::LogError(step + " failed: " + error.what());
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

void RunSystems(PlayerLoopPhase phase) {
  // The range loop holds iterators into the vector, so no system may register a permanent one
  // while this runs.
  for (const SystemEntry& entry : PermanentSystems()) {
    if (entry.phase != phase) continue;
    try {
      entry.run();
    } catch (...) {
      LogFailure("loop system " + entry.name);
    }
  }
  // By index: a system may add or remove systems.
  auto& systems = State().systems;
  for (std::size_t i = 0; i < systems.size(); ++i) {
    if (systems[i].phase != phase) continue;
    // Run from a copy: a system that adds another can make the vector reallocate, and one that
    // removes itself destroys its own entry, either of which would pull the function away while it
    // executes. The name is copied for the same reason, as the log needs it afterwards.
    std::function<void()> run = systems[i].run;
    const std::string name = systems[i].name;
    try {
      run();
    } catch (...) {
      LogFailure("loop system " + name);
    }
  }
}

// Every awake behaviour on an active object, in hierarchy order.
std::vector<Ref<Behaviour>> AwakeActiveBehaviours() {
  // A snapshot, so that handlers may create or destroy objects while the caller goes through it.
  // The awoken_ test is left to the callers, who make it right before each call.
  std::vector<Ref<Behaviour>> found;
  Object::ForEachSceneObject(false, [&found](Object& object) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&object)) found.emplace_back(behaviour);
    return true;
  });
  return found;
}

// Clears the flag also when an exception leaves the frame; otherwise every later RunFrame would be
// refused as nested.
class FrameGuard {
 public:
  FrameGuard() { State().inFrame = true; }
  ~FrameGuard() { State().inFrame = false; }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;
};

}  // namespace

// ---- Start-up ----

std::size_t Player::Start() {
  PlayerState& state = State();
  // Checked before SetMainThread, so a refused second call from another thread does not move the
  // main thread.
  if (state.started) throw InvalidOperationError("Player::Start: the player has started already");
  Dispatcher::SetMainThread();
  // Set before the hooks run: a hook that calls Start gets the error instead of starting the
  // player again.
  state.started = true;
  std::size_t ran = 0;
  // One hook that fails must not keep the others of its phase from running.
  const StartupHooks::FailureHandler logFailure = [](const std::string& hook,
                                                     std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (...) {
      LogFailure("start-up hook " + hook);
    }
  };
  for (auto phase : {StartupPhase::SubsystemRegistration, StartupPhase::AfterAssembliesLoaded,
                     StartupPhase::BeforeSplashScreen, StartupPhase::BeforeSceneLoad}) {
    ran += StartupHooks::RunPhase(phase, logFailure);
  }
  SceneManager::LoadFirstScene();
  ran += StartupHooks::RunPhase(StartupPhase::AfterSceneLoad, logFailure);
  return ran;
}

bool Player::IsStarted() { return State().started; }

void Player::SetSteppedFrames(bool stepped) { State().stepped = stepped; }

bool Player::SteppedFrames() { return State().stepped; }

// ---- Frames ----

bool Player::InFrame() { return State().inFrame; }

void Player::RunFrame(double deltaSeconds) {
  ENGINE_ASSERT_MAIN_THREAD("Player::RunFrame");
  if (State().inFrame) throw InvalidOperationError("Player::RunFrame: a frame is running already");
  FrameGuard guard;
  // Time moves on before the first system runs, so that the whole frame works with the new frame's
  // clock.
  Time::BeginFrame(deltaSeconds);

  RunSystems(PlayerLoopPhase::NetworkPoll);
  try {
    Input::BeginFrame();
  } catch (...) {
    LogFailure("Input::BeginFrame");
  }
  RunSystems(PlayerLoopPhase::Input);

  try {
    // The dispatcher is never handed a time before its own: with Now() at 12.5 and real time at
    // 12.3 it stays at 12.5.
    Dispatcher::AdvanceTo(std::max(Dispatcher::Now(), Time::RealtimeSinceStartupAsDouble()));
    Dispatcher::BeginFrame();
    Dispatcher::RunPending();
  } catch (...) {
    LogFailure("the main-thread queue");
  }

  // Scenes change before RunStart, so that behaviours arriving with a scene can get their Start
  // ahead of this frame's Update.
  SceneManager::ProcessOperations();
  BehaviourUpdater::RunStart();
  RunSystems(PlayerLoopPhase::UiEvents);
  BehaviourUpdater::RunUpdate();
  CoroutineScheduler::RunWaiting();
  RunSystems(PlayerLoopPhase::Tweens);
  RunSystems(PlayerLoopPhase::Animators);
  BehaviourUpdater::RunLateUpdate();
  RunSystems(PlayerLoopPhase::CanvasUpdate);
  RunSystems(PlayerLoopPhase::Render);
  CoroutineScheduler::RunEndOfFrame();
  // Destroys come last, so objects marked during the frame still exist for the render systems and
  // the end-of-frame coroutines. The graveyard is flushed after them because the destroys may add
  // to it.
  ObjectTree::RunDeferredDestroys();
  ObjectTree::FlushGraveyard();
}

// The limits are tested both before and after RunFrame. The first test lets maxFrames 0 run no
// frame at all; the second skips the wait after the last frame.
std::int64_t Player::RunRealTime(std::int64_t maxFrames) {
  ENGINE_ASSERT_MAIN_THREAD("Player::RunRealTime");
  if (!State().started) Start();
  Time::UseSystemClock(true);
  using Clock = std::chrono::steady_clock;
  std::int64_t frames = 0;
  double last = Time::RealtimeSinceStartupAsDouble();
  while (!State().quit) {
    // The signal is turned into an ordinary quit request here, on the loop's own thread, not in
    // the handler.
    if (signalQuit.load()) Application::Quit(0);
    if (Application::QuitRequested()) break;
    if (maxFrames >= 0 && frames >= maxFrames) break;
    const auto frameStart = Clock::now();
    const double now = Time::RealtimeSinceStartupAsDouble();
    const std::int32_t target = Application::TargetFrameRate();
    // A target of 30 gives a period of about 0.0333 s; zero or a negative target falls back to 60,
    // about 0.0167 s.
    const double period = 1.0 / static_cast<double>(target > 0 ? target : 60);
    // At a target of 30, if half a second passed since the last frame began, a stepped frame still
    // lasts 0.0333 s, while an unstepped one lasts 0.5 s. The max keeps a clock that went back
    // from giving a negative delta.
    RunFrame(State().stepped ? period : std::max(0.0, now - last));
    last = now;
    ++frames;
    if (signalQuit.load()) Application::Quit(0);
    if (Application::QuitRequested() || (maxFrames >= 0 && frames >= maxFrames)) break;
    // Counted from this frame's own start, so lost time is not made up: a frame of 40 ms with a
    // 16.7 ms period skips the wait, and the next one gets a full period again.
    const auto due = frameStart + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(period));
    // Sleep in short slices so that a signal ends the wait quickly. A capture (a capture
    // delta time is set) needs no pacing: each frame is one fixed step whatever real time
    // passes, so waiting would change no pixel and only slow it down.
    while (!signalQuit.load() && Time::CaptureDeltaTime() <= 0.0f && Clock::now() < due) {
      const auto slice =
          std::min<Clock::duration>(due - Clock::now(), std::chrono::milliseconds(5));
      if (IdleWaitSlot() != nullptr) {
        IdleWaitSlot()(std::chrono::duration<double>(slice).count());
      } else {
        std::this_thread::sleep_for(slice);
      }
    }
  }
  RunQuitPath();
  return frames;
}

void Player::RequestQuitFromSignal() noexcept { signalQuit.store(true); }

// ---- Application messages ----

void Player::RunQuitPath() {
  ENGINE_ASSERT_MAIN_THREAD("Player::RunQuitPath");
  PlayerState& state = State();
  if (state.quit) return;
  // Set before any handler runs, so a handler that calls RunQuitPath returns at once instead of
  // recursing. It also ends the loop in RunRealTime when the quit path was run from within a
  // frame.
  state.quit = true;
  for (const Ref<Behaviour>& behaviour : AwakeActiveBehaviours()) {
    // Tested again for each entry, because an earlier handler may have changed the scene since the
    // snapshot was taken.
    if (behaviour && behaviour->awoken_) {
      ComponentLifecycle::Call(*behaviour.Get(), &Behaviour::OnApplicationQuit);
    }
  }
  try {
    Application::NotifyQuitting();
  } catch (...) {
    LogFailure("the application's quitting event");
  }
  // Saved after the quit handlers and the quitting event, so that preferences they set reach the
  // file, and before the scenes unload, so changes made during the unload are not in this save.
  PlayerPrefs::Save();
  SceneManager::UnloadAllForQuit();
  ObjectTree::RunDeferredDestroys();
  ObjectTree::FlushGraveyard();
}

bool Player::HasQuit() { return State().quit; }

void Player::SendApplicationPause(bool paused) {
  ENGINE_ASSERT_MAIN_THREAD("Player::SendApplicationPause");
  Application::SetPaused(paused);
  for (const Ref<Behaviour>& behaviour : AwakeActiveBehaviours()) {
    if (behaviour && behaviour->awoken_) {
      ComponentLifecycle::Call<bool>(*behaviour.Get(), &Behaviour::OnApplicationPause, paused);
    }
  }
}

void Player::SendApplicationFocus(bool focused) {
  ENGINE_ASSERT_MAIN_THREAD("Player::SendApplicationFocus");
  Application::SetFocused(focused);
  for (const Ref<Behaviour>& behaviour : AwakeActiveBehaviours()) {
    if (behaviour && behaviour->awoken_) {
      ComponentLifecycle::Call<bool>(*behaviour.Get(), &Behaviour::OnApplicationFocus, focused);
    }
  }
}

// ---- Loop systems ----

std::uint64_t Player::AddLoopSystem(PlayerLoopPhase phase, std::string name, LoopSystem system) {
  if (!system) throw ArgumentNullError("Player::AddLoopSystem: system '" + name + "' is empty");
  PlayerState& state = State();
  const std::uint64_t id = state.nextSystemId++;
  state.systems.push_back({phase, std::move(name), std::move(system), id});
  return id;
}

void Player::RemoveLoopSystem(std::uint64_t id) {
  auto& systems = State().systems;
  // An unknown id, or one already removed, erases nothing. Permanent systems live in the other
  // list and cannot be removed here.
  systems.erase(std::remove_if(systems.begin(), systems.end(),
                               [id](const SystemEntry& entry) { return entry.id == id; }),
                systems.end());
}

bool Player::RegisterIdleWait(IdleWait wait) {
  // One slot for the program: a later registration replaces the earlier one, and null brings back
  // the plain sleep.
  IdleWaitSlot() = wait;
  return true;
}

bool Player::RegisterPermanentLoopSystem(PlayerLoopPhase phase, const char* name,
                                         void (*system)()) {
  PermanentSystems().push_back({phase, name, system, 0});
  // The value carries no news; it lets the macro register from the initialiser of a
  // namespace-scope constant.
  return true;
}

// ---- The area's one static reset: the order matters ----

void Player::Reset() {
  // Coroutine frames first (they keep components alive), then the objects, then the lists
  // that pointed at them, then the memory.
  CoroutineScheduler::Reset();
  SceneManager::Reset();
  BehaviourUpdater::Reset();
  ObjectTree::Reset();
  PlayerState& state = State();
  state.started = false;
  state.inFrame = false;
  state.quit = false;
  state.stepped = false;
  state.systems.clear();
  // Ids start over, so an id kept from before the reset may name a different system afterwards and
  // must not be used.
  state.nextSystemId = 1;
  // A signal still pending would otherwise end the next RunRealTime before its first frame.
  signalQuit.store(false);
}

ENGINE_STATIC_RESET("Engine::Player and the scene objects", { Player::Reset(); })

}  // namespace Engine
