#pragma once
// Difference matting: a picture rendered twice, over opaque black and over opaque white,
// gives each pixel's coverage (how much of the white came through) and its colour with the
// black background taken out. Integer arithmetic only, so every build gives the same bytes;
// the avatar worker's capture camera and the text style previews share it.
// Owned by: stateless. Thread: any.

#include <cstddef>
#include <span>

#include "engine/scene/Math/Color32.h"

namespace Engine {

// One pixel: the render over black and the render over white.
Color32 Unmatte(Color32 onBlack, Color32 onWhite);

// Every pixel of two equally long renders into result (ArgumentError when the lengths differ).
void Unmatte(std::span<const Color32> onBlack, std::span<const Color32> onWhite,
             std::span<Color32> result);

}  // namespace Engine
