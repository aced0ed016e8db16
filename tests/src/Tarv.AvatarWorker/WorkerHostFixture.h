#pragma once
// A worker host on a loopback job API with recording stage doubles: the fixture of the job
// loop, upload and shutdown tests. Stages render in one frame by default; a test can hold
// any stage open (Gate) or make it fail for one job (FailFor).

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Tarv.AvatarWorker/AvatarWorkerHost.h"
#include "Tarv.AvatarWorker/ContentCatalogSwitcher.h"
#include "Tarv.AvatarWorker/JobStages.h"
#include "Tarv.AvatarWorker/WorkerConfig.h"
#include "Tarv.AvatarWorker/WorkerStatus.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Task.h"
#include "tests/support/backend/JobBackend.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::AvatarWorker::Testing {

// A content system whose catalogue loads fail for the addresses listed in Failing.
class FakeCatalogContent final : public CatalogContent {
 public:
  Engine::Task<void> InitializeAsync() override { co_await Engine::NextFrame(); }
  void ClearResourceLocators() override { Clears += 1; }
  Engine::Task<void> LoadCatalogAsync(std::string address) override {
    Loads.push_back(address);
    const bool fails = Failing.count(address) != 0;  // decided when the load starts
    co_await Engine::NextFrame();
    if (fails) throw Engine::InvalidOperationError("404 for " + address);
  }
  std::vector<std::string> Loads;
  std::set<std::string> Failing;
  int Clears = 0;
};

class RecordingStages final : public JobStages {
 public:
  // Stage names: "render", "downscale", "encode", "preview" (the preview's downscale).
  using Failure = std::function<std::exception_ptr()>;

  explicit RecordingStages(WorkerConfig config) : catalog(config, content) {}

  Engine::Task<void> EnsureCatalogAsync(std::string version) override {
    co_await catalog.EnsureCatalogAsync(std::move(version));
  }

  Engine::Task<CapturedFrames> RenderAsync(std::optional<AvatarAppearance> appearance,
                                           Engine::CancellationToken token,
                                           FirstFrameCallback onFirstFrame) override {
    const std::string job = appearance && appearance->PartKeyA ? *appearance->PartKeyA : "";
    Log.push_back("render " + job);
    co_await Wait("render", token);
    Throw("render", job);
    Frames frames;
    for (int i = 0; i < FrameCount; ++i) frames.push_back({static_cast<std::uint8_t>(i), 0x40});
    if (onFirstFrame) onFirstFrame(frames.front());
    co_await Engine::NextFrame();
    Log.push_back("rendered " + job);
    co_return CapturedFrames(std::move(frames), FrameRate, CaptureSize);
  }

  Engine::Task<Frames> DownscaleFramesAsync(Frames frames, std::int32_t sourceSize) override {
    const bool preview = frames.size() == 1 && FrameCount != 1;
    const char* stage = preview ? "preview" : "downscale";
    Log.push_back(std::string(stage) + " " + std::to_string(sourceSize));
    co_await Wait(stage, {});
    Throw(stage, "");
    for (auto& frame : frames) frame.push_back(0x30);  // marks the reduced frames
    co_return frames;
  }

  Engine::Task<std::vector<std::uint8_t>> EncodeAsync(Frames frames, std::int32_t fps) override {
    Log.push_back("encode " + std::to_string(frames.size()) + " at " + std::to_string(fps));
    co_await Wait("encode", {});
    Throw("encode", "");
    co_return std::vector<std::uint8_t>{'W', 'E', 'B', 'P'};
  }

  Engine::Task<void> UnloadUnusedAssetsAsync() override {
    Unloads += 1;
    co_await Engine::NextFrame();
  }

  // Holds the next call of that stage until Open(stage); Open disarms it (Gate again to hold
  // the call after).
  void Gate(const std::string& stage) { gates_[stage].emplace(); }
  void Open(const std::string& stage) {
    if (auto it = gates_.find(stage); it != gates_.end() && it->second) {
      auto source = *it->second;
      it->second.reset();
      source.TrySetResult();
    }
  }
  bool Waiting(const std::string& stage) const { return waiting_.count(stage) != 0; }
  // The stage fails: "render" for the job whose PartKeyA is job ("" for every job), the
  // other stages for every call.
  void FailFor(const std::string& stage, const std::string& job, Failure failure) {
    failures_[stage + "|" + job] = std::move(failure);
  }

  FakeCatalogContent* contentPtr() { return content.get(); }

  std::shared_ptr<FakeCatalogContent> content = std::make_shared<FakeCatalogContent>();
  CatalogSwitcher catalog;
  std::vector<std::string> Log;
  int Unloads = 0;
  int FrameCount = 8;
  std::int32_t FrameRate = 8;
  std::int32_t CaptureSize = 64;

