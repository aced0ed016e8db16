/*
 * Exercises textures from both ends: the texels and bytes that the accessors store and give back,
 * and the colours that a blit into a render target shows. Writes go to level 0, Apply derives the
 * smaller levels from it and can also end pixel access, and LoadImage replaces size and contents
 * while the format stays. Refused calls are told apart by their error type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color32;
using Engine::GraphicsFormat;
using Engine::Texture2D;
using Engine::TextureFormat;

class Texture2DTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(Texture2DTest, EachFormatKeepsItsChannelsAndReadsTheOthersAsTheirDefaults) {
  struct Case {
    TextureFormat format;
    GraphicsFormat graphicsFormat;
    std::size_t bytesPerPixel;
    Color32 readBack;
  };
  // A colour channel the format lacks reads as 0 and a missing alpha as 255, whatever was written
  // to it.
  const Case cases[] = {
      {TextureFormat::RGBA32, GraphicsFormat::R8G8B8A8_UNorm, 4, {10, 20, 30, 40}},
      {TextureFormat::RGB24, GraphicsFormat::R8G8B8_UNorm, 3, {10, 20, 30, 255}},
      {TextureFormat::R8, GraphicsFormat::R8_UNorm, 1, {10, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("format " + std::to_string(static_cast<int>(c.format)));
    auto texture = Texture2D::Create(3, 2, c.format, false);
    EXPECT_EQ(texture->Format(), c.format);
    EXPECT_EQ(texture->GraphicsFormat(), c.graphicsFormat);
    texture->SetPixels32(std::vector<Color32>(6, Color32(10, 20, 30, 40)));
    EXPECT_EQ(texture->GetPixels32(), std::vector<Color32>(6, c.readBack));
    // Texels are packed without padding between rows: the 3 x 2 RGB24 texture takes exactly 6 * 3
    // = 18 bytes.
    EXPECT_EQ(texture->GetPixelData<std::uint8_t>().size(), 6 * c.bytesPerPixel);
    // The renderer samples what the format holds.
    auto target = Engine::RenderTexture::Create(3, 2);
    Engine::Graphics::Blit(texture.get(), target);
    EXPECT_EQ(RenderTests::ReadBack(target), std::vector<Color32>(6, c.readBack));
  }
}

TEST_F(Texture2DTest, MipLevelsAreBoxMeansOfLevelZeroDownToOnePixel) {
  // Red is 10 x + 50 y over 5 x 3 texels; levels of max(1, size >> i): 5 x 3, 2 x 1, 1 x 1.
  auto texture = Texture2D::Create(5, 3, TextureFormat::RGBA32, true, "chain");
  ASSERT_EQ(texture->MipmapCount(), 3);
  EXPECT_EQ(texture->LevelWidth(1), 2);
  EXPECT_EQ(texture->LevelHeight(1), 1);
  EXPECT_EQ(texture->LevelWidth(2), 1);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // The largest red is 10 * 4 + 50 * 2 = 140, so no value wraps in its byte and the means
      // below can be worked out by hand.
      texture->SetPixel(x, y,
                        Color32(static_cast<std::uint8_t>(10 * x + 50 * y),
                                static_cast<std::uint8_t>(x < 2 ? 1 + (y % 2) : 0), 7, 255));
    }
  }
  // Setting pixels touches level 0 alone; the smaller levels stay zero until Apply makes them.
  EXPECT_EQ(texture->GetPixels32(1), std::vector<Color32>(2, Color32(0, 0, 0, 0)));
  texture->Apply();
  // The last texel of a level reaches to the edge: (1, 0) of level 1 covers columns 2..4.
  // Level 1, texel 0: columns 0..1, rows 0..2: red (0+10+50+60+100+110) / 6 = 55, green
  // (1+1+2+2+1+1) / 6 = 1.33 -> 1. Texel 1: red 720 / 9 = 80. Level 2: red 1050 / 15 = 70,
  // green 8 / 15 -> 1.
  EXPECT_EQ(texture->GetPixels32(1),
            (std::vector<Color32>{Color32(55, 1, 7, 255), Color32(80, 0, 7, 255)}));
  EXPECT_EQ(texture->GetPixels32(2), std::vector<Color32>{Color32(70, 1, 7, 255)});
  EXPECT_THROW(texture->GetPixels32(3), Engine::ArgumentOutOfRangeError);

  // A mean halfway between two bytes goes to the even one.
  auto pair = Texture2D::Create(2, 1, TextureFormat::R8, true);
  // The exact means are 1.5, 2.5, 3.5 and 5.5. The second pair is the telling one: rounding halves
  // up would give 3 and not 2.
  const std::pair<std::uint8_t, std::uint8_t> halves[] = {{1, 2}, {2, 3}, {3, 4}, {5, 6}};
  const std::uint8_t means[] = {2, 2, 4, 6};
  for (std::size_t i = 0; i < 4; ++i) {
    pair->SetPixels32(std::vector<Color32>{Color32(halves[i].first, 0, 0, 0),
                                           Color32(halves[i].second, 0, 0, 0)});
    pair->Apply();
    EXPECT_EQ(pair->GetPixels32(1)[0].r, means[i]);
  }
  pair->SetPixels32(std::vector<Color32>(2, Color32(100, 0, 0, 0)));
  pair->Apply(false);
  // The 6 is left over from the last pair in the loop, (5 + 6) / 2 = 5.5; a level made again would
  // hold 100.
  EXPECT_EQ(pair->GetPixels32(1)[0].r, 6);  // not made again without updateMipmaps
}

TEST_F(Texture2DTest, PixelDataIsAViewOfTheTexturesOwnBytes) {
  auto texture = Texture2D::Create(2, 2);
  std::span<Color32> view = texture->GetPixelData<Color32>();
  ASSERT_EQ(view.size(), 4u);
  // Index 3 is x 1 + y 1 * width 2. The write shows up in GetPixel with no further call.
  view[3] = Color32(1, 2, 3, 4);
  EXPECT_EQ(texture->GetPixel(1, 1), Color32(1, 2, 3, 4));
  EXPECT_EQ(texture->GetPixelData<std::uint32_t>().data(),
            reinterpret_cast<std::uint32_t*>(view.data()));

  // A level of 9 bytes is not a whole number of 4-byte texels.
  auto rgb = Texture2D::Create(3, 1, TextureFormat::RGB24, false);
  EXPECT_THROW(rgb->GetPixelData<Color32>(), Engine::ArgumentError);
  const std::vector<std::uint8_t> bytes = {0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  // The 2 is the first source element to use: 11 - 2 = 9 bytes, just what 3 texels of 3 bytes
  // need.
  rgb->SetPixelData<std::uint8_t>(bytes, 0, 2);
  EXPECT_EQ(rgb->GetPixels32(), (std::vector<Color32>{Color32(9, 8, 7, 255), Color32(6, 5, 4, 255),
                                                      Color32(3, 2, 1, 255)}));
  // Starting at 3 leaves 8 bytes, one too few; 12 lies past the end of the 11. The last call names
  // level 1, which a texture made without a chain does not have.
  EXPECT_THROW(rgb->SetPixelData<std::uint8_t>(bytes, 0, 3), Engine::ArgumentError);
  EXPECT_THROW(rgb->SetPixelData<std::uint8_t>(bytes, 0, 12), Engine::ArgumentError);
  EXPECT_THROW(rgb->SetPixelData<std::uint8_t>(bytes, 1), Engine::ArgumentOutOfRangeError);
}

TEST_F(Texture2DTest, SizesBeyondTheLimitAndMismatchedPixelCountsAreArgumentErrors) {
  // 16384 is the largest side accepted, as the call two lines down shows, and a side of 0 is
  // refused as well.
  EXPECT_THROW(Texture2D::Create(16385, 1), Engine::ArgumentError);
  EXPECT_THROW(Texture2D::Create(4, 0, TextureFormat::R8, true), Engine::ArgumentError);
  EXPECT_NO_THROW(Texture2D::Create(16384, 1, TextureFormat::R8, false));
  auto texture = Texture2D::Create(2, 2);
  // The count has to be exactly 2 * 2 = 4: too many pixels are refused just like too few.
  EXPECT_THROW(texture->SetPixels32(std::vector<Color32>(3)), Engine::ArgumentError);
  EXPECT_THROW(texture->SetPixels32(std::vector<Color32>(5)), Engine::ArgumentError);
  EXPECT_THROW(texture->GetPixel(2, 0), Engine::IndexOutOfRangeError);
}

TEST_F(Texture2DTest, ATextureNoLongerReadableRefusesPixelAccessButStillDraws) {
  auto texture = Texture2D::Create(2, 1);
  texture->SetPixels32(std::vector<Color32>(2, Color32(9, 99, 199, 255)));
  // The second argument gives up pixel access for good measure of the calls below, while the first
  // leaves the smaller levels alone.
  texture->Apply(false, true);
  EXPECT_FALSE(texture->IsReadable());
  EXPECT_THROW(texture->GetPixels32(), Engine::InvalidOperationError);
  EXPECT_THROW(texture->SetPixel(0, 0, Color32()), Engine::InvalidOperationError);
  EXPECT_THROW(texture->GetPixelData<Color32>(), Engine::InvalidOperationError);
  EXPECT_THROW(Engine::ImageConversion::EncodeToPNG(*texture), Engine::InvalidOperationError);
  auto target = Engine::RenderTexture::Create(2, 1);
  Engine::Graphics::Blit(texture.get(), target);
  EXPECT_EQ(RenderTests::ReadBack(target), std::vector<Color32>(2, Color32(9, 99, 199, 255)));
}

TEST_F(Texture2DTest, LoadImageTakesTheImagesSizeAndKeepsTheFormatAndTheChain) {
  auto source = Texture2D::Create(3, 2, "source");
  for (int i = 0; i < 6; ++i) {
    // i % 3 is the column and i / 3 the row. Red reaches 40 * 5 = 200, which still fits a byte, so
    // all six texels differ.
    source->SetPixel(i % 3, i / 3, Color32(static_cast<std::uint8_t>(40 * i), 7, 200, 100));
  }
  const std::vector<std::uint8_t> png = Engine::ImageConversion::EncodeToPNG(*source);

  auto rgba = Texture2D::Create(8, 8, TextureFormat::RGBA32, true, "rgba");
  ASSERT_TRUE(rgba->LoadImage(png));
  EXPECT_EQ(rgba->Width(), 3);
  EXPECT_EQ(rgba->Height(), 2);
  // The chain is rebuilt for the new size: 3 x 2, then 1 x 1, where the 8 x 8 texture had more
  // levels.
  EXPECT_EQ(rgba->MipmapCount(), 2);
  EXPECT_EQ(rgba->GetPixels32(), source->GetPixels32());
  EXPECT_EQ(rgba->GetPixels32(1).size(), 1u);

  auto rgb = Texture2D::Create(1, 1, TextureFormat::RGB24, false, "rgb");
  ASSERT_TRUE(rgb->LoadImage(png, true));
  EXPECT_EQ(rgb->Format(), TextureFormat::RGB24);
  EXPECT_EQ(rgb->MipmapCount(), 1);
  EXPECT_FALSE(rgb->IsReadable());
  // The image's alpha of 100 is dropped because the texture stays RGB24, leaving 6 * 3 = 18 bytes.
  const std::vector<std::uint8_t> expected = {0,   7, 200, 40,  7, 200, 80,  7, 200,
                                              120, 7, 200, 160, 7, 200, 200, 7, 200};
  // LevelData still gives the stored bytes after the texture has stopped being readable.
  const std::span<const std::uint8_t> stored = rgb->LevelData(0);
  EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()), expected);

  // Bytes that are not an image leave the texture as it was.
  const std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'n',
                                          ' ', 'i', 'm', 'a', 'g', 'e'};
  // Bad bytes are reported by the return value and not by an exception, so callers have to check
  // it.
  EXPECT_FALSE(rgba->LoadImage(junk));
  EXPECT_EQ(rgba->Width(), 3);
  EXPECT_EQ(rgba->GetPixels32(), source->GetPixels32());
}

}  // namespace
