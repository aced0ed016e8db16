/*
 * Downloads remote images and turns them into cached sprites, through one hidden host object that
 * exists only while playing. Request queues an address and Pump starts a coroutine for each
 * request the queue releases. A finished, size-checked body waits in downloaded_ until Update
 * decodes it, at most one a frame, adds the sprite to RemoteSpriteCache and completes the request.
 * Failures along the way go through Fail, which completes a running request as failed and pumps
 * again so that the queue can move on.
 */
#include "Tarv.Core/Rendering/RemoteImageHost.h"

#include <cmath>
#include <optional>
#include <utility>

#include "Tarv.Core/Rendering/RemoteImageTexts.h"
#include "Tarv.Core/Rendering/RemoteSpriteCache.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

namespace Texts = RemoteImageTexts;

Engine::Ref<RemoteImageHost>& LiveInstance() {
  static Engine::Ref<RemoteImageHost> instance;
  return instance;
}

// Cancels the transfer when the routine ends before it completed: a stopped routine (its
// host destroyed) or an abort leaves nothing running in the client.
struct TransferGuard {
  Engine::CancellationTokenSource cancel;
  std::optional<Engine::Task<Engine::HttpResponse>> task;

  TransferGuard() = default;
  TransferGuard(const TransferGuard&) = delete;
  TransferGuard& operator=(const TransferGuard&) = delete;
  ~TransferGuard() { Abandon(); }

  // Does nothing once the task has been cleared, so the routine may call it early and the
  // destructor can call it again.
  void Abandon() noexcept {
    if (!task) return;
    try {
      if (!task->IsCompleted()) cancel.Cancel();
      task->Forget();
    } catch (const std::exception&) {
      // A cancellation callback's failure has nowhere to go from a destructor; the transfer
      // is cancelled either way.
    }
    task.reset();
  }
};

}  // namespace

// ---- Instance ----

RemoteImageHost::RequestPtr RemoteImageHost::Request(const std::string& address,
                                                     std::int32_t maxSize,
                                                     RemoteImageWaiter waiter) {
  const Engine::Ref<RemoteImageHost> host = Instance();
  // Outside play there is no host, so callers have to expect a null request.
  if (!host) return nullptr;
  RequestPtr request = host->queue_.Enqueue(address, maxSize, std::move(waiter), Now());
  host->Pump();
  return request;
}

Engine::Ref<RemoteImageHost> RemoteImageHost::Instance() {
  Engine::Ref<RemoteImageHost>& instance = LiveInstance();
  if (instance) return instance;
  instance = nullptr;
  if (!Engine::Application::IsPlaying()) return nullptr;
  Engine::Ref<Engine::GameObject> object =
      Engine::GameObject::Create(std::string(Texts::kHostObject));
  object->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  Engine::Object::DontDestroyOnLoad(object);
  instance = object->AddComponent<RemoteImageHost>();
  return instance;
}

// The slot is emptied here rather than left to OnDestroy, so a call to Instance() straight
// afterwards builds a new host instead of returning the one being destroyed.
void RemoteImageHost::DestroyInstance() {
  Engine::Ref<RemoteImageHost>& instance = LiveInstance();
  if (instance) Engine::Object::Destroy(instance->GetGameObject());
  instance = nullptr;
}

std::int64_t RemoteImageHost::Now() {
  // Queue times are whole ticks, rounded to the nearest; 1.5 seconds becomes one and a half times
  // kTicksPerSecond.
  return std::llround(Engine::Time::RealtimeSinceStartupAsDouble() *
                      static_cast<double>(RemoteImageQueue::kTicksPerSecond));
}

// ---- Work ----

void RemoteImageHost::Pump() {
  // Sweeping comes first, so the requests are handed out from a queue that is up to date for the
  // current time.
  queue_.Sweep(Now());
  while (RequestPtr next = queue_.DequeueNext()) {
    StartCoroutine(CreateDownloadRoutine(Engine::Ref<RemoteImageHost>(this), std::move(next)));
  }
}

void RemoteImageHost::Fail(const RequestPtr& request, const std::string& message) {
  if (!request) throw Engine::NullReferenceError("RemoteImageHost.Fail: no request");
  Engine::Debug::LogWarning(std::string(Texts::kWarningPrefix) + message +
                            std::string(Texts::kWarningSeparator) + request->address);
  // Only a running request may be completed here; in another state it is logged and its state left
  // alone.
  if (request->state == RemoteImageRequest::Running) queue_.Complete(request, false, Now());
  Pump();
}

