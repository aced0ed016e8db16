/*
 * Shares one request among the demands for an address and limits how many run at once. Enqueue
 * files a new request under its address and at the back of the pending line. DequeueNext takes
 * requests from the front and marks the first one still wanted as running, and Complete frees its
 * slot. Finished requests can still be found until Sweep or a later Enqueue removes them.
 */
#include "Tarv.Core/Rendering/RemoteImageQueue.h"

#include <utility>

#include "Tarv.Core/Rendering/RemoteSpriteLease.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Core {

bool RemoteImageWaiter::IsCurrent() const {
  return target && lease && lease->Generation() == generation;
}

RemoteImageQueue::RequestPtr RemoteImageQueue::Enqueue(const std::string& address,
                                                       std::int32_t maxSize,
                                                       RemoteImageWaiter waiter, std::int64_t now) {
  if (auto found = requests_.find(address); found != requests_.end()) {
    RequestPtr existing = found->second;
    // The new waiter is not stored in this case. A failure at tick 0 still answers at tick
    // 299,999,999; from 300,000,000 on, the entry is replaced and the address queued again.
    if (existing->state == RemoteImageRequest::Failed &&
        now - existing->time < kFailureCooldownTicks) {
      return existing;
    }
    if (existing->IsPending()) {
      PruneWaiters(*existing);
      existing->waiters.push_back(std::move(waiter));
      return existing;
    }
    requests_.erase(found);
  }
  auto request = std::make_shared<RemoteImageRequest>();
  request->address = address;
  request->maxSize = maxSize;
  request->waiters.push_back(std::move(waiter));
  requests_.emplace(address, request);
  pending_.push_back(request);
  return request;
}

RemoteImageQueue::RequestPtr RemoteImageQueue::DequeueNext() {
  while (running_ < kMaxRunning) {
    if (pending_.empty()) return nullptr;
    RequestPtr next = std::move(pending_.front());
    pending_.pop_front();
    PruneWaiters(*next);
    if (!next->waiters.empty()) {
      next->state = RemoteImageRequest::Running;
      ++running_;
      return next;
    }
    // Nobody wants it any more: it is never downloaded.
    if (auto found = requests_.find(next->address);
        found != requests_.end() && found->second == next) {
      requests_.erase(found);
    }
  }
  return nullptr;
}

void RemoteImageQueue::Complete(const RequestPtr& request, bool succeeded, std::int64_t now) {
  if (!request) throw Engine::NullReferenceError("RemoteImageQueue.Complete: no request");
  // Only a running request holds a slot, so a second call for the same request must not lower
  // running_ again.
  if (request->state != RemoteImageRequest::Running) return;
  --running_;
  request->downloadedBytes.reset();
  request->waiters.clear();
  request->time = now;
  request->state = succeeded ? RemoteImageRequest::Done : RemoteImageRequest::Failed;
}

void RemoteImageQueue::Sweep(std::int64_t now) {
  scratchAddresses_.clear();
  for (const auto& [address, request] : requests_) {
    PruneWaiters(*request);
    if (request->state == RemoteImageRequest::Done ||
        (request->state == RemoteImageRequest::Failed &&
         now - request->time >= kFailureCooldownTicks)) {
      // Erasing inside the loop would invalidate its iterator, so the addresses are copied and
      // erased afterwards.
      scratchAddresses_.push_back(address);
    }
  }
  for (const std::string& address : scratchAddresses_) requests_.erase(address);
  scratchAddresses_.clear();
}

void RemoteImageQueue::PruneWaiters(RemoteImageRequest& request) {
  // Going from the back keeps the indices still to be visited valid after an erase, and the
  // survivors keep their order.
  for (std::size_t i = request.waiters.size(); i-- > 0;) {
    if (!request.waiters[i].IsCurrent()) {
      request.waiters.erase(request.waiters.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

RemoteImageQueue::RequestPtr RemoteImageQueue::Find(const std::string& address) const {
  const auto found = requests_.find(address);
  return found == requests_.end() ? nullptr : found->second;
}

}  // namespace Tarv::Core
