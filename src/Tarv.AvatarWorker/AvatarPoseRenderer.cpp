#include "Tarv.AvatarWorker/AvatarPoseRenderer.h"

#include <algorithm>

#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Tarv::AvatarWorker {
namespace {

using Frames = std::vector<std::vector<std::uint8_t>>;

bool IsBlank(const std::optional<std::string>& text) {
  return Engine::Utf8::IsNullOrWhiteSpace(text ? std::optional<std::string_view>(*text)
                                               : std::nullopt);
}

// Puts the capture delta time back when the capture ends, whichever way it ends.
class CaptureStep {
 public:
  explicit CaptureStep(float step) : previous_(Engine::Time::CaptureDeltaTime()) {
    Engine::Time::SetCaptureDeltaTime(step);
  }
  CaptureStep(const CaptureStep&) = delete;
  CaptureStep& operator=(const CaptureStep&) = delete;
  ~CaptureStep() { Engine::Time::SetCaptureDeltaTime(previous_); }

 private:
  float previous_;
};

Engine::Task<void> NextFrame(const Engine::CancellationToken& cancellation) {
  cancellation.ThrowIfCancellationRequested();
  co_await Engine::NextFrame();
  cancellation.ThrowIfCancellationRequested();
}

}  // namespace

AvatarPoseRenderer::AvatarPoseRenderer(Engine::Ref<Engine::Camera> camera,
                                       Engine::Ref<Engine::GameObject> avatarTemplate,
                                       Engine::Ref<Engine::Transform> parent,
                                       const AvatarPoseRendererOptions& options) {
  if (!avatarTemplate)
    throw Engine::ArgumentNullError("AvatarPoseRenderer: the avatar template is absent");
  template_ = std::move(avatarTemplate);
  parent_ = std::move(parent);
  camera_ = std::make_unique<CaptureCamera>(std::move(camera), options.CaptureSize,
                                            options.PixelsPerUnit);
  frameRate_ = std::max(1, options.FramesPerSecond);
  const float frames = static_cast<float>(frameRate_) * options.DurationSeconds;
  // The start-up refuses a larger cap; a renderer made some other way cannot run away either.
  maxFrames_ =
      std::clamp(Engine::SaturatingCast<std::int32_t>(Engine::Numeric::RoundHalfToEven(frames)), 1,
                 kMostFrames);
}

AvatarPoseRenderer::~AvatarPoseRenderer() {
  // The engine may already be gone at the end of a run (its objects destroyed with their
  // scenes); what is left is only released.
  try {
    Dispose();
  } catch (...) {
  }
}

