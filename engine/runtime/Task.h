#pragma once
// Engine::Task<T>: an eager C++20 coroutine task. It runs synchronously to its first
// suspension (and may finish inside the call), keeps a value or an exception, and resumes
// only on the main thread, whatever thread completed what it awaited. Also here: the task
// combinators (WhenAll, WhenAny, Delay, NextFrame, FromResult, CompletedTask) and
// TaskCompletionSource<T>, the producer side for work that is not a coroutine.
// Owned by: a Task handle owns only the task's result state; the coroutine frame owns itself
// (see "Ownership" below). Thread: see "Threads" below.

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/AsyncLocal.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"

// ---- Ownership ----
// The result state (value or exception, and who waits for it) is shared by every handle of
// the task and by whatever produces it (the coroutine frame, a TaskCompletionSource, a timer).
// The coroutine frame belongs to its execution: while it runs, to the running code; while it
// is suspended, to what it awaits (the awaited task's state, a timer, the dispatcher queue);
// when it finishes it publishes its result and destroys itself. So:
//  - destroying a Task handle never stops or frees the coroutine: it runs on, unobserved;
//  - a suspended frame whose awaited work can never finish (its producer was destroyed
//    unfinished, or the static reset dropped the timer or queue entry holding it) is
//    destroyed, which runs its locals' destructors and abandons, in turn, the frames that
//    await it. Their tasks stay incomplete for good; nothing of theirs runs again.
//  - one leak remains possible by construction: a coroutine that holds the only producer
//    (say a TaskCompletionSource) of the very thing it awaits waits forever.
//
// ---- Threads ----
// A task body starts on the calling thread. Every resumption happens on the main thread
// (Dispatcher::SetMainThread): completing what a task awaits on the main thread resumes it
// at once, inside the completing call; completing it on another thread posts the
// resumption to the next Dispatcher::RunPending. Handles may be queried, and
// TaskCompletionSource completed, from any thread; exactly one completion wins.
// Awaiting a task, Delay, NextFrame, SemaphoreSlim::WaitAsync or another engine awaitable
// costs no allocation; any other awaitable is wrapped in a small relay that enforces the
// main-thread rule (an awaiter type can opt out with `static constexpr bool
// kResumesOnMainThread = true` when it guarantees that itself).
//
// ---- Failures ----
// An exception leaving a task body is stored in its state and rethrown by Result() and by
// co_await. A task is canceled when that exception is an OperationCanceledError. Forget()
// sends a failure other than cancellation to the unobserved-exception handler; no exception
// escapes to std::terminate. Discarding a Task return value is a compile error ([[nodiscard]]):
// await it, keep it, or Forget() it.

namespace Engine {

template <class T = void>
class Task;

// Where failures of forgotten tasks and of posted functions go. Debug installs itself here;
// until then (and after a static reset) they are written to stderr. An empty function
// restores that default.
void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler);
// Passes error to the handler, on the main thread (posted there from other threads).
void ReportUnobservedException(std::exception_ptr error) noexcept;

