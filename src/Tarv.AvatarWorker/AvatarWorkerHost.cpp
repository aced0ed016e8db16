/*
 * Runs the worker from start to shutdown as a chain of coroutines. StartAsync awaits RunAsync,
 * which reads the configuration, builds the job stages and then renders one local job or polls the
 * job API until a stop. ProcessJobAsync renders a claimed job and hands its frames to an upload
 * that may run beside the next render, held back by uploadGate_. held_ lists claimed jobs not yet
 * settled: Hold adds one and renews its lease, Release drops it, and DrainAsync reports the rest
 * as retryable. A stop lets work in hand finish; an abort or the component's destruction cancels
 * the run token.
 */
#include "Tarv.AvatarWorker/AvatarWorkerHost.h"

#include <cxxabi.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <typeinfo>

#include "Tarv.AvatarWorker/AnimatedImageEncoder.h"
#include "Tarv.AvatarWorker/AvatarPoseRenderer.h"
#include "Tarv.AvatarWorker/ContentCatalogSwitcher.h"
#include "Tarv.AvatarWorker/FrameProcessor.h"
#include "Tarv.AvatarWorker/JobProtocol.h"
#include "Tarv.AvatarWorker/PendingJobFile.h"
#include "Tarv.AvatarWorker/WorkerOverlay.h"
#include "Tarv.AvatarWorker/WorkerStatus.h"
#include "Tarv.AvatarWorker/WorkerTexts.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentSource.h"
#include "engine/content/InvalidKeyError.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/QualitySettings.h"
#include "engine/scene/Screen.h"

namespace Tarv::AvatarWorker {

namespace fs = std::filesystem;

// WriteAnimationAsync also names its file by JobProtocol, so a local render and an upload share
// one name; a difference stops the build.
static_assert(JobProtocol::AnimationFileName ==
                  std::string_view(AnimatedImageEncoder::kOutputFileName),
              "the result upload names the animation as the encoder writes it");

namespace {

constexpr const char* kMissingReference =
    "AvatarWorkerHost: the camera, the avatar template and the avatar parent must all be set";
constexpr const char* kMissingToken = "job loop: no job API token (set ORLITH_WORKER_TOKEN)";
// Reaches the job API as the failure message: DrainAsync wraps it in an OperationCanceledError and
// SendFailureAsync reads it back through MessageOf.
constexpr const char* kShutdownMessage = "worker shut down before the job finished";

// The readable name of the error's dynamic type. __cxa_demangle returns a malloc'd buffer, so the
// text is copied out before the free; when demangling fails the raw name is used and the free of a
// null pointer does nothing.
std::string TypeName(const std::exception& e) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name != nullptr ? name : typeid(e).name();
  std::free(name);
  return text;
}

// An exception_ptr can be read only by rethrowing it, hence the throw and catch here and in the
// helpers below. A null pointer gives an empty text.
std::string MessageOf(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// Type and message: what an operator needs to find the fault (the engine's errors carry the
// failing step in their message; C++ exceptions have no trace to add).
std::string FullText(const std::exception_ptr& error) {
  // Needs a non-null error, unlike MessageOf: rethrowing a null exception_ptr is undefined.
  // ReportFailureAsync, the caller, gets its error from current_exception inside a handler.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return TypeName(e) + ": " + e.what();
  } catch (...) {
    return "unknown error";
  }
}

// The HTTP status of a JobApiException, none for any other error.
std::optional<std::int32_t> JobApiStatus(const std::exception_ptr& error) {
  // Non-null errors only, as for FullText. Any other type ends in the catch-all, so comparing the
  // result with 409 is simply false for it.
  try {
    std::rethrow_exception(error);
  } catch (const JobApiException& e) {
    return e.StatusCode();
  } catch (...) {
    return std::nullopt;
  }
}

bool IsCancellationRequestedNow(const Engine::CancellationToken& token) {
  return token.IsCancellationRequested();
}

// The status listener RunAsync registers. A count of 1 logs the bare text; a count of 3 logs it
// with " (x3)" behind.
void LogStatusEvent(const WorkerEvent& event) {
  Engine::Debug::Log(event.Count == 1
                         ? "status: " + event.Text
                         : "status: " + event.Text + " (x" + std::to_string(event.Count) + ")");
}

// The host's stages over the real renderer, switcher, processor and encoder.
class EngineJobStages final : public JobStages {
 public:
  // Copies the configuration but borrows the three pointers: the caller must keep the renderer,
  // switcher and processor alive for as long as these stages are used. In RunAsync the host's own
  // members do that.
  EngineJobStages(const WorkerConfig& config, AvatarPoseRenderer* renderer,
                  CatalogSwitcher* catalog, FrameProcessor* processor)
      : config_(config), renderer_(renderer), catalog_(catalog), processor_(processor) {}

  // With the wanted version already loaded, the avatar and the asset cache are left alone, so jobs
  // in a row on one version keep their cached assets. On a change the old avatar is destroyed
  // first, then the cache trimmed, and only then is the switcher called.
  Engine::Task<void> EnsureCatalogAsync(std::string version) override {
    if (catalog_->LoadedVersion() != version) {
      // The asset cache keeps released assets by address; after a switch the same address
      // must load the new version's asset, not the old one kept from the last avatar.
      renderer_->DestroyInstance();
      Core::AssetCache::TrimCore(0, std::numeric_limits<double>::infinity());
    }
    co_await catalog_->EnsureCatalogAsync(std::move(version));
  }

