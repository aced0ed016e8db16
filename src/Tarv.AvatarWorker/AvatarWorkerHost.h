#pragma once
// The avatar render worker as one component of the worker scene: its start flow configures
// the engine for headless low-rate work, reads the configuration, builds the renderer, the
// catalogue switcher and the frame processor, and then renders a pending local job (editor
// only) or runs the job loop: claim, render (one at a time, here on the main thread), then
// hand the frames to a background upload behind a one-slot gate while the next job renders.
// Shutdown: RequestStop stops claiming and lets the render and the upload finish; Abort
// cancels at once. Either way every claimed job that did not end is reported retryable.
// Owned by: the worker scene's object. Thread: main thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.AvatarWorker/JobApiClient.h"
#include "Tarv.AvatarWorker/JobRecords.h"
#include "Tarv.AvatarWorker/JobStages.h"
#include "Tarv.AvatarWorker/WorkerConfig.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/SemaphoreSlim.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SerializedFields.h"
#include "engine/scene/Transform.h"

namespace Tarv::AvatarWorker {

class AvatarPoseRenderer;
class CatalogSwitcher;
class FrameProcessor;
struct PendingJob;

class AvatarWorkerHost final : public Engine::Behaviour {
  ENGINE_COMPONENT(AvatarWorkerHost, Engine::Behaviour)
  ENGINE_FIELDS(camera_, avatarTemplate_, avatarParent_)

 public:
  static constexpr std::int32_t kUnloadEvery = 20;
  // After Abort, how long the retryable reports of the jobs still held may take.
  static constexpr double kDrainReportSeconds = 5.0;
  // After RequestStop, how long the render and upload in progress may take before the stop
  // becomes an Abort (the systemd unit's TimeoutStopSec is above it and the reports).
  static constexpr double kDrainDeadlineSeconds = 60.0;

  // Replaceable parts of the start flow, for tests (the static reset restores the real ones).
  struct Seams {
    std::function<WorkerConfig()> loadConfig;
    // Builds the stages once the renderer, switcher and processor exist (null for the real
    // ones); a replacement need not use them.
    std::function<std::shared_ptr<JobStages>(AvatarWorkerHost& host, const WorkerConfig& config)>
        makeStages;
  };
  static Seams& TestSeams();

  AvatarWorkerHost();
  ~AvatarWorkerHost() override;

  // ---- Scene references ----
  Engine::Ref<Engine::Camera> Camera() const { return camera_; }
  void SetCamera(Engine::Ref<Engine::Camera> camera) { camera_ = std::move(camera); }
  Engine::Ref<Engine::GameObject> AvatarTemplate() const { return avatarTemplate_; }
  void SetAvatarTemplate(Engine::Ref<Engine::GameObject> value) {
    avatarTemplate_ = std::move(value);
  }
  Engine::Ref<Engine::Transform> AvatarParent() const { return avatarParent_; }
  void SetAvatarParent(Engine::Ref<Engine::Transform> value) { avatarParent_ = std::move(value); }

  // ---- State ----
  const WorkerConfig& Config() const { return config_; }
  AvatarPoseRenderer* Renderer() const { return renderer_.get(); }
  CatalogSwitcher* Catalog() const { return catalog_.get(); }
  FrameProcessor* Processor() const { return processor_.get(); }
  Engine::SemaphoreSlim& UploadGate() { return uploadGate_; }
  std::int32_t JobsSinceUnload() const { return jobsSinceUnload_; }
  // The run is over (ended, failed or cancelled), no upload runs and every report owed after
  // a stop or a cancel was sent: the program may quit.
  bool IsDrained() const;
  bool RunEnded() const { return runEnded_; }
  // Claimed jobs that have not ended yet (render, gate, upload or report).
  std::vector<std::string> HeldJobIds() const;

  // ---- Shutdown ----
  // Stops claiming at the top of the next pass (a pause in progress ends at once); the
  // render and the background upload in progress finish, unless the drain deadline passes
  // first (in the worker's time, which tests move by hand): then it aborts.
  void RequestStop();
  double DrainDeadlineSeconds() const { return drainDeadlineSeconds_; }
  // Before RequestStop; not finite or not above 0: no deadline.
  void SetDrainDeadlineSeconds(double seconds) { drainDeadlineSeconds_ = seconds; }
  bool StopRequested() const { return stopRequested_; }
  // Cancels everything in progress now; the jobs still held are reported retryable.
  void Abort();

