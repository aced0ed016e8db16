#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <random>
#include <string>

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

// Pictures whose rows take different filters: noise (none or sub), flat colour with hard
// edges (up, and the nearly-flat deflate strategy), smooth ramps (average, Paeth), and
// transparent pixels that keep a colour.
std::vector<Color32> Picture(int kind, std::int32_t width, std::int32_t height) {
  std::vector<Color32> pixels = Noise(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      Color32& p = pixels[static_cast<std::size_t>(y * width + x)];
      switch (kind) {
        case 1:
          p = (x * 3 + y) % 17 < 9 ? Color32(200, 30, 30, 255) : Color32(0, 0, 0, 0);
          break;
        case 2:
          p = Color32(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                      static_cast<std::uint8_t>((x + y) * 3), static_cast<std::uint8_t>(255 - x));
          break;
        case 3:
          if (y % 3 == 0) p = Color32(p.r, p.g, p.b, 0);  // colour under no coverage
          break;
        default:
          break;
      }
    }
  }
  return pixels;
}

TEST(FrameCodecTest, DecodeAndEncodeAreExactInversesAtEveryLevel) {
  for (int kind = 0; kind < 4; ++kind) {
    // Widths around the 16-byte steps of the row filters and a single pixel.
    for (std::int32_t side : {1, 2, 5, 33, 64}) {
      const std::vector<Color32> pixels = Picture(kind, side, side);
      for (int level : {0, FrameCodec::kFastLevel, FrameCodec::kUploadLevel, 9}) {
        SCOPED_TRACE("picture " + std::to_string(kind) + ", " + std::to_string(side) +
                     " pixels, level " + std::to_string(level));
        FrameCodec codec(level);
        const std::vector<std::uint8_t> png = codec.Encode(pixels, side);
        const std::span<const Color32> back = codec.Decode(png);
        EXPECT_EQ(codec.DecodedWidth(), side);
        EXPECT_EQ(codec.DecodedHeight(), side);
        EXPECT_TRUE(std::equal(back.begin(), back.end(), pixels.begin(), pixels.end()));
        // And a second round trip through the same buffers gives the same bytes.
        EXPECT_EQ(codec.Encode(std::vector<Color32>(back.begin(), back.end()), side), png);
      }
    }
  }
  // A wide, short image through the static form (rows of different lengths than the codec's).
  const std::vector<Color32> wide = Picture(2, 301, 7);
  const std::vector<std::uint8_t> png =
      FrameCodec::EncodePng(wide, 301, 7, FrameCodec::kUploadLevel);
  FrameCodec codec;
  const std::span<const Color32> back = codec.Decode(png);
  EXPECT_TRUE(std::equal(back.begin(), back.end(), wide.begin(), wide.end()));
}

// Flat areas deflate to a fraction of noisy ones, and a frame of our soft avatar kind is
// smaller filtered row by row than as raw bytes at the upload level.
TEST(FrameCodecTest, FlatPicturesCompressFarBelowTheirRawSize) {
  const std::vector<Color32> flat = Picture(1, 256, 256);
  const std::vector<Color32> ramps = Picture(2, 256, 256);
  const std::size_t raw = 256u * 256u * 4u;
  EXPECT_LT(FrameCodec::EncodePng(flat, 256, 256, FrameCodec::kUploadLevel).size(), raw / 50);
  EXPECT_LT(FrameCodec::EncodePng(ramps, 256, 256, FrameCodec::kUploadLevel).size(), raw / 10);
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
