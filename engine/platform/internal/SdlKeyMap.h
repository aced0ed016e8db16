#pragma once
// The window's key translation: an SDL key code (SDL_Keycode) to the engine's KeyCode, None for
// keys the engine does not number. Kept apart so that Window.cpp reads as event handling.
// Owned by: stateless. Thread: any.

#include <cstdint>

#include "engine/scene/Input.h"

namespace Engine::PlatformInternal {

KeyCode KeyCodeFromSdl(std::int32_t sdlKey);

}  // namespace Engine::PlatformInternal
