#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/platform/internal/SdlKeyMap.h"
#include "engine/platform/internal/SdlNativeWindow.h"
#include "engine/platform/internal/SdlTouch.h"
#include "engine/render/ScenePass.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Input.h"
#include "engine/scene/Player.h"
#include "engine/scene/Screen.h"

namespace Engine {
namespace {

struct WindowState {
  SDL_Window* window = nullptr;
  SDL_Cursor* cursor = nullptr;  // ours, or null for the system's
  // The cursor asked for, kept while no window is open.
  Ref<Texture2D> cursorTexture;
  Vector2 cursorHotspot;
  // What the window was last made to match (or reported), so that a change Screen received
  // from code is told apart from one the window itself reported.
  std::int32_t appliedWidth = 0;
  std::int32_t appliedHeight = 0;
  FullScreenMode appliedMode = FullScreenMode::Windowed;
  bool loggedSurfaceFailure = false;
};

WindowState& State() {
  static WindowState state;
  return state;
}

std::string SdlError(const char* step) { return std::string(step) + ": " + SDL_GetError(); }

bool EnvironmentHas(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

Uint32 FullScreenFlags(FullScreenMode mode) {
  switch (mode) {
    case FullScreenMode::ExclusiveFullScreen:
      return SDL_WINDOW_FULLSCREEN;
    case FullScreenMode::FullScreenWindow:
      return SDL_WINDOW_FULLSCREEN_DESKTOP;
    case FullScreenMode::MaximizedWindow:
    case FullScreenMode::Windowed:
      break;
  }
  return 0;
}

// ---- The screen, shown ----

// Copies the rendered screen into the window's surface, top row first (the screen's rows run
// bottom-up), converting to the surface's own pixel format.
void Present(const Raster::Target& screen) {
  WindowState& state = State();
  if (state.window == nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(state.window);
  if (surface == nullptr) {
    // Logged once: it would otherwise repeat every frame.
    if (!state.loggedSurfaceFailure) Debug::LogError("Window: " + SdlError("SDL_GetWindowSurface"));
    state.loggedSurfaceFailure = true;
    return;
  }
  state.loggedSurfaceFailure = false;
  // The two sizes differ only between a resize and the frame Screen follows it in.
  const int width = std::min(surface->w, static_cast<int>(screen.Width()));
  const int height = std::min(surface->h, static_cast<int>(screen.Height()));
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    const Color32* source = screen.Row(screen.Height() - 1 - y);
    SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, source, width * 4,
                      surface->format->format, pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                      surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (SDL_UpdateWindowSurface(state.window) != 0) {
    Debug::LogWarning("Window: " + SdlError("SDL_UpdateWindowSurface"));
  }
}

// ---- The cursor ----

void FreeCursor(SDL_Cursor* cursor) {
  if (cursor != nullptr) SDL_FreeCursor(cursor);
}

void ApplyCursor() {
  WindowState& state = State();
  if (state.window == nullptr) return;
  SDL_Cursor* previous = state.cursor;
  state.cursor = nullptr;
  const Ref<Texture2D>& texture = state.cursorTexture;
  if (texture) {
    try {
      const std::int32_t width = texture->Width();
      const std::int32_t height = texture->Height();
      const std::vector<Color32> pixels = texture->GetPixels32();
      SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
      if (image == nullptr) throw InvalidOperationError(SdlError("SDL_CreateRGBSurfaceWithFormat"));
      // The texture's rows run bottom-up; a cursor image's top-down.
      for (std::int32_t y = 0; y < height; ++y) {
        std::copy_n(pixels.data() + static_cast<std::size_t>(height - 1 - y) * width, width,
                    reinterpret_cast<Color32*>(static_cast<std::uint8_t*>(image->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * image->pitch));
      }
      // The tip is a pixel of the image: the nearest one to the hotspot, inside the image.
      const auto tip = [](float value, std::int32_t size) {
        if (!std::isfinite(value)) return 0;
        return static_cast<int>(std::clamp(std::floor(value), 0.0f, static_cast<float>(size - 1)));
      };
      state.cursor = SDL_CreateColorCursor(image, tip(state.cursorHotspot.x, width),
                                           tip(state.cursorHotspot.y, height));
      SDL_FreeSurface(image);
      if (state.cursor == nullptr) throw InvalidOperationError(SdlError("SDL_CreateColorCursor"));
    } catch (const std::exception& error) {
      Debug::LogWarning("Window: the cursor '" + texture->Name() +
                        "' cannot be shown, the system's is: " + error.what());
    }
  }
  SDL_SetCursor(state.cursor != nullptr ? state.cursor : SDL_GetDefaultCursor());
  FreeCursor(previous);
}

// ---- Events ----

// SDL counts from the top-left; the engine from the bottom-left, in the same pixels.
Vector2 PointerPosition(int x, int y) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(State().window, &width, &height);
  return {static_cast<float>(x), static_cast<float>(height - 1 - y)};
}

std::int32_t MouseButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    default:
      return -1;
  }
}

void RequestQuit() {
  // A quit the game asked for first keeps its exit code.
  if (!Application::QuitRequested()) Application::Quit(0);
}

void OnWindowEvent(const SDL_WindowEvent& event) {
  WindowState& state = State();
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (event.data1 > 0 && event.data2 > 0) {
        state.appliedWidth = event.data1;
        state.appliedHeight = event.data2;
        if (Screen::Width() != event.data1 || Screen::Height() != event.data2) {
          Screen::SetResolution(event.data1, event.data2, Screen::FullScreenMode());
        }
      }
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: {
      const bool focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      if (Application::IsFocused() != focused) Player::SendApplicationFocus(focused);
      break;
    }
    case SDL_WINDOWEVENT_CLOSE:
      RequestQuit();
      break;
    default:
      break;
  }
}

void OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      OnWindowEvent(event.window);
      break;
    case SDL_MOUSEMOTION:
      Input::FeedMousePosition(PointerPosition(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      Input::FeedMousePosition(PointerPosition(event.button.x, event.button.y));
      const std::int32_t button = MouseButtonIndex(event.button.button);
      if (button >= 0) Input::FeedMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_MOUSEWHEEL: {
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::FeedScroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The system's auto-repeat is not a new press.
      if (event.key.repeat != 0) break;
      const KeyCode key = PlatformInternal::KeyCodeFromSdl(event.key.keysym.sym);
      if (key != KeyCode::None) Input::FeedKey(key, event.type == SDL_KEYDOWN);
      break;
    }
    case SDL_TEXTINPUT:
      Input::FeedText(event.text.text);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int width = 0;
      int height = 0;
      SDL_GetWindowSize(State().window, &width, &height);
      const TouchPhase phase = event.type == SDL_FINGERDOWN   ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      PlatformInternal::FeedSdlFinger({static_cast<std::int64_t>(event.tfinger.fingerId),
                                       event.tfinger.x, event.tfinger.y, event.tfinger.pressure},
                                      phase, width, height);
      break;
    }
    default:
      break;
  }
}

