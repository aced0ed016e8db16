/*
 * Takes two kinds of delayed screenshot. Each Start schedules its Capture by name. The camera
 * version reads the target texture back to memory, encodes it as PNG and writes the file itself,
 * logging an error and stopping at the first thing it lacks. The screen version only builds a path
 * and leaves the capture to the engine.
 */
#include "Tarv.Core/Rendering/ScreenshotCapture.h"

#include <filesystem>

#include "Tarv.Core/Rendering/KitTexts.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/AtomicFile.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::Core {
namespace {

namespace Texts = KitTexts;

std::string Under(const std::string& folder, std::string_view name) {
  // The path operator adds the separator; an absolute name replaces the folder altogether.
  return (std::filesystem::path(folder) / std::string(name)).string();
}

}  // namespace

CameraTargetScreenshot::CameraTargetScreenshot() : fileName(Texts::kCameraScreenshotFile) {}

// The text must match the name listed in ENGINE_INVOKABLE, so renaming the method means changing
// both.
void CameraTargetScreenshot::Start() { Invoke("Capture", kDelaySeconds); }

void CameraTargetScreenshot::Capture() {
  const std::string path = Under(Engine::Application::DataPath(), fileName);
  if (!camera) {
    Engine::Debug::LogError(Texts::kScreenshotNoCamera, this);
    return;
  }
  Engine::Ref<Engine::RenderTexture> target = camera->TargetTexture();
  if (!target) {
    Engine::Debug::LogError(Texts::kScreenshotNoTarget, this);
    return;
  }
  if (!target->IsCreated()) {
    Engine::Debug::LogError(Texts::kScreenshotTargetNotCreated, this);
    return;
  }
  // Same size as the target, so pixels copy one to one; RGB24 drops alpha. A 1920 x 1080 target
  // takes 1920 * 1080 * 3 = 6,220,800 bytes.
  const std::shared_ptr<Engine::Texture2D> image = Engine::Texture2D::Create(
      target->Width(), target->Height(), Engine::TextureFormat::RGB24, false);
  // ReadPixels is given no source: it reads the active target, so this must come first.
  Engine::RenderTexture::SetActive(target);
  image->ReadPixels(Engine::Rect(0.0f, 0.0f, static_cast<float>(target->Width()),
                                 static_cast<float>(target->Height())),
                    0, 0);
  image->Apply();
  Engine::RenderTexture::SetActive(nullptr);
  const std::vector<std::uint8_t> png = Engine::ImageConversion::EncodeToPNG(*image);
  // The PNG bytes are in their own vector by now, so the texture can go before the write, whose
  // failure returns early.
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(image.get()));
  // Written whole or not at all: a failed write leaves no half a file behind.
  if (const std::optional<std::string> error = Engine::WriteFileAtomically(path, png)) {
    Engine::Debug::LogError("CameraTargetScreenshot: " + *error, this);
    return;
  }
  Engine::Debug::Log(std::string(Texts::kScreenshotWritten) + path, this);
}

void DelayedScreenCapture::Start() { Invoke("Capture", CameraTargetScreenshot::kDelaySeconds); }

void DelayedScreenCapture::Capture() {
  const std::string path =
      Under(Engine::Application::PersistentDataPath(), Texts::kScreenCaptureFile);
  Engine::ScreenCapture::CaptureScreenshot(path);
  Engine::Debug::Log(std::string(Texts::kScreenshotWritten) + path, this);
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::CameraTargetScreenshot)