namespace detail {

class TaskPromiseBase;
struct Nothing {};
template <class T>
using StoredType = std::conditional_t<std::is_void_v<T>, Nothing, T>;

// A task created completed (FromResult, CompletedTask) keeps a small value in its handle
// instead of in a shared state, so it costs no allocation and no locking. Values that are
// large or whose move may throw keep the shared state: a handle must move cheaply and
// without throwing.
template <class T>
inline constexpr bool kHeldInHandle =
    std::conjunction_v<std::bool_constant<(sizeof(StoredType<T>) <= 4 * sizeof(void*))>,
                       std::is_nothrow_move_constructible<StoredType<T>>,
                       std::is_nothrow_destructible<StoredType<T>>>;
struct NoValueInHandle {};
template <class T>
using HandleValue =
    std::conditional_t<kHeldInHandle<T>, std::optional<StoredType<T>>, NoValueInHandle>;

// What Result() hands out: a copy, or the value itself when it cannot be copied or Take.
template <class T, bool Take>
T ReadValue(StoredType<T>& value) {
  if constexpr (std::is_void_v<T>) {
    return;
  } else if constexpr (Take || !std::is_copy_constructible_v<T>) {
    return std::move(value);
  } else {
    return value;
  }
}

// Runs handle, and every coroutine handed on from final suspensions inside it, from a loop
// on this stack: long chains of completing tasks take constant stack whatever the compiler
// does with symmetric transfer.
void RunResumption(std::coroutine_handle<> handle) noexcept;
// From a final suspension of the frame at self: gives next to the loop that is resuming
// self and returns true; false when no loop is (the caller transfers to next itself).
bool HandOffToResumptionLoop(void* self, std::coroutine_handle<> next) noexcept;
// Resumes on the main thread: at once when called there, posted otherwise.
void ResumeOnMainThread(std::coroutine_handle<> handle, bool owned) noexcept;
// A coroutine that, resumed on any thread, resumes target on the main thread; destroyed
// unresumed, it abandons an owned target.
std::coroutine_handle<> NewRelay(std::coroutine_handle<> target, bool owned);
// Destroys a relay that will not be resumed, leaving its target alone.
void DiscardRelay(std::coroutine_handle<> relay) noexcept;
bool IsCancellation(const std::exception_ptr& error) noexcept;
std::exception_ptr MakeCanceled(const char* step);
[[noreturn]] void ThrowEmptyTask(const char* step);

// One party waiting for a task: a suspended coroutine or a callback of a combinator.
struct Continuation {
  std::coroutine_handle<> handle;
  bool owned = false;  // the frame is one of our tasks: destroyed if the task is abandoned
  std::function<void()> callback;  // runs on the completing thread
};

enum class AddResult { Registered, Completed, Abandoned };

class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  bool IsCompleted() const noexcept { return completed_.load(std::memory_order_acquire); }
  bool IsFaulted() const noexcept { return IsCompleted() && error_ && !canceled_; }
  bool IsCanceled() const noexcept { return IsCompleted() && canceled_; }

  // Completed: nothing was registered and the waiter continues at once. Abandoned: the task
  // can never complete; nothing was registered.
  AddResult AddContinuation(Continuation continuation);
  void RemoveContinuation(std::coroutine_handle<> handle) noexcept;
  // A failure, now or later, goes to the unobserved-exception handler.
  void MarkForgotten() noexcept;
  // The producer is gone unfinished: waiting frames are destroyed, callbacks dropped.
  void Abandon() noexcept;

  // The coroutine's completion: publishes the error (or the value the promise stored) and
  // wakes the waiters. On the main thread the last waiting coroutine is returned instead of
  // resumed, for the caller to transfer to.
  std::coroutine_handle<> PublishFromCoroutine(std::exception_ptr error) noexcept;
  bool TrySetError(std::exception_ptr error);

 protected:
  template <class Store>
  bool TryComplete(Store&& store) {
    std::unique_lock lock(mutex_);
    if (completed_.load(std::memory_order_relaxed) || abandoned_) return false;
    store();
    Finish(lock, false);
    return true;
  }

  void ThrowIfNotSucceeded() const;

 private:
  std::coroutine_handle<> Finish(std::unique_lock<std::mutex>& lock, bool transferLast) noexcept;
  void SetErrorLocked(std::exception_ptr error) noexcept;

