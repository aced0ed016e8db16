// The guide's procedural highlight sprites: their alpha at known pixels, their textures and
// sprite settings, and their reuse until destroyed.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Tarv.UI/Battle/Guide/HighlightSprites.h"
#include "engine/scene/Object.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Panels {
namespace {

// The tests call the sprite getters and inspect the textures behind the results, pixel by pixel
// for the shapes and property by property for the settings. AlphaAt turns a pixel position into an
// index into the texture's row-by-row pixel array, and the table of cases feeds it points inside,
// outside and on the edge of the shapes. The last test relies on the getters sharing state: a
// sprite is kept between calls and made anew once it has been destroyed.
std::uint8_t AlphaAt(const Engine::Ref<Engine::Sprite>& sprite, std::int32_t x, std::int32_t y) {
  const Engine::Ref<Engine::Texture2D> texture = sprite->GetTexture();
  const std::vector<Engine::Color32> pixels = texture->GetPixels32();
  return pixels[static_cast<std::size_t>(y * texture->Width() + x)].a;
}

TEST(HighlightSpritesTest, AlphaAtKnownPixels) {
  Orlith::Testing::TestWorld world;
  struct Case {
    const char* name;
    // Holds the getter and not a sprite, so the sprite is requested inside the loop, under the
    // case's trace.
    std::function<Engine::Ref<Engine::Sprite>()> sprite;
    std::int32_t x, y;
    std::uint8_t alpha;
  };
  // The points bracket each band. On the straight side of the thin rounded ring, x 0 is opaque and
  // x 6 is already past the band, yet (6, 6) is opaque, because the rounded corner draws the
  // outline inwards along the diagonal and leaves (0, 0) outside it.
  const std::vector<Case> cases = {
      {"circle cutout centre", &HighlightSprites::CircleCutout, 64, 64, 0},
      {"circle cutout corner", &HighlightSprites::CircleCutout, 0, 0, 255},
      // d = 63.502 from the centre (63.5, 63.5): coverage 0.502, which rounds to 128.
      {"circle cutout edge", &HighlightSprites::CircleCutout, 127, 63, 128},
      {"thin ring centre", &HighlightSprites::CircleRingThin, 128, 128, 0},
      {"thin ring corner", &HighlightSprites::CircleRingThin, 0, 0, 0},
      {"thin ring band", &HighlightSprites::CircleRingThin, 5, 128, 255},
      {"thick ring band", &HighlightSprites::CircleRingThick, 20, 128, 255},
      {"thick ring inside the band", &HighlightSprites::CircleRingThick, 30, 128, 0},
      {"rounded cutout edge", &HighlightSprites::RoundedCutout, 0, 32, 0},
      {"rounded cutout corner", &HighlightSprites::RoundedCutout, 0, 0, 255},
      {"rounded cutout centre", &HighlightSprites::RoundedCutout, 32, 32, 0},
      {"thin rounded ring edge", &HighlightSprites::RoundedRingThin, 0, 32, 255},
      {"thin rounded ring past its width", &HighlightSprites::RoundedRingThin, 6, 32, 0},
      {"thin rounded ring in the corner arc", &HighlightSprites::RoundedRingThin, 6, 6, 255},
      {"thin rounded ring outside the arc", &HighlightSprites::RoundedRingThin, 0, 0, 0},
      {"thick rounded ring", &HighlightSprites::RoundedRingThick, 9, 32, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AlphaAt(c.sprite(), c.x, c.y), c.alpha);
  }
}

TEST(HighlightSpritesTest, TexturesAreWhiteReadableAndTheRoundedOnesNineSliced) {
  Orlith::Testing::TestWorld world;
  const Engine::Ref<Engine::Sprite> circle = HighlightSprites::CircleRingThick();
  const Engine::Ref<Engine::Sprite> rounded = HighlightSprites::RoundedCutout();
  EXPECT_EQ(circle->GetTexture()->Width(), 256);
  EXPECT_EQ(rounded->GetTexture()->Width(), 64);
  for (const auto& sprite : {circle, rounded}) {
    const Engine::Ref<Engine::Texture2D> texture = sprite->GetTexture();
    EXPECT_TRUE(texture->IsReadable());
    // The texture is generated at run time, so it is kept out of the hierarchy and out of saved
    // scenes.
    EXPECT_EQ(texture->GetHideFlags(), static_cast<std::int32_t>(Engine::HideFlags::HideAndDontSave));
    EXPECT_EQ(texture->MipmapCount(), 1);
    // The first pixel is a corner. White colour channels leave the shape to alpha alone, so an
    // image's tint gives the final colour.
    const Engine::Color32 pixel = texture->GetPixels32()[0];
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.g, 255);
    EXPECT_EQ(pixel.b, 255);
  }
  // A border of 20 on a 64 pixel texture keeps the corners at their size and stretches the middle
  // 24 pixels. The circle has no border because it is scaled as a whole.
  EXPECT_EQ(rounded->Border(), Engine::Vector4(20, 20, 20, 20));
  EXPECT_EQ(circle->Border(), Engine::Vector4());
}

TEST(HighlightSpritesTest, ASpriteIsReusedUntilDestroyed) {
  Orlith::Testing::TestWorld world;
  const Engine::Ref<Engine::Sprite> first = HighlightSprites::RoundedRingThin();
  EXPECT_EQ(HighlightSprites::RoundedRingThin(), first);
  // The thin and thick rings must be remembered separately; a shared slot would return the first
  // one built.
  EXPECT_NE(HighlightSprites::RoundedRingThick(), first);
  Engine::Object::DestroyImmediate(first);
  const Engine::Ref<Engine::Sprite> again = HighlightSprites::RoundedRingThin();
  ASSERT_TRUE(again);
  // Comparing raw pointers asks for a different object, whatever the handle's own comparison says
  // about a destroyed one.
  EXPECT_NE(again.Get(), first.Get());
}

}  // namespace
}  // namespace Tarv::UI::Panels
