#pragma once
// Engine::Cursor: the mouse cursor's image. SetCursor records the call (the last one, and how
// many there were), which is what tests read, and hands it to the presenter when one is set:
// the program sets one that shows it in the window (engine/platform sits below engine/ui, so
// the window cannot ask for it). An empty texture means the system's default cursor.
// Owned by: static state (reset between tests). Thread: main thread only.

#include <cstdint>
#include <functional>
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

  // What shows the cursor: called with every later SetCursor call, and at once with the last
  // call when there was one. Empty: calls are only recorded. Dropped by the static reset.
  using Presenter = std::function<void(const Call& call)>;
  static void SetPresenter(Presenter presenter);
};

}  // namespace Engine
