#pragma once
// Pixel formats of textures, and the byte size of a mip chain in a format (what the asset
// cache's memory estimate asks for).
// Owned by: stateless. Thread: any.

#include <cstdint>

namespace Engine {

// The formats the software renderer knows. None (0) is a texture whose format is unknown;
// memory estimates then assume four bytes per pixel.
enum class GraphicsFormat : std::int32_t {
  None = 0,
  R8_UNorm = 1,
  R8G8B8_UNorm = 3,
  R8G8B8A8_UNorm = 4,
  R8G8B8A8_SRGB = 8,
  R32G32B32A32_SFloat = 52,
};

class GraphicsFormatUtility {
 public:
  GraphicsFormatUtility() = delete;

  // Bytes of one pixel; 4 for None.
  static std::int64_t BytesPerPixel(GraphicsFormat format);
  // Bytes of mipCount levels starting at width x height, each level half the size of the
  // one before (at least 1 x 1). A mipCount of 0 or less counts the first level only.
  // Negative sizes count as 0.
  static std::int64_t ComputeMipChainSize(std::int32_t width, std::int32_t height,
                                          GraphicsFormat format, std::int32_t mipCount = 0);
};

}  // namespace Engine