  // ---- Flows ----
  Engine::Task<void> RunAsync(Engine::CancellationToken token);
  void ApplyDisplaySettings();
  static void ApplyCacheLimit(const WorkerConfig& config);
  Engine::Task<void> RunJobLoopAsync(Engine::CancellationToken token);
  // leaseSeconds: how long the claim holds the job (none: the job API renews nothing); the
  // lease is renewed every third of it until the job's result or failure is told.
  Engine::Task<void> ProcessJobAsync(std::shared_ptr<const JobApiClient> api, AvatarJob job,
                                     std::string version, std::optional<double> leaseSeconds,
                                     Engine::CancellationToken token);
  Engine::Task<void> ReportPreviewAsync(std::shared_ptr<const JobApiClient> api, AvatarJob job,
                                        std::vector<std::uint8_t> png,
                                        Engine::CancellationToken token);
  Engine::Task<void> UploadAsync(std::shared_ptr<const JobApiClient> api, AvatarJob job,
                                 CapturedFrames frames,
                                 std::shared_ptr<Engine::Task<void>> lastPreview,
                                 Engine::CancellationToken token);
  Engine::Task<void> ReportFailureAsync(std::shared_ptr<const JobApiClient> api, AvatarJob job,
                                        std::exception_ptr error, Engine::CancellationToken token);
  static Engine::Task<void> SendFailureAsync(std::shared_ptr<const JobApiClient> api, AvatarJob job,
                                             std::exception_ptr error,
                                             Engine::CancellationToken token);
  static bool IsRetryable(const std::exception_ptr& error);
  Engine::Task<void> UnloadAssetsPeriodicallyAsync();
  Engine::Task<void> RenderLocalJobAsync(PendingJob job, Engine::CancellationToken token);
  Engine::Task<void> WriteAnimationAsync(Frames frames, std::int32_t framesPerSecond,
                                         std::string folder);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Task<void> StartAsync();
  Engine::Task<void> DrainAsync(bool cancelled);
  Engine::Task<void> AbortAtDrainDeadlineAsync();
  // The job is this worker's until Release; with a lease, it is renewed meanwhile.
  void Hold(const std::shared_ptr<const JobApiClient>& api, const std::string& jobId,
            std::optional<double> leaseSeconds);
  Engine::Task<void> KeepLeaseAsync(std::shared_ptr<const JobApiClient> api, std::string jobId,
                                    double leaseSeconds, Engine::CancellationToken held);
  void Release(const std::string& jobId);
  void NoteUploadEnded();

  Engine::Ref<Engine::Camera> camera_;
  Engine::Ref<Engine::GameObject> avatarTemplate_;
  Engine::Ref<Engine::Transform> avatarParent_;

  WorkerConfig config_;
  std::unique_ptr<AvatarPoseRenderer> renderer_;
  std::unique_ptr<CatalogSwitcher> catalog_;
  std::unique_ptr<FrameProcessor> processor_;
  std::shared_ptr<JobStages> stages_;
  Engine::SemaphoreSlim uploadGate_{1, 1};
  std::int32_t jobsSinceUnload_ = 0;

  // Graceful stop: ends the pause between polls, nothing else.
  Engine::CancellationTokenSource stopSource_;
  // Abort: linked into the run's token.
  Engine::CancellationTokenSource abortSource_;
  bool stopRequested_ = false;
  double drainDeadlineSeconds_ = kDrainDeadlineSeconds;
  bool runEnded_ = false;
  bool drainDone_ = false;
  int uploadsRunning_ = 0;
  std::optional<Engine::TaskCompletionSource<void>> uploadEnded_;
  struct Held {
    std::shared_ptr<const JobApiClient> api;
    std::string jobId;
    // Cancelled when the job is released: ends its lease renewals.
    Engine::CancellationTokenSource renewals;
  };
  std::vector<Held> held_;
};

}  // namespace Tarv::AvatarWorker