  Engine::Task<CapturedFrames> RenderAsync(std::optional<AvatarAppearance> appearance,
                                           Engine::CancellationToken token,
                                           FirstFrameCallback onFirstFrame) override {
    // The keys are checked before the renderer builds anything, so a job with an unknown part
    // costs no capture. An absent appearance skips the check and goes on to the renderer, which
    // rejects it with ArgumentNullError.
    if (appearance) co_await RequireKnownPartKeysAsync(*appearance);
    co_return co_await renderer_->RenderAsync(std::move(appearance), token,
                                              std::move(onFirstFrame));
  }

  Engine::Task<Frames> DownscaleFramesAsync(Frames frames, std::int32_t sourceSize) override {
    return processor_->DownscaleFramesAsync(std::move(frames), sourceSize);
  }

  Engine::Task<std::vector<std::uint8_t>> EncodeAsync(Frames frames, std::int32_t fps) override {
    return AnimatedImageEncoder::EncodeAsync(std::move(frames), fps, config_.EncoderQuality,
                                             config_.EncoderPath.value_or(""));
  }

  Engine::Task<void> UnloadUnusedAssetsAsync() override {
    // Held in a local so that the operation lives until the await on it is over.
    auto operation = Engine::Resources::UnloadUnusedAssets();
    co_await *operation;
  }

 private:
  WorkerConfig config_;
  AvatarPoseRenderer* renderer_;
  CatalogSwitcher* catalog_;
  FrameProcessor* processor_;
};

// The address the appearance loader loads for one part key, by its family.
struct PartFamily {
  // Pointer to the appearance member that holds the key, so that one loop can check every family
  // in the table.
  std::optional<std::string> AvatarAppearance::*key;
  std::string (*address)(const DataGame::AppearanceLoader::Id&);
};
// Pairs each key with the loader's own address function. A key family missing from this table
// would go unchecked, and a part the loader then dropped would not fail the job.
constexpr PartFamily kPartFamilies[] = {
    {&AvatarAppearance::PartKeyA, &DataGame::AppearanceLoader::BaseVisualKey},
    {&AvatarAppearance::PartKeyB, &DataGame::AppearanceLoader::TwoSidedPartKey},
    {&AvatarAppearance::PartKeyC, &DataGame::AppearanceLoader::PosedPartKey},
    {&AvatarAppearance::PartKeyD, &DataGame::AppearanceLoader::BodyPartKey},
};

// Only loadConfig gets a default. makeStages stays unset, and RunAsync takes that as the sign to
// build the real renderer, switcher and processor.
AvatarWorkerHost::Seams DefaultSeams() {
  AvatarWorkerHost::Seams seams;
  seams.loadConfig = [] { return WorkerConfig::Load(); };
  return seams;
}

}  // namespace

// Overwrites the whole set, so a replaced loadConfig or makeStages does not survive the reset.
ENGINE_STATIC_RESET("Tarv::AvatarWorker::AvatarWorkerHost seams",
                    { AvatarWorkerHost::TestSeams() = DefaultSeams(); })

Engine::Task<void> RequireKnownPartKeysAsync(AvatarAppearance appearance) {
  // The appearance loader drops a part it cannot find, which would upload an incomplete
  // avatar as a success; a key no catalogue knows is a fault of the job instead. The address
  // looked up is the one the loader will load (the family's prefix, the key as given).
  for (const PartFamily& family : kPartFamilies) {
    const std::optional<std::string>& key = appearance.*family.key;
    // A missing or blank key means the avatar has no such part: a key of two spaces is skipped,
    // not looked up.
    if (!key || Engine::Utf8::IsNullOrWhiteSpace(std::string_view(*key))) continue;
    const std::string address = family.address(key);
    auto handle = Engine::Addressables::LoadResourceLocationsAsync(address);
    std::vector<Engine::ResourceLocation> found = co_await handle.AsTask();
    // The status is read while the handle is still held, and the handle is released before either
    // throw below, so neither error path keeps it.
    const bool failed = handle.Status() != Engine::AsyncOperationStatus::Succeeded;
    Engine::Addressables::Release(handle);
    // A failed lookup and an empty result are kept apart for IsRetryable: the first says nothing
    // about the key and may pass on another try, the second raises InvalidKeyError, which is
    // reported as final.
    if (failed)
      throw Engine::InvalidOperationError("part key lookup failed for '" + *key + "' (" + address +
                                          ")");
    if (found.empty())
      throw Engine::InvalidKeyError("part key '" + *key + "' (" + address +
                                    ") is in no loaded content catalogue");
  }
}

// Lets other code build the real stages while their class stays private to this file. The three
// pointers are borrowed and must outlive the returned object.
std::shared_ptr<JobStages> MakeEngineJobStages(const WorkerConfig& config,
                                               AvatarPoseRenderer* renderer,
                                               CatalogSwitcher* catalog,
                                               FrameProcessor* processor) {
  return std::make_shared<EngineJobStages>(config, renderer, catalog, processor);
}

// A function-local static, built on the first call, so code that runs during static initialisation
// can use it in any order. The reference is mutable: a test replaces members before the host
// starts.
AvatarWorkerHost::Seams& AvatarWorkerHost::TestSeams() {
  static Seams seams = DefaultSeams();
  return seams;
}

// Defaulted in this file, where the types of the renderer, switcher and processor are complete, as
// destroying a unique_ptr to them requires.
AvatarWorkerHost::AvatarWorkerHost() = default;
AvatarWorkerHost::~AvatarWorkerHost() = default;

// ---- Start and teardown -------------------------------------------------------------------

void AvatarWorkerHost::Start() { StartAsync().Forget(); }