// What code asked of Screen since the last frame (SetResolution, full screen), done to the
// window. The window reports the outcome as events, which Screen then follows.
void ApplyScreenChanges() {
  WindowState& state = State();
  const FullScreenMode mode = Screen::FullScreenMode();
  if (mode != state.appliedMode) {
    if (SDL_SetWindowFullscreen(state.window, FullScreenFlags(mode)) != 0) {
      Debug::LogWarning("Window: " + SdlError("SDL_SetWindowFullscreen"));
    }
    if (mode == FullScreenMode::MaximizedWindow) {
      SDL_MaximizeWindow(state.window);
    } else if (state.appliedMode == FullScreenMode::MaximizedWindow) {
      SDL_RestoreWindow(state.window);
    }
    state.appliedMode = mode;
  }
  if (Screen::Width() != state.appliedWidth || Screen::Height() != state.appliedHeight) {
    state.appliedWidth = Screen::Width();
    state.appliedHeight = Screen::Height();
    if (mode == FullScreenMode::ExclusiveFullScreen) {
      SDL_DisplayMode display{};
      display.w = state.appliedWidth;
      display.h = state.appliedHeight;
      SDL_SetWindowDisplayMode(state.window, &display);
    }
    SDL_SetWindowSize(state.window, state.appliedWidth, state.appliedHeight);
  }
}

