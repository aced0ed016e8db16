#include "engine/runtime/Task.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

// ---- The unobserved-exception handler ----

struct HandlerState {
  std::mutex mutex;
  std::function<void(std::exception_ptr)> handler;
};

// Never destroyed: a task forgotten by a static of another unit may still fail at exit.
HandlerState& Handler() {
  static HandlerState& state = *new HandlerState;
  return state;
}

void WriteToStderr(const std::exception_ptr& error) noexcept {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Engine: unobserved failure: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Engine: unobserved failure (not a std::exception)\n");
  }
}

// ---- The resumption loop ----

struct ResumptionLoop {
  void* current = nullptr;  // the frame this loop resumed last
  std::coroutine_handle<> next;
};

thread_local ResumptionLoop* innermostLoop = nullptr;

// ---- The relay for awaiters from outside the engine ----

struct Relay {
  struct promise_type {
    std::coroutine_handle<> target;
    bool owned = false;
    bool armed = true;

    Relay get_return_object() {
      return Relay{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {
      armed = false;
      detail::ResumeOnMainThread(target, owned);
    }
    void unhandled_exception() noexcept {}
    // The awaiter destroyed its handle without resuming it: the task can never go on.
    ~promise_type() {
      if (armed && owned && target) Dispatcher::PostDestroy(target);
    }
  };
  std::coroutine_handle<promise_type> handle;
};

Relay StartRelay() { co_return; }

// ---- Delay ----

struct DelayOp {
  detail::Producer<void> producer;
  std::uint64_t timer = 0;
  std::mutex mutex;
  CancellationRegistration registration;

  void Fire() {
    CancellationRegistration done;
    {
      std::lock_guard lock(mutex);
      done = std::move(registration);
    }
    done.Dispose();
    producer.State()->TrySetValue();
  }

  void Cancel() {
    Dispatcher::RemoveTimer(timer);
    producer.State()->TrySetError(detail::MakeCanceled("Delay"));
  }
};

}  // namespace

ENGINE_STATIC_RESET("Engine::UnobservedExceptionHandler", {
  auto& state = Handler();
  std::lock_guard lock(state.mutex);
  state.handler = nullptr;
})

void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler) {
  auto& state = Handler();
  std::lock_guard lock(state.mutex);
  state.handler = std::move(handler);
}

void ReportUnobservedException(std::exception_ptr error) noexcept {
  if (!error) return;
  if (!Dispatcher::IsMainThread()) {
    try {
      Dispatcher::Post([error] { ReportUnobservedException(error); });
    } catch (...) {
      WriteToStderr(error);  // out of memory: say it here rather than lose it
    }
    return;
  }
  std::function<void(std::exception_ptr)> handler;
  {
    auto& state = Handler();
    std::lock_guard lock(state.mutex);
    handler = state.handler;
  }
  if (!handler) return WriteToStderr(error);
  try {
    handler(error);
  } catch (...) {
    // The log itself failed: the original failure must still be seen.
    WriteToStderr(error);
    WriteToStderr(std::current_exception());
  }
}

namespace detail {

void RunResumption(std::coroutine_handle<> handle) noexcept {
  ResumptionLoop loop;
  loop.next = handle;
  ResumptionLoop* outer = std::exchange(innermostLoop, &loop);
  while (loop.next) {
    std::coroutine_handle<> next = std::exchange(loop.next, {});
    loop.current = next.address();
    next.resume();
  }
  innermostLoop = outer;
}

bool HandOffToResumptionLoop(void* self, std::coroutine_handle<> next) noexcept {
  ResumptionLoop* loop = innermostLoop;
  if (loop == nullptr || loop->current != self || loop->next) return false;
  loop->next = next;
  return true;
}

void ResumeOnMainThread(std::coroutine_handle<> handle, bool owned) noexcept {
  if (Dispatcher::IsMainThread()) {
    RunResumption(handle);
  } else {
    Dispatcher::PostResume(handle, owned);
  }
}

std::coroutine_handle<> NewRelay(std::coroutine_handle<> target, bool owned) {
  Relay relay = StartRelay();
  relay.handle.promise().target = target;
  relay.handle.promise().owned = owned;
  return relay.handle;
}

void DiscardRelay(std::coroutine_handle<> relay) noexcept {
  auto handle = std::coroutine_handle<Relay::promise_type>::from_address(relay.address());
  handle.promise().armed = false;
  handle.destroy();
}

bool IsCancellation(const std::exception_ptr& error) noexcept {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledError&) {
    return true;
  } catch (...) {
    return false;
  }
}

std::exception_ptr MakeCanceled(const char* step) {
  return std::make_exception_ptr(
      OperationCanceledError(std::string(step) + ": the operation was canceled"));
}

void ThrowEmptyTask(const char* step) {
  throw NullReferenceError(std::string(step) +
                           ": the task handle is empty (default-constructed, moved from or "
                           "forgotten)");
}

// ---- TaskStateBase ----

AddResult TaskStateBase::AddContinuation(Continuation continuation) {
  std::lock_guard lock(mutex_);
  if (completed_.load(std::memory_order_relaxed)) return AddResult::Completed;
  if (abandoned_) return AddResult::Abandoned;
  if (!first_) {
    first_.emplace(std::move(continuation));
  } else {
    more_.push_back(std::move(continuation));
  }
  return AddResult::Registered;
}

