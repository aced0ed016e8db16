#pragma once
// Engine::Cursor: the mouse cursor's image. Headless, SetCursor only records the call (the
// last one, and how many there were), which is what tests read; the window of the renderer
// shows the recorded image. An empty texture means the system's default cursor.
// Owned by: static state (reset between tests). Thread: main thread only.

#include <cstdint>
#include <optional>

#include "engine/render/Texture2D.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

// How the cursor is drawn, with the engine's numbering (Auto: by the platform).
enum class CursorMode : std::int32_t { Auto = 0, ForceSoftware = 1 };

class Cursor {
 public:
  Cursor() = delete;

  struct Call {
    Ref<Texture2D> texture;
    // The pixel of the texture that is the pointer's tip, from its top-left.
    Vector2 hotspot;
    CursorMode mode = CursorMode::Auto;
  };

  static void SetCursor(Ref<Texture2D> texture, Vector2 hotspot, CursorMode mode);
  // The last call since start-up (or the last static reset), or nothing.
  static std::optional<Call> LastCall();
  static std::int64_t CallCount();
};

}  // namespace Engine
