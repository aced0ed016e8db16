#pragma once
// Two scene components that each write one screenshot ten seconds after they start:
// CameraTargetScreenshot saves what a camera rendered into its target texture as a PNG under
// the application's data folder; DelayedScreenCapture asks the engine for a capture of the
// whole screen under the persistent data folder. Nothing in the program calls them.
// Owned by: their GameObjects. Thread: main thread.

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class CameraTargetScreenshot final : public Engine::Behaviour {
  ENGINE_COMPONENT(CameraTargetScreenshot, Engine::Behaviour)
  ENGINE_FIELDS(camera, fileName)
  ENGINE_INVOKABLE(Capture)

 public:
  static constexpr float kDelaySeconds = 10.0f;

  CameraTargetScreenshot();

  Engine::Ref<Engine::Camera> camera;
  // Relative to the data folder.
  std::string fileName;

  // An RGB PNG of the camera's target texture; an error in the log (and no file) without a
  // camera, a target or a created target, or when the file cannot be written.
  void Capture();

 protected:
  void Start() override;
};

class DelayedScreenCapture final : public Engine::Behaviour {
  ENGINE_COMPONENT(DelayedScreenCapture, Engine::Behaviour)
  ENGINE_INVOKABLE(Capture)

 public:
  DelayedScreenCapture() = default;

  // The engine writes the file at the end of the frame.
  void Capture();

 protected:
  void Start() override;
};

}  // namespace Tarv::Core
