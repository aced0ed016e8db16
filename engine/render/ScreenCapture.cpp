/*
 * Queues screenshot paths and serves them in the Render phase, after the cameras with target
 * textures have drawn. One screen rendering feeds every queued file and then the presenter, if one
 * is set. WriteScreenshot skips the queue and renders at once.
 */
#include "engine/render/ScreenCapture.h"

#include <memory>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/ScenePass.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/Screen.h"
#include "engine/runtime/AtomicFile.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Player.h"

namespace Engine {
namespace {

std::vector<std::string>& Pending() {
  static std::vector<std::string> pending;
  return pending;
}

// Unlike the pending paths, the presenter is not cleared by the static reset below.
ScenePass::ScreenPresenter& Presenter() {
  static ScenePass::ScreenPresenter presenter;
  return presenter;
}

ENGINE_STATIC_RESET("Engine::ScreenCapture", { Pending().clear(); })

// The screen's pixels as they are, as an RGB PNG.
std::optional<std::string> WriteScreenPixels(const std::string& path) {
  const Raster::Target& screen = Raster::ScreenTarget();
  const std::shared_ptr<Texture2D> image =
      Texture2D::Create(screen.Width(), screen.Height(), TextureFormat::RGB24, false);
  image->SetPixels32(screen.Pixels());
  const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*image);
  // The texture is only a carrier for the encoder, so it is destroyed as soon as the PNG bytes
  // exist.
  Object::DestroyImmediate(Ref<Object>(image.get()));
  return WriteFileAtomically(path, png);
}

// The Render phase: target cameras every frame; the screen for a capture or a presenter.
void RenderPhase() {
  ScenePass::RenderTargetCameras();
  if (Pending().empty() && !Presenter()) return;
  // The queue is emptied before rendering, so a capture asked for while the screen renders stays
  // pending for the next Render phase. Two paths queued in one frame get the same picture from a
  // single RenderScreen.
  const std::vector<std::string> paths = std::move(Pending());
  Pending().clear();
  ScenePass::RenderScreen();
  for (const std::string& path : paths) {
    // A failed write is logged and the loop goes on, so one bad path does not cost the other
    // captures.
    if (const auto error = WriteScreenPixels(path)) {
      Debug::LogError("ScreenCapture: " + *error);
    }
  }
  if (Presenter()) Presenter()(Raster::ScreenTarget());
}

}  // namespace

ENGINE_PLAYER_LOOP_SYSTEM(PlayerLoopPhase::Render, &RenderPhase)

namespace ScenePass {

// An empty function removes the presenter, since RenderPhase and HasScreenPresenter test it as a
// bool.
void SetScreenPresenter(ScreenPresenter presenter) { Presenter() = std::move(presenter); }

bool HasScreenPresenter() { return static_cast<bool>(Presenter()); }

}  // namespace ScenePass

void ScreenCapture::CaptureScreenshot(std::string path, std::int32_t superSize) {
  // Checked before queueing, so a refused request leaves nothing pending.
  if (superSize != 1) {
    throw NotSupportedError("ScreenCapture::CaptureScreenshot: only superSize 1 is built, not " +
                            std::to_string(superSize));
  }
  Pending().push_back(std::move(path));
}

bool ScreenCapture::IsPending() { return !Pending().empty(); }

std::optional<std::string> ScreenCapture::WriteScreenshot(const std::string& path) {
  ScenePass::RenderScreen();
  return WriteScreenPixels(path);
}

}  // namespace Engine
