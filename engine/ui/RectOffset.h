#pragma once
// Engine::RectOffset: insets of a box on its four sides, in whole units (a layout group's
// padding). In data an object {"left": 0, "right": 0, "top": 0, "bottom": 0}; members left out
// stay 0.
// Thread: any (a plain value).

#include <cstdint>

#include "engine/scene/SerializedFields.h"

namespace Engine {

struct RectOffset {
  ENGINE_STRUCT_FIELDS(left, right, top, bottom)

  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int32_t top = 0;
  std::int32_t bottom = 0;

  // left + right, and top + bottom.
  std::int32_t Horizontal() const { return left + right; }
  std::int32_t Vertical() const { return top + bottom; }

  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace Engine
