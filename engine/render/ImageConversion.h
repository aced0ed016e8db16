#pragma once
// PNG and JPEG codecs of textures: decoding outside input (every size checked before it is
// allocated) and encoding a texture to PNG.
// Owned by: stateless. Thread: any (works on plain values).

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Math/Color32.h"

namespace Engine {

class Texture2D;

struct DecodedImage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  // Row by row from the bottom row up, as Texture2D keeps them.
  std::vector<Color32> pixels;
};

class ImageConversion {
 public:
  ImageConversion() = delete;

  // Largest width or height accepted by the decoders.
  static constexpr std::int32_t kMaxSide = 16384;

  // PNG or JPEG by signature. FormatError "image decode: ..." naming what was wrong.
  static DecodedImage Decode(std::span<const std::uint8_t> bytes);
  static bool IsPng(std::span<const std::uint8_t> bytes);
  static bool IsJpeg(std::span<const std::uint8_t> bytes);
  // An 8-bit RGBA PNG of the texture. InvalidOperationError when libpng refuses.
  static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
};

}  // namespace Engine
