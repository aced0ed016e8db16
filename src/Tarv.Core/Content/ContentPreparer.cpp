#include "Tarv.Core/Content/ContentPreparer.h"

#include <unordered_set>

#include "Tarv.Core/Content/ContentTexts.h"
#include "Tarv.Core/Content/DownloadProgressView.h"
#include "engine/content/Addressables.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/SemaphoreSlim.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

struct PreparerState {
  std::shared_ptr<Engine::SemaphoreSlim> gate = std::make_shared<Engine::SemaphoreSlim>(1, 1);
  std::atomic<std::int32_t> busy{0};
  std::int32_t progress = 100;
};

PreparerState& State() {
  static PreparerState state;
  return state;
}

ENGINE_STATIC_RESET("Tarv::Core::ContentPreparer", {
  State().gate = std::make_shared<Engine::SemaphoreSlim>(1, 1);
  State().busy.store(0);
  State().progress = 100;
})

void ReleaseIfValid(const Engine::OperationHandle& handle) {
  if (handle.IsValid()) Engine::Addressables::Release(handle);
}

[[noreturn]] void ThrowFailed(std::string_view what, const Engine::OperationHandle& handle) {
  // The content system's error is the inner error: its text follows ours.
  const std::string inner = handle.IsValid() ? handle.OperationExceptionText() : std::string();
  throw Engine::InvalidOperationError(std::string(what) + (inner.empty() ? "" : ": " + inner));
}

}  // namespace

// ---- Busy marks ----------------------------------------------------------------------------

void ContentBusyToken::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  ContentPreparer::EndBusy(hideImmediately_);
}

std::shared_ptr<ContentBusyToken> ContentPreparer::BeginBusy(bool hideImmediately) {
  State().busy.fetch_add(1);
  return std::make_shared<ContentBusyToken>(hideImmediately);
}

void ContentPreparer::EndBusy(bool hideImmediately) {
  if (State().busy.fetch_sub(1) - 1 > 0) return;
  State().busy.exchange(0);  // a count that went below 0 is repaired
  Engine::Ref<DownloadProgressView> view = DownloadProgressView::TryGetInstance();
  if (!view) return;
  if (hideImmediately) {
    view->Hide();
  } else {
    view->HideAfter(kHideDelaySeconds);
  }
}

std::int32_t ContentPreparer::BusyCount() { return State().busy.load(); }

// ---- Progress and waits ----------------------------------------------------------------------

std::int32_t ContentPreparer::GetProgress() { return State().progress; }

void ContentPreparer::SetProgress(std::int32_t percent) { State().progress = percent; }

double ContentPreparer::Timestamp() { return Engine::Time::RealtimeSinceStartupAsDouble(); }

double ContentPreparer::ElapsedMs(double since) { return (Timestamp() - since) * 1000.0; }

Engine::Task<void> ContentPreparer::WaitStepAsync(Engine::CancellationToken cancellation,
                                                  double since) {
  cancellation.ThrowIfCancellationRequested();
  if (ElapsedMs(since) >= kLimitMs)
    throw Engine::TimeoutError(std::string(ContentTexts::kPrepareTimedOut));
  co_await Engine::Delay(kStepSeconds, cancellation);
}

Engine::Task<void> ContentPreparer::WaitUntilDoneAsync(Engine::OperationHandle handle,
                                                       Engine::CancellationToken cancellation) {
  const double start = Timestamp();
  while (!handle.IsDone()) co_await WaitStepAsync(cancellation, start);
}

std::vector<std::string> ContentPreparer::DistinctKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> distinct;
  std::unordered_set<std::string_view> seen;
  for (const std::string& key : keys) {
    if (Engine::Utf8::IsNullOrWhiteSpace(key) || seen.contains(key)) continue;
    seen.insert(key);
    distinct.push_back(key);
  }
  return distinct;
}

// ---- Preparation -----------------------------------------------------------------------------

