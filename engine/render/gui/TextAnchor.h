#pragma once
// Engine::TextAnchor: a point of a box as nine positions, with the usual engine's numbering
// (UpperLeft 0 ... LowerRight 8, row by row from the top). GUI styles align their text by it
// and the UI's layout groups their children. (The text component keeps the text package's own
// alignment numbering instead.)
// Thread: any (a plain value).

#include <cstdint>

namespace Engine {

enum class TextAnchor : std::int32_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

}  // namespace Engine