  mutable std::mutex mutex_;
  std::atomic<bool> completed_{false};
  bool abandoned_ = false;
  bool forgotten_ = false;
  bool canceled_ = false;
  std::exception_ptr error_;
  // Nearly always one waiter: kept inline, the rest in the vector.
  std::optional<Continuation> first_;
  std::vector<Continuation> more_;
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  template <class... U>
  bool TrySetValue(U&&... value) {
    return TryComplete([&] { value_.emplace(std::forward<U>(value)...); });
  }
  // The coroutine's co_return, before PublishFromCoroutine; nothing else writes the value.
  template <class... U>
  void StoreValue(U&&... value) {
    value_.emplace(std::forward<U>(value)...);
  }
  T CopyResult() {
    ThrowIfNotSucceeded();
    return ReadValue<T, false>(*value_);
  }
  T TakeResult() {
    ThrowIfNotSucceeded();
    return ReadValue<T, true>(*value_);
  }

 private:
  std::optional<StoredType<T>> value_;
};

// Owns the right to complete a state; when the last owner goes unfinished, the state is
// abandoned.
template <class T>
class Producer {
 public:
  Producer() : state_(std::make_shared<TaskState<T>>()) {}
  Producer(const Producer&) = delete;
  Producer& operator=(const Producer&) = delete;
  ~Producer() { state_->Abandon(); }
  const std::shared_ptr<TaskState<T>>& State() const { return state_; }

 private:
  std::shared_ptr<TaskState<T>> state_;
};

template <class T, bool Take>
class TaskAwaiter;

struct TaskAccess {
  template <class T>
  static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
    return Task<T>(std::move(state));
  }
  // A completed task holding value in its handle (for T where kHeldInHandle<T>).
  template <class T, class... U>
  static Task<T> MakeCompleted(U&&... value) {
    Task<T> task;
    task.value_.emplace(std::forward<U>(value)...);
    return task;
  }
  // The shared state of a task that has one (not one holding its value in the handle).
  template <class T>
  static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task, const char* step) {
    if (!task.state_) ThrowEmptyTask(step);
    return task.state_;
  }
  // The value of a task that holds it in its handle, else null.
  template <class T>
  static StoredType<T>* ValueInHandle(const Task<T>& task) noexcept {
    if constexpr (kHeldInHandle<T>) {
      return task.value_ ? &*task.value_ : nullptr;
    } else {
      return nullptr;
    }
  }
  // A shared state for any task: one holding its value in the handle moves it into a new
  // completed state (the combinators that own their tasks use this).
  template <class T>
  static std::shared_ptr<TaskState<T>> Share(Task<T>& task, const char* step) {
    if (StoredType<T>* value = ValueInHandle(task)) {
      auto state = std::make_shared<TaskState<T>>();
      state->TrySetValue(std::move(*value));
      return state;
    }
    return State(task, step);
  }
  template <class T, bool Take>
  static TaskAwaiter<T, Take> AwaiterOf(const Task<T>& task, const char* step) {
    if (StoredType<T>* value = ValueInHandle(task)) return TaskAwaiter<T, Take>(nullptr, value);
    return TaskAwaiter<T, Take>(State(task, step), nullptr);
  }
};

template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<Task<T>> : std::true_type {};

// ---- Awaiters ----

template <class T, bool Take>
class TaskAwaiter {
 public:
  static constexpr bool kResumesOnMainThread = true;

  // Either the awaited task's shared state, or the value a completed task holds in its
  // handle (the handle outlives the co_await expression, and nothing suspends on it).
  TaskAwaiter(std::shared_ptr<TaskState<T>> state, StoredType<T>* value) noexcept
      : state_(std::move(state)), value_(value) {}
  TaskAwaiter(TaskAwaiter&& other) noexcept
      : state_(std::move(other.state_)),
        value_(other.value_),
        registered_(std::exchange(other.registered_, {})) {}
  TaskAwaiter& operator=(TaskAwaiter&&) = delete;
  // A frame destroyed while waiting here unhooks itself, so nothing resumes freed memory.
  ~TaskAwaiter() {
    if (registered_) state_->RemoveContinuation(registered_);
  }

  bool await_ready() const noexcept { return value_ != nullptr || state_->IsCompleted(); }

