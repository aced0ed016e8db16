#pragma once
// PNG bytes to RGBA pixels and back for the frame processing, with two reusable pixel buffers
// (decode and encode) instead of engine textures, so frames can be decoded and encoded on a
// pool thread. Pixels are rows bottom-up, as in textures; the PNG is upright; Decode and
// Encode are exact inverses. The zlib level is chosen per codec: kFastLevel for the worker's
// own captures (decoded again at once), kUploadLevel for what leaves the worker.
// Owned by: one per frame-processing call. Thread: any, one thread at a time.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Math/Color32.h"

namespace Tarv::AvatarWorker {

class FrameCodec {
 public:
  static constexpr int kFastLevel = 1;
  static constexpr int kUploadLevel = 6;
  // Largest side and pixel count Decode accepts (checked on the header before allocating).
  static constexpr std::int32_t kMaxSide = 8192;
  static constexpr std::int64_t kMaxPixels = 4096LL * 4096LL;

  explicit FrameCodec(int compressionLevel = kUploadLevel);

  // Decodes into the decode buffer and returns a view of it, valid until the next Decode.
  // FormatError for bytes that are not a whole, sound PNG or exceed the limits.
  std::span<const Engine::Color32> Decode(std::span<const std::uint8_t> png);
  // The size of the last decoded image.
  std::int32_t DecodedWidth() const { return width_; }
  std::int32_t DecodedHeight() const { return height_; }
  // A size x size PNG of pixels; ArgumentError when pixels does not hold size x size.
  std::vector<std::uint8_t> Encode(std::span<const Engine::Color32> pixels, std::int32_t size);
  // Frees both buffers.
  void Dispose();

  // Any width x height at any zlib level (0..9), rows bottom-up; the encode buffer is not used.
  static std::vector<std::uint8_t> EncodePng(std::span<const Engine::Color32> pixels,
                                             std::int32_t width, std::int32_t height, int level);

 private:
  int level_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<Engine::Color32> decoded_;
  std::vector<std::uint8_t> encoded_;
  std::vector<std::uint8_t> filtered_;  // the encoder's filtered rows, kept between frames
};

}  // namespace Tarv::AvatarWorker
