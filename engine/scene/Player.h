#pragma once
// Engine::Player: owns the frame. Start-up runs the start-up hooks up to BeforeSceneLoad,
// loads the first built-in scene (build index 0) and runs the AfterSceneLoad hooks. Each frame
// then runs, in this order:
//   1. network poll systems            7. coroutines waiting on a frame, on time, on a
//   2. Input::BeginFrame, input systems    predicate or an operation; due invokes
//   3. queued main-thread continuations 8. tween systems, 9. animator systems
//      (Dispatcher: AdvanceTo, BeginFrame, 10. LateUpdate
//      RunPending)                      11. canvas update systems (the UI's rebuilds)
//   4. scene loads and unloads          12. render systems (render, capture)
//   5. Start for new behaviours, then   13. end-of-frame coroutines
//      UI event systems (pointers)      14. deferred destroys, then freed memory released
//   6. Update
// The quit path (Application::Quit, a signal, the frame limit) sends OnApplicationQuit, raises
// Application's quitting event, saves the preferences, and destroys every scene's objects.
// Owned by: static state, reset between tests. Thread: main thread, except
// RequestQuitFromSignal (any thread, async-signal-safe).

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

// The phases other engine areas hook their per-frame work into (the enumerators are not in
// frame order; the frame order is the list above). CanvasUpdate runs after LateUpdate and
// before Render, so that what the UI draws reflects every change the frame made. UiEvents
// runs after Start and before Update, so that a listener wired in Start hears the first
// click and Update sees what the pointers did this frame.
enum class PlayerLoopPhase {
  NetworkPoll = 0,
  Input,
  Tweens,
  Animators,
  Render,
  CanvasUpdate,
  UiEvents
};

class Player {
 public:
  Player() = delete;

  // ---- Start-up ----
  // Makes this thread the main thread, runs the start-up hooks and loads the first scene;
  // answers how many hooks ran. A second call is an InvalidOperationError. A hook that throws
  // is logged, and the hooks after it still run.
  static std::size_t Start();
  static bool IsStarted();

  // ---- Frames ----
  // Runs one frame that lasts deltaSeconds on the unscaled clock. A frame cannot start inside
  // another (InvalidOperationError).
  static void RunFrame(double deltaSeconds);
  static bool InFrame();
  // The real-time loop of the program: frames on the system clock, paced to
  // Application::TargetFrameRate() (60 when not set: there is no display to wait for), until
  // maxFrames have run (negative: no limit), Application::Quit or a signal; then the quit
  // path. Starts the player first when needed. Answers the number of frames run.
  static std::int64_t RunRealTime(std::int64_t maxFrames);
  // A stepped loop (an input script's run): each frame of RunRealTime still waits for its
  // period, but lasts exactly one period on the game's clocks however long it really took, so
  // that what the game does from frame to frame (the battle gauge's turn order after a slow
  // scene load, a tween's progress at a picture) does not follow the machine's speed. Real
  // time (network time-outs, the dispatcher) still follows the system clock. Off by default
  // and after the static reset.
  static void SetSteppedFrames(bool stepped);
  static bool SteppedFrames();
  // Asks the real-time loop to quit at the end of the current frame. Safe in a signal handler.
  static void RequestQuitFromSignal() noexcept;

  // ---- Application messages ----
  // The quit path, once (later calls do nothing).
  static void RunQuitPath();
  static bool HasQuit();
  // Sets Application's paused or focused state and sends the message to every awake
  // behaviour on an active object.
  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool focused);

  // ---- Loop systems of other areas ----
  using LoopSystem = std::function<void()>;
  // Runs `system` once a frame in its phase (after those added before). Removed again by
  // RemoveLoopSystem or by the static reset. A system that throws is logged; the frame goes on.
  static std::uint64_t AddLoopSystem(PlayerLoopPhase phase, std::string name, LoopSystem system);
  static void RemoveLoopSystem(std::uint64_t id);
  // A system registered for the whole program at load time (ENGINE_PLAYER_LOOP_SYSTEM); the
  // static reset keeps it. Always answers true.
  static bool RegisterPermanentLoopSystem(PlayerLoopPhase phase, const char* name,
                                          void (*system)());
  // The wait between paced frames of RunRealTime: waits up to `seconds` (a short slice; it
  // may return sooner, and the loop checks the clock and the quit signal before calling it
  // again). Registered for the whole program at load time, the network's pump, so transfers
  // keep moving at a low frame rate; the static reset keeps it. Without one: a plain sleep.
  using IdleWait = void (*)(double seconds);
  static bool RegisterIdleWait(IdleWait wait);

  static void Reset();
};

}  // namespace Engine

// ENGINE_PLAYER_LOOP_SYSTEM(Engine::PlayerLoopPhase::Tweens, &TweenRunner::Tick) at namespace
// scope in a .cpp: the function runs once a frame in that phase for the whole program.
// (numbered by __COUNTER__ like ENGINE_STATIC_RESET, for the unity build)
#define ENGINE_PLAYER_LOOP_SYSTEM(phase, function)                               \
  namespace {                                                                    \
  const bool ENGINE_LOOP_CONCAT(enginePlayerLoopSystem_, __COUNTER__) =          \
      ::Engine::Player::RegisterPermanentLoopSystem(phase, #function, function); \
  }
#define ENGINE_LOOP_CONCAT_INNER(a, b) a##b
#define ENGINE_LOOP_CONCAT(a, b) ENGINE_LOOP_CONCAT_INNER(a, b)