// Start drops this task, so errors of the run are turned into status here: a cancel is a normal
// end, any other std::exception is logged and shown as the Error phase. The drain follows in both
// cases, because jobs may be held after either.
Engine::Task<void> AvatarWorkerHost::StartAsync() {
  // Keeps the host alive while this coroutine is suspended, since nobody awaits it. The host's
  // other coroutines take the same reference for the same reason.
  auto keep = shared_from_this();
  // Cancelled by the component's destruction or by Abort. stopSource_ is left out on purpose:
  // RequestStop must not cancel a render or an upload in progress.
  auto run = Engine::CancellationTokenSource::CreateLinked(DestroyCancellationToken(),
                                                           abortSource_.Token());
  bool cancelled = false;
  try {
    Engine::CancellationToken token = run.Token();
    co_await RunAsync(token);
  } catch (const Engine::OperationCanceledError&) {
    cancelled = true;  // the component was destroyed or the run aborted: not an error
  } catch (const std::exception& e) {
    Engine::Debug::LogException(e);
    const std::string text = std::string(WorkerTexts::RunFailedPrefix) + e.what();
    WorkerStatus::SetPhase(WorkerPhase::Error, text);
    WorkerStatus::AddEvent(text);
  }
  // IsDrained needs both flags, so it stays false while uploads finish and held jobs are reported.
  runEnded_ = true;
  // The flag alone would miss one case: the job loop tests the token between batches and can then
  // return without throwing, although the run was cancelled.
  co_await DrainAsync(cancelled || run.IsCancellationRequested());
  drainDone_ = true;
}

void AvatarWorkerHost::OnDestroy() {
  // There is no renderer when the run ended before building one or when a makeStages seam supplied
  // the stages.
  if (!renderer_) return;
  renderer_->Dispose();
}

bool AvatarWorkerHost::IsDrained() const { return runEnded_ && drainDone_; }

// Ids of jobs claimed and not yet released, in the order they were claimed: Hold appends, and
// Release erases without reordering.
std::vector<std::string> AvatarWorkerHost::HeldJobIds() const {
  std::vector<std::string> ids;
  for (const Held& held : held_) ids.push_back(held.jobId);
  return ids;
}

// The gentle end: no new poll, but the current batch and its uploads go on under the untouched run
// token. Further calls do nothing, and neither does a call after Abort, which sets the same flag.
void AvatarWorkerHost::RequestStop() {
  if (stopRequested_) return;
  // Set before the cancel, so that the loop, woken from its pause, already sees the flag and does
  // not claim again.
  stopRequested_ = true;
  Engine::Debug::Log("worker: stop requested; finishing the job in progress and its upload");
  stopSource_.Cancel();
  AbortAtDrainDeadlineAsync().Forget();
}

// Turns a stop into an abort when the drain takes too long. The wait is tied to abortSource_, so
// an earlier Abort ends it at once.
Engine::Task<void> AvatarWorkerHost::AbortAtDrainDeadlineAsync() {
  auto keep = shared_from_this();
  const double deadline = drainDeadlineSeconds_;
  // Zero, a negative number, NaN or infinity means no deadline; the negated comparison is what
  // catches NaN. With 30 the abort comes 30 s after the stop request, unless the host has drained
  // by then.
  if (!(deadline > 0.0) || !std::isfinite(deadline)) co_return;
  try {
    co_await Engine::Delay(deadline, abortSource_.Token());
  } catch (const Engine::OperationCanceledError&) {
    co_return;  // aborted before the deadline
  }
  // The delay is not cut short by a finished drain, so this is tested once it is over.
  if (IsDrained()) co_return;
  Engine::Debug::LogWarning(
      Engine::Format("worker: the drain deadline of {0} s passed; aborting", deadline));
  Abort();
}

// Cancels the run token through the linked source in StartAsync. Stop is signalled as well, so the
// loop cannot go on polling. A second call neither logs nor cancels the abort source again.
void AvatarWorkerHost::Abort() {
  stopRequested_ = true;
  stopSource_.Cancel();
  if (!abortSource_.IsCancellationRequested()) {
    Engine::Debug::LogWarning("worker: aborting; jobs still held are reported for a retry");
    abortSource_.Cancel();
  }
}

// Records a claimed job and starts its lease renewal. A job stays in held_ until Release or the
// drain takes it out, which is how a cancelled job is still reported.
void AvatarWorkerHost::Hold(const std::shared_ptr<const JobApiClient>& api,
                            const std::string& jobId, std::optional<double> leaseSeconds) {
  Held held{api, jobId, Engine::CancellationTokenSource()};
  // Taken before the entry is moved into the list; the renewal loop keeps this token while the
  // entry keeps the source that cancels it.
  const Engine::CancellationToken renewals = held.renewals.Token();
  held_.push_back(std::move(held));
  // Without a usable lease time (absent, not finite, zero or negative) the job is held all the
  // same, but nothing renews it.
  if (leaseSeconds && std::isfinite(*leaseSeconds) && *leaseSeconds > 0.0) {
    KeepLeaseAsync(api, jobId, *leaseSeconds, renewals).Forget();
  }
}

// Stops the renewal before the entry and its source go. An unknown id is ignored, so an upload
// that ends after the drain has emptied the list does no harm here. The return right after the
// erase matters, as the iterator is no longer valid.
void AvatarWorkerHost::Release(const std::string& jobId) {
  for (auto it = held_.begin(); it != held_.end(); ++it) {
    if (it->jobId == jobId) {
      it->renewals.Cancel();
      held_.erase(it);
      return;
    }
  }
}

