/*
 * Checks that images pass through the engine's PNG and JPEG code with size, colour and row order
 * intact, and that bytes it can't decode end in a format error. Helpers build the input: a small
 * texture, a JPEG made in memory, and copies of valid files whose headers are patched to claim
 * another size. The tests then encode, decode or probe those bytes and compare pixels, with
 * texture row 0 as the bottom of the image. The last two tests cover a sprite's hold on its
 * texture and the arithmetic of mip chain sizes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"

namespace {

using Engine::Color32;
using Engine::ImageConversion;
using Engine::Texture2D;

// The marked texels differ along both axes, so a flip or mirror in a round trip shows up. The
// texel at (1, 1) has alpha 0 but a non-zero colour: an encoder that multiplied colour by alpha,
// or cleared hidden texels, would lose 10, 20, 30.
std::shared_ptr<Texture2D> Checker() {
  auto texture = Texture2D::Create(3, 2, "checker");
  texture->SetPixel(0, 0, Color32(255, 0, 0, 255));  // bottom-left
  texture->SetPixel(2, 1, Color32(0, 0, 255, 128));  // top-right
  texture->SetPixel(1, 1, Color32(10, 20, 30, 0));
  return texture;
}

// A solid-colour JPEG made with libjpeg itself.
std::vector<std::uint8_t> SolidJpeg(int width, int height, std::uint8_t r, std::uint8_t g,
                                    std::uint8_t b) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  // The error handler has to be in place before jpeg_create_compress, since libjpeg reports even
  // its set-up errors through it. The standard handler ends the process on a fatal error, so no
  // return codes are checked below.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  // Given a null buffer and size 0, jpeg_mem_dest allocates the output itself and grows it as
  // needed. The caller owns that memory, hence the std::free below, and both variables hold their
  // final values once jpeg_finish_compress has run.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space to choose the file's colour space, so it must follow
  // that assignment. It also resets the quantisation tables, so the quality has to be set after
  // it.
  jpeg_set_defaults(&info);
  // Quality 100 is still lossy: the conversion to YCbCr and back rounds, which is why the colour
  // test allows a difference of 3. TRUE keeps the tables within baseline range, so the frame
  // header is the SOF0 that JpegClaiming searches for.
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    row[x * 3] = r;
    row[x * 3 + 1] = g;
    row[x * 3 + 2] = b;
  }
  // One row buffer serves the whole image because its rows are identical. jpeg_write_scanlines
  // advances next_scanline, which ends the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  // The bytes are copied out before the buffer is freed. jpeg_destroy_compress releases libjpeg's
  // own working memory but not this output buffer.
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

// The PNG with the size in its header replaced, the header's CRC made right again so that
// only the size can be objected to.
std::vector<std::uint8_t> PngClaiming(std::vector<std::uint8_t> png, std::uint32_t width,
                                      std::uint32_t height) {
  // PNG integers are big-endian, so the top byte goes first: 100000 is 0x000186A0 and is written
  // as 00, 01, 86, A0 with shifts of 24, 16, 8 and 0.
  auto put = [&png](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  };
  put(16, width);  // IHDR: length at 8, type at 12, width at 16, height at 20, CRC at 29
  put(20, height);
  // A chunk's CRC covers its type and data but not its length: 4 + 13 = 17 bytes from offset 12,
  // ending right before the CRC at 29. It has to be computed after both sizes are written.
  put(29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));
  return png;
}

// The JPEG with the size in its baseline frame header (SOF0) replaced.
std::vector<std::uint8_t> JpegClaiming(std::vector<std::uint8_t> jpeg, std::uint16_t width,
                                       std::uint16_t height) {
  // The search starts past the two-byte start-of-image marker, and the bound keeps the last byte
  // written, at + 8, inside the vector.
  for (std::size_t at = 2; at + 9 < jpeg.size(); ++at) {
    if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xC0) {
      // After the marker come two bytes of length and one of precision, then the height ahead of
      // the width, both big-endian: 16384 is written as 40, 00. JPEG headers carry no checksum, so
      // nothing else needs updating.
      jpeg[at + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[at + 6] = static_cast<std::uint8_t>(height);
      jpeg[at + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[at + 8] = static_cast<std::uint8_t>(width);
      return jpeg;
    }
  }
  // ADD_FAILURE marks the test as failed but does not stop it, so the unchanged bytes are still
  // returned to the caller.
  ADD_FAILURE() << "no SOF0 marker";
  return jpeg;
}

TEST(ImageConversionTest, PngRoundTripKeepsEveryPixelAndTheBottomUpRowOrder) {
  auto original = Checker();
  const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*original);
  ASSERT_TRUE(ImageConversion::IsPng(png));
  auto decoded = Texture2D::FromImage(png, "again");
  // The size checks are ASSERTs because the pixel reads below rely on them.
  ASSERT_EQ(decoded->Width(), 3);
  ASSERT_EQ(decoded->Height(), 2);
  EXPECT_EQ(decoded->GraphicsFormat(), Engine::GraphicsFormat::R8G8B8A8_UNorm);
  EXPECT_EQ(decoded->MipmapCount(), 1);
  EXPECT_EQ(decoded->GetPixels32(), original->GetPixels32());
  EXPECT_EQ(decoded->GetPixel(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(decoded->GetPixel(2, 1), Color32(0, 0, 255, 128));
}

// JPEG has no alpha channel, so decoding has to supply 255. The sampled pixel is well inside the 8
// x 5 image, and its colour is compared with a tolerance because the format is lossy.
TEST(ImageConversionTest, JpegDecodesToOpaquePixelsOfItsColour) {
  auto texture = Texture2D::FromImage(SolidJpeg(8, 5, 200, 40, 90), "solid");
  ASSERT_EQ(texture->Width(), 8);
  ASSERT_EQ(texture->Height(), 5);
  const Color32 pixel = texture->GetPixel(4, 2);
  EXPECT_NEAR(pixel.r, 200, 3);
  EXPECT_NEAR(pixel.g, 40, 3);
  EXPECT_NEAR(pixel.b, 90, 3);
  EXPECT_EQ(pixel.a, 255);
}

TEST(ImageConversionTest, DamagedOrForeignBytesAreFormatErrorsNotCrashes) {
  std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*Checker());
  std::vector<std::uint8_t> jpeg = SolidJpeg(16, 16, 1, 2, 3);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // The cuts stop at different stages. Byte 30 falls inside the IHDR chunk's CRC, at 29 to 32, so
  // the size is present but its chunk is incomplete. Dropping 20 bytes from the end removes the
  // 12-byte IEND chunk and the 8 bytes before it. The first 40 bytes of the JPEG end before any
  // scan data.
  std::vector<Case> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"png cut after its header", std::vector<std::uint8_t>(png.begin(), png.begin() + 30)},
      {"png cut mid data", std::vector<std::uint8_t>(png.begin(), png.end() - 20)},
      {"jpeg cut short", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 40)},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(Texture2D::FromImage(c.bytes), Engine::FormatError) << c.what;
  }
}

// A header can claim any size in a few hundred bytes: a side over the limit, or sides within
// it whose product is over the pixel limit, is refused on the header, before the pixels are
// allocated (16384 x 16384 would take 1 GiB twice over).
TEST(ImageConversionTest, HeadersClaimingTooManyPixelsAreRefusedBeforeAnyAllocation) {
  const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*Checker());
  const std::vector<std::uint8_t> jpeg = SolidJpeg(16, 16, 1, 2, 3);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string expected;
  };
  // The pixel limit 16777216 is 4096 x 4096, so 4096 x 4097 exceeds it by a single row while both
  // sides stay well under 16384. The first case trips the limit on a side instead, which has its
  // own message.
  const std::vector<Case> cases = {
      {"png with a side over the limit", PngClaiming(png, 100000, 2), "is outside 1..16384"},
      {"png over the pixel limit", PngClaiming(png, 16384, 16384),
       "PNG size 16384x16384 is over the limit of 16777216 pixels"},
      {"png one row over the pixel limit", PngClaiming(png, 4096, 4097), "over the limit"},
      {"jpeg over the pixel limit", JpegClaiming(jpeg, 16384, 16384),
       "JPEG size 16384x16384 is over the limit of 16777216 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The message matters as well as the type. These files hold data for a tiny image, so a
    // decoder that went past the header could still fail later with a FormatError for another
    // reason, and EXPECT_THROW could not tell the two apart.
    try {
      auto texture = Texture2D::FromImage(c.bytes);
      ADD_FAILURE() << "decoded as " << texture->Width() << "x" << texture->Height();
    } catch (const Engine::FormatError& e) {
      EXPECT_THAT(e.what(), testing::HasSubstr(c.expected));
    }
  }
}

// A 2 x 2 RGB PNG written by hand: top row red, green; bottom row blue, white.
const std::vector<std::uint8_t> kTopRedPng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD,
    0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8,
    0xCF, 0xC0, 0xC0, 0x00, 0xC2, 0x0C, 0xFF, 0x81, 0x00, 0x00, 0x1F, 0xEE, 0x05, 0xFB, 0x0B,
    0xD9, 0x68, 0x8B, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The colour type byte of a PNG's IHDR: 0 grey, 2 RGB, 6 RGBA.
int PngColourType(const std::vector<std::uint8_t>& png) { return png.at(25); }

TEST(ImageConversionTest, AFullHdRgb24PngRoundTripKeepsEveryPixelTheRightWayUp) {
  // The file's first row is the image's top: the hand-made PNG decodes with red top-left.
  auto known = Texture2D::FromImage(kTopRedPng);
  // Row 1 is the top of a two-row texture, so the file's first row, red then green, is expected at
  // y = 1 and blue at y = 0.
  EXPECT_EQ(known->GetPixel(0, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(known->GetPixel(1, 1), Color32(0, 255, 0, 255));
  EXPECT_EQ(known->GetPixel(0, 0), Color32(0, 0, 255, 255));

  // An asymmetric pattern: no flip or mirror of it equals it.
  constexpr int kWidth = 1920, kHeight = 1080;
  auto texture = Texture2D::Create(kWidth, kHeight, Engine::TextureFormat::RGB24, false, "frame");
  std::span<std::uint8_t> bytes = texture->GetPixelData<std::uint8_t>();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Texels are three bytes each and rows follow one another without padding. The last one,
      // (1919, 1079), starts at (1079 * 1920 + 1919) * 3 = 6220797, three bytes before the end of
      // the level.
      std::uint8_t* texel = bytes.data() + (static_cast<std::size_t>(y) * kWidth + x) * 3;
      // Red and green ramp from exactly 0 to exactly 255 across the image, which the corner checks
      // below rely on. Over 1920 columns several neighbours share one red value, so blue steps by
      // 7 per column and 13 per row, modulo 251, to tell them apart.
      texel[0] = static_cast<std::uint8_t>(x * 255 / (kWidth - 1));
      texel[1] = static_cast<std::uint8_t>(y * 255 / (kHeight - 1));
      texel[2] = static_cast<std::uint8_t>((x * 7 + y * 13) % 251);
    }
  }
  const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*texture);
  EXPECT_EQ(PngColourType(png), 2);  // RGB, no alpha
  EXPECT_EQ(ImageConversion::ProbeSize(png), Engine::Vector2Int(kWidth, kHeight));

  // The target starts at 1 x 1, so LoadImage has to resize it to the image's size.
  auto again = Texture2D::Create(1, 1, Engine::TextureFormat::RGB24, false);
  ASSERT_TRUE(again->LoadImage(png));
  ASSERT_EQ(again->Width(), kWidth);
  ASSERT_EQ(again->Height(), kHeight);
  const std::span<const std::uint8_t> read = again->LevelData(0);
  // The four-iterator form of std::equal also compares lengths, so data widened to four bytes per
  // texel would fail. The span `bytes` still points into `texture`, which therefore has to stay
  // alive and unresized up to here.
  EXPECT_TRUE(std::equal(read.begin(), read.end(), bytes.begin(), bytes.end()));
  // The bottom-left texel is dark in red and green, the top-right bright in both.
  EXPECT_EQ(again->GetPixel(0, 0), Color32(0, 0, 0, 255));
  // Blue at the far corner is (13433 + 14027) % 251 = 27460 % 251 = 101.
  EXPECT_EQ(again->GetPixel(kWidth - 1, kHeight - 1),
            Color32(255, 255, (1919 * 7 + 1079 * 13) % 251, 255));

  // The encoder writes the top row first: a texture made like the hand-made file encodes to
  // pixels that decode like it.
  auto small = Texture2D::Create(2, 2, Engine::TextureFormat::RGB24, false);
  small->SetPixels32(known->GetPixels32());
  EXPECT_EQ(Texture2D::FromImage(ImageConversion::EncodeToPNG(*small))->GetPixels32(),
            known->GetPixels32());
}

// Each format keeps what its channels can hold. RGB24 drops the alpha of 40, which decodes as 255;
// R8 keeps just the red value 10, which is written as grey and comes back in all three colour
// channels.
TEST(ImageConversionTest, EncodingFollowsTheFormat) {
  struct Case {
    Engine::TextureFormat format;
    int colourType;
    Color32 decoded;
  };
  const Case cases[] = {{Engine::TextureFormat::RGBA32, 6, Color32(10, 20, 30, 40)},
                        {Engine::TextureFormat::RGB24, 2, Color32(10, 20, 30, 255)},
                        {Engine::TextureFormat::R8, 0, Color32(10, 10, 10, 255)}};
  for (const Case& c : cases) {
    auto texture = Texture2D::Create(3, 1, c.format, false);
    texture->SetPixels32(std::vector<Color32>(3, Color32(10, 20, 30, 40)));
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*texture);
    EXPECT_EQ(PngColourType(png), c.colourType);
    EXPECT_EQ(Texture2D::FromImage(png)->GetPixel(2, 0), c.decoded);
  }
}

// Width and height occupy bytes 16 to 23 of a PNG, so 24 bytes are just enough for an answer. The
// 20-byte cut in the unreadable list has the width but no height.
TEST(ImageConversionTest, TheSizeProbeReadsHeadersAndNothingElse) {
  std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*Checker());
  EXPECT_EQ(ImageConversion::ProbeSize(png), Engine::Vector2Int(3, 2));
  // Only the header is read: a PNG cut after IHDR still answers, and a claimed size beyond
  // what the decoder accepts is reported as it is.
  EXPECT_EQ(ImageConversion::ProbeSize(std::vector<std::uint8_t>(png.begin(), png.begin() + 24)),
            Engine::Vector2Int(3, 2));
  std::vector<std::uint8_t> huge = png;
  const std::uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};
  // Only the width is overwritten, with 100000, and the chunk's CRC is left stale. The expected
  // answer thus also shows that the probe does not verify the CRC.
  std::copy(side, side + 4, huge.begin() + 16);
  EXPECT_EQ(ImageConversion::ProbeSize(huge), Engine::Vector2Int(100000, 2));

  const std::vector<std::uint8_t> jpeg = SolidJpeg(8, 5, 1, 2, 3);
  EXPECT_EQ(ImageConversion::ProbeSize(jpeg), Engine::Vector2Int(8, 5));

  const std::vector<std::vector<std::uint8_t>> unreadable = {
      {},
      {'G', 'I', 'F', '8', '9', 'a'},
      std::vector<std::uint8_t>(png.begin(), png.begin() + 20),
      std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 4),
      {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08},  // scan data before any frame header
  };
  // For bytes it can't read, the probe returns an empty optional, where Texture2D::FromImage
  // throws. Callers have to test the result.
  for (const auto& bytes : unreadable) EXPECT_EQ(ImageConversion::ProbeSize(bytes), std::nullopt);
}

TEST(SpriteTest, SpriteKeepsItsTextureAliveAndRefusesARectOutsideIt) {
  std::shared_ptr<Texture2D> texture = Texture2D::Create(64, 32, "sheet");
  std::weak_ptr<Texture2D> weak = texture;
  // The pivot is given as a fraction of the rectangle but stored in pixels from the rectangle's
  // own corner: 0.5 * 32 = 16. Measured from the texture's corner it would be 32, as the rectangle
  // starts at x = 16.
  auto sprite = Engine::Sprite::Create(texture, Engine::Rect(16, 0, 32, 32),
                                       Engine::Vector2(0.5f, 0.0f), 32.0f);
  // Dropping the local pointer leaves the sprite as the owner, so the weak pointer shows whether
  // the sprite really holds the texture.
  texture.reset();
  ASSERT_FALSE(weak.expired());
  EXPECT_EQ(sprite->GetTexture()->Width(), 64);
  EXPECT_EQ(sprite->Pivot(), Engine::Vector2(16.0f, 0.0f));
  EXPECT_EQ(sprite->Name(), "sheet");
  // The rectangle spans 4 to 12 on both axes and overruns the 8 x 8 texture, although its width
  // and height alone would fit.
  EXPECT_THROW(Engine::Sprite::Create(Texture2D::Create(8, 8), Engine::Rect(4, 4, 8, 8)),
               Engine::ArgumentError);
  EXPECT_THROW(Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 1, 1)),
               Engine::ArgumentNullError);
}

TEST(GraphicsFormatTest, MipChainSizeHalvesEachLevelDownToOnePixel) {
  using Engine::GraphicsFormat;
  using Engine::GraphicsFormatUtility;
  // A mip count of 0 still counts the base level: 128 * 64 texels of 4 bytes.
  EXPECT_EQ(GraphicsFormatUtility::ComputeMipChainSize(128, 64, GraphicsFormat::R8G8B8A8_UNorm, 0),
            128 * 64 * 4);
  // The levels are 4 x 2, 2 x 1, 1 x 1 and 1 x 1. A side stops halving at 1, and a level requested
  // beyond the last distinct size still counts one texel: 12 * 4 = 48 bytes.
  EXPECT_EQ(GraphicsFormatUtility::ComputeMipChainSize(4, 2, GraphicsFormat::R8G8B8A8_UNorm, 4),
            (8 + 2 + 1 + 1) * 4);
  // A format of None is counted at 4 bytes per texel: 10 * 10 * 4.
  EXPECT_EQ(GraphicsFormatUtility::ComputeMipChainSize(10, 10, GraphicsFormat::None, 1), 400);
}

}  // namespace
