#pragma once
// SemaphoreSlim: an asynchronous counting semaphore. WaitAsync takes a slot or queues the
// caller; waiters are served first come, first served; a waiter cancelled while queued
// leaves the queue and never takes a slot.
// Owned by: its creator. Waiters still queued when it is destroyed are abandoned (their
// awaiting tasks never resume; see Task.h "Ownership").
// Thread: all members from any thread; awaiting tasks resume on the main thread.

#include <climits>
#include <memory>

#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Engine {

class SemaphoreSlim {
 public:
  // 0 <= initialCount <= maximumCount and maximumCount >= 1, else ArgumentOutOfRangeError.
  explicit SemaphoreSlim(int initialCount, int maximumCount = INT_MAX);
  ~SemaphoreSlim();
  SemaphoreSlim(const SemaphoreSlim&) = delete;
  SemaphoreSlim& operator=(const SemaphoreSlim&) = delete;

  // Free slots (0 while anyone waits).
  int CurrentCount() const;

  // Completes at once when a slot is free and nobody is queued ahead; otherwise when a
  // Release hands this waiter a slot. A cancelled token completes it with an
  // OperationCanceledError (at once if already cancelled, even when a slot is free).
  Task<void> WaitAsync(CancellationToken token = {});

  // Returns count slots, waking queued waiters in order. count < 1 is an
  // ArgumentOutOfRangeError; going beyond the maximum count is an InvalidOperationError and
  // changes nothing.
  void Release(int count = 1);

 private:
  struct Waiter;
  struct Core;

  std::shared_ptr<Core> core_;
};

}  // namespace Engine
