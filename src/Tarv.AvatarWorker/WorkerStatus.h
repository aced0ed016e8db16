#pragma once
// The worker's one process-wide status record: phase, configured identity, the last poll,
// the render and upload slots, counters and a bounded event log. Written by the start flow,
// the job loop and the upload; read by the overlay on every repaint. Builds the wording of
// the worker's events (WorkerTexts.h holds the texts).
// Owned by: static state, reset by the engine's static reset list.
// Thread: main thread only; no locks, so a repaint never sees a half-finished update.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarv::AvatarWorker {

class WorkerConfig;

enum class WorkerPhase : std::int32_t { Boot = 0, Starting = 1, Idle = 2, Busy = 3, Error = 4 };

// The member's name ("Busy"); a value without a member gives its number.
std::string WorkerPhaseName(WorkerPhase phase);

struct WorkerEvent {
  float Time = 0;  // real time since start-up of the latest occurrence
  std::string Text;
  std::int32_t Count = 1;  // consecutive occurrences
};

class WorkerStatus {
 public:
  WorkerStatus() = delete;

  static constexpr std::size_t MaxEvents = 200;
  static const std::array<std::string, 2>& RenderSteps();
  static const std::array<std::string, 3>& UploadSteps();

  // ---- State ----
  static const std::vector<WorkerEvent>& Events();
  static WorkerPhase Phase();
  static const std::string& PhaseText();
  static const std::string& WorkerId();
  static const std::string& ServiceLabel();
  static const std::string& ApiBaseUrl();
  static const std::string& ContentVersion();
  static float PollInterval();
  static float LastPollTime();  // -1 until the first poll ends
  static bool LastPollOk();
  static const std::string& LastError();
  static const std::string& RenderJobId();
  static const std::string& RenderStep();
  static float RenderStartTime();
  static const std::string& UploadJobId();
  static const std::string& UploadStep();
  static float UploadJobStartTime();
  static std::int32_t CompletedCount();
  static std::int32_t FailedCount();
  static std::int32_t SkippedCount();
  static float LastJobSeconds();
  static float TotalJobSeconds();

  static int RenderStepIndex();
  static int UploadStepIndex();
  static float AverageJobSeconds();

  // ---- Commands ----
  static void SetPhase(WorkerPhase phase, std::string text);
  static void ApplyConfig(const WorkerConfig& config);
  static void SetContentVersion(std::string_view text);
  static void MarkPollSucceeded(bool hasJobs);
  static void MarkPollFailed(std::string_view error);
  static void BeginRender(const std::string& jobId);
  static void SetRenderStep(std::string step);
  static void BeginUpload(const std::string& jobId);
  static void SetUploadStep(std::string step);
  static void NotePreviewUploaded(const std::string& jobId);
  static void CompleteJob(const std::string& jobId, std::int32_t imageCount);
  static void SkipJob(const std::string& jobId);
  static void FailJob(const std::string& jobId, std::string_view error);
  static void AddEvent(std::string text);
  static void EndJob(const std::string& jobId);
  static void ClearRender();
  static void UpdatePhase();

  // Called with every event the status records (the host writes them to the log too);
  // empty for none. Dropped by the static reset.
  using EventListener = void (*)(const WorkerEvent& event);
  static void SetEventListener(EventListener listener);

  // ---- Helpers ----
  template <std::size_t N>
  static int IndexOf(const std::array<std::string, N>& items,
                     std::optional<std::string_view> text) {
    if (!text) return -1;  // the slots never hold none, so none matches nothing
    for (std::size_t i = 0; i < N; ++i)
      if (items[i] == *text) return static_cast<int>(i);
    return -1;
  }
  // The placeholder for an empty id, the first 8 characters of a longer one, else the id.
  static std::string ShortId(std::string_view id);
};

}  // namespace Tarv::AvatarWorker