void TaskStateBase::RemoveContinuation(std::coroutine_handle<> handle) noexcept {
  std::lock_guard lock(mutex_);
  if (first_ && first_->handle == handle) {
    first_.reset();
    return;
  }
  for (auto it = more_.begin(); it != more_.end(); ++it) {
    if (it->handle == handle) {
      more_.erase(it);
      return;
    }
  }
}

void TaskStateBase::MarkForgotten() noexcept {
  bool report = false;
  {
    std::lock_guard lock(mutex_);
    if (completed_.load(std::memory_order_relaxed)) {
      report = error_ && !canceled_;
    } else {
      forgotten_ = true;
    }
  }
  if (report) ReportUnobservedException(error_);
}

void TaskStateBase::Abandon() noexcept {
  std::optional<Continuation> first;
  std::vector<Continuation> more;
  {
    std::lock_guard lock(mutex_);
    if (completed_.load(std::memory_order_relaxed) || abandoned_) return;
    abandoned_ = true;
    first.swap(first_);
    more.swap(more_);
  }
  // Outside the lock: destroying a frame or a callback can abandon further tasks.
  const bool main = Dispatcher::IsMainThread();
  auto discard = [main](Continuation& c) {
    c.callback = nullptr;
    if (!c.handle || !c.owned) return;
    if (main) {
      c.handle.destroy();
    } else {
      Dispatcher::PostDestroy(c.handle);
    }
  };
  if (first) discard(*first);
  for (auto& c : more) discard(c);
}

std::coroutine_handle<> TaskStateBase::PublishFromCoroutine(std::exception_ptr error) noexcept {
  std::unique_lock lock(mutex_);
  if (error) SetErrorLocked(std::move(error));
  return Finish(lock, true);
}

bool TaskStateBase::TrySetError(std::exception_ptr error) {
  return TryComplete([&] { SetErrorLocked(std::move(error)); });
}

void TaskStateBase::ThrowIfNotSucceeded() const {
  if (!IsCompleted()) throw InvalidOperationError("Task::Result: the task has not completed");
  if (error_) std::rethrow_exception(error_);
}

void TaskStateBase::SetErrorLocked(std::exception_ptr error) noexcept {
  canceled_ = IsCancellation(error);
  error_ = std::move(error);
}

std::coroutine_handle<> TaskStateBase::Finish(std::unique_lock<std::mutex>& lock,
                                              bool transferLast) noexcept {
  completed_.store(true, std::memory_order_release);
  std::optional<Continuation> first;
  first.swap(first_);
  std::vector<Continuation> more;
  more.swap(more_);
  const bool report = forgotten_ && error_ && !canceled_;
  lock.unlock();

  // Waiters run in the order they came; the last coroutine may be handed back for a transfer.
  const bool main = Dispatcher::IsMainThread();
  std::coroutine_handle<> held;
  bool heldOwned = false;
  auto resume = [main](std::coroutine_handle<> handle, bool owned) {
    if (main) {
      RunResumption(handle);
    } else {
      Dispatcher::PostResume(handle, owned);
    }
  };
  auto wake = [&](Continuation& c) {
    if (c.callback) {
      try {
        c.callback();
      } catch (...) {
        ReportUnobservedException(std::current_exception());
      }
      c.callback = nullptr;
      return;
    }
    if (!c.handle) return;
    if (held) resume(held, heldOwned);
    held = c.handle;
    heldOwned = c.owned;
  };
  if (first) wake(*first);
  for (auto& c : more) wake(c);

  if (report) ReportUnobservedException(error_);
  if (!held) return {};
  if (transferLast && main) return held;
  resume(held, heldOwned);
  return {};
}

}  // namespace detail

// ---- Completed tasks and timing ----

Task<void> CompletedTask() { return detail::TaskAccess::MakeCompleted<void>(); }

Task<void> NextFrame() {
  auto producer = std::make_shared<detail::Producer<void>>();
  auto task = detail::TaskAccess::Make<void>(producer->State());
  Dispatcher::PostNextFrame([producer] { producer->State()->TrySetValue(); });
  return task;
}

Task<void> Delay(double seconds, CancellationToken token) {
  if (std::isnan(seconds) || seconds < 0) {
    throw ArgumentOutOfRangeError("Delay: " + std::to_string(seconds) +
                                  " seconds is not a non-negative number");
  }
  if (token.IsCancellationRequested()) {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetError(detail::MakeCanceled("Delay"));
    return detail::TaskAccess::Make<void>(std::move(state));
  }
  if (seconds == 0) return CompletedTask();

  // The timer owns the operation; the registration only refers to it, so a static reset
  // that drops the timer frees the operation and abandons the task.
  auto op = std::make_shared<DelayOp>();
  auto task = detail::TaskAccess::Make<void>(op->producer.State());
  op->timer = Dispatcher::AddTimer(Dispatcher::Now() + seconds, [op] { op->Fire(); });
  if (token.CanBeCanceled()) {
    auto registration = token.Register([weak = std::weak_ptr<DelayOp>(op)] {
      if (auto o = weak.lock()) o->Cancel();
    });
    std::lock_guard lock(op->mutex);
    op->registration = std::move(registration);
  }
  return task;
}

}  // namespace Engine
