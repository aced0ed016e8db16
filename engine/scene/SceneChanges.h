#pragma once
// Engine::SceneChanges: one number that moves whenever something that can change a drawn
// picture changes: transforms, activation, enabling, objects made or destroyed, components'
// drawing properties, materials, textures. The screen's redraw compares it with the number it
// saw after the last frame it drew: while it has not moved (and nothing read the time or a
// render texture), the kept frame is still right and nothing is drawn. A change it misses
// would leave the screen stale, so it is marked generously: a mark too many costs one
// frame's comparison of the draw lists, never a wrong picture.
// Owned by: static state (a counter and a quiet depth; a counter that moves on a static reset
// would do no harm, so none is registered). Thread: main thread only.

#include <cstdint>

namespace Engine::SceneChanges {

namespace detail {
inline std::uint64_t generation = 1;
inline std::int32_t quiet = 0;
}  // namespace detail

inline void Mark() {
  if (detail::quiet == 0) ++detail::generation;
}

inline std::uint64_t Generation() { return detail::generation; }

// While one is open, Mark does nothing: the engine's own per-draw writes (the time and screen
// globals) are not changes of the scene.
class Quiet {
 public:
  Quiet() { ++detail::quiet; }
  ~Quiet() { --detail::quiet; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;
};

}  // namespace Engine::SceneChanges
