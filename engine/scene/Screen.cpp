/*
 * Keeps the drawing area, display mode, dpi and desktop size in one function-local state that
 * every Screen method reads or writes directly. Setters only store values; nothing here calls a
 * window system. The window size and the desktop's own mode are stored separately, and the mode
 * decides which of them CurrentResolution reports. Two optional overrides, for the safe area and
 * the mode list, replace the computed answers while set.
 */
#include "engine/scene/Screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Engine {

namespace {

constexpr Resolution kHeadlessDesktop{1920, 1080, 60};
constexpr float kHeadlessDpi = 96.0f;

struct ScreenState {
  std::int32_t width = kHeadlessDesktop.width;
  std::int32_t height = kHeadlessDesktop.height;
  float dpi = kHeadlessDpi;
  Engine::FullScreenMode mode = Engine::FullScreenMode::Windowed;
  Resolution desktop = kHeadlessDesktop;
  // Empty means the safe area is computed from width and height at each call, so it needs no
  // update when they change.
  std::optional<Rect> safeArea;
  std::optional<std::vector<Resolution>> modes;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

// Assigning a fresh state restores the headless defaults and also clears both overrides.
ENGINE_STATIC_RESET("Engine::Screen", { State() = ScreenState{}; })

}  // namespace

std::string Resolution::ToString() const {
  return fmt::format("{} x {} @ {}Hz", width, height, refreshRate);
}

std::int32_t Screen::Width() { return State().width; }
std::int32_t Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }

// MaximizedWindow counts as windowed here, although it is a mode of its own.
bool Screen::FullScreen() {
  const auto mode = State().mode;
  return mode == Engine::FullScreenMode::ExclusiveFullScreen ||
         mode == Engine::FullScreenMode::FullScreenWindow;
}

void Screen::SetFullScreen(bool fullScreen) {
  State().mode =
      fullScreen ? Engine::FullScreenMode::FullScreenWindow : Engine::FullScreenMode::Windowed;
}

Engine::FullScreenMode Screen::FullScreenMode() { return State().mode; }

void Screen::SetFullScreenMode(Engine::FullScreenMode mode) { State().mode = mode; }

void Screen::SetResolution(std::int32_t width, std::int32_t height, bool fullScreen) {
  SetResolution(
      width, height,
      fullScreen ? Engine::FullScreenMode::FullScreenWindow : Engine::FullScreenMode::Windowed);
}

void Screen::SetResolution(std::int32_t width, std::int32_t height, Engine::FullScreenMode mode) {
  // Checked before the state is touched, so a rejected size leaves the old size and mode in place.
  if (width <= 0 || height <= 0) {
    throw ArgumentOutOfRangeError(
        fmt::format("Screen.SetResolution: {} x {} is not a positive size", width, height));
  }
  auto& s = State();
  s.width = width;
  s.height = height;
  s.mode = mode;
}

Resolution Screen::CurrentResolution() {
  const auto& s = State();
  // After a 1280 x 720 request on the default desktop, exclusive mode answers 1280 x 720 @ 60Hz
  // and the other modes answer 1920 x 1080 @ 60Hz.
  if (s.mode == Engine::FullScreenMode::ExclusiveFullScreen)
    return {s.width, s.height, s.desktop.refreshRate};
  return s.desktop;
}

std::vector<Resolution> Screen::Resolutions() {
  if (State().modes) return *State().modes;
  const Resolution desktop = State().desktop;
  // The usual modes of a desktop display, up to the desktop's own.
  const Resolution common[] = {{800, 600, 60},   {1024, 768, 60},  {1280, 720, 60},
                               {1280, 800, 60},  {1366, 768, 60},  {1600, 900, 60},
                               {1920, 1080, 60}, {2560, 1440, 60}, {3840, 2160, 60}};
  std::vector<Resolution> modes;
  for (Resolution mode : common) {
    if (mode.width <= desktop.width && mode.height <= desktop.height) {
      mode.refreshRate = desktop.refreshRate;
      modes.push_back(mode);
    }
  }
  // Kept modes fit inside the desktop in both directions, so appending it last preserves the
  // order. A 1440 x 900 desktop at 75 Hz keeps the five sizes up to 1366 x 768, all at 75 Hz, then
  // adds itself.
  if (std::find(modes.begin(), modes.end(), desktop) == modes.end()) modes.push_back(desktop);
  return modes;
}

void Screen::SetResolutionsForTesting(std::optional<std::vector<Resolution>> modes) {
  State().modes = std::move(modes);
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

Rect Screen::SafeArea() {
  const auto& s = State();
  if (s.safeArea) return *s.safeArea;
  return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(std::optional<Rect> area) { State().safeArea = area; }

void Screen::SetDesktopResolution(Resolution resolution) {
  if (resolution.width <= 0 || resolution.height <= 0) {
    throw ArgumentOutOfRangeError(
        fmt::format("Screen.SetDesktopResolution: {} x {} is not a positive size", resolution.width,
                    resolution.height));
  }
  // The window keeps its size and mode, even when it is now larger than the desktop.
  State().desktop = resolution;
}

}  // namespace Engine
