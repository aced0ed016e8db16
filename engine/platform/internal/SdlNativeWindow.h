#pragma once
// The X11 id behind an SDL window. Apart from Window.cpp because SDL_syswm.h brings in Xlib,
// whose macros (None, Status, Bool) clash with the engine's names.
// Owned by: stateless. Thread: main thread (SDL's video thread).

#include <cstdint>

struct SDL_Window;

namespace Engine::PlatformInternal {

// 0 when the window is not on X11.
std::uint64_t X11WindowOf(SDL_Window* window);

}  // namespace Engine::PlatformInternal