  template <class P>
  bool await_suspend(std::coroutine_handle<P> handle) {
    constexpr bool owned = std::is_base_of_v<TaskPromiseBase, P>;
    registered_ = handle;
    // Once registered, another thread may complete the task and the main thread resume
    // the frame: nothing of *this is touched after a successful registration.
    switch (state_->AddContinuation(Continuation{handle, owned, {}})) {
      case AddResult::Registered:
        return true;
      case AddResult::Completed:
        registered_ = {};
        return false;
      case AddResult::Abandoned:
        registered_ = {};
        if (owned) Dispatcher::PostDestroy(handle);
        return true;
    }
    return false;
  }

  T await_resume() {
    registered_ = {};
    if (value_ != nullptr) return ReadValue<T, Take>(*value_);
    if constexpr (Take) {
      return state_->TakeResult();
    } else {
      return state_->CopyResult();
    }
  }

 private:
  std::shared_ptr<TaskState<T>> state_;
  StoredType<T>* value_;
  std::coroutine_handle<> registered_;
};

// Holds an awaiter by value, or by reference when the awaitable is its own awaiter (its
// lifetime then spans the co_await expression).
template <class Awaiter>
using AwaiterStorage =
    std::conditional_t<std::is_reference_v<Awaiter>, Awaiter, std::remove_cv_t<Awaiter>>;

template <class A>
decltype(auto) GetAwaiter(A&& awaitable) {
  if constexpr (requires { std::forward<A>(awaitable).operator co_await(); }) {
    return std::forward<A>(awaitable).operator co_await();
  } else if constexpr (requires { operator co_await(std::forward<A>(awaitable)); }) {
    return operator co_await(std::forward<A>(awaitable));
  } else {
    return std::forward<A>(awaitable);
  }
}

template <class Awaiter>
concept ResumesOnMainThread = requires {
  requires std::remove_cvref_t<Awaiter>::kResumesOnMainThread;
};

// An awaiter from outside the engine: it gets a relay, so that whatever thread it resumes
// on, the task continues on the main thread.
template <class Inner>
class MainThreadAwaiter {
 public:
  template <class I>
  explicit MainThreadAwaiter(I&& inner) : inner_(std::forward<I>(inner)) {}

  bool await_ready() { return inner_.await_ready(); }

  template <class P>
  auto await_suspend(std::coroutine_handle<P> handle) {
    if constexpr (!requires { inner_.await_suspend(std::coroutine_handle<>{}); }) {
      return inner_.await_suspend(handle);  // it wants its own promise type: no relay
    } else {
      constexpr bool owned = std::is_base_of_v<TaskPromiseBase, P>;
      std::coroutine_handle<> relay = NewRelay(handle, owned);
      using Result = decltype(inner_.await_suspend(relay));
      try {
        if constexpr (std::is_void_v<Result>) {
          inner_.await_suspend(relay);
        } else if constexpr (std::is_same_v<Result, bool>) {
          if (!inner_.await_suspend(relay)) {
            DiscardRelay(relay);
            return false;
          }
          return true;
        } else {
          return std::coroutine_handle<>(inner_.await_suspend(relay));
        }
      } catch (...) {
        DiscardRelay(relay);
        throw;
      }
    }
  }

  decltype(auto) await_resume() { return inner_.await_resume(); }

 private:
  AwaiterStorage<Inner> inner_;
};

// Wraps every co_await of a task: swaps the task's AsyncLocal context out at each
// suspension and back in at each resumption.
template <class Inner>
class ContextAwaiter {
 public:
  template <class I>
  ContextAwaiter(I&& inner, TaskPromiseBase* promise)
      : inner_(std::forward<I>(inner)), promise_(promise) {}

  bool await_ready() { return inner_.await_ready(); }

  template <class P>
  auto await_suspend(std::coroutine_handle<P> handle);

  decltype(auto) await_resume();