Engine::Task<void> AvatarWorkerHost::KeepLeaseAsync(std::shared_ptr<const JobApiClient> api,
                                                    std::string jobId, double leaseSeconds,
                                                    Engine::CancellationToken held) {
  auto keep = shared_from_this();
  // A render (and its upload) may take longer than one lease; without renewals the job API
  // hands the job out again meanwhile, and this worker would claim and render it once more.
  // Every third of the lease, so that one lost renewal does not lose the job.
  const double every = leaseSeconds / 3.0;
  const std::string workerId = config_.WorkerId.value_or("");
  // Ends when the job is released or the API answers 409; any other error is logged and tried
  // again one interval later. With a lease of 90 s the renewals start at about 30 s, and if that
  // one fails the next, near 60 s, still falls inside the lease.
  for (;;) {
    try {
      // The wait comes first because the claim has just started the lease.
      co_await Engine::Delay(every, held);
      co_await api->RenewLeaseAsync(jobId, workerId, held);
    } catch (const Engine::OperationCanceledError&) {
      co_return;  // the job was released
    } catch (const JobApiException& e) {
      if (e.StatusCode() == 409) {
        Engine::Debug::LogWarning("job " + jobId +
                                  ": the lease could not be renewed (no longer leased to this "
                                  "worker); the job API may hand the job out again");
        co_return;
      }
      Engine::Debug::LogWarning("job " + jobId + ": the lease renewal failed: " + e.what());
    } catch (const std::exception& e) {
      Engine::Debug::LogWarning("job " + jobId + ": the lease renewal failed: " + e.what());
    }
  }
}

// Called by the guard in UploadAsync on every way out. uploadEnded_ exists only while a drain
// waits; otherwise the count alone is lowered.
void AvatarWorkerHost::NoteUploadEnded() {
  uploadsRunning_ -= 1;
  if (uploadsRunning_ == 0 && uploadEnded_) {
    // Moved out and cleared before the result is set, so that a waiter resumed from inside
    // TrySetResult does not meet a source that is already used up.
    auto done = std::move(*uploadEnded_);
    uploadEnded_.reset();
    done.TrySetResult();
  }
}

Engine::Task<void> AvatarWorkerHost::DrainAsync(bool cancelled) {
  auto keep = shared_from_this();
  // After a stop the upload in progress finishes first. After a cancel it cannot succeed any
  // more (its requests carry the cancelled token), so nothing waits for its pixel work.
  if (!cancelled && uploadsRunning_ > 0) {
    // Created here, on demand. The first test has just seen an upload running, and the last one to
    // end completes this source through NoteUploadEnded.
    if (!uploadEnded_) uploadEnded_.emplace();
    // An Abort while waiting ends the wait too.
    std::vector<Engine::Task<void>> either;
    either.push_back(uploadEnded_->GetTask());
    // An endless delay serves as a task that finishes on Abort and at no other time.
    either.push_back(Engine::Delay(std::numeric_limits<double>::infinity(), abortSource_.Token()));
    co_await Engine::WhenAny(either);
  }
  // An upload that ended without a cancel has released its job, on success and after a failure
  // report alike, so a plain stop normally leaves nothing to report.
  if (held_.empty()) co_return;
  // Jobs claimed and not ended (cancelled mid-render, at the gate or mid-upload): told to
  // the job API as retryable, so the queue hands them out again without waiting for the
  // lease to run out. Bounded, so a dead job API cannot hold the shutdown.
  Engine::CancellationTokenSource deadline;
  // One deadline for all reports together, which run side by side, so the wait does not grow with
  // the number of held jobs.
  deadline.CancelAfter(kDrainReportSeconds);
  std::vector<Engine::Task<void>> reports;
  for (const Held& held : held_) {
    // No renewal may extend the lease of a job that is being given back.
    held.renewals.Cancel();
    Engine::Debug::LogWarning("job " + held.jobId + ": reported for a retry at shutdown");
    // Only the id is filled in, because SendFailureAsync reads nothing else from the job. The
    // cancellation error is one that IsRetryable does not list as final.
    reports.push_back(
        SendFailureAsync(held.api, AvatarJob{held.jobId, {}, {}, {}, {}},
                         std::make_exception_ptr(Engine::OperationCanceledError(kShutdownMessage)),
                         deadline.Token()));
  }
  // Clearing while the reports still run is fine: SendFailureAsync takes the client, the job and
  // the token by value.
  held_.clear();
  // A dead job API does not make this throw, since SendFailureAsync logs its errors instead of
  // passing them on.
  co_await Engine::WhenAll(std::move(reports));
}

// ---- Start flow ---------------------------------------------------------------------------

