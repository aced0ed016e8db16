#pragma once
// Engine::AsyncOperationHandle<T>: the handle of one content-system operation (a location
// query, a download, an asset or scene load...): status, result, error, progress, the
// download's byte counts, a completion callback, and co_await from a Task. Every operation
// completes on a later frame, never inside the call that started it. A handle stays valid
// until it is released (Addressables::Release); queries on an invalid handle are an
// InvalidOperationError. Copies share one operation.
// Owned by: shared between the content system and every copy of the handle.
// Thread: main thread only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"

namespace Engine {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

struct DownloadStatus {
  std::int64_t TotalBytes = 0;
  std::int64_t DownloadedBytes = 0;
  bool IsDone = false;
  // DownloadedBytes / TotalBytes; 1 when nothing is to be downloaded and the step is done.
  float Percent() const {
    if (TotalBytes > 0) return static_cast<float>(DownloadedBytes) / static_cast<float>(TotalBytes);
    return IsDone ? 1.0f : 0.0f;
  }
};

namespace detail {

// The shared part of every operation, whatever its result type.
class OperationState {
 public:
  explicit OperationState(std::string name) : name(std::move(name)) {}
  virtual ~OperationState() = default;
  OperationState(const OperationState&) = delete;
  OperationState& operator=(const OperationState&) = delete;

  // Finishes the operation, runs the completion callbacks in order (once), then resumes the
  // tasks awaiting it.
  void Finish(AsyncOperationStatus result, std::exception_ptr failure);
  // Marks the operation released and runs its release hook once (at once when done,
  // else when it finishes).
  void Release();
  void AddCompletion(std::function<void()> callback);
  [[noreturn]] void ThrowInvalid(const char* step) const;
  std::string ErrorText() const;

  std::string name;
  bool done = false;
  bool released = false;
  AsyncOperationStatus status = AsyncOperationStatus::None;
  std::exception_ptr error;
  float percent = 0.0f;
  DownloadStatus download;
  // Runs once when a released operation is done: gives back what its result holds.
  std::function<void()> onRelease;
  // Awaiters wait on this; dropped unfinished (a static reset), it frees their frames.
  TaskCompletionSource<void> finished;

 private:
  std::vector<std::function<void()>> callbacks_;
  bool releaseRan_ = false;
};

template <class T>
class TypedOperationState final : public OperationState {
 public:
  using OperationState::OperationState;
  T result{};
};

}  // namespace detail

// A handle of any operation, for code that keeps handles of several result types (and
// releases them alike). Made from an AsyncOperationHandle<T>; validity as that handle's.
class OperationHandle {
 public:
  OperationHandle() = default;
  explicit OperationHandle(std::shared_ptr<detail::OperationState> state)
      : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr && !state_->released; }
  bool IsDone() const { return Checked("IsDone").done; }
  AsyncOperationStatus Status() const { return Checked("Status").status; }
  std::exception_ptr OperationException() const { return Checked("OperationException").error; }
  std::string OperationExceptionText() const {
    return Checked("OperationExceptionText").ErrorText();
  }
  float PercentComplete() const { return Checked("PercentComplete").percent; }
  DownloadStatus GetDownloadStatus() const { return Checked("GetDownloadStatus").download; }
  // Completes when the operation does; never fails.
  Engine::Task<void> AsTask() const { return Checked("AsTask").finished.GetTask(); }
  auto operator co_await() const { return AsTask().operator co_await(); }

  const std::shared_ptr<detail::OperationState>& State() const { return state_; }
  friend bool operator==(const OperationHandle& a, const OperationHandle& b) {
    return a.state_ == b.state_;
  }

 private:
  detail::OperationState& Checked(const char* step) const {
    if (!IsValid()) {
      if (state_) state_->ThrowInvalid(step);
      throw InvalidOperationError(std::string("OperationHandle::") + step +
                                  ": the handle holds no operation");
    }
    return *state_;
  }

  std::shared_ptr<detail::OperationState> state_;
};

template <class T>
class AsyncOperationHandle {
 public:
  using ResultType = T;

  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<detail::TypedOperationState<T>> state)
      : state_(std::move(state)) {}

  // ---- Queries ----
  // Made by the content system and not yet released.
  bool IsValid() const { return state_ != nullptr && !state_->released; }
  bool IsDone() const { return Checked("IsDone").done; }
  AsyncOperationStatus Status() const { return Checked("Status").status; }
  // The result; the type's empty value until the operation succeeded.
  const T& Result() const { return Checked("Result").result; }
  // The failure of a failed operation, else null.
  std::exception_ptr OperationException() const { return Checked("OperationException").error; }
  // The failure's message, or empty.
  std::string OperationExceptionText() const {
    return Checked("OperationExceptionText").ErrorText();
  }
  // 0..1 over the whole operation; 1 when done.
  float PercentComplete() const { return Checked("PercentComplete").percent; }
  DownloadStatus GetDownloadStatus() const { return Checked("GetDownloadStatus").download; }
  const std::string& DebugName() const { return Checked("DebugName").name; }

  // ---- Completion ----
  // callback(handle) when the operation completes; at once when it already has.
  void OnCompleted(std::function<void(const AsyncOperationHandle&)> callback) const {
    auto& state = Checked("OnCompleted");
    // The callback is kept by the operation: it holds the operation weakly, or an operation
    // that never finishes would keep itself alive.
    std::weak_ptr<detail::TypedOperationState<T>> weak = state_;
    state.AddCompletion([weak, callback = std::move(callback)] {
      if (auto live = weak.lock()) callback(AsyncOperationHandle(live));
    });
  }

  // The operation as a task of its result (the empty value on failure: read Status() for
  // the outcome). It never fails.
  Engine::Task<T> AsTask() const {
    return ResultAfter(Checked("AsTask").finished.GetTask(), state_);
  }
  // `co_await handle` inside a Task resumes once the operation is done and gives the result.
  auto operator co_await() const { return AsTask().operator co_await(); }

  // The same operation, untyped.
  OperationHandle Untyped() const { return OperationHandle(state_); }
  // The operation's shared state, for the content system and generic release.
  const std::shared_ptr<detail::TypedOperationState<T>>& State() const { return state_; }
  friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) {
    return a.state_ == b.state_;
  }

 private:
  static Engine::Task<T> ResultAfter(Engine::Task<void> finished,
                                     std::shared_ptr<detail::TypedOperationState<T>> state) {
    co_await std::move(finished);
    co_return state->result;
  }

  detail::TypedOperationState<T>& Checked(const char* step) const {
    if (!IsValid()) {
      if (state_) state_->ThrowInvalid(step);
      throw InvalidOperationError(std::string("AsyncOperationHandle::") + step +
                                  ": the handle holds no operation");
    }
    return *state_;
  }

  std::shared_ptr<detail::TypedOperationState<T>> state_;
};

}  // namespace Engine
