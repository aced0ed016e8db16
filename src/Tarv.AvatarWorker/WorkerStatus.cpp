/*
 * Keeps the worker's current status in one static State, which setters change and plain getters
 * read. A job normally goes through BeginRender, BeginUpload and then CompleteJob, while SkipJob
 * and FailJob can end it as well. The render and upload slots are separate, so one job can upload
 * while another renders. Changes to a slot's job end in UpdatePhase, which derives the phase from
 * the slots, and notable steps pass through AddEvent to the log and the listener.
 */
#include "Tarv.AvatarWorker/WorkerStatus.h"

#include "Tarv.AvatarWorker/WorkerConfig.h"
#include "Tarv.AvatarWorker/WorkerTexts.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Time.h"

namespace Tarv::AvatarWorker {

namespace {

struct State {
  std::vector<WorkerEvent> events;
  WorkerPhase phase = WorkerPhase::Boot;
  std::string phaseText{WorkerTexts::InitialPhase};
  std::string workerId;
  std::string serviceLabel;
  std::string apiBaseUrl;
  std::string contentVersion{WorkerTexts::Placeholder};
  float pollInterval = 0;
  // Negative means no poll yet; the overlay tests for this, as 0 would be a valid time.
  float lastPollTime = -1;
  bool lastPollOk = false;
  std::string lastError;
  std::string renderJobId;
  std::string renderStep;
  float renderStartTime = 0;
  std::string uploadJobId;
  std::string uploadStep;
  float uploadJobStartTime = 0;
  std::int32_t completed = 0;
  std::int32_t failed = 0;
  std::int32_t skipped = 0;
  float lastJobSeconds = 0;
  float totalJobSeconds = 0;
  WorkerStatus::EventListener listener = nullptr;

