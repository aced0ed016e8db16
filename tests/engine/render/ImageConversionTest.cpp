#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"

namespace {

using Engine::Color32;
using Engine::ImageConversion;
using Engine::Texture2D;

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
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    row[x * 3] = r;
    row[x * 3 + 1] = g;
    row[x * 3 + 2] = b;
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

TEST(ImageConversionTest, PngRoundTripKeepsEveryPixelAndTheBottomUpRowOrder) {
  auto original = Checker();
  const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*original);
  ASSERT_TRUE(ImageConversion::IsPng(png));
  auto decoded = Texture2D::FromImage(png, "again");
  ASSERT_EQ(decoded->Width(), 3);
  ASSERT_EQ(decoded->Height(), 2);
  EXPECT_EQ(decoded->GraphicsFormat(), Engine::GraphicsFormat::R8G8B8A8_UNorm);
  EXPECT_EQ(decoded->MipmapCount(), 1);
  EXPECT_EQ(decoded->GetPixels32(), original->GetPixels32());
  EXPECT_EQ(decoded->GetPixel(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(decoded->GetPixel(2, 1), Color32(0, 0, 255, 128));
}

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
  std::vector<Case> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"png cut after its header", std::vector<std::uint8_t>(png.begin(), png.begin() + 30)},
      {"png cut mid data", std::vector<std::uint8_t>(png.begin(), png.end() - 20)},
      {"jpeg cut short", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 40)},
  };
  // A PNG header that claims 100000 x 100000 pixels must be refused before any allocation.
  std::vector<std::uint8_t> huge = png;
  const std::uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};
  std::copy(side, side + 4, huge.begin() + 16);
  std::copy(side, side + 4, huge.begin() + 20);
  cases.push_back({"png claiming a huge size", huge});
  for (const Case& c : cases) {
    EXPECT_THROW(Texture2D::FromImage(c.bytes), Engine::FormatError) << c.what;
  }
}

TEST(SpriteTest, SpriteKeepsItsTextureAliveAndRefusesARectOutsideIt) {
  std::shared_ptr<Texture2D> texture = Texture2D::Create(64, 32, "sheet");
  std::weak_ptr<Texture2D> weak = texture;
  auto sprite = Engine::Sprite::Create(texture, Engine::Rect(16, 0, 32, 32),
                                       Engine::Vector2(0.5f, 0.0f), 32.0f);
  texture.reset();
  ASSERT_FALSE(weak.expired());
  EXPECT_EQ(sprite->GetTexture()->Width(), 64);
  EXPECT_EQ(sprite->Pivot(), Engine::Vector2(16.0f, 0.0f));
  EXPECT_EQ(sprite->Name(), "sheet");
  EXPECT_THROW(Engine::Sprite::Create(Texture2D::Create(8, 8), Engine::Rect(4, 4, 8, 8)),
               Engine::ArgumentError);
  EXPECT_THROW(Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 1, 1)),
               Engine::ArgumentNullError);
}

TEST(GraphicsFormatTest, MipChainSizeHalvesEachLevelDownToOnePixel) {
  using Engine::GraphicsFormat;
  using Engine::GraphicsFormatUtility;
  EXPECT_EQ(GraphicsFormatUtility::ComputeMipChainSize(128, 64, GraphicsFormat::R8G8B8A8_UNorm, 0),
            128 * 64 * 4);
  EXPECT_EQ(GraphicsFormatUtility::ComputeMipChainSize(4, 2, GraphicsFormat::R8G8B8A8_UNorm, 4),
            (8 + 2 + 1 + 1) * 4);
  EXPECT_EQ(GraphicsFormatUtility::ComputeMipChainSize(10, 10, GraphicsFormat::None, 1), 400);
}

}  // namespace
