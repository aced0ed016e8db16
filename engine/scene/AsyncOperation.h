#pragma once
// Engine::AsyncOperation: the progress of a scene load or unload that completes on a later
// frame: progress, isDone, allowSceneActivation, a completion callback, and co_await from a
// Task or a yield from a coroutine.
// Owned by: shared between SceneManager and whoever holds the returned shared_ptr.
// Thread: main thread only.

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class AsyncOperation {
 public:
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  bool IsDone() const { return done_; }
  // 0 when queued, 0.9 once a load has built its scene (and waits there while activation is
  // not allowed), 1 when done.
  float Progress() const { return progress_; }
  // A load whose activation is not allowed stops at 0.9 until it is allowed again; loads
  // queued after it wait too. Has no effect on an unload.
  bool AllowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

  // fn runs when the operation completes, on the main thread; at once if it already has.
  void OnCompleted(std::function<void()> fn);

  // `co_await *operation` inside a Task resumes once the operation is done.
  class Awaiter {
   public:
    // Completion happens on the main thread only, so no relay is needed.
    static constexpr bool kResumesOnMainThread = true;
    explicit Awaiter(AsyncOperation& operation) : operation_(operation) {}
    bool await_ready() const { return operation_.IsDone(); }
    void await_suspend(std::coroutine_handle<> handle) {
      operation_.OnCompleted([handle] { handle.resume(); });
    }
    void await_resume() const {}

   private:
    AsyncOperation& operation_;
  };
  Awaiter operator co_await() { return Awaiter(*this); }

  // ---- For SceneManager ----
  void SetProgress(float progress) { progress_ = progress; }
  // Marks the operation done (progress 1) and runs the completion callbacks in order.
  void Complete();

 private:
  bool done_ = false;
  bool allowSceneActivation_ = true;
  float progress_ = 0.0f;
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace Engine
