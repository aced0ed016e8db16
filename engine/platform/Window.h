#pragma once
// Engine::Window: the program's one desktop window (SDL2, a software surface, no OpenGL), shown
// only when asked for (`orlith --window`); headless is the default. While it is open the Render
// phase renders the screen every frame and the window shows it; the window's events feed Input,
// Screen, the focus messages and the quit request at the start of each frame, before Input
// applies what was fed. Screen.SetResolution and the full-screen mode act on the window.
// Owned by: static state; the static reset closes it. Thread: main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

class Window {
 public:
  Window() = delete;

  // ---- Opening and closing ----
  // Opens a window of the screen's size titled `title`; answers why it could not be opened
  // (no display, a video driver that fails), or nothing. Already open: InvalidOperationError.
  static std::optional<std::string> Open(const std::string& title);
  // Closes the window and returns to headless; nothing when none is open.
  static void Close();
  static bool IsOpen();

  // ---- The cursor ----
  // Shows `texture` as the pointer, its tip at `hotspot` (pixels from the texture's top-left);
  // an empty or destroyed texture is the system's cursor. Remembered while closed and applied
  // when the window opens. A texture that cannot be read keeps the system's cursor and logs a
  // warning.
  static void SetCursorImage(const Ref<Texture2D>& texture, Vector2 hotspot);
  // Whether the window shows a cursor of its own (false: the system's, or no window).
  static bool HasCustomCursor();

  // ---- For tests that look at the window from outside ----
  // The X11 id of the window (0 when closed or not on X11).
  static std::uint64_t NativeWindowId();
};

}  // namespace Engine