 private:
  AwaiterStorage<Inner> inner_;
  TaskPromiseBase* promise_;
  bool left_ = false;
};

class TaskPromiseBase {
 public:
  TaskPromiseBase() noexcept : resumer_(AsyncContext::Capture()) {}
  // A member coroutine of an object that is shared-owned (engine objects are) keeps its
  // object's memory alive while it runs, so a resumed handler whose owner was destroyed
  // meanwhile still reads its own fields safely. The promise is built from the
  // coroutine's parameters; for a member function the first one is the object itself.
  template <class Self, class... Args>
    requires requires(Self& self) { self.weak_from_this(); }
  explicit TaskPromiseBase(Self& self, Args&...) noexcept
      : resumer_(AsyncContext::Capture()),
        keepAlive_(std::shared_ptr<const void>(self.weak_from_this().lock())) {}
  template <class Self, class... Args>
  explicit TaskPromiseBase(Self&, Args&...) noexcept : resumer_(AsyncContext::Capture()) {}

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error_ = std::current_exception(); }

  // At a suspension: keep this flow's context, give the resumer's back.
  void LeaveFlow() noexcept { own_ = AsyncContext::Exchange(std::move(resumer_)); }
  // At a resumption: keep the resumer's context, make this flow's current.
  void EnterFlow() noexcept { resumer_ = AsyncContext::Exchange(std::move(own_)); }

  template <class A>
  auto await_transform(A&& awaitable) {
    using Raw = std::remove_cvref_t<A>;
    if constexpr (IsTask<Raw>::value) {
      using Value = typename Raw::ValueType;
      constexpr bool take = !std::is_lvalue_reference_v<A>;
      return ContextAwaiter<TaskAwaiter<Value, take>>(
          TaskAccess::AwaiterOf<Value, take>(awaitable, "co_await"), this);
    } else {
      using Awaiter = decltype(GetAwaiter(std::forward<A>(awaitable)));
      if constexpr (ResumesOnMainThread<Awaiter>) {
        return ContextAwaiter<Awaiter>(GetAwaiter(std::forward<A>(awaitable)), this);
      } else {
        using Relayed = MainThreadAwaiter<Awaiter>;
        return ContextAwaiter<Relayed>(Relayed(GetAwaiter(std::forward<A>(awaitable))), this);
      }
    }
  }

 protected:
  template <class T>
  friend class TaskPromise;

  AsyncContext::Snapshot resumer_;  // the context of whoever runs this coroutine right now
  AsyncContext::Snapshot own_;      // this flow's context while it is suspended
  std::exception_ptr error_;
  std::shared_ptr<const void> keepAlive_;  // the object of a member coroutine, if shared-owned
};

template <class Inner>
template <class P>
auto ContextAwaiter<Inner>::await_suspend(std::coroutine_handle<P> handle) {
  promise_->LeaveFlow();
  left_ = true;
  // If the inner awaiter declines to suspend (false), await_resume swaps back as usual.
  try {
    return inner_.await_suspend(handle);
  } catch (...) {
    left_ = false;
    promise_->EnterFlow();
    throw;
  }
}

template <class Inner>
decltype(auto) ContextAwaiter<Inner>::await_resume() {
  if (left_) {
    left_ = false;
    promise_->EnterFlow();
  }
  return inner_.await_resume();
}

template <class T>
class TaskPromise : public TaskPromiseBase {
 public:
  TaskPromise() = default;
  template <class Self, class... Args>
  explicit TaskPromise(Self& self, Args&... args) noexcept : TaskPromiseBase(self, args...) {}
  TaskPromise(const TaskPromise&) = delete;
  TaskPromise& operator=(const TaskPromise&) = delete;
  // Destroyed before finishing: the frame was abandoned, and so is its task.
  ~TaskPromise() {
    if (state_ && !state_->IsCompleted()) state_->Abandon();
  }

