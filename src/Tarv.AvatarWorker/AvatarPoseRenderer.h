#pragma once
// Turns one job's appearance into captured frames: a fresh avatar from the template, dressed
// through the appearance loader, its animators and particles brought to their first frame,
// then one full loop of its animations captured at a fixed frame rate, each frame one capture
// step of game time (Time's capture delta time, set only while the frames are taken).
// Owned by: the worker host, one for the whole run; it owns its CaptureCamera and the current
// avatar instance (kept in the scene until the next render or Dispose).
// Thread: main thread only; one render at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.AvatarWorker/CaptureCamera.h"
#include "Tarv.AvatarWorker/CapturedFrames.h"
#include "Tarv.AvatarWorker/JobRecords.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::AvatarWorker {

// The settings the renderer takes from the worker's configuration.
struct AvatarPoseRendererOptions {
  std::int32_t CaptureSize = 1024;
  float PixelsPerUnit = 100.0f;
  std::int32_t FramesPerSecond = 24;
  float DurationSeconds = 3.0f;
};

class AvatarPoseRenderer {
 public:
  // Put in front of a body colour that lacks it (the appearance's colour settings text).
  static constexpr const char* kColourPrefix = "#";
  // The most frames one capture takes, whatever the frame rate and duration allow. A whole
  // capture is held in memory and handed to the animation encoder on one command line (one
  // path per frame); far past this the command line outgrows what the system accepts and the
  // frames at the capture size outgrow the memory, so such a cap is refused at start.
  static constexpr std::int32_t kMostFrames = 10000;

  using FirstFrameCallback = std::function<void(const std::vector<std::uint8_t>& png)>;

  // ArgumentNullError naming the template when it is absent or destroyed, or the camera
  // (from CaptureCamera) when that is.
  AvatarPoseRenderer(Engine::Ref<Engine::Camera> camera,
                     Engine::Ref<Engine::GameObject> avatarTemplate,
                     Engine::Ref<Engine::Transform> parent,
                     const AvatarPoseRendererOptions& options);
  AvatarPoseRenderer(const AvatarPoseRenderer&) = delete;
  AvatarPoseRenderer& operator=(const AvatarPoseRenderer&) = delete;
  ~AvatarPoseRenderer();

  const Engine::Ref<Engine::GameObject>& Template() const { return template_; }
  const Engine::Ref<Engine::Transform>& Parent() const { return parent_; }
  CaptureCamera& Camera() { return *camera_; }
  // max(1, configured frames per second).
  std::int32_t FrameRate() const { return frameRate_; }
  // max(1, round-half-even(FrameRate x duration in single precision)), at most kMostFrames.
  std::int32_t MaxFrames() const { return maxFrames_; }
  const Engine::Ref<Engine::GameObject>& Instance() const { return instance_; }

  // Renders one job. ArgumentNullError for an absent appearance; InvalidOperationError when
  // the instance has no CharacterAppearance. The callback gets the first frame's PNG inside the
  // capture loop and must not block.
  Engine::Task<CapturedFrames> RenderAsync(std::optional<AvatarAppearance> appearance,
                                           Engine::CancellationToken cancellation,
                                           FirstFrameCallback onFirstFrame = {});
  // Captures frameCount frames, one engine frame apart, with the capture delta time set to
  // 1 / FrameRate; the former delta time is back whatever happens. ArgumentOutOfRangeError,
  // before any capture, for a count above kMostFrames.
  Engine::Task<std::vector<std::vector<std::uint8_t>>> CaptureFramesAsync(
      std::int32_t frameCount, Engine::CancellationToken cancellation,
      FirstFrameCallback onFirstFrame = {});

  // Rebinds every animator with a controller and applies its first pose; clears, restarts
  // and plays every particle system (inactive ones included).
  void ResetPose();
  // The least frame count after which every counting animation is back at its start, capped
  // at MaxFrames.
  std::int32_t GetLoopFrameCount() const;
  void DestroyInstance();
  void Dispose();

  static std::int64_t Gcd(std::int64_t a, std::int64_t b);
  // In 64 bits; callers cap the result (GetLoopFrameCount stops at MaxFrames).
  static std::int64_t Lcm(std::int64_t a, std::int64_t b);
  // Blank -> none; else trimmed, with kColourPrefix put in front unless it begins with it.
  static std::optional<std::string> NormaliseColour(const std::optional<std::string>& text);

 private:
  Engine::Ref<Engine::GameObject> template_;
  Engine::Ref<Engine::Transform> parent_;
  std::unique_ptr<CaptureCamera> camera_;
  std::int32_t frameRate_ = 1;
  std::int32_t maxFrames_ = 1;
  std::vector<Engine::Ref<Engine::Animator>> animators_;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems_;
  Engine::Ref<Engine::GameObject> instance_;
};

}  // namespace Tarv::AvatarWorker
