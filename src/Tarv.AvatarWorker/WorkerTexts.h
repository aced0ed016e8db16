#pragma once
// The worker's interface texts: status phases and steps, event wording and the overlay's
// marker words. The event texts and the markers are chosen together: an event that reports
// a failure carries "failed" or "error", a skip "skipped", a success "done".
// Owned by: compile-time constants. Thread: any.

#include <string_view>

namespace Tarv::AvatarWorker {

struct WorkerTexts {
  static constexpr std::string_view Placeholder = "--";

  // ---- Phases ----
  static constexpr std::string_view InitialPhase = "not started";
  static constexpr std::string_view StartingConfig = "reading the configuration";
  static constexpr std::string_view StartingContent = "preparing the content system";
  static constexpr std::string_view StartingLoop = "starting the job loop";
  static constexpr std::string_view Rendering = "rendering a job";
  static constexpr std::string_view Uploading = "uploading a job";
  static constexpr std::string_view IdleText = "waiting for jobs";
  static constexpr std::string_view PollFailedPhase = "job API unreachable";

  // ---- Steps ----
  static constexpr std::string_view StepCatalog = "loading content";
  static constexpr std::string_view StepCapture = "capturing frames";
  static constexpr std::string_view StepWaitingForUpload = "waiting for the upload";
  static constexpr std::string_view StepResample = "resampling frames";
  static constexpr std::string_view StepEncode = "encoding the animation";
  static constexpr std::string_view StepUpload = "uploading results";

  // ---- Events ----
  static constexpr std::string_view JobPrefix = "job ";
  static constexpr std::string_view RenderStarted = " started";
  static constexpr std::string_view PreviewSent = " preview sent";
  static constexpr std::string_view Skipped = " skipped: leased elsewhere";
  static constexpr std::string_view FailureSeparator = " failed: ";
  // Short id, image count, seconds.
  static constexpr std::string_view CompletionFormat = "job {0} done: {1} images in {2:F1} s";
  static constexpr std::string_view PollFailedPrefix = "poll error: ";
  static constexpr std::string_view PreviewFailedPrefix = "preview failed: ";
  static constexpr std::string_view RunFailedPrefix = "worker stopped on error: ";

  // ---- Overlay ----
  static constexpr std::string_view Title = "Avatar render worker";
  static constexpr std::string_view VersionPrefix = "version ";
  static constexpr std::string_view CompletedLabel = "COMPLETED";
  static constexpr std::string_view FailedLabel = "FAILED";
  static constexpr std::string_view SkippedLabel = "SKIPPED";
  static constexpr std::string_view AverageLabel = "AVERAGE JOB";
  static constexpr std::string_view SecondsFormat = "{0:F1} s";
  static constexpr std::string_view ServiceTitle = "JOB SERVICE";
  static constexpr std::string_view Waiting = "waiting for the first poll";
  static constexpr std::string_view PollOk = "polling";
  static constexpr std::string_view PollFailed = "poll failing";
  static constexpr std::string_view Never = "never";
  static constexpr std::string_view AgeFormat = "{0:F0} s ago";
  static constexpr std::string_view AddressLabel = "address";
  static constexpr std::string_view WorkerLabel = "worker";
  static constexpr std::string_view VersionLabel = "content";
  static constexpr std::string_view PollLabel = "last poll";
  static constexpr std::string_view AddressJoiner1 = " (";
  static constexpr std::string_view AddressJoiner2 = ")";
  static constexpr std::string_view VersionSuffix = " loaded";
  static constexpr std::string_view PollFormat = "{0}, every {1:F1} s";
  static constexpr std::string_view JobTitle = "CURRENT JOB";
  static constexpr std::string_view NoRender = "no job rendering";
  static constexpr std::string_view NoUpload = "no upload running";
  static constexpr std::string_view UploadPrefix = "upload ";
  static constexpr std::string_view UploadSeparator = ": ";
  static constexpr std::string_view LogTitle = "EVENTS";
  static constexpr std::string_view UptimePrefix = "up ";
  static constexpr std::string_view DurationFormat = "{0}:{1:D2}:{2:D2}";
  static constexpr std::string_view NoEvents = "no events yet";
  static constexpr std::string_view EntryFormat = "[{0:F1}] {1}{2}";
  static constexpr std::string_view RepeatFormat = " (x{0})";

  // ---- Overlay markers (ordinal substring tests, in this order) ----
  static constexpr std::string_view ErrorMarker1 = "error";
  static constexpr std::string_view ErrorMarker2 = "failed";
  static constexpr std::string_view WarningMarker = "skipped";
  static constexpr std::string_view SuccessMarker = "done";
};

}  // namespace Tarv::AvatarWorker