  Task<T> get_return_object() { return TaskAccess::Make<T>(state_); }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> handle) noexcept {
      TaskPromise& promise = handle.promise();
      std::shared_ptr<TaskState<T>> state = std::move(promise.state_);
      AsyncContext::Restore(std::move(promise.resumer_));
      std::coroutine_handle<> next = state->PublishFromCoroutine(std::move(promise.error_));
      void* self = handle.address();
      handle.destroy();  // nothing of the frame is touched from here on
      if (!next || HandOffToResumptionLoop(self, next)) return std::noop_coroutine();
      return next;
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  template <class U = T>
    requires(!std::is_void_v<U>)
  void return_value(StoredType<U> value) {
    state_->StoreValue(std::move(value));
  }

 private:
  std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
 public:
  TaskPromise() = default;
  template <class Self, class... Args>
  explicit TaskPromise(Self& self, Args&... args) noexcept : TaskPromiseBase(self, args...) {}
  TaskPromise(const TaskPromise&) = delete;
  TaskPromise& operator=(const TaskPromise&) = delete;
  ~TaskPromise() {
    if (state_ && !state_->IsCompleted()) state_->Abandon();
  }

  Task<void> get_return_object();

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> handle) noexcept {
      TaskPromise& promise = handle.promise();
      std::shared_ptr<TaskState<void>> state = std::move(promise.state_);
      AsyncContext::Restore(std::move(promise.resumer_));
      std::coroutine_handle<> next = state->PublishFromCoroutine(std::move(promise.error_));
      void* self = handle.address();
      handle.destroy();
      if (!next || HandOffToResumptionLoop(self, next)) return std::noop_coroutine();
      return next;
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void return_void() noexcept {}

 private:
  std::shared_ptr<TaskState<void>> state_ = std::make_shared<TaskState<void>>();
};

}  // namespace detail

// ---- Task ----

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ValueType = T;

  // An empty handle; every query on it is a NullReferenceError.
  Task() noexcept = default;
  // The moved-from handle is empty.
  Task(Task&& other) noexcept : state_(std::move(other.state_)) { TakeValueOf(other); }
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      state_ = std::move(other.state_);
      if constexpr (detail::kHeldInHandle<T>) value_.reset();
      TakeValueOf(other);
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  bool IsCompleted() const { return HoldsValue() || State("Task::IsCompleted")->IsCompleted(); }
  // Completed with an exception other than OperationCanceledError.
  bool IsFaulted() const { return !HoldsValue() && State("Task::IsFaulted")->IsFaulted(); }
  // Completed with an OperationCanceledError.
  bool IsCanceled() const { return !HoldsValue() && State("Task::IsCanceled")->IsCanceled(); }

  // The value (a copy; moved out when T cannot be copied, or when called on an rvalue),
  // or the stored exception rethrown. InvalidOperationError while not complete.
  T Result() & {
    if (auto* value = detail::TaskAccess::ValueInHandle(*this))
      return detail::ReadValue<T, false>(*value);
    return State("Task::Result")->CopyResult();
  }
  T Result() && {
    if (auto* value = detail::TaskAccess::ValueInHandle(*this))
      return detail::ReadValue<T, true>(*value);
    return State("Task::Result")->TakeResult();
  }

  // Lets the task run to completion unobserved and empties this handle. A failure other
  // than cancellation goes to the unobserved-exception handler.
  void Forget() {
    if constexpr (detail::kHeldInHandle<T>) {
      if (value_) {
        value_.reset();  // completed with a value: nothing left to report
        return;
      }
    }
    auto state = std::exchange(state_, nullptr);
    if (!state) detail::ThrowEmptyTask("Task::Forget");
    state->MarkForgotten();
  }

  // For coroutines of other kinds; inside a Task, the promise does this itself.
  auto operator co_await() & { return detail::TaskAccess::AwaiterOf<T, false>(*this, "co_await"); }
  auto operator co_await() && { return detail::TaskAccess::AwaiterOf<T, true>(*this, "co_await"); }

 private:
  friend struct detail::TaskAccess;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) noexcept : state_(std::move(state)) {}

  const std::shared_ptr<detail::TaskState<T>>& State(const char* step) const {
    return detail::TaskAccess::State(*this, step);
  }
  bool HoldsValue() const noexcept {
    if constexpr (detail::kHeldInHandle<T>) {
      return value_.has_value();
    } else {
      return false;
    }
  }
  // Moves other's value in; this handle holds none.
  void TakeValueOf(Task& other) noexcept {
    if constexpr (detail::kHeldInHandle<T>) {
      if (other.value_) {
        value_.emplace(std::move(*other.value_));
        other.value_.reset();
      }
    }
  }

  // Null while the handle holds a completed task's value in value_ (or is empty).
  std::shared_ptr<detail::TaskState<T>> state_;
  // Mutable like the shared state it stands in for: awaiting a const handle may move a
  // move-only value out, as it would from the state.
  [[no_unique_address]] mutable detail::HandleValue<T> value_;
};