Engine::Task<void> AvatarWorkerHost::RunAsync(Engine::CancellationToken token) {
  auto keep = shared_from_this();
  // Tested before any process-wide setting is changed. The error ends in StartAsync, which shows
  // it as the Error phase.
  if (!camera_ || !avatarTemplate_ || !avatarParent_)
    throw Engine::InvalidOperationError(kMissingReference);

  Engine::Application::SetRunInBackground(true);
  Engine::Application::SetTargetFrameRate(10);
  Engine::QualitySettings::SetVSyncCount(0);
  ApplyDisplaySettings();

  // The overlay and the listener are in place before the configuration is read, so a configuration
  // that cannot be loaded still shows up in the status and the log.
  GetGameObject()->AddComponent<WorkerOverlay>();
  WorkerStatus::SetEventListener(&LogStatusEvent);
  WorkerStatus::SetPhase(WorkerPhase::Starting, std::string(WorkerTexts::StartingConfig));
  config_ = TestSeams().loadConfig();
  WorkerStatus::ApplyConfig(config_);
  // Settings that would fail every job only after it was claimed stop the run here instead.
  if (auto problems = config_.SettingProblems()) throw Engine::InvalidOperationError(*problems);
  ApplyCacheLimit(config_);
  // The program sets no content source of its own: the catalogues come from the content
  // base address of this configuration.
  if (!Engine::Addressables::GetContentSource() && config_.ContentBaseUrl) {
    // A content source that is already set wins over the configuration. The copy loses all its
    // trailing slashes, so a base ending in two of them gives the same source as one ending in
    // none.
    std::string base = *config_.ContentBaseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();  // as BuildCatalogUrl does
    Engine::Addressables::SetContentSource(std::make_shared<Engine::HttpContentSource>(base));
  }

  // Stages from the seam replace the renderer, switcher and processor together; those three
  // members then stay empty.
  if (TestSeams().makeStages) {
    stages_ = TestSeams().makeStages(*this, config_);
  } else {
    renderer_ = std::make_unique<AvatarPoseRenderer>(
        camera_, avatarTemplate_, avatarParent_,
        AvatarPoseRendererOptions{config_.CaptureSize, config_.PixelsPerUnit,
                                  config_.FramesPerSecond, config_.DurationSeconds});
    catalog_ = std::make_unique<CatalogSwitcher>(config_);
    processor_ = std::make_unique<FrameProcessor>(FrameProcessorOptions{
        config_.OutputSize, config_.UseFrameTool, config_.FrameToolPath.value_or(""),
        config_.FrameToolArgument.value_or(""), 6});
    // The stages point into the three members set just above, so these must not be replaced while
    // stages_ is in use.
    stages_ = MakeEngineJobStages(config_, renderer_.get(), catalog_.get(), processor_.get());
  }
  WorkerStatus::SetPhase(WorkerPhase::Starting, std::string(WorkerTexts::StartingContent));

  {
    // Comes after the cache limit and the content source are set, so that the content system
    // starts with both.
    auto init = Engine::Addressables::InitializeAsync();
    co_await init.AsTask();  // not examined: a failed content system shows up as failed jobs
  }

  std::optional<PendingJob> pending;
  // A local job takes the place of the job loop: the run ends after it, and it needs no API token,
  // which is first asked for in RunJobLoopAsync.
  if (PendingJobFile::TryLoadAndDelete(pending)) {  // inside the editor only
    co_await RenderLocalJobAsync(std::move(*pending), token);
    co_return;
  }
  co_await RunJobLoopAsync(token);
}

// Sizes the worker's screen and nothing else; the size of the captured frames comes from
// CaptureSize in the configuration.
void AvatarWorkerHost::ApplyDisplaySettings() { Engine::Screen::SetResolution(800, 450, false); }

void AvatarWorkerHost::ApplyCacheLimit(const WorkerConfig& config) {
  // Zero or less leaves the content system's own limit as it is.
  if (config.CacheMegabytes <= 0) return;
  // Widened before the multiplication: 4096 MiB is 4294967296 bytes, more than 32 bits hold.
  Engine::Addressables::SetCacheLimitBytes(static_cast<std::int64_t>(config.CacheMegabytes) *
                                           1048576LL);
  Engine::Debug::Log(
      Engine::Format("worker: download cache limited to {0} MiB", config.CacheMegabytes));
}

// ---- Job loop -----------------------------------------------------------------------------

Engine::Task<void> AvatarWorkerHost::RunJobLoopAsync(Engine::CancellationToken token) {
  auto keep = shared_from_this();
  if (!config_.ApiToken || config_.ApiToken->empty())
    throw Engine::InvalidOperationError(kMissingToken);
  // Shared, because uploads, previews and lease renewals each keep the client and may still run
  // after the loop has returned.
  auto api = std::make_shared<const JobApiClient>(JobApiClient::FromConfig(config_));
  WorkerStatus::SetPhase(WorkerPhase::Starting, std::string(WorkerTexts::StartingLoop));
  Engine::Debug::Log("worker " + config_.WorkerId.value_or("") + " polling " +
                     config_.ApiBaseUrl.value_or("") + " (" + config_.ServiceLabel.value_or("") +
                     ")");

  // Waits one poll interval, or less after a stop or a cancel. The lambda is itself a coroutine
  // and reads its captured pointer through the lambda object, so it has to be a named local that
  // outlives each awaited call.
  auto pause = [this](Engine::CancellationToken runToken) -> Engine::Task<void> {
    auto either = Engine::CancellationTokenSource::CreateLinked(runToken, stopSource_.Token());
    try {
      co_await Engine::Delay(static_cast<double>(config_.PollIntervalSeconds), either.Token());
    } catch (const Engine::OperationCanceledError&) {
      if (runToken.IsCancellationRequested()) throw;  // a stop only cuts the pause short
    }
  };

  // A stop is tested between batches, not between the jobs of one batch.
  while (!IsCancellationRequestedNow(token) && !stopRequested_) {
    JobBatch batch;
    // Carries the error out of the handler, as co_await, needed for the pause, is not allowed
    // inside a catch block.
    std::optional<std::string> pollFailure;
    try {
      std::string workerId = config_.WorkerId.value_or("");
      // Takes the run token and not the stop token: a claim under way at a stop is completed, and
      // the jobs it brings are processed.
      batch = co_await api->ClaimJobsAsync(std::move(workerId), 1, token);
    } catch (const Engine::OperationCanceledError&) {
      // A cancel must end the run, not be counted as a failed poll and waited out.
      throw;
    } catch (const std::exception& e) {
      pollFailure = e.what();
    }
    if (pollFailure) {
      Engine::Debug::LogWarning("job loop: poll failed: " + *pollFailure);
      WorkerStatus::MarkPollFailed(*pollFailure);
      co_await pause(token);
      continue;
    }
    const std::string version = batch.ContentVersion.value_or("");
    WorkerStatus::SetContentVersion(version);
    const bool hasJobs = batch.Jobs && !batch.Jobs->empty();
    WorkerStatus::MarkPollSucceeded(hasJobs);
    if (!hasJobs) {
      // The pause is for an empty answer only; after a batch with jobs the loop polls again at
      // once.
      co_await pause(token);
      continue;
    }
    // Claimed jobs are leased to this worker: every one is processed, even after a stop.
    for (AvatarJob& job : *batch.Jobs)
      co_await ProcessJobAsync(api, std::move(job), version, batch.LeaseSeconds, token);
  }
}

