#pragma once
// RemoteImageQueue: the remote image downloads by address. Every demand for one address
// shares one request; at most four run at once; requests nobody wants any more are dropped
// before they start; an address whose download failed is not tried again for 30 seconds.
// Owned by: RemoteImageHost (one queue); requests are shared with the routines that carry
// them. Thread: main thread only.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {

class RemoteSpriteLease;

// One demand: the image object that will show the sprite, its lease and the lease generation
// taken when the load started.
struct RemoteImageWaiter {
  Engine::Ref<Engine::Object> target;
  Engine::Ref<RemoteSpriteLease> lease;
  std::int32_t generation = 0;

  // Target and lease alive, and no newer load started on the lease since.
  bool IsCurrent() const;
};

struct RemoteImageRequest {
  enum State : std::int32_t { Queued = 0, Running = 1, Done = 2, Failed = 3 };

  std::string address;
  // Of the first demand; later demands share the request whatever size they ask for.
  std::int32_t maxSize = 0;
  std::int32_t state = Queued;
  // Timestamp (RemoteImageQueue ticks) at which it became done or failed.
  std::int64_t time = 0;
  std::vector<RemoteImageWaiter> waiters;
  // The file, between download and decoding.
  std::optional<std::vector<std::uint8_t>> downloadedBytes;

  bool IsPending() const { return state == Queued || state == Running; }
};

class RemoteImageQueue {
 public:
  using RequestPtr = std::shared_ptr<RemoteImageRequest>;

  // Timestamps count 100-ns ticks of a monotonic clock.
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // How long a failed address answers every demand with its failed request.
  static constexpr std::int64_t kFailureCooldownTicks = 30 * kTicksPerSecond;
  static constexpr std::int32_t kMaxRunning = 4;

  RemoteImageQueue() = default;

  // The address's request, with waiter added, or a new queued one. Within the cool-down of
  // a failure: the failed request, unchanged.
  RequestPtr Enqueue(const std::string& address, std::int32_t maxSize, RemoteImageWaiter waiter,
                     std::int64_t now);
  // The next queued request that still has waiters, now running; none when four run or
  // nothing is queued. Requests without waiters are dropped on the way.
  RequestPtr DequeueNext();
  // Ends a running request (anything else is left alone). NullReferenceError without one.
  void Complete(const RequestPtr& request, bool succeeded, std::int64_t now);
  // Prunes every request's waiters, and forgets done requests and failures whose cool-down
  // is over.
  void Sweep(std::int64_t now);
  static void PruneWaiters(RemoteImageRequest& request);

  bool Contains(const std::string& address) const { return requests_.contains(address); }
  std::size_t QueuedCount() const { return pending_.size(); }
  std::int32_t RunningCount() const { return running_; }
  RequestPtr Find(const std::string& address) const;

 private:
  std::map<std::string, RequestPtr> requests_;
  std::deque<RequestPtr> pending_;
  std::vector<std::string> scratchAddresses_;
  std::int32_t running_ = 0;
};

}  // namespace Tarv::Core
