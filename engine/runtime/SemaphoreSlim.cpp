#include "engine/runtime/SemaphoreSlim.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Errors.h"

namespace Engine {

struct SemaphoreSlim::Waiter {
  detail::Producer<void> producer;
  std::mutex mutex;  // guards registration: set after queuing, taken by whoever settles it
  CancellationRegistration registration;

  CancellationRegistration TakeRegistration() {
    std::lock_guard lock(mutex);
    return std::move(registration);
  }
};

// Shared with the cancellation callbacks, which may run after the semaphore is gone.
struct SemaphoreSlim::Core {
  std::mutex mutex;
  int count = 0;
  int maximum = 0;
  // Invariant: count > 0 only while nobody waits.
  std::deque<std::shared_ptr<Waiter>> waiters;
};

SemaphoreSlim::SemaphoreSlim(int initialCount, int maximumCount) : core_(std::make_shared<Core>()) {
  if (maximumCount < 1 || initialCount < 0 || initialCount > maximumCount) {
    throw ArgumentOutOfRangeError("SemaphoreSlim: initial count " + std::to_string(initialCount) +
                                  " and maximum count " + std::to_string(maximumCount) +
                                  " need 0 <= initial <= maximum and maximum >= 1");
  }
  core_->count = initialCount;
  core_->maximum = maximumCount;
}

SemaphoreSlim::~SemaphoreSlim() {
  std::deque<std::shared_ptr<Waiter>> abandoned;
  {
    std::lock_guard lock(core_->mutex);
    abandoned.swap(core_->waiters);
  }
  // Dropping them (outside the lock) abandons their tasks.
}

int SemaphoreSlim::CurrentCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->count;
}

Task<void> SemaphoreSlim::WaitAsync(CancellationToken token) {
  if (token.IsCancellationRequested()) {
    TaskCompletionSource<void> canceled;
    canceled.TrySetCanceled();
    return canceled.GetTask();
  }
  std::shared_ptr<Waiter> waiter;
  {
    std::lock_guard lock(core_->mutex);
    if (core_->count > 0) {
      --core_->count;
      return CompletedTask();
    }
    waiter = std::make_shared<Waiter>();
    core_->waiters.push_back(waiter);
  }
  auto task = detail::TaskAccess::Make<void>(waiter->producer.State());
  if (token.CanBeCanceled()) {
    auto registration = token.Register(
        [weakCore = std::weak_ptr<Core>(core_), weakWaiter = std::weak_ptr<Waiter>(waiter)] {
          auto core = weakCore.lock();
          auto waiter = weakWaiter.lock();
          if (!core || !waiter) return;
          {
            std::lock_guard lock(core->mutex);
            auto& queue = core->waiters;
            auto it = std::find(queue.begin(), queue.end(), waiter);
            if (it == queue.end()) return;  // already granted a slot: the grant stands
            queue.erase(it);
          }
          waiter->producer.State()->TrySetError(detail::MakeCanceled("SemaphoreSlim::WaitAsync"));
        });
    std::lock_guard lock(waiter->mutex);
    waiter->registration = std::move(registration);
  }
  return task;
}

void SemaphoreSlim::Release(int count) {
  if (count < 1) {
    throw ArgumentOutOfRangeError("SemaphoreSlim::Release: count " + std::to_string(count) +
                                  " is less than 1");
  }
  std::vector<std::shared_ptr<Waiter>> granted;
  {
    std::lock_guard lock(core_->mutex);
    if (core_->maximum - core_->count < count) {
      throw InvalidOperationError("SemaphoreSlim::Release: releasing " + std::to_string(count) +
                                  " would exceed the maximum count of " +
                                  std::to_string(core_->maximum));
    }
    int left = count;
    while (left > 0 && !core_->waiters.empty()) {
      granted.push_back(std::move(core_->waiters.front()));
      core_->waiters.pop_front();
      --left;
    }
    core_->count += left;
  }
  // Outside the lock: a woken waiter resumes inline on the main thread and may Release or
  // WaitAsync again.
  for (auto& waiter : granted) {
    waiter->TakeRegistration().Dispose();
    waiter->producer.State()->TrySetValue();
  }
}

}  // namespace Engine