// First in the frame (the NetworkPoll phase runs before Input::BeginFrame), so that what the
// window reports between two frames is the next frame's input.
void PumpWindow() {
  if (State().window == nullptr) return;
  ApplyScreenChanges();
  SDL_Event event;
  while (State().window != nullptr && SDL_PollEvent(&event) == 1) OnEvent(event);
}

ENGINE_STATIC_RESET("Engine::Window", {
  Window::Close();
  State() = WindowState{};
})

}  // namespace

ENGINE_PLAYER_LOOP_SYSTEM(PlayerLoopPhase::NetworkPoll, &PumpWindow)

std::optional<std::string> Window::Open(const std::string& title) {
  WindowState& state = State();
  if (state.window != nullptr) throw InvalidOperationError("Window::Open: a window is open already");
  // The program handles SIGINT and SIGTERM itself (the quit path).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A plain software framebuffer: no renderer and no OpenGL behind the window's surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL drops a click that comes within a few milliseconds of the window gaining focus; the
  // click that focuses the window is a click on the game like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without a display server SDL would fall back to drivers that take over the console or the
  // GPU (KMS/DRM) rather than open a window; one named in SDL_VIDEODRIVER is still honoured.
  if (!EnvironmentHas("DISPLAY") && !EnvironmentHas("WAYLAND_DISPLAY") &&
      !EnvironmentHas("SDL_VIDEODRIVER")) {
    return "cannot open the window: there is no display (DISPLAY is not set)";
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    const std::string why = SdlError("SDL_InitSubSystem(video)");
    SDL_Quit();
    return "cannot open the window: " + why;
  }
  const int width = Screen::Width();
  const int height = Screen::Height();
  const FullScreenMode mode = Screen::FullScreenMode();
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | FullScreenFlags(mode);
  if (mode == FullScreenMode::MaximizedWindow) flags |= SDL_WINDOW_MAXIMIZED;
  state.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                  width, height, flags);
  if (state.window == nullptr) {
    const std::string why = SdlError("SDL_CreateWindow");
    SDL_Quit();
    return "cannot open the window: " + why;
  }
  state.appliedWidth = width;
  state.appliedHeight = height;
  state.appliedMode = mode;
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    Screen::SetDesktopResolution({desktop.w, desktop.h, desktop.refresh_rate > 0 ? desktop.refresh_rate : 60});
  }
  ScenePass::SetScreenPresenter(&Present);
  ApplyCursor();
  return std::nullopt;
}

void Window::Close() {
  WindowState& state = State();
  if (state.window == nullptr) return;
  ScenePass::SetScreenPresenter({});
  FreeCursor(state.cursor);
  state.cursor = nullptr;
  SDL_DestroyWindow(state.window);
  state.window = nullptr;
  SDL_Quit();
}

bool Window::IsOpen() { return State().window != nullptr; }

void Window::SetCursorImage(const Ref<Texture2D>& texture, Vector2 hotspot) {
  State().cursorTexture = texture;
  State().cursorHotspot = hotspot;
  ApplyCursor();
}

bool Window::HasCustomCursor() { return State().window != nullptr && State().cursor != nullptr; }

std::uint64_t Window::NativeWindowId() {
  if (State().window == nullptr) return 0;
  return PlatformInternal::X11WindowOf(State().window);
}

}  // namespace Engine
