/*
 * Checks the life of a render target's pixels, the creation arguments it refuses, reading pixels
 * back and copying them byte for byte. Noise textures are the known source: they are blitted or
 * copied into a target, and what comes back is compared with the source's own pixels. Two pieces
 * of state outlast a call and shape the next one: whether a target currently has pixels, which
 * decides if it may be resized, and which target is active, which decides where ReadPixels reads
 * from. A blit sets the active target, so the order of blits and reads matters.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SystemInfo.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Graphics;
using Engine::Ref;
using Engine::RenderTexture;
using Engine::Texture2D;
using Engine::TextureFormat;
using RenderTests::PixelAt;

class RenderTextureTest : public testing::Test {
 protected:
  // A texture of noise, so that a copy that drops or moves any byte shows.
  static std::shared_ptr<Texture2D> Noise(int width, int height, bool mipChain = false) {
    auto texture = Texture2D::Create(width, height, TextureFormat::RGBA32, mipChain, "noise");
    // Seeded from the size alone, so a failure repeats with the same bytes: 6 x 5 gives seed 791
    // on each run, while a texture of another shape usually gets other noise.
    std::mt19937 random(static_cast<unsigned>(width * 131 + height));
    for (std::uint8_t& byte : texture->GetPixelData<std::uint8_t>()) {
      byte = static_cast<std::uint8_t>(random() & 0xFF);
    }
    texture->Apply();
    return texture;
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(RenderTextureTest, PixelsExistFromCreateUntilReleaseAndAReleasedTargetComesBackCleared) {
  auto target = RenderTexture::Create(4, 2, 24);
  // The static Create only describes the target; pixels come with the member Create or the first
  // use as a target.
  EXPECT_FALSE(target->IsCreated());
  EXPECT_EQ(target->Width(), 4);
  EXPECT_EQ(target->Height(), 2);
  EXPECT_EQ(target->Depth(), 24);  // kept, and changes nothing
  EXPECT_EQ(target->GraphicsFormat(), Engine::GraphicsFormat::R8G8B8A8_UNorm);
  EXPECT_TRUE(target->Create());
  EXPECT_TRUE(target->IsCreated());
  // Red is left in the pixels on purpose: the all-zero read after the release then proves that the
  // old contents did not survive.
  RenderTests::Clear(target, Color::Red());
  // The size is fixed while pixels exist. The same call is accepted below, once Release has
  // dropped them.
  EXPECT_THROW(target->SetWidth(8), Engine::InvalidOperationError);

  target->Release();
  EXPECT_FALSE(target->IsCreated());
  target->SetWidth(8);
  // Drawn into again, it is made again, from transparent black.
  Engine::CommandBuffer buffer;
  // Binding the target is enough to make its pixels again; the buffer holds no clear and no draw.
  buffer.SetRenderTarget(target);
  Graphics::ExecuteCommandBuffer(buffer);
  EXPECT_TRUE(target->IsCreated());
  // Sixteen pixels are the new width of 8 times the unchanged height of 2, so this also shows that
  // the resize took effect.
  EXPECT_EQ(RenderTests::ReadBack(target), std::vector<Color32>(16, Color32(0, 0, 0, 0)));

  // Values differ from those of the first target, so that a field lost on the way through the
  // descriptor shows up in the one read back.
  Engine::RenderTextureDescriptor descriptor(16, 8, Engine::RenderTextureFormat::ARGB32, 16);
  descriptor.msaaSamples = 4;
  descriptor.useMipMap = true;
  descriptor.autoGenerateMips = false;
  auto described = RenderTexture::Create(descriptor);
  described->SetName("described");
  const Engine::RenderTextureDescriptor back = described->Descriptor();
  EXPECT_EQ(back.width, 16);
  EXPECT_EQ(back.height, 8);
  EXPECT_EQ(back.depthBufferBits, 16);
  EXPECT_EQ(back.msaaSamples, 4);
  EXPECT_TRUE(back.useMipMap);
  EXPECT_FALSE(back.autoGenerateMips);
  EXPECT_EQ(described->AntiAliasing(), 4);
  EXPECT_EQ(described->MipmapCount(), 1);  // samplers read level 0 only
  EXPECT_EQ(described->Name(), "described");
  EXPECT_EQ(described->WrapMode(), Engine::TextureWrapMode::Clamp);
  EXPECT_EQ(described->FilterMode(), Engine::FilterMode::Bilinear);

  // Destroying it frees the pixels.
  Engine::Object::DestroyImmediate(Ref<RenderTexture>(target));
  // The command buffer had made the pixels again, so this sees them go. The shared pointer keeps
  // the C++ object itself valid to ask after the destroy.
  EXPECT_FALSE(target->IsCreated());
}

TEST_F(RenderTextureTest, TargetsThatCannotBeDrawnAreArgumentErrors) {
  EXPECT_THROW(RenderTexture::Create(16385, 4), Engine::ArgumentError);
  EXPECT_THROW(RenderTexture::Create(4, 0), Engine::ArgumentError);
  // Differs from the accepted call at the end of this test only in sRGB, so it is the read-write
  // mode that is refused and not the size, depth or format.
  EXPECT_THROW(RenderTexture::Create(4, 4, 0, Engine::RenderTextureFormat::ARGB32,
                                     Engine::RenderTextureReadWrite::sRGB),
               Engine::ArgumentError);
  EXPECT_THROW(RenderTexture::Create(4, 4, 0, Engine::GraphicsFormat::R8_UNorm),
               Engine::ArgumentError);
  EXPECT_THROW(RenderTexture::Create(4, 4, -1), Engine::ArgumentError);
  // Three samples are refused here, where the descriptor of the test above carries four.
  EXPECT_THROW(RenderTexture::Create(4, 4)->SetAntiAliasing(3), Engine::ArgumentError);
  EXPECT_NO_THROW(RenderTexture::Create(4, 4, 0, Engine::RenderTextureFormat::ARGB32,
                                        Engine::RenderTextureReadWrite::Linear));
}

TEST_F(RenderTextureTest, ReadPixelsCopiesFromTheActiveTargetNowAndRefusesRectanglesOutsideIt) {
  auto source = Noise(6, 5);
  auto target = RenderTexture::Create(6, 5);
  // Source and target have the same size, so the target holds the source's texels unchanged and
  // the source can stand in for it below.
  Graphics::Blit(source.get(), target);
  EXPECT_EQ(RenderTexture::Active(), Ref<RenderTexture>(target));  // a blit makes it active

  auto into = Texture2D::Create(4, 4, TextureFormat::RGB24, true, "into");
  // Columns 2 to 4 and rows 1 to 2 of the target land on columns 1 to 3 and rows 2 to 3 of the 4 x
  // 4 texture, touching its far edges without crossing them. The last argument asks for the mip
  // levels to be rebuilt.
  into->ReadPixels(Engine::Rect(2, 1, 3, 2), 1, 2, true);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Color32 read = source->GetPixel(2 + x, 1 + y);
      // RGB24 stores no alpha, so the noise's alpha is lost and reads as 255.
      EXPECT_EQ(into->GetPixel(1 + x, 2 + y), Color32(read.r, read.g, read.b, 255));
    }
  }
  EXPECT_EQ(into->GetPixel(0, 0), Color32(0, 0, 0, 255));
  EXPECT_NE(into->GetPixels32(2)[0], Color32(0, 0, 0, 255));  // the levels were made again

  struct Case {
    const char* what;
    Engine::Rect rect;
    int destX;
    int destY;
  };
  // Each case breaks one limit of the 6 x 5 target or the 4 x 4 texture: columns 4 to 6 pass a
  // width of 6, and three columns placed at 2 would need a width of 5.
  const Case outside[] = {
      {"past the target's right edge", Engine::Rect(4, 0, 3, 1), 0, 0},
      {"below the target", Engine::Rect(0, -1, 2, 2), 0, 0},
      {"taller than the target", Engine::Rect(0, 0, 1, 6), 0, 0},
      {"not fitting in the texture", Engine::Rect(0, 0, 3, 3), 2, 0},
      {"at a negative place in the texture", Engine::Rect(0, 0, 1, 1), 0, -1},
  };
  // A refused read must leave the texture as it was, with no part of the rectangle written before
  // the error.
  const std::vector<Color32> before = into->GetPixels32();
  for (const Case& c : outside) {
    EXPECT_THROW(into->ReadPixels(c.rect, c.destX, c.destY), Engine::ArgumentError) << c.what;
  }
  EXPECT_EQ(into->GetPixels32(), before);

  // With no active target, ReadPixels reads the screen.
  Graphics::Blit(source.get(), nullptr);
  EXPECT_FALSE(RenderTexture::Active().IsAssigned());
  auto screen = Texture2D::Create(2, 2);
  screen->ReadPixels(Engine::Rect(0, 0, 2, 2), 0, 0);
  EXPECT_EQ(screen->GetPixel(0, 0), source->GetPixel(0, 0));
  // Starts on the screen's last column and is two wide, so one column lies outside.
  EXPECT_THROW(screen->ReadPixels(
                   Engine::Rect(static_cast<float>(Engine::Screen::Width()) - 1, 0, 2, 2), 0, 0),
               Engine::ArgumentError);
}

TEST_F(RenderTextureTest, CopyTextureCopiesEveryByteBetweenTexturesOfOneSizeAndFormat) {
  // The support value is a set of flags, so Basic is masked out of it rather than compared for
  // equality.
  EXPECT_NE(static_cast<int>(Engine::SystemInfo::CopyTextureSupport()) &
                static_cast<int>(Engine::CopyTextureSupport::Basic),
            0);
  auto source = Noise(9, 7, true);
  auto copy = Texture2D::Create(9, 7, TextureFormat::RGBA32, true, "copy");
  Graphics::CopyTexture(source.get(), copy.get());
  for (int level = 0; level < source->MipmapCount(); ++level) {
    const auto a = source->LevelData(level);
    const auto b = copy->LevelData(level);
    // The four-iterator form of std::equal compares lengths too, so a level of the wrong size
    // fails instead of being read past its end.
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "level " << level;
  }
  // Into a render texture and back out, and a blit of the same size: the same bytes.
  auto target = RenderTexture::Create(9, 7);
  // The source has a mip chain and the target was made without asking for one; the copy is
  // accepted and level 0 is what gets compared.
  Graphics::CopyTexture(source.get(), target.get());
  EXPECT_EQ(RenderTests::ReadBack(target), source->GetPixels32());
  auto back = Texture2D::Create(9, 7);
  Graphics::CopyTexture(target.get(), back.get());
  EXPECT_EQ(back->GetPixels32(), source->GetPixels32());
  auto blitted = RenderTexture::Create(9, 7);
  Graphics::Blit(target.get(), blitted);
  EXPECT_EQ(RenderTests::ReadBack(blitted), source->GetPixels32());

  // One row more is enough to be refused, since a copy does not scale as a blit does.
  EXPECT_THROW(Graphics::CopyTexture(source.get(), Texture2D::Create(9, 8).get()),
               Engine::ArgumentError);
  // Here the sizes agree and only the format differs.
  EXPECT_THROW(Graphics::CopyTexture(Texture2D::Create(9, 7, TextureFormat::RGB24, false).get(),
                                     target.get()),
               Engine::ArgumentError);
  EXPECT_THROW(Graphics::CopyTexture(nullptr, target.get()), Engine::ArgumentNullError);
}

}  // namespace