void RemoteImageHost::ProcessOneDownloaded() {
  if (downloaded_.empty()) return;
  // The request and its bytes are taken out before decoding, so a failed decode cannot leave the
  // entry at the front to be tried again.
  RequestPtr request = std::move(downloaded_.front());
  downloaded_.pop_front();
  std::vector<std::uint8_t> bytes;
  if (request->downloadedBytes) bytes = std::move(*request->downloadedBytes);
  request->downloadedBytes.reset();
  std::shared_ptr<Engine::Sprite> sprite = RemoteSpriteCache::DecodeSprite(bytes, request->maxSize);
  if (!sprite) {
    Fail(request, std::string(Texts::kDecodeFailed));
    return;
  }
  // The address may have entered the cache while this copy was loading. The cached sprite stays,
  // the new one is destroyed, and the request still counts as a success.
  if (RemoteSpriteCache::Contains(request->address)) {
    RemoteSpriteCache::DestroySpriteAndTexture(sprite);
  } else {
    // Measured before the call, because the sprite is moved away in the same argument list.
    const std::int64_t byteSize = RemoteSpriteCache::ByteSize(sprite.get());
    RemoteSpriteCache::Add(request->address, std::move(sprite), byteSize);
  }
  queue_.Complete(request, true, Now());
}

void RemoteImageHost::Update() {
  if (downloaded_.empty()) return;
  // Decoding is limited to one image per frame to spread its cost: three waiting bodies take three
  // frames, oldest first.
  if (lastProcessedFrame_ == Engine::Time::FrameCount()) return;
  lastProcessedFrame_ = Engine::Time::FrameCount();
  ProcessOneDownloaded();
  Pump();
}

void RemoteImageHost::OnDestroy() {
  // A host that has already been replaced must not clear its successor's entry.
  if (LiveInstance().Get() == this) LiveInstance() = nullptr;
}

Engine::Coroutine RemoteImageHost::CreateDownloadRoutine(Engine::Ref<RemoteImageHost> host,
                                                         RequestPtr request) {
  const std::string cap = std::to_string(kDownloadCapBytes);
  const std::string tooLarge =
      std::string(Texts::kTooLargeBefore) + cap + std::string(Texts::kTooLargeAfter);

  Engine::HttpRequest http(Engine::HttpMethod::Get, request->address);
  // The client counts every body byte, chunked or sized, and cuts the transfer past the cap;
  // the progress count lets the routine abort from its own side as well.
  http.MaxBodyBytes = kDownloadCapBytes;
  // Shared with the callback, so the counter stays valid for as long as the client holds on to it,
  // even after the routine has ended.
  auto received = std::make_shared<std::uint64_t>(0);
  http.OnProgress = [received](std::uint64_t bytes) { *received = bytes; };

  TransferGuard transfer;
  transfer.task.emplace(Engine::HttpClient::Send(std::move(http), transfer.cancel.Token()));
  bool aborted = false;
  while (!transfer.task->IsCompleted()) {
    // A count equal to the cap is still accepted. Abandon empties the task, so the loop must be
    // left before its condition reads the task again.
    if (*received > kDownloadCapBytes) {
      aborted = true;
      transfer.Abandon();
      break;
    }
    co_yield nullptr;
  }
  // Also catches a transfer that completed between two checks with its count over the cap.
  if (aborted || *received > kDownloadCapBytes) {
    host->Fail(request, tooLarge);
    co_return;
  }

  Engine::HttpResponse response;
  try {
    response = std::move(*transfer.task).Result();
  } catch (const Engine::HttpRequestError& error) {
    const std::string text = error.what();
    // The result has been taken from the task, so it is cleared before leaving; otherwise the
    // guard would use it again on the way out.
    transfer.task.reset();
    // The client's own cut-off is reported with the same message as the routine's abort.
    host->Fail(request, text.find(Engine::HttpFailureText::BodyOverLimit) != std::string::npos
                            ? tooLarge
                            : std::string(Texts::kTransferFailed) + text);
    co_return;
  } catch (const Engine::OperationCanceledError& error) {
    transfer.task.reset();
    host->Fail(request, std::string(Texts::kTransferFailed) + error.what());
    co_return;
  }
  transfer.task.reset();
  // An error status can arrive as a normal response with a body, so it is turned away before that
  // body is read as an image.
  if (response.StatusCode >= 400) {
    host->Fail(request,
               std::string(Texts::kTransferFailed) + "HTTP " + std::to_string(response.StatusCode));
    co_return;
  }
  // Checks the bytes actually received, without relying on progress reports.
  if (response.Body.size() > kDownloadCapBytes) {
    host->Fail(request, tooLarge);
    co_return;
  }

  // Every format is sized from its header before it may be decoded; one whose size cannot be
  // read is refused rather than decoded blind.
  const std::optional<Engine::Vector2Int> size = RemoteSpriteCache::TryReadImageSize(response.Body);
  if (!size) {
    host->Fail(request, std::string(Texts::kNotAnImage));
    co_return;
  }
  // A small compressed body can declare enormous dimensions; refusing it here avoids allocating
  // its pixels.
  if (!RemoteSpriteCache::IsAcceptableSize(size->x, size->y)) {
    host->Fail(request, std::string(Texts::kBadSizeBefore) + std::to_string(size->x) +
                            std::string(Texts::kBadSizeMiddle) + std::to_string(size->y) +
                            std::string(Texts::kBadSizeAfter));
    co_return;
  }
  // The body is stored before the request is moved into the list. The request stays uncompleted
  // until ProcessOneDownloaded has dealt with it.
  request->downloadedBytes = std::move(response.Body);
  host->downloaded_.push_back(std::move(request));
}

}  // namespace Tarv::Core
