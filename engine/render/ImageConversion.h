#pragma once
// PNG and JPEG codecs of textures: decoding outside input (every size checked before it is
// allocated), reading an image's size from its header alone, and encoding a texture to PNG.
// Owned by: stateless. Thread: any (works on plain values).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Math/Color32.h"
#include "engine/scene/Math/Vector2Int.h"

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
  // Largest width x height accepted by the decoders (64 MiB of RGBA), checked on the header
  // before any pixel is allocated: a file of a few hundred bytes can claim any size.
  static constexpr std::int64_t kMaxPixels = 4096 * 4096;

  // PNG or JPEG by signature. FormatError "image decode: ..." naming what was wrong.
  static DecodedImage Decode(std::span<const std::uint8_t> bytes);
  static bool IsPng(std::span<const std::uint8_t> bytes);
  static bool IsJpeg(std::span<const std::uint8_t> bytes);
  // The width and height a PNG (its IHDR chunk) or JPEG (its first frame header) declares,
  // read without decoding anything; nullopt when the bytes do not begin such a header or it
  // declares no pixels. The size is not checked against kMaxSide.
  static std::optional<Vector2Int> ProbeSize(std::span<const std::uint8_t> bytes);
  // An 8-bit PNG of level 0 in the texture's format: RGBA for RGBA32, RGB (no alpha) for
  // RGB24, grey for R8. InvalidOperationError for a texture that is no longer readable or
  // when libpng refuses.
  static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
};

}  // namespace Engine