Engine::Task<std::int32_t> ContentPreparer::PrepareListAsync(std::vector<std::string> keys,
                                                             Engine::CancellationToken cancellation,
                                                             std::string label, bool showProgress) {
  (void)label;  // names the preparation in diagnostics only
  cancellation.ThrowIfCancellationRequested();
  std::vector<std::string> distinct = DistinctKeys(keys);
  if (distinct.empty()) co_return kNothingToPrepare;
  if (!showProgress) co_return co_await PrepareGated(std::move(distinct), cancellation, false);
  std::shared_ptr<Engine::SemaphoreSlim> gate = State().gate;
  co_await gate->WaitAsync(cancellation);
  std::int32_t result = kNothingToPrepare;
  std::exception_ptr failure;
  try {
    result = co_await PrepareGated(std::move(distinct), cancellation, true);
  } catch (...) {
    failure = std::current_exception();
  }
  gate->Release();
  if (failure) std::rethrow_exception(failure);
  co_return result;
}

Engine::Task<std::int32_t> ContentPreparer::PrepareGated(std::vector<std::string> keys,
                                                         Engine::CancellationToken cancellation,
                                                         bool showProgress) {
  using Engine::Addressables;
  using Engine::AsyncOperationStatus;
  Engine::Ref<DownloadProgressView> view;
  Engine::OperationHandle queryHandle;
  Engine::OperationHandle sizeHandle;
  Engine::OperationHandle downloadHandle;
  std::int32_t result = kNothingToPrepare;
  std::exception_ptr failure;
  try {
    std::vector<std::string> known;
    for (const std::string& key : keys) {
      cancellation.ThrowIfCancellationRequested();
      auto locations = Addressables::LoadResourceLocationsAsync(key);
      queryHandle = locations.Untyped();
      co_await WaitUntilDoneAsync(queryHandle, cancellation);
      cancellation.ThrowIfCancellationRequested();
      if (locations.Status() == AsyncOperationStatus::Succeeded && !locations.Result().empty())
        known.push_back(key);
      ReleaseIfValid(queryHandle);
      queryHandle = {};
    }
    if (!known.empty()) {
      auto size = Addressables::GetDownloadSizeAsync(known);
      sizeHandle = size.Untyped();
      co_await WaitUntilDoneAsync(sizeHandle, cancellation);
      cancellation.ThrowIfCancellationRequested();
      if (size.Status() != AsyncOperationStatus::Succeeded)
        ThrowFailed(ContentTexts::kPrepareSizeFailed, sizeHandle);
      const std::int64_t total = size.Result();
      if (total < 1) {
        State().progress = 100;
        result = kNothingToDownload;
      } else {
        State().progress = 0;
        if (showProgress) {
          view = DownloadProgressView::TryGetInstance();
          if (view) view->Begin(total);
        }
        auto download =
            Addressables::DownloadDependenciesAsync(known, Engine::MergeMode::Union, false);
        downloadHandle = download.Untyped();
        // The limit counts from the last progress, not from the start: a large download
        // that keeps moving is never cut off.
        double lastProgress = Timestamp();
        std::int64_t lastDownloaded = 0;
        while (true) {
          if (downloadHandle.IsDone()) {
            if (downloadHandle.Status() != AsyncOperationStatus::Succeeded) {
              ThrowFailed(ContentTexts::kPrepareDownloadFailed, downloadHandle);
            }
            cancellation.ThrowIfCancellationRequested();
            State().progress = 100;
            if (view) view->SetProgress(total, total, true);
            result = kDownloaded;
            break;
          }
          if (downloadHandle.IsValid()) {
            const std::int64_t downloaded = downloadHandle.GetDownloadStatus().DownloadedBytes;
            if (downloaded > lastDownloaded) {
              lastDownloaded = downloaded;
              lastProgress = Timestamp();
            }
            State().progress = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(downloaded * 100 / total, 0, 100));
            if (view) view->SetProgress(downloaded, total, false);
          }
          co_await WaitStepAsync(cancellation, lastProgress);
        }
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (view && State().busy.load() == 0) view->HideAfter(kHideDelaySeconds);
  ReleaseIfValid(downloadHandle);
  ReleaseIfValid(sizeHandle);
  ReleaseIfValid(queryHandle);
  if (failure) std::rethrow_exception(failure);
  co_return result;
}

Engine::Task<bool> ContentPreparer::PrepareAsync(std::vector<std::string> keys,
                                                 Engine::CancellationToken cancellation,
                                                 std::string label, bool showProgress) {
  const std::int32_t result = co_await PrepareListAsync(std::move(keys), std::move(cancellation),
                                                        std::move(label), showProgress);
  co_return result == kDownloaded;
}

}  // namespace Tarv::Core