  // Room for the full log is taken at once, so adding events up to the limit does not reallocate.
  State() { events.reserve(WorkerStatus::MaxEvents); }
};

// Built on first use, so it does not depend on the order in which static objects of other files
// are set up.
State& S() {
  static State state;
  return state;
}

float Now() { return Engine::Time::RealtimeSinceStartup(); }

}  // namespace

// Replaces the whole state, listener included, so a listener has to be set again after a reset.
ENGINE_STATIC_RESET("Tarv::AvatarWorker::WorkerStatus", { S() = State(); })

std::string WorkerPhaseName(WorkerPhase phase) {
  switch (phase) {
    case WorkerPhase::Boot:
      return "Boot";
    case WorkerPhase::Starting:
      return "Starting";
    case WorkerPhase::Idle:
      return "Idle";
    case WorkerPhase::Busy:
      return "Busy";
    case WorkerPhase::Error:
      return "Error";
  }
  // Reached only by a value outside the enum, which is shown as its number.
  return std::to_string(static_cast<std::int32_t>(phase));
}

// The order is the order of the step bar's segments. The index is looked up from the stored step
// text, so SetRenderStep should be given one of these texts.
const std::array<std::string, 2>& WorkerStatus::RenderSteps() {
  static const std::array<std::string, 2> steps{std::string(WorkerTexts::StepCatalog),
                                                std::string(WorkerTexts::StepCapture)};
  return steps;
}

const std::array<std::string, 3>& WorkerStatus::UploadSteps() {
  static const std::array<std::string, 3> steps{std::string(WorkerTexts::StepResample),
                                                std::string(WorkerTexts::StepEncode),
                                                std::string(WorkerTexts::StepUpload)};
  return steps;
}

const std::vector<WorkerEvent>& WorkerStatus::Events() { return S().events; }
WorkerPhase WorkerStatus::Phase() { return S().phase; }
const std::string& WorkerStatus::PhaseText() { return S().phaseText; }
const std::string& WorkerStatus::WorkerId() { return S().workerId; }
const std::string& WorkerStatus::ServiceLabel() { return S().serviceLabel; }
const std::string& WorkerStatus::ApiBaseUrl() { return S().apiBaseUrl; }
const std::string& WorkerStatus::ContentVersion() { return S().contentVersion; }
float WorkerStatus::PollInterval() { return S().pollInterval; }
float WorkerStatus::LastPollTime() { return S().lastPollTime; }
bool WorkerStatus::LastPollOk() { return S().lastPollOk; }
const std::string& WorkerStatus::LastError() { return S().lastError; }
const std::string& WorkerStatus::RenderJobId() { return S().renderJobId; }
const std::string& WorkerStatus::RenderStep() { return S().renderStep; }
float WorkerStatus::RenderStartTime() { return S().renderStartTime; }
const std::string& WorkerStatus::UploadJobId() { return S().uploadJobId; }
const std::string& WorkerStatus::UploadStep() { return S().uploadStep; }
float WorkerStatus::UploadJobStartTime() { return S().uploadJobStartTime; }
std::int32_t WorkerStatus::CompletedCount() { return S().completed; }
std::int32_t WorkerStatus::FailedCount() { return S().failed; }
std::int32_t WorkerStatus::SkippedCount() { return S().skipped; }
float WorkerStatus::LastJobSeconds() { return S().lastJobSeconds; }
float WorkerStatus::TotalJobSeconds() { return S().totalJobSeconds; }

int WorkerStatus::RenderStepIndex() { return IndexOf(RenderSteps(), S().renderStep); }
int WorkerStatus::UploadStepIndex() { return IndexOf(UploadSteps(), S().uploadStep); }
float WorkerStatus::AverageJobSeconds() {
  // The total grows only in CompleteJob, so skipped and failed jobs do not affect the average: 30
  // seconds over 3 completed jobs gives 10.
  return S().completed == 0 ? 0.0f : S().totalJobSeconds / static_cast<float>(S().completed);
}

void WorkerStatus::SetPhase(WorkerPhase phase, std::string text) {
  S().phase = phase;
  S().phaseText = std::move(text);
}

void WorkerStatus::ApplyConfig(const WorkerConfig& config) {
  // Settings that are not present become empty strings.
  S().workerId = config.WorkerId.value_or("");
  S().serviceLabel = config.ServiceLabel.value_or("");
  S().apiBaseUrl = config.ApiBaseUrl.value_or("");
  S().pollInterval = config.PollIntervalSeconds;
}

void WorkerStatus::SetContentVersion(std::string_view text) {
  // An empty text keeps the earlier version, or the placeholder if none was set.
  if (!text.empty()) S().contentVersion = std::string(text);
}

void WorkerStatus::MarkPollSucceeded(bool hasJobs) {
  S().lastPollTime = Now();
  S().lastPollOk = true;
  S().lastError.clear();
  // Without new jobs the phase is derived again, which ends an Error left by a failed poll yet
  // stays Busy while a job is running. With jobs, BeginRender sets the phase.
  if (!hasJobs) UpdatePhase();
}

void WorkerStatus::MarkPollFailed(std::string_view error) {
  S().lastPollTime = Now();
  S().lastPollOk = false;
  S().lastError = std::string(error);
  // Shows Error even while a job runs; the next UpdatePhase replaces it.
  SetPhase(WorkerPhase::Error, std::string(WorkerTexts::PollFailedPhase));
  // The same error on polls in a row becomes one entry with a rising count, as long as no other
  // event comes between.
  AddEvent(std::string(WorkerTexts::PollFailedPrefix) + std::string(error));
}

void WorkerStatus::BeginRender(const std::string& jobId) {
  S().renderJobId = jobId;
  S().renderStartTime = Now();
  S().renderStep = RenderSteps()[0];
  AddEvent(std::string(WorkerTexts::JobPrefix) + ShortId(jobId) +
           std::string(WorkerTexts::RenderStarted));
  UpdatePhase();
}

void WorkerStatus::SetRenderStep(std::string step) { S().renderStep = std::move(step); }

void WorkerStatus::BeginUpload(const std::string& jobId) {
  S().uploadJobId = jobId;
  // Taken from the render, so the job's time covers both parts: rendering from 100, uploading from
  // 104 and completing at 110 counts as 10 seconds.
  S().uploadJobStartTime = S().renderStartTime;
  S().uploadStep = UploadSteps()[0];
  // Frees the render slot for the next job. The id is copied above first, so jobId may itself
  // refer to the stored render id.
  ClearRender();
  UpdatePhase();
}

void WorkerStatus::SetUploadStep(std::string step) { S().uploadStep = std::move(step); }

void WorkerStatus::NotePreviewUploaded(const std::string& jobId) {
  AddEvent(std::string(WorkerTexts::JobPrefix) + ShortId(jobId) +
           std::string(WorkerTexts::PreviewSent));
}

void WorkerStatus::CompleteJob(const std::string& jobId, std::int32_t imageCount) {
  const float seconds = Now() - S().uploadJobStartTime;
  S().completed += 1;
  S().lastJobSeconds = seconds;
  S().totalJobSeconds += seconds;
  AddEvent(Engine::Format(WorkerTexts::CompletionFormat, ShortId(jobId), imageCount, seconds));
  EndJob(jobId);
}

void WorkerStatus::SkipJob(const std::string& jobId) {
  S().skipped += 1;
  AddEvent(std::string(WorkerTexts::JobPrefix) + ShortId(jobId) +
           std::string(WorkerTexts::Skipped));
  EndJob(jobId);
}

void WorkerStatus::FailJob(const std::string& jobId, std::string_view error) {
  S().failed += 1;
  // Stays until another error replaces it or a poll succeeds.
  S().lastError = std::string(error);
  AddEvent(std::string(WorkerTexts::JobPrefix) + ShortId(jobId) +
           std::string(WorkerTexts::FailureSeparator) + std::string(error));
  EndJob(jobId);
}

void WorkerStatus::AddEvent(std::string text) {
  State& s = S();
  const float now = Now();
  // Only the latest entry is compared: the texts A, A, B, A give three entries, the first with a
  // count of 2. A repeat also moves that entry's time forward.
  if (!s.events.empty() && s.events.back().Text == text) {
    s.events.back().Count += 1;
    s.events.back().Time = now;
  } else {
    // The oldest entry goes before the new one is added, so the log never exceeds MaxEvents.
    if (s.events.size() >= MaxEvents) s.events.erase(s.events.begin());
    s.events.push_back(WorkerEvent{now, std::move(text), 1});
  }
  // Called for repeats too, with the merged entry and its raised count.
  if (s.listener != nullptr) s.listener(s.events.back());
}

// Clears only the slot that holds this id, so a job that fails while rendering leaves another
// job's upload in place. An id in neither slot clears nothing.
void WorkerStatus::EndJob(const std::string& jobId) {
  if (jobId == S().renderJobId) ClearRender();
  if (jobId == S().uploadJobId) {
    S().uploadJobId.clear();
    S().uploadStep.clear();
  }
  UpdatePhase();
}

void WorkerStatus::ClearRender() {
  S().renderJobId.clear();
  S().renderStep.clear();
}

void WorkerStatus::UpdatePhase() {
  // Rendering is tested first, so it names the phase when both slots are in use; Idle needs both
  // empty.
  if (!S().renderJobId.empty()) {
    SetPhase(WorkerPhase::Busy, std::string(WorkerTexts::Rendering));
  } else if (!S().uploadJobId.empty()) {
    SetPhase(WorkerPhase::Busy, std::string(WorkerTexts::Uploading));
  } else {
    SetPhase(WorkerPhase::Idle, std::string(WorkerTexts::IdleText));
  }
}

// Holds one listener: a new one replaces the old, and null turns the calls off. Earlier events are
// not sent again.
void WorkerStatus::SetEventListener(EventListener listener) { S().listener = listener; }

std::string WorkerStatus::ShortId(std::string_view id) {
  // An empty id shows as the placeholder, so a log line has no gap where the id belongs.
  if (id.empty()) return std::string(WorkerTexts::Placeholder);
  // Cut in characters (UTF-16 units, as every cut of the program), not bytes.
  if (Engine::Utf8::Utf16Length(id) > 8) return Engine::Utf8::Utf16Substring(id, 0, 8);
  return std::string(id);
}

}  // namespace Tarv::AvatarWorker