std::int64_t AvatarPoseRenderer::Gcd(std::int64_t a, std::int64_t b) {
  a = a < 0 ? -a : a;
  b = b < 0 ? -b : b;
  while (b != 0) {
    const std::int64_t rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

std::int64_t AvatarPoseRenderer::Lcm(std::int64_t a, std::int64_t b) {
  const std::int64_t divisor = Gcd(a, b);
  if (divisor == 0) return 0;
  return b * (a / divisor);
}

std::optional<std::string> AvatarPoseRenderer::NormaliseColour(
    const std::optional<std::string>& text) {
  if (IsBlank(text)) return std::nullopt;
  const std::size_t first = text->find_first_not_of(" \t\n\v\f\r");
  const std::size_t last = text->find_last_not_of(" \t\n\v\f\r");
  std::string trimmed = text->substr(first, last - first + 1);
  if (trimmed.rfind(kColourPrefix, 0) != 0) trimmed.insert(0, kColourPrefix);
  return trimmed;
}

void AvatarPoseRenderer::ResetPose() {
  animators_.clear();
  particleSystems_.clear();
  if (!instance_) return;
  animators_ = instance_->GetComponentsInChildren<Engine::Animator>(true);
  for (const Engine::Ref<Engine::Animator>& animator : animators_) {
    if (!animator || !animator->RuntimeAnimatorController()) continue;
    animator->Rebind();
    animator->Update(0.0f);
  }
  particleSystems_ = instance_->GetComponentsInChildren<Engine::ParticleSystem>(true);
  for (const Engine::Ref<Engine::ParticleSystem>& system : particleSystems_) {
    if (!system) continue;
    system->Clear(true);
    system->Simulate(0.0f, true, true, false);
    system->Play(true);
  }
}

std::int32_t AvatarPoseRenderer::GetLoopFrameCount() const {
  std::int64_t result = 1;
  for (const Engine::Ref<Engine::Animator>& animator : animators_) {
    if (!animator || !animator->RuntimeAnimatorController() || !animator->IsActiveAndEnabled())
      continue;
    const float length = animator->GetCurrentAnimatorStateInfo(0).Length();
    const float product = static_cast<float>(frameRate_) * length;
    const std::int64_t frames =
        Engine::SaturatingCast<std::int64_t>(Engine::Numeric::RoundHalfToEven(product));
    if (frames < 2) continue;  // a state shorter than 1.5 frames does not loop visibly
    // A loop at least as long as the cap makes the common multiple at least as long too;
    // stopping here also keeps the product below from overflowing.
    if (frames >= maxFrames_) return maxFrames_;
    result = Lcm(result, frames);
    if (result >= maxFrames_) return maxFrames_;
  }
  return static_cast<std::int32_t>(result);
}

void AvatarPoseRenderer::DestroyInstance() {
  if (instance_) Engine::Object::DestroyImmediate(instance_);
  instance_ = {};
  animators_.clear();
  particleSystems_.clear();
}

void AvatarPoseRenderer::Dispose() {
  DestroyInstance();
  if (camera_) camera_->Dispose();
}

Engine::Task<Frames> AvatarPoseRenderer::CaptureFramesAsync(std::int32_t frameCount,
                                                            Engine::CancellationToken cancellation,
                                                            FirstFrameCallback onFirstFrame) {
  if (frameCount > kMostFrames)
    throw Engine::ArgumentOutOfRangeError(
        "AvatarPoseRenderer::CaptureFramesAsync: " + std::to_string(frameCount) +
        " frames, above the most of " + std::to_string(kMostFrames));
  Frames frames;
  // The count is the loop's length, known before the capture: no slot more than it needs.
  frames.reserve(static_cast<std::size_t>(std::max(0, frameCount)));
  // From here every engine frame lasts exactly one capture step, however long it really took.
  CaptureStep step(1.0f / static_cast<float>(frameRate_));
  for (std::int32_t i = 0; i < frameCount; ++i) {
    frames.push_back(camera_->CaptureFramePng());
    if (i == 0 && onFirstFrame) onFirstFrame(frames.front());
    if (i < frameCount - 1) co_await NextFrame(cancellation);
  }
  co_return frames;
}

Engine::Task<CapturedFrames> AvatarPoseRenderer::RenderAsync(
    std::optional<AvatarAppearance> appearance, Engine::CancellationToken cancellation,
    FirstFrameCallback onFirstFrame) {
  if (!appearance)
    throw Engine::ArgumentNullError("AvatarPoseRenderer::RenderAsync: the appearance is absent");
  DestroyInstance();
  instance_ = Engine::Object::Instantiate(template_, parent_);
  const Engine::Ref<DataGame::CharacterAppearance> dressing =
      instance_->GetComponentInChildren<DataGame::CharacterAppearance>(true);
  if (!dressing) {
    throw Engine::InvalidOperationError("AvatarPoseRenderer::RenderAsync: the avatar template '" +
                                        template_->Name() + "' has no character appearance");
  }
  co_await DataGame::AppearanceLoader::ApplyAsync(
      dressing, appearance->BodyVariant.value_or(""), appearance->PartKeyA, appearance->PartKeyB,
      appearance->PartKeyC, appearance->PartKeyD, NormaliseColour(appearance->BodyColour),
      std::nullopt);
  co_await NextFrame(cancellation);
  ResetPose();
  const std::int32_t count = GetLoopFrameCount();
  Frames frames = co_await CaptureFramesAsync(count, cancellation, std::move(onFirstFrame));
  co_return CapturedFrames(std::move(frames), frameRate_, camera_->Size());
}

}  // namespace Tarv::AvatarWorker
