#pragma once
// CameraDragState: 1 while the pan-and-zoom camera is being dragged, else 0. The camera
// controller writes it; click relays of world objects read it so that a click that ends a
// pan selects nothing.
// Owned by: static state. Thread: main thread only.

#include <cstdint>

namespace Tarv::UI {

struct CameraDragState {
  static inline std::int32_t Value = 0;
};

}  // namespace Tarv::UI