inline Task<void> detail::TaskPromise<void>::get_return_object() {
  return TaskAccess::Make<void>(state_);
}

// ---- Completed tasks and timing ----

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
  using Value = std::decay_t<T>;
  if constexpr (detail::kHeldInHandle<Value>) {
    return detail::TaskAccess::MakeCompleted<Value>(std::forward<T>(value));
  } else {
    auto state = std::make_shared<detail::TaskState<Value>>();
    state->TrySetValue(std::forward<T>(value));
    return detail::TaskAccess::Make(std::move(state));
  }
}

Task<void> CompletedTask();

// Completes in the first Dispatcher::BeginFrame after this call.
Task<void> NextFrame();

// Completes in the Dispatcher::AdvanceTo that reaches Now() + seconds; 0 completes at once,
// infinity only by cancellation. Cancelling token completes it with an OperationCanceledError
// at the cancel (at once if it already is). Negative or NaN seconds: ArgumentOutOfRangeError.
Task<void> Delay(double seconds, CancellationToken token = {});

// ---- Combinators ----

// Completes when every task has: with their values in order, or else with the exception of
// the first faulted task in list order, or else with the first cancellation. Empty: at once.
template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);
Task<void> WhenAll(std::vector<Task<void>> tasks);

// Completes, never faulted, with the index of the first task to finish (the lowest index if
// several already have). The tasks stay in the caller's vector to be read or awaited.
// An empty vector is an ArgumentError.
template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>>& tasks);

// ---- TaskCompletionSource ----

// The producer side of a task, a handle: copies (const ones too) share and complete one
// task. Set*/TrySet* work from any thread and exactly one completion wins; Set* throw
// InvalidOperationError when the task is already complete. When the last copy is destroyed
// with the task unfinished, the task is abandoned (see "Ownership").
template <class T = void>
class TaskCompletionSource {
  using Arg = detail::StoredType<T>;

 public:
  TaskCompletionSource() : producer_(std::make_shared<detail::Producer<T>>()) {}

  // A new handle to the one task; may be called any number of times.
  Task<T> GetTask() const { return detail::TaskAccess::Make<T>(producer_->State()); }

  bool TrySetResult(Arg value) const
    requires(!std::is_void_v<T>)
  {
    return producer_->State()->TrySetValue(std::move(value));
  }
  bool TrySetResult() const
    requires std::is_void_v<T>
  {
    return producer_->State()->TrySetValue();
  }
  void SetResult(Arg value) const
    requires(!std::is_void_v<T>)
  {
    Check(TrySetResult(std::move(value)), "SetResult");
  }
  void SetResult() const
    requires std::is_void_v<T>
  {
    Check(TrySetResult(), "SetResult");
  }