 private:
  Engine::Task<void> Wait(const char* stage, Engine::CancellationToken token) {
    auto it = gates_.find(stage);
    if (it == gates_.end() || !it->second) co_return;
    waiting_.insert(stage);
    Engine::Task<void> opened = it->second->GetTask();
    try {
      std::vector<Engine::Task<void>> either;
      either.push_back(std::move(opened));
      either.push_back(Engine::Delay(std::numeric_limits<double>::infinity(), token));
      const std::size_t first = co_await Engine::WhenAny(either);
      waiting_.erase(stage);
      co_await either[first];
    } catch (...) {
      waiting_.erase(stage);
      throw;
    }
  }
  void Throw(const char* stage, const std::string& job) {
    for (const std::string& key : {std::string(stage) + "|" + job, std::string(stage) + "|"}) {
      if (auto it = failures_.find(key); it != failures_.end())
        std::rethrow_exception(it->second());
    }
  }

  std::map<std::string, std::optional<Engine::TaskCompletionSource<void>>> gates_;
  std::set<std::string> waiting_;
  std::map<std::string, Failure> failures_;
};

class WorkerHostFixture : public ::testing::Test {
 public:
  WorkerHostFixture() : jobs_(http_, Options()) {
    config_.ApiBaseUrl = http_.BaseUrl();
    config_.ContentBaseUrl = http_.BaseUrl();
    config_.ApiToken = "tok";
    config_.WorkerId = "w-1";
    config_.CaptureSize = 64;
    config_.OutputSize = 48;
    config_.FramesPerSecond = 8;
    config_.DurationSeconds = 1;
    config_.PollIntervalSeconds = 5;
    AvatarWorkerHost::TestSeams().loadConfig = [this] { return config_; };
    AvatarWorkerHost::TestSeams().makeStages = [this](AvatarWorkerHost&,
                                                      const WorkerConfig& config) {
      stages_ = std::make_shared<RecordingStages>(config);
      if (onStages_) onStages_(*stages_);
      return stages_;
    };
  }

  static TestSupport::JobBackendOptions Options() {
    TestSupport::JobBackendOptions options;
    options.Token = "tok";
    return options;
  }

  // The claim route answers jobs once (then empty answers), and the job API holds them
  // leased to this worker: a retryable report then re-queues without a second claim.
  void ClaimOnce(const std::vector<std::string>& ids, const std::string& version = "v1") {
    std::string list;
    for (const std::string& id : ids) {
      jobs_.AddJob(Job(id));
      jobs_.Lease(id, "w-1");
      list += (list.empty() ? "" : ",") + Job(id);
    }
    http_.Route("POST", "/jobs/claim",
                std::vector<TestSupport::BackendAnswer>{
                    TestSupport::BackendAnswer::Json(
                        200, R"({"ContentVersion":")" + version + R"(","Jobs":[)" + list + "]}"),
                    TestSupport::BackendAnswer::Json(
                        200, R"({"ContentVersion":")" + version + R"(","Jobs":[]})")});
  }

  // A job whose PartKeyA carries its id, so the stage doubles know which job they serve.
  static std::string Job(const std::string& id) {
    return R"({"Id":")" + id + R"(","Reference":"ref-)" + id + R"(","Appearance":{"PartKeyA":")" +
           id + R"("}})";
  }

  // The host with its three scene references; it starts on the next frame.
  Engine::Ref<AvatarWorkerHost> StartHost(bool withParent = true) {
    auto object = world_.CreateObject("Worker");
    camera_ = world_.CreateObject("Capture Camera")->AddComponent<Engine::Camera>();
    auto avatar = world_.CreateObject("Avatar Template");
    auto parent = world_.CreateObject("Avatar Parent");
    auto host = object->AddComponent<AvatarWorkerHost>();
    host->SetCamera(camera_);
    host->SetAvatarTemplate(avatar);
    if (withParent) host->SetAvatarParent(parent->GetTransform());
    host_ = host;
    return host;
  }

  bool RunUntil(const std::function<bool()>& condition, double realSeconds = 30) {
    return world_.RunUntilRealTime(condition, realSeconds);
  }

  std::vector<TestSupport::BackendRequest> Posts(const std::string& path) const {
    return http_.Requests("POST", path);
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend http_;
  TestSupport::JobBackend jobs_;
  WorkerConfig config_;
  std::shared_ptr<RecordingStages> stages_;
  std::function<void(RecordingStages&)> onStages_;
  Engine::Ref<Engine::Camera> camera_;
  Engine::Ref<AvatarWorkerHost> host_;
};

}  // namespace Tarv::AvatarWorker::Testing
