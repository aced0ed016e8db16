#pragma once
// Makes sure the content behind a list of asset keys is on the device before it is used:
// drops keys the catalogue does not know, asks how many bytes are missing, downloads them
// with progress and answers 0 (nothing to download), 1 (downloaded) or 2 (nothing to
// prepare). Preparations that show the download progress view run one at a time; a busy
// mark keeps the view shown across several. Waits step in 100 ms; a query gives up after
// 120 s, and a download after 120 s without progress.
// Owned by: static state (the gate, the busy count, the last progress). Thread: main thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Content/ContentBusyToken.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Tarv::Core {

class ContentPreparer {
 public:
  ContentPreparer() = delete;

  static constexpr std::int32_t kNothingToDownload = 0;
  static constexpr std::int32_t kDownloaded = 1;
  static constexpr std::int32_t kNothingToPrepare = 2;
  static constexpr double kStepSeconds = 0.1;
  static constexpr double kLimitMs = 120000.0;
  static constexpr float kHideDelaySeconds = 0.75f;

  static Engine::Task<std::int32_t> PrepareListAsync(std::vector<std::string> keys,
                                                     Engine::CancellationToken cancellation = {},
                                                     std::string label = {},
                                                     bool showProgress = true);
  // True only for a download (result 1).
  static Engine::Task<bool> PrepareAsync(std::vector<std::string> keys,
                                         Engine::CancellationToken cancellation = {},
                                         std::string label = {}, bool showProgress = true);
  static std::shared_ptr<ContentBusyToken> BeginBusy(bool hideImmediately);
  static std::int32_t BusyCount();

  // Percentage of the latest preparation's download (100 when done or nothing was missing).
  static std::int32_t GetProgress();
  static void SetProgress(std::int32_t percent);

  // Throws on cancellation and once `since` lies 120 s back; else waits 100 ms.
  static Engine::Task<void> WaitStepAsync(Engine::CancellationToken cancellation, double since);
  static Engine::Task<void> WaitUntilDoneAsync(Engine::OperationHandle handle,
                                               Engine::CancellationToken cancellation);
  // In order of first occurrence, without empty, blank or repeated keys.
  static std::vector<std::string> DistinctKeys(const std::vector<std::string>& keys);
  static double Timestamp();
  static double ElapsedMs(double since);

 private:
  friend class ContentBusyToken;
  static void EndBusy(bool hideImmediately);
  static Engine::Task<std::int32_t> PrepareGated(std::vector<std::string> keys,
                                                 Engine::CancellationToken cancellation,
                                                 bool showProgress);
};

}  // namespace Tarv::Core