Engine::Task<void> AvatarWorkerHost::ProcessJobAsync(std::shared_ptr<const JobApiClient> api,
                                                     AvatarJob job, std::string version,
                                                     std::optional<double> leaseSeconds,
                                                     Engine::CancellationToken token) {
  auto keep = shared_from_this();
  const std::string id = job.Id.value_or("");
  if (Engine::Utf8::IsNullOrWhiteSpace(std::string_view(id))) {
    // Nothing can be uploaded or reported for it; its lease runs out at the job API.
    Engine::Debug::LogError("job loop: a claimed job has no id; not rendered");
    co_return;
  }
  // Held before the first await, so a cancel at any later point finds the job in the list.
  Hold(api, id, leaseSeconds);
  // Starts as a finished task, so UploadAsync can await it even when no first frame was ever
  // reported. The callback puts the running preview in its place; the shared pointer lets callback
  // and upload see the same slot.
  auto lastPreview = std::make_shared<Engine::Task<void>>(Engine::CompletedTask());
  WorkerStatus::BeginRender(id);

  std::exception_ptr failure;
  CapturedFrames frames;
  try {
    WorkerStatus::SetRenderStep(WorkerStatus::RenderSteps()[0]);
    co_await stages_->EnsureCatalogAsync(version);
    WorkerStatus::SetRenderStep(WorkerStatus::RenderSteps()[1]);
    // Named, not a temporary inside the co_await: g++ 12 destroys such temporaries twice.
    JobStages::FirstFrameCallback onFirstFrame =
        [this, api, job, token, lastPreview](const std::vector<std::uint8_t>& png) {
          *lastPreview = ReportPreviewAsync(api, job, png, token);
        };
    // A copy, because the job itself is still needed for the upload or the failure report.
    std::optional<AvatarAppearance> appearance = job.Appearance;
    frames = co_await stages_->RenderAsync(std::move(appearance), token, std::move(onFirstFrame));
  } catch (const Engine::OperationCanceledError&) {
    // The job stays in held_, and the drain reports it for a retry.
    throw;
  } catch (...) {
    // Kept for after the block: the report has to be awaited, which a handler does not allow.
    failure = std::current_exception();
  }

  if (!failure) {
    // Chooses the status text only; the wait below decides whether the job goes on.
    if (uploadGate_.CurrentCount() == 0)
      WorkerStatus::SetRenderStep(std::string(WorkerTexts::StepWaitingForUpload));
    // Taken here and not inside UploadAsync, so that a slow upload holds back the job loop and
    // finished captures do not pile up in memory. A cancel during the wait leaves the job held.
    co_await uploadGate_.WaitAsync(token);
    WorkerStatus::BeginUpload(id);
    // Raised before the upload starts, so a drain sees it. The guard in UploadAsync lowers the
    // count again, so the two must stay paired.
    uploadsRunning_ += 1;
    // Not awaited: the loop can claim and render the next job while this one is processed and
    // sent.
    UploadAsync(api, std::move(job), std::move(frames), lastPreview, token).Forget();
    co_await UnloadAssetsPeriodicallyAsync();
  } else {
    co_await ReportFailureAsync(api, std::move(job), failure, token);
    co_await UnloadAssetsPeriodicallyAsync();
  }
}

// Counts failed jobs as well as rendered ones, since both may have loaded assets. If kUnloadEvery
// were 5, four calls would return at once and the fifth would unload and start the count anew.
Engine::Task<void> AvatarWorkerHost::UnloadAssetsPeriodicallyAsync() {
  auto keep = shared_from_this();
  jobsSinceUnload_ += 1;
  if (jobsSinceUnload_ < kUnloadEvery) co_return;
  jobsSinceUnload_ = 0;
  co_await stages_->UnloadUnusedAssetsAsync();
}

// ---- Upload and failure reporting ---------------------------------------------------------

Engine::Task<void> AvatarWorkerHost::ReportPreviewAsync(std::shared_ptr<const JobApiClient> api,
                                                        AvatarJob job,
                                                        std::vector<std::uint8_t> png,
                                                        Engine::CancellationToken token) {
  // The parameters are taken by value, so the image is copied before the capture goes on; the
  // callback's reference need not outlive the callback.
  auto keep = shared_from_this();
  const std::string id = job.Id.value_or("");
  try {
    Frames single;
    single.push_back(std::move(png));
    // The preview is a raw capture, so its source size is CaptureSize. It goes through the same
    // downscaling as the final frames.
    Frames processed =
        co_await stages_->DownscaleFramesAsync(std::move(single), config_.CaptureSize);
    if (processed.empty())
      throw Engine::InvalidOperationError("preview: the frame processor gave no image");
    UploadInfo info;
    info.Reference = job.Reference;
    co_await api->UploadPreviewAsync(id, std::move(info), std::move(processed.front()), token);
    WorkerStatus::NotePreviewUploaded(id);
  } catch (const Engine::OperationCanceledError&) {
  } catch (const std::exception& e) {
    // A failed preview is logged and shown but does not fail the job. A cancel passes silently. As
    // both end here, UploadAsync can await this task without an error of the preview spoiling the
    // result.
    Engine::Debug::LogWarning("job " + id + ": preview upload failed: " + e.what());
    WorkerStatus::AddEvent(std::string(WorkerTexts::PreviewFailedPrefix) + e.what());
  }
}

