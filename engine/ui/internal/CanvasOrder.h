#pragma once
// The hierarchy-order key of a canvas, shared by the draw lists and the raycaster so that
// both break ties between canvases the same way.
// Owned by: stateless. Thread: main thread only.

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;

namespace detail {

// A canvas's place in hierarchy order: its scene's rank, then the sibling index of every
// object from the root down (a later key is later in the hierarchy; a nested canvas comes
// after its parent).
std::vector<std::int64_t> CanvasHierarchyKey(const Canvas& canvas);

}  // namespace detail
}  // namespace Engine
