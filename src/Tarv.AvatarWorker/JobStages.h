#pragma once
// The work of one job as the host drives it: the catalogue, the capture, the reduction to
// the output size, the animation and the engine's asset unload. MakeEngineJobStages wraps
// the real renderer, switcher, frame processor and encoder; tests put recording doubles in
// its place to drive the host's flows step by step.
// Owned by: the worker host (shared with the uploads it starts). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.AvatarWorker/CapturedFrames.h"
#include "Tarv.AvatarWorker/JobRecords.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Tarv::AvatarWorker {

class AvatarPoseRenderer;
class CatalogSwitcher;
class FrameProcessor;
class WorkerConfig;

using Frames = std::vector<std::vector<std::uint8_t>>;

class JobStages {
 public:
  using FirstFrameCallback = std::function<void(const std::vector<std::uint8_t>& png)>;
  virtual ~JobStages() = default;

  virtual Engine::Task<void> EnsureCatalogAsync(std::string version) = 0;
  // InvalidKeyError before anything is dressed when a non-blank part key names no asset of
  // the loaded catalogues; the callback gets the first frame at most once.
  virtual Engine::Task<CapturedFrames> RenderAsync(std::optional<AvatarAppearance> appearance,
                                                   Engine::CancellationToken token,
                                                   FirstFrameCallback onFirstFrame) = 0;
  virtual Engine::Task<Frames> DownscaleFramesAsync(Frames frames, std::int32_t sourceSize) = 0;
  virtual Engine::Task<std::vector<std::uint8_t>> EncodeAsync(Frames frames,
                                                              std::int32_t framesPerSecond) = 0;
  // The engine's unload of assets nothing references.
  virtual Engine::Task<void> UnloadUnusedAssetsAsync() = 0;
};

// InvalidKeyError when a non-blank part key names nothing in the loaded catalogues under
// the address the appearance loader loads for its family (A the base visual, B the two-sided
// part, C the posed part, D the body part). The real stages check this before dressing.
Engine::Task<void> RequireKnownPartKeysAsync(AvatarAppearance appearance);

// The real stages; the pointers stay the host's and must outlive the stages.
std::shared_ptr<JobStages> MakeEngineJobStages(const WorkerConfig& config,
                                               AvatarPoseRenderer* renderer,
                                               CatalogSwitcher* catalog, FrameProcessor* processor);

}  // namespace Tarv::AvatarWorker
