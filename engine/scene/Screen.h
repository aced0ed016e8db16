#pragma once
// The display the program draws to. Headless, it is a desktop of 1920 x 1080 at 60 Hz
// and 96 dpi with the program in a window of the same size; SetResolution changes the
// window (or, in exclusive full-screen mode, the display mode too).
// Owned by: static state (reset between tests). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math/Rect.h"

namespace Engine {

// The engine's full-screen modes, with its numbering.
enum class FullScreenMode : std::int32_t {
  ExclusiveFullScreen = 0,
  FullScreenWindow = 1,
  MaximizedWindow = 2,
  Windowed = 3,
};

struct Resolution {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t refreshRate = 0;  // Hz

  // "1920 x 1080 @ 60Hz".
  std::string ToString() const;
  friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Screen {
 public:
  Screen() = delete;

  // The program's drawing area in pixels.
  static std::int32_t Width();
  static std::int32_t Height();
  // Dots per inch; 0 when the display does not say.
  static float Dpi();
  static bool FullScreen();
  // true switches to FullScreenWindow, false to Windowed.
  static void SetFullScreen(bool fullScreen);
  static Engine::FullScreenMode FullScreenMode();
  static void SetFullScreenMode(Engine::FullScreenMode mode);
  // Width and height must be positive (ArgumentOutOfRangeError otherwise).
  static void SetResolution(std::int32_t width, std::int32_t height, bool fullScreen);
  static void SetResolution(std::int32_t width, std::int32_t height, Engine::FullScreenMode mode);
  // The display's mode: the desktop's, or the program's in exclusive full screen.
  static Resolution CurrentResolution();
  // The display modes offered, smallest first.
  static std::vector<Resolution> Resolutions();
  // The part of the drawing area not covered by notches or rounded corners, in pixels from
  // the bottom-left. On a desktop the whole area (it follows resolution changes) unless a
  // test has set one.
  static Rect SafeArea();

  // ---- Fed by a window or by tests ---------------------------------------------------------
  static void SetDpi(float dpi);
  // A fixed safe area, or std::nullopt for the whole drawing area again.
  static void SetSafeArea(std::optional<Rect> area);
  // The desktop's own mode (what CurrentResolution reports outside exclusive full screen).
  static void SetDesktopResolution(Resolution resolution);
  // The display modes Resolutions answers, in the given order and unchecked (a real display
  // may list sizes larger than its desktop, or repeat a size at several refresh rates), or
  // std::nullopt for the modes derived from the desktop again.
  static void SetResolutionsForTesting(std::optional<std::vector<Resolution>> modes);
};

}  // namespace Engine
