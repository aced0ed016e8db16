#pragma once
// The main-thread dispatcher: the one queue through which other threads hand work to the
// main thread, plus the clock and frame counter that Delay(), NextFrame() and CancelAfter()
// run on. The player loop (or a test pump) drives it; nothing here runs by itself.
// Owned by: static state, returned to empty (no work, no timers, clock 0) by the static reset.
// Thread: Post, PostResume, Now, AddTimer, RemoveTimer, PostNextFrame from any thread;
// RunPending, AdvanceTo and BeginFrame on the main thread only (else InvalidOperationError).

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

class Dispatcher {
 public:
  Dispatcher() = delete;

  // ---- Threads ----
  // The calling thread becomes the main thread. Until a call, the thread that loaded the
  // engine (the process's initial thread) is the main thread.
  static void SetMainThread();
  static bool IsMainThread();

  // ---- Queued work ----
  // fn runs on the main thread in a later RunPending, never inside this call.
  static void Post(std::function<void()> fn);
  // Runs the work queued before this call began (work queued meanwhile waits for the next
  // call) and returns how many items ran. A posted function that throws does not stop the
  // others: its failure goes to the unobserved-exception handler (see Task.h).
  static std::size_t RunPending();

  // ---- Clock and frames ----
  // Seconds on the unscaled real-time clock; 0 at start and after a static reset.
  static double Now();
  // Moves the clock to nowSeconds and runs every timer due by then, earliest first (timers
  // due at the same time in the order they were added). The clock never moves backwards:
  // an earlier time or NaN is an ArgumentOutOfRangeError.
  static void AdvanceTo(double nowSeconds);
  // Runs the callbacks registered with PostNextFrame before this call; callbacks registered
  // while they run wait for the next frame.
  static void BeginFrame();
  // Timers added and not yet run or removed.
  static std::size_t PendingTimers();

  // ---- Building blocks of the async runtime (Task.h, Cancellation.h) ----
  // fn runs on the main thread inside the AdvanceTo that reaches dueSeconds (an infinite
  // time never comes). Returns an id for RemoveTimer; ids are never 0.
  static std::uint64_t AddTimer(double dueSeconds, std::function<void()> fn);
  // Drops a timer that has not run; false when it already ran or was removed.
  static bool RemoveTimer(std::uint64_t id);
  // fn runs in the next BeginFrame.
  static void PostNextFrame(std::function<void()> fn);
  // Queues the resumption of a suspended coroutine for the next RunPending. An owned frame
  // that is dropped unrun (static reset) is destroyed; a borrowed one is only forgotten.
  static void PostResume(std::coroutine_handle<> handle, bool owned);
  // Queues the destruction of an owned coroutine frame that can never be resumed.
  static void PostDestroy(std::coroutine_handle<> handle);
};

}  // namespace Engine