Engine::Task<void> AvatarWorkerHost::UploadAsync(std::shared_ptr<const JobApiClient> api,
                                                 AvatarJob job, CapturedFrames frames,
                                                 std::shared_ptr<Engine::Task<void>> lastPreview,
                                                 Engine::CancellationToken token) {
  // The caller must have taken the gate and raised uploadsRunning_; the guard below gives both
  // back.
  auto keep = shared_from_this();
  // Gives the gate back on every way out, after the failure report (a report may take the
  // job API's time; the next upload waits for it rather than overtaking it).
  struct GateGuard {
    // A plain pointer is enough, because locals are destroyed in reverse order and the reference
    // in keep outlives the guard.
    AvatarWorkerHost* host;
    ~GateGuard() {
      // An exception leaving a destructor would end the process, so it is logged here, and the
      // count is lowered even if the release failed.
      try {
        host->uploadGate_.Release();
      } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("upload gate: ") + e.what());
      }
      host->NoteUploadEnded();
    }
  } guard{this};

  const std::string id = job.Id.value_or("");
  std::exception_ptr failure;
  try {
    WorkerStatus::SetUploadStep(WorkerStatus::UploadSteps()[0]);
    // Read before the frame list is moved out of the capture; the frame size and rate are still
    // read from it afterwards.
    const std::int32_t durationMs = frames.DurationMilliseconds();
    Frames processed =
        co_await stages_->DownscaleFramesAsync(std::move(frames.Frames()), frames.FrameSize());
    if (processed.empty())
      throw Engine::InvalidOperationError("upload: the frame processor gave no image");
    WorkerStatus::SetUploadStep(WorkerStatus::UploadSteps()[1]);
    // The encoder consumes a copy, as the first processed image is uploaded as the still and the
    // list gives the frame count.
    Frames toEncode = processed;
    std::vector<std::uint8_t> animation =
        co_await stages_->EncodeAsync(std::move(toEncode), frames.FrameRate());
    co_await *lastPreview;  // never fails; the result goes after the preview
    UploadInfo info;
    info.Reference = job.Reference;
    info.Width = config_.OutputSize;
    info.Height = config_.OutputSize;
    info.FramesPerSecond = frames.FrameRate();
    info.FrameCount = static_cast<std::int32_t>(processed.size());
    info.DurationMilliseconds = durationMs;
    info.AppVersion = Engine::Application::Version();
    WorkerStatus::SetUploadStep(WorkerStatus::UploadSteps()[2]);
    const std::int32_t imageCount = static_cast<std::int32_t>(processed.size());
    // The still and the animation go up in one call, and only when it has succeeded is the job
    // marked complete and released.
    co_await api->UploadResultAsync(id, info, std::move(processed.front()), std::move(animation),
                                    token);
    Engine::Debug::Log(Engine::Format("job {0} uploaded: {1} images", id, imageCount));
    WorkerStatus::CompleteJob(id, imageCount);
    Release(id);
  } catch (const Engine::OperationCanceledError&) {
    // No failure report here: its requests would carry the cancelled token. The job stays held for
    // the drain.
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  // Runs while the guard still holds the gate.
  if (failure) co_await ReportFailureAsync(api, std::move(job), failure, token);
}

Engine::Task<void> AvatarWorkerHost::ReportFailureAsync(std::shared_ptr<const JobApiClient> api,
                                                        AvatarJob job, std::exception_ptr error,
                                                        Engine::CancellationToken token) {
  auto keep = shared_from_this();
  const std::string id = job.Id.value_or("");
  // A 409 means the lease is no longer this worker's, so no failure is sent: the job is marked
  // skipped and dropped. Any other error, say a status of 500, goes on to be logged and reported.
  if (JobApiStatus(error) == 409) {
    Engine::Debug::LogWarning("job " + id +
                              ": the job API answered 409; the job is no longer ours");
    WorkerStatus::SkipJob(id);
    Release(id);
    co_return;
  }
  Engine::Debug::LogError("job " + id + " failed: " + FullText(error));
  // Shown before the report is sent, so the status does not wait for the job API.
  WorkerStatus::FailJob(id, MessageOf(error));
  co_await SendFailureAsync(api, job, error, token);
  // A report cut short by a cancel stays owed: the drain sends it.
  if (!token.IsCancellationRequested()) Release(id);
}

// Passes no std::exception on, a cancel included, so callers that care must look at their token
// afterwards, as ReportFailureAsync does. If the report is lost without a cancel, the job is still
// released, its renewals stop and the lease runs out.
Engine::Task<void> AvatarWorkerHost::SendFailureAsync(std::shared_ptr<const JobApiClient> api,
                                                      AvatarJob job, std::exception_ptr error,
                                                      Engine::CancellationToken token) {
  const std::string id = job.Id.value_or("");
  try {
    std::string message = MessageOf(error);
    co_await api->FailJobAsync(id, std::move(message), IsRetryable(error), token);
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning("job " + id + ": the failure report failed: " + e.what());
  }
}

