// Text style previews: the matting of the two renders, the picture a style gives (its colour
// opaque on a transparent ground), the cache by style name, the fallback to the first style,
// and that every hidden object made for a capture is gone afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Core/Rendering/StyledText.h"
#include "Tarv.Core/Rendering/TextStylePreview.h"
#include "Tarv.Core/Rendering/TextStyleSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::Color32;
using Engine::Ref;

// What the white background adds to a pixel is what the text leaves uncovered, so alpha is 255
// minus the difference of the two renders. For the half covered case that is 255 - (128 - 64) =
// 191, and the black render divided by that coverage gives the colour: 64 * 255 / 191 = 85. No
// difference means opaque; a difference of 255 means nothing is there, and the colour is zero too.
// A pixel darker over white would give a negative difference, which counts as none, so the colour
// over black stands.
TEST(TextStylePreviewMatteTest, CoverageAndColourComeFromTheTwoBackgrounds) {
  struct Case {
    const char* what;
    Color32 overWhite, overBlack, result;
  };
  const Case cases[] = {
      {"opaque", {200, 100, 50, 255}, {200, 100, 50, 255}, {200, 100, 50, 255}},
      {"transparent", {255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 0}},
      {"half covered", {128, 128, 128, 255}, {64, 64, 64, 255}, {85, 85, 85, 191}},
      {"darker over white", {10, 10, 10, 255}, {40, 40, 40, 255}, {40, 40, 40, 255}},
  };
  for (const Case& c : cases) {
    // Compared exactly, without a tolerance, so a change in rounding fails here.
    EXPECT_EQ(TextStylePreview::MattePixel(c.overWhite, c.overBlack), c.result) << c.what;
  }
}

class TextStylePreviewTest : public ::testing::Test {
 protected:
  // The order matters to the tests: Red is first and therefore the style that an unknown name
  // falls back to. font_ is already initialised when this body runs.
  TextStylePreviewTest() {
    styles_ = Engine::ScriptableObject::CreateInstance<TextStyleSet>();
    styles_->font = Ref<Engine::FontAsset>(font_);
    styles_->styles.push_back(TextStyle{"Red", {}, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f)});
    styles_->styles.push_back(TextStyle{"Green", {}, Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)});
  }

  // Counts the roots of the active scene, not their children. A capture object left behind at the
  // top level raises it.
  std::size_t SceneObjects() const {
    return static_cast<std::size_t>(Engine::SceneManager::GetActiveScene().RootCount());
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::FontAsset> font_ = Orlith::Testing::DejaVuAsset("DejaVuSans");
  std::shared_ptr<TextStyleSet> styles_;
};

TEST_F(TextStylePreviewTest, APreviewIsTheStylesTextOnATransparentGround) {
  const std::size_t before = SceneObjects();
  const std::shared_ptr<Engine::Sprite> sprite = TextStylePreview::GetPreview(styles_, "Green");
  ASSERT_TRUE(sprite);
  const Ref<Engine::Texture2D> texture = sprite->GetTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 256);
  EXPECT_EQ(texture->Height(), 256);
  // The texture is marked as not readable, yet the test can still look at its bytes through
  // LevelData.
  EXPECT_FALSE(texture->IsReadable());
  EXPECT_EQ(texture->Name(), "TextStylePreview Green");
  EXPECT_EQ(sprite->PixelsPerUnit(), 256.0f);
  EXPECT_EQ(sprite->NormalizedPivot(), Engine::Vector2(0.5f, 0.5f));

  const std::span<const std::uint8_t> bytes = texture->LevelData(0);
  std::size_t opaqueGreen = 0;
  std::size_t transparent = 0;
  // Four bytes to a pixel, in the order red, green, blue, alpha.
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    const Color32 pixel(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]);
    if (pixel == Color32(0, 0, 0, 0)) ++transparent;
    if (pixel.a == 255) {
      ++opaqueGreen;
      // Only fully covered pixels must be pure green. Those on the glyphs' edges have a partial
      // alpha and are left out of both counts.
      EXPECT_EQ(pixel, Color32(0, 255, 0, 255));
    }
  }
  EXPECT_GT(opaqueGreen, 100u);  // the glyphs' insides
  // More than half of the picture, 32768 pixels, has to be empty, which a background left in by
  // the matting would fail.
  EXPECT_GT(transparent, 256u * 256u / 2);
  // Corners are background.
  EXPECT_EQ(bytes[3], 0);
  // The last byte is the alpha of the last pixel, the corner opposite the first one.
  EXPECT_EQ(bytes[bytes.size() - 1], 0);

  world_.Step();  // the deferred destroys
  EXPECT_EQ(SceneObjects(), before);
}

