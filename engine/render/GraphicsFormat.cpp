/*
 * Looks up the bytes per pixel of a format and adds them up over the levels of a mip chain, in
 * 64-bit arithmetic.
 */
#include "engine/render/GraphicsFormat.h"

#include <algorithm>

namespace Engine {

std::int64_t GraphicsFormatUtility::BytesPerPixel(GraphicsFormat format) {
  switch (format) {
    case GraphicsFormat::R8_UNorm:
      return 1;
    case GraphicsFormat::R8G8B8_UNorm:
      return 3;
    case GraphicsFormat::R32G32B32A32_SFloat:
      return 16;
    // The two four-byte formats share the return below with None.
    case GraphicsFormat::None:
    case GraphicsFormat::R8G8B8A8_UNorm:
    case GraphicsFormat::R8G8B8A8_SRGB:
      break;
  }
  return 4;
}

std::int64_t GraphicsFormatUtility::ComputeMipChainSize(std::int32_t width, std::int32_t height,
                                                        GraphicsFormat format,
                                                        std::int32_t mipCount) {
  std::int64_t w = std::max<std::int64_t>(0, width);
  std::int64_t h = std::max<std::int64_t>(0, height);
  const std::int32_t levels = std::max(1, mipCount);
  std::int64_t total = 0;
  for (std::int32_t level = 0; level < levels; ++level) {
    total += w * h * BytesPerPixel(format);
    // A 4 x 2 texture of four-byte pixels with 3 levels goes 4 x 2, 2 x 1, 1 x 1 and adds up to 32
    // + 8 + 4 = 44 bytes.
    w = std::max<std::int64_t>(1, w / 2);
    h = std::max<std::int64_t>(1, h / 2);
  }
  return total;
}

}  // namespace Engine
