#include "engine/runtime/Cancellation.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace detail {

class CancellationState {
 public:
  ~CancellationState() {
    if (timerId_ != 0) Dispatcher::RemoveTimer(timerId_);
  }

  bool IsCancellationRequested() const { return cancelled_.load(std::memory_order_acquire); }

  // Returns 0 when the state is already cancelled (the caller runs fn itself).
  std::uint64_t Add(std::function<void()>& fn) {
    std::lock_guard lock(mutex_);
    if (cancelled_.load(std::memory_order_relaxed)) return 0;
    const std::uint64_t id = nextId_++;
    callbacks_.emplace(id, std::move(fn));
    return id;
  }

  void Remove(std::uint64_t id) {
    std::function<void()> removed;  // destroyed after the lock is released
    std::unique_lock lock(mutex_);
    auto it = callbacks_.find(id);
    if (it != callbacks_.end()) {
      removed = std::move(it->second);
      callbacks_.erase(it);
      return;
    }
    // Running on another thread right now: wait, so that the caller may free what the
    // callback uses. A callback disposing its own registration does not wait for itself.
    if (executingId_ == id && executingThread_ != std::this_thread::get_id()) {
      finished_.wait(lock, [&] { return executingId_ != id; });
    }
  }

  void AddLink(CancellationRegistration registration) {
    std::lock_guard lock(mutex_);
    links_.push_back(std::move(registration));
  }

  void Cancel() {
    std::uint64_t timer = 0;
    {
      std::lock_guard lock(mutex_);
      if (cancelled_.load(std::memory_order_relaxed)) return;
      cancelled_.store(true, std::memory_order_release);
      timer = std::exchange(timerId_, 0);
    }
    if (timer != 0) Dispatcher::RemoveTimer(timer);

    std::exception_ptr firstFailure;
    for (;;) {
      std::function<void()> fn;
      {
        std::lock_guard lock(mutex_);
        if (callbacks_.empty()) break;
        auto first = callbacks_.begin();
        executingId_ = first->first;
        executingThread_ = std::this_thread::get_id();
        fn = std::move(first->second);
        callbacks_.erase(first);
      }
      try {
        fn();
      } catch (...) {
        if (!firstFailure) firstFailure = std::current_exception();
      }
      fn = nullptr;
      {
        std::lock_guard lock(mutex_);
        executingId_ = 0;
      }
      finished_.notify_all();
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
  }

  void SetTimer(std::uint64_t timer) {
    std::uint64_t old = 0;
    {
      std::lock_guard lock(mutex_);
      if (cancelled_.load(std::memory_order_relaxed)) {
        old = timer;  // lost the race with Cancel: the new timer is not needed
      } else {
        old = std::exchange(timerId_, timer);
      }
    }
    if (old != 0) Dispatcher::RemoveTimer(old);
  }

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  std::atomic<bool> cancelled_{false};
  std::uint64_t nextId_ = 1;
  // Ordered by id, that is by registration: Cancel runs them in that order.
  std::map<std::uint64_t, std::function<void()>> callbacks_;
  std::uint64_t executingId_ = 0;
  std::thread::id executingThread_;
  std::uint64_t timerId_ = 0;
  // A linked source's registrations on its parents; they go when this state goes.
  std::vector<CancellationRegistration> links_;
};

}  // namespace detail

namespace {

std::function<void()> CancelLater(const std::shared_ptr<detail::CancellationState>& state) {
  // Weak: a pending deadline or a parent source must not keep a dropped source alive.
  return [weak = std::weak_ptr<detail::CancellationState>(state)] {
    if (auto s = weak.lock()) s->Cancel();
  };
}

}  // namespace

// ---- CancellationRegistration ----

CancellationRegistration::CancellationRegistration(std::weak_ptr<detail::CancellationState> state,
                                                   std::uint64_t id)
    : state_(std::move(state)), id_(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept {
  if (this != &other) {
    Dispose();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

CancellationRegistration::~CancellationRegistration() { Dispose(); }

void CancellationRegistration::Dispose() {
  if (id_ == 0) return;
  if (auto state = state_.lock()) state->Remove(id_);
  state_.reset();
  id_ = 0;
}

// ---- CancellationToken ----

bool CancellationToken::IsCancellationRequested() const {
  return state_ && state_->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledError("the operation was canceled");
}

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
  if (!fn) throw ArgumentNullError("CancellationToken::Register: the callback is empty");
  if (!state_) return {};
  const std::uint64_t id = state_->Add(fn);
  if (id == 0) {
    fn();
    return {};
  }
  return CancellationRegistration(state_, id);
}

// ---- CancellationTokenSource ----

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const {
  return state_->IsCancellationRequested();
}

void CancellationTokenSource::Cancel() const {
  auto keep = state_;  // a callback may destroy this source object
  keep->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds) const {
  if (std::isnan(seconds) || seconds < 0) {
    throw ArgumentOutOfRangeError("CancellationTokenSource::CancelAfter: delay " +
                                  std::to_string(seconds) + " is not a non-negative number");
  }
  if (state_->IsCancellationRequested()) return;
  std::uint64_t timer = 0;
  if (!std::isinf(seconds)) {
    timer = Dispatcher::AddTimer(Dispatcher::Now() + seconds, CancelLater(state_));
  }
  state_->SetTimer(timer);
}

CancellationTokenSource CancellationTokenSource::CreateLinked(CancellationToken a,
                                                              CancellationToken b) {
  CancellationTokenSource linked;
  for (const auto* parent : {&a, &b}) {
    if (!parent->CanBeCanceled()) continue;
    linked.state_->AddLink(parent->Register(CancelLater(linked.state_)));
  }
  return linked;
}

}  // namespace Engine
