#pragma once
// Raster::TexelView: what a sampler reads of a texture: level 0's bytes, its size and the
// layout of a texel. A view borrows the texture's memory; it is valid while the texture
// lives and keeps its size (for one draw).
// Owned by: a plain value. Thread: any, while nothing resizes the texture.

#include <cstdint>

namespace Engine::Raster {

// Bytes of one texel, rows bottom-up and packed without padding.
enum class TexelLayout : std::uint8_t {
  Rgba8 = 0,  // r, g, b, a
  Rgb8 = 1,   // r, g, b; alpha reads as 1
  R8 = 2,     // r; green and blue read as 0, alpha as 1
};

struct TexelView {
  const std::uint8_t* data = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
  TexelLayout layout = TexelLayout::Rgba8;
};

inline constexpr std::int32_t BytesPerTexel(TexelLayout layout) {
  return layout == TexelLayout::Rgba8 ? 4 : layout == TexelLayout::Rgb8 ? 3 : 1;
}

}  // namespace Engine::Raster
