#pragma once
// Engine::ScreenCapture: writes the screen to a PNG file. The Render phase renders the screen
// only when a capture is pending (there is no window yet), then writes every pending capture.
// Owned by: static state (the pending captures), cleared by the static reset. Thread: main
// thread only.

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class ScreenCapture {
 public:
  ScreenCapture() = delete;

  // Asks for the screen as an RGB PNG at `path`, rendered and written in this frame's Render
  // phase (asked for after it: in the next frame's). A file that cannot be written is logged
  // as an error. Only superSize 1 is built (NotSupportedError otherwise).
  static void CaptureScreenshot(std::string path, std::int32_t superSize = 1);

  // Renders the screen now (every enabled screen camera by depth) and writes it to `path` as
  // an RGB PNG of the screen's size; answers why it could not be written, or nothing.
  static std::optional<std::string> WriteScreenshot(const std::string& path);

  // Whether a capture waits for the Render phase.
  static bool IsPending();
};

}  // namespace Engine
