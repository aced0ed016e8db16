#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <random>

#include "Tarv.AvatarWorker/FrameCodec.h"
#include "engine/render/ImageConversion.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.AvatarWorker/PixelTestSupport.h"

namespace Tarv::AvatarWorker {
namespace {

using Engine::Color32;
using namespace Tests;

std::vector<Color32> Noise(std::int32_t width, std::int32_t height) {
  std::mt19937 random(42);
  std::vector<Color32> pixels(static_cast<std::size_t>(width * height));
  for (Color32& pixel : pixels) {
    const auto value = random();
    pixel = Color32(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff, (value >> 24) & 0xff);
  }
  return pixels;
}

TEST(FrameCodecTest, DecodeAndEncodeAreExactInversesAtEveryLevel) {
  const std::vector<Color32> pixels = Noise(33, 33);
  for (int level : {0, FrameCodec::kFastLevel, FrameCodec::kUploadLevel, 9}) {
    FrameCodec codec(level);
    const std::vector<std::uint8_t> png = codec.Encode(pixels, 33);
    const std::span<const Color32> back = codec.Decode(png);
    EXPECT_EQ(codec.DecodedWidth(), 33);
    EXPECT_EQ(codec.DecodedHeight(), 33);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), pixels.begin(), pixels.end()))
        << "level " << level;
    // And a second round trip through the same buffers gives the same bytes.
    EXPECT_EQ(codec.Encode(std::vector<Color32>(back.begin(), back.end()), 33), png);
  }
}

TEST(FrameCodecTest, RowsAreBottomUpInPixelsAndThePngIsUpright) {
  // Bottom row red, the rest blue: as a texture keeps them.
  std::vector<Color32> pixels(4 * 3, Color32(0, 0, 255, 255));
  for (int x = 0; x < 4; ++x) pixels[x] = Color32(255, 0, 0, 255);
  const std::vector<std::uint8_t> png =
      FrameCodec::EncodePng(pixels, 4, 3, FrameCodec::kUploadLevel);
  // The engine's own decoder (rows bottom-up too) reads the same picture.
  const Engine::DecodedImage image = Engine::ImageConversion::Decode(png);
  ASSERT_EQ(image.width, 4);
  ASSERT_EQ(image.height, 3);
  EXPECT_EQ(image.pixels, pixels);
  // In the file itself the first row is the top one: decoded top-down by libpng's own
  // reader, the red row comes last.
  png_image top{};
  top.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_memory(&top, png.data(), png.size()), 0);
  top.format = PNG_FORMAT_RGBA;
  std::vector<Color32> topDown(12);
  ASSERT_NE(png_image_finish_read(&top, nullptr, topDown.data(), 0, nullptr), 0);
  EXPECT_EQ(topDown[0], Color32(0, 0, 255, 255));
  EXPECT_EQ(topDown[8], Color32(255, 0, 0, 255));
}

TEST(FrameCodecTest, BadInputIsAFormatErrorAndWrongSizesAnArgumentError) {
  FrameCodec codec;
  const std::vector<std::uint8_t> good = codec.Encode(Noise(8, 8), 8);
  std::vector<std::uint8_t> truncated(good.begin(),
                                      good.begin() + static_cast<long>(good.size() / 2));
  std::vector<std::uint8_t> corrupt = good;
  corrupt[corrupt.size() / 2] ^= 0xff;  // inside the compressed data: its CRC no longer matches
  const std::vector<std::uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a'};
  for (const auto& bytes : {truncated, corrupt, notPng, std::vector<std::uint8_t>{}}) {
    EXPECT_THROW(codec.Decode(bytes), Engine::FormatError);
  }
  // A header that claims more pixels than a frame may have is refused before allocating.
  // The IHDR chunk (bytes 12..28) says 8 x 8: make it 8 x 60000 with a correct CRC.
  std::vector<std::uint8_t> huge = good;
  huge[22] = 0xea;
  huge[23] = 0x60;
  const uLong crc = crc32(0, huge.data() + 12, 17);
  for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  try {
    codec.Decode(huge);
    ADD_FAILURE() << "a huge frame was accepted";
  } catch (const Engine::FormatError& error) {
    EXPECT_TRUE(Contains(error.what(), "claims 8 x 60000")) << error.what();
  }
  EXPECT_THROW(codec.Encode(Noise(8, 8), 9), Engine::ArgumentError);
  EXPECT_THROW(FrameCodec(10), Engine::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Tarv::AvatarWorker