  // A null error is an ArgumentNullError.
  bool TrySetException(std::exception_ptr error) const {
    if (!error) throw ArgumentNullError("TaskCompletionSource::TrySetException: the error is null");
    return producer_->State()->TrySetError(std::move(error));
  }
  void SetException(std::exception_ptr error) const {
    Check(TrySetException(std::move(error)), "SetException");
  }
  bool TrySetCanceled() const {
    return producer_->State()->TrySetError(detail::MakeCanceled("TaskCompletionSource"));
  }
  void SetCanceled() const { Check(TrySetCanceled(), "SetCanceled"); }

 private:
  static void Check(bool won, const char* step) {
    if (!won) {
      throw InvalidOperationError(std::string("TaskCompletionSource::") + step +
                                  ": the task is already complete");
    }
  }

  std::shared_ptr<detail::Producer<T>> producer_;
};

// ---- Combinator templates ----

namespace detail {

template <class T>
struct WhenAllOp {
  Producer<std::conditional_t<std::is_void_v<T>, void, std::vector<StoredType<T>>>> producer;
  std::vector<std::shared_ptr<TaskState<T>>> states;
  std::atomic<std::size_t> remaining{0};

  void Arrive() {
    if (remaining.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    const auto& result = producer.State();
    for (const auto& state : states) {
      if (state->IsFaulted()) return Fail(state);
    }
    for (const auto& state : states) {
      if (state->IsCanceled()) return Fail(state);
    }
    if constexpr (std::is_void_v<T>) {
      result->TrySetValue();
    } else {
      std::vector<T> values;
      values.reserve(states.size());
      for (const auto& state : states) values.push_back(state->TakeResult());
      result->TrySetValue(std::move(values));
    }
  }

  void Fail(const std::shared_ptr<TaskState<T>>& state) {
    try {
      state->CopyResult();
    } catch (...) {
      producer.State()->TrySetError(std::current_exception());
    }
  }
};

template <class T, class Result>
Task<Result> StartWhenAll(std::vector<Task<T>> tasks) {
  auto op = std::make_shared<WhenAllOp<T>>();
  op->states.reserve(tasks.size());
  for (auto& task : tasks) op->states.push_back(TaskAccess::Share(task, "WhenAll"));
  auto result = TaskAccess::Make<Result>(op->producer.State());
  op->remaining.store(op->states.size() + 1);
  for (const auto& state : op->states) {
    // An abandoned task drops the callback; once every callback is gone, so is op, and the
    // WhenAll task is abandoned with it.
    if (state->AddContinuation(Continuation{{}, false, [op] { op->Arrive(); }}) ==
        AddResult::Completed) {
      op->Arrive();
    }
  }
  op->Arrive();  // the +1: nothing finishes before every task is hooked
  return result;
}

}  // namespace detail

template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  return detail::StartWhenAll<T, std::vector<T>>(std::move(tasks));
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  return detail::StartWhenAll<void, void>(std::move(tasks));
}

template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>>& tasks) {
  if (tasks.empty()) throw ArgumentError("WhenAny: the list of tasks is empty");
  // Null for a task that holds its value in its handle: it has finished.
  std::vector<std::shared_ptr<detail::TaskState<T>>> states;
  states.reserve(tasks.size());
  for (const auto& task : tasks) {
    states.push_back(detail::TaskAccess::ValueInHandle(task) != nullptr
                         ? nullptr
                         : detail::TaskAccess::State(task, "WhenAny"));
  }
  auto producer = std::make_shared<detail::Producer<std::size_t>>();
  auto result = detail::TaskAccess::Make<std::size_t>(producer->State());
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (!states[i]) {
      producer->State()->TrySetValue(i);
      break;
    }
    auto added = states[i]->AddContinuation(
        detail::Continuation{{}, false, [producer, i] { producer->State()->TrySetValue(i); }});
    if (added == detail::AddResult::Completed) {
      producer->State()->TrySetValue(i);
      break;
    }
  }
  return result;
}

}  // namespace Engine