// Lists the errors that would come back on every try; whatever is not listed counts as retryable,
// a null error too. An unknown part key gives false, a failed key lookup true. No number of
// attempts is kept here.
bool AvatarWorkerHost::IsRetryable(const std::exception_ptr& error) {
  if (!error) return true;
  try {
    std::rethrow_exception(error);
  } catch (const Engine::InvalidKeyError&) {
    return false;
  } catch (const Engine::ArgumentError&) {
    return false;
  } catch (const std::bad_alloc&) {
    // The same job needs the same memory on the next try: handed out again, it would fail
    // the same way for ever (and take the worker's memory with it each time).
    return false;
  } catch (...) {
    return true;
  }
}

// ---- Local render -------------------------------------------------------------------------

Engine::Task<void> AvatarWorkerHost::RenderLocalJobAsync(PendingJob job,
                                                         Engine::CancellationToken token) {
  auto keep = shared_from_this();
  using Clock = std::chrono::steady_clock;
  // The folder is emptied after the render: one that must never be emptied is refused
  // before anything is loaded, rendered or deleted.
  const fs::path folder = job.OutputFolder.value_or("");
  PendingJobFile::RequireDeletableFolder(folder);
  // Without a version the job renders from whatever content is loaded.
  if (job.ContentVersion &&
      !Engine::Utf8::IsNullOrWhiteSpace(std::string_view(*job.ContentVersion)))
    co_await stages_->EnsureCatalogAsync(*job.ContentVersion);
  // Started after the catalogue switch, so the render time logged below does not include it.
  const auto start = Clock::now();
  auto elapsed = [&] {
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  };
  std::optional<AvatarAppearance> appearance = job.Appearance;
  // Left empty: a local render has no preview to send.
  JobStages::FirstFrameCallback noCallback;
  CapturedFrames frames =
      co_await stages_->RenderAsync(std::move(appearance), token, std::move(noCallback));
  const std::int64_t renderMs = elapsed();
  if (frames.Frames().empty())
    throw Engine::InvalidOperationError("local render: no frames captured");
  // Copied before the processing, as the full-size still is the raw first capture, not the
  // downscaled one.
  std::vector<std::uint8_t> firstCapture = frames.Frames().front();
  Frames captured = frames.Frames();
  Frames processed =
      co_await stages_->DownscaleFramesAsync(std::move(captured), frames.FrameSize());
  if (processed.empty())
    throw Engine::InvalidOperationError("local render: the frame processor gave no image");
  // If 5200 ms have passed and the render took 4000, processing is 1200. The total logged at the
  // end is measured again and also covers the writing and encoding.
  const std::int64_t processMs = elapsed() - renderMs;

  std::error_code ec;
  // The old output goes only now, so a render or processing that fails leaves it in place. With
  // the error code given, a failed existence test counts as no folder instead of throwing.
  if (fs::exists(folder, ec)) PendingJobFile::DeleteFolderTree(folder);
  fs::create_directories(folder);
  auto write = [](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw Engine::InvalidOperationError("local render: cannot write " + path.string());
  };
  write(folder / PendingJobFile::FullSizeStillName, firstCapture);
  write(folder / std::string(JobProtocol::ImageFileName), processed.front());
  // Taken before the list is moved into WriteAnimationAsync; the log line below needs it.
  const std::size_t count = processed.size();
  std::string folderText = folder.string();
  co_await WriteAnimationAsync(std::move(processed), frames.FrameRate(), std::move(folderText));
  Engine::Debug::Log(Engine::Format("local render: {0} with {1} images; ",
                                    fs::absolute(folder).string(),
                                    static_cast<std::int32_t>(count)) +
                     Engine::Format("{0} px -> {1} px, frame tool {2}; ", frames.FrameSize(),
                                    config_.OutputSize, config_.UseFrameTool ? "on" : "off") +
                     Engine::Format("render {0} ms, processing {1} ms, total {2} ms", renderMs,
                                    processMs, elapsed()));
}

// Encodes and writes the animation, and falls back to single images when either step throws, so a
// local render without a working encoder still leaves something to look at.
Engine::Task<void> AvatarWorkerHost::WriteAnimationAsync(Frames frames,
                                                         std::int32_t framesPerSecond,
                                                         std::string folder) {
  auto keep = shared_from_this();
  std::optional<std::string> failure;
  try {
    // The encoder gets a copy because the fallback needs the frames after a failure.
    Frames copy = frames;
    std::vector<std::uint8_t> animation =
        co_await stages_->EncodeAsync(std::move(copy), framesPerSecond);
    std::ofstream out(fs::path(folder) / std::string(JobProtocol::AnimationFileName),
                      std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(animation.data()),
              static_cast<std::streamsize>(animation.size()));
    if (!out) throw Engine::InvalidOperationError("cannot write the animation file");
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure) co_return;
  Engine::Debug::LogWarning("local render: no animation (" + *failure +
                            "); writing the frames instead");
  const fs::path frameFolder = fs::path(folder) / PendingJobFile::FramesFolderName;
  fs::create_directories(frameFolder);
  // Numbered from 0 in capture order: 72 frames use the names for 0 to 71.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    std::ofstream out(frameFolder / FrameProcessor::FrameFileName(static_cast<std::int32_t>(i)),
                      std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(frames[i].data()),
              static_cast<std::streamsize>(frames[i].size()));
  }
}

}  // namespace Tarv::AvatarWorker

ENGINE_DEFINE_FIELDS(Tarv::AvatarWorker::AvatarWorkerHost)