TEST_F(TextStylePreviewTest, PreviewsAreCachedByStyleName) {
  const std::shared_ptr<Engine::Sprite> first = TextStylePreview::GetPreview(styles_, "Red");
  ASSERT_TRUE(first);
  // The same pointer, not merely an equal picture: the second call makes nothing.
  EXPECT_EQ(TextStylePreview::GetPreview(styles_, "Red"), first);
  // An absolute count, as in the test of empty input below, so the cache has to be empty when each
  // test starts.
  EXPECT_EQ(TextStylePreview::CachedCount(), 1u);

  // Another set with a style of that name shares the preview.
  const auto otherSet = Engine::ScriptableObject::CreateInstance<TextStyleSet>();
  otherSet->styles.push_back(TextStyle{"Red", {}, Engine::Color(0, 0, 1, 1)});
  // This set's Red is really blue, and the set has no font. The old sprite comes back all the
  // same, because the name alone is the key.
  EXPECT_EQ(TextStylePreview::GetPreview(otherSet, "Red"), first);

  // A destroyed preview is made again and replaced.
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(first.get()));
  const std::shared_ptr<Engine::Sprite> again = TextStylePreview::GetPreview(styles_, "Red");
  ASSERT_TRUE(again);
  // first still holds the destroyed sprite, so its address cannot have been reused and the
  // comparison is meaningful.
  EXPECT_NE(again, first);
  EXPECT_EQ(TextStylePreview::GetPreview(styles_, "Red"), again);
  // The new preview took over the entry of the destroyed one instead of adding a second.
  EXPECT_EQ(TextStylePreview::CachedCount(), 1u);
}

TEST_F(TextStylePreviewTest, AnUnknownStyleFallsBackToTheFirstAndIsKeptUnderItsOwnName) {
  const std::shared_ptr<Engine::Sprite> sprite = TextStylePreview::GetPreview(styles_, "Missing");
  ASSERT_TRUE(sprite);
  // Without this flag a blank picture would pass, as the loop only checks opaque pixels.
  bool sawRed = false;
  for (std::size_t i = 0, n = sprite->GetTexture()->LevelData(0).size(); i < n; i += 4) {
    const auto bytes = sprite->GetTexture()->LevelData(0);
    if (bytes[i + 3] == 255) {
      sawRed = true;
      EXPECT_EQ(Color32(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]),
                Color32(255, 0, 0, 255));
    }
  }
  EXPECT_TRUE(sawRed);
  // The fallback is cached under the name that was asked for, and the texture carries that name
  // too, not Red.
  EXPECT_EQ(TextStylePreview::GetPreview(styles_, "Missing"), sprite);
  EXPECT_EQ(sprite->GetTexture()->Name(), "TextStylePreview Missing");
}

TEST_F(TextStylePreviewTest, NoSetOrNoNameGivesNothingAndMakesNothing) {
  const std::size_t before = SceneObjects();
  EXPECT_EQ(TextStylePreview::GetPreview(nullptr, "Red"), nullptr);
  EXPECT_EQ(TextStylePreview::GetPreview(styles_, ""), nullptr);
  const auto destroyed = Engine::ScriptableObject::CreateInstance<TextStyleSet>();
  // The shared pointer is still not null after this; only the engine object is gone. A plain null
  // check in GetPreview would let it through.
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(destroyed.get()));
  EXPECT_EQ(TextStylePreview::GetPreview(destroyed, "Red"), nullptr);
  // There is no step before this count, so even objects already waiting for their deferred destroy
  // would show up.
  EXPECT_EQ(SceneObjects(), before);
  // Refused requests leave no entry behind.
  EXPECT_EQ(TextStylePreview::CachedCount(), 0u);
}

TEST(StyledTextTest, AppliesTheNamedStyleElseTheFirst) {
  Orlith::Testing::TestWorld world;
  const auto styles = Engine::ScriptableObject::CreateInstance<TextStyleSet>();
  const auto serif = Orlith::Testing::DejaVuAsset("DejaVuSerif");
  // The set's one font goes with every style.
  styles->font = Ref<Engine::FontAsset>(serif);
  styles->styles.push_back(TextStyle{"A", {}, Engine::Color(1, 0, 0, 1)});
  styles->styles.push_back(TextStyle{"B", {}, Engine::Color(0, 0, 1, 1)});
  const Ref<Engine::Text> text = world.CreateWith<Engine::Text>("Text");
  // Switched on beforehand so that the check below can see SetStyle switch it off.
  text->SetEnableVertexGradient(true);
  const Ref<StyledText> styled = text->GetGameObject()->AddComponent<StyledText>();
  EXPECT_FALSE(styled->SetStyle("B"));  // no set yet
  styled->styleSet = styles;
  EXPECT_TRUE(styled->SetStyle("B"));
  EXPECT_EQ(text->Color(), Engine::Color(0, 0, 1, 1));
  EXPECT_EQ(text->Font(), Ref<Engine::FontAsset>(serif));
  EXPECT_FALSE(text->EnableVertexGradient());
  // The result tells whether a style was applied, not whether the name was found: a fallback to
  // the first style is a success as well.
  EXPECT_TRUE(styled->SetStyle("b"));  // ordinal: no such style, so the first
  EXPECT_EQ(text->Color(), Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(text->Font(), Ref<Engine::FontAsset>(serif));
  styles->styles.clear();
  // With a set but no styles in it there is no first one to fall back to.
  EXPECT_FALSE(styled->SetStyle("A"));
}

}  // namespace
}  // namespace Tarv::Core
