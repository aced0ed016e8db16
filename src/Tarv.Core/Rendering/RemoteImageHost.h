#pragma once
// RemoteImageHost: the hidden, persistent component that carries the remote image
// downloads. It owns the queue, runs one download routine per started request, and turns
// the downloaded files into cached sprites at one image per frame, so a burst of finished
// downloads does not stall one frame with its decodes.
// Owned by: its hidden GameObject (made by the first Request while playing, kept across
// scene loads). Thread: main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "Tarv.Core/Rendering/RemoteImageQueue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::Core {

class RemoteImageHost final : public Engine::Behaviour {
  ENGINE_COMPONENT(RemoteImageHost, Engine::Behaviour)

 public:
  using RequestPtr = RemoteImageQueue::RequestPtr;

  // The largest file accepted, checked while it arrives (3 MiB).
  static constexpr std::uint64_t kDownloadCapBytes = 3'145'728;

  RemoteImageHost() = default;

  // Enqueues a demand on the instance (made when missing) and starts what may start; none,
  // and no host, while the application is not playing.
  static RequestPtr Request(const std::string& address, std::int32_t maxSize,
                            RemoteImageWaiter waiter);
  // The live instance, made when missing while playing; else none.
  static Engine::Ref<RemoteImageHost> Instance();
  static void DestroyInstance();
  // Monotonic 100-ns ticks: real time since start-up (virtual under tests).
  static std::int64_t Now();

  RemoteImageQueue& Queue() { return queue_; }
  std::size_t DownloadedCount() const { return downloaded_.size(); }

  // Starts every request that may start.
  void Pump();
  // Logs a warning naming the address, ends a running request as failed, and pumps.
  // NullReferenceError without a request.
  void Fail(const RequestPtr& request, const std::string& message);
  void ProcessOneDownloaded();
  // Fetches the request's address (GET), rejecting files over the cap while they arrive,
  // HTTP errors and images whose header gives no size or a side outside 1 to 2048; ends by
  // Fail or by queuing the file for decoding. Stopping it cancels the transfer.
  static Engine::Coroutine CreateDownloadRoutine(Engine::Ref<RemoteImageHost> host,
                                                 RequestPtr request);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  RemoteImageQueue queue_;
  std::deque<RequestPtr> downloaded_;
  std::int32_t lastProcessedFrame_ = -1;
};

}  // namespace Tarv::Core
