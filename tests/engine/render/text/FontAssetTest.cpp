/*
 * Checks the global list of live font assets and the rules for building a sprite asset for text.
 * The font test creates and removes assets and compares the names still listed; the sprite test
 * builds one valid asset, then tries lists that Create must reject.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextSpriteAsset.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/render/text/TestFonts.h"

namespace {

using Engine::FontAsset;
using Engine::Ref;

// Keeps the list's order, so the comparisons check creation order as well as membership.
std::vector<std::string> NamesOf(const std::vector<Ref<FontAsset>>& assets) {
  std::vector<std::string> names;
  for (const auto& asset : assets) names.push_back(asset->Name());
  return names;
}

TEST(FontAssetTest, EveryFontAssetIsListedInCreationOrderUntilDestroyedOrFreed) {
  auto face = Orlith::Testing::DejaVuFont("DejaVuSans.ttf");
  auto first = FontAsset::Create("First", face);
  auto second = FontAsset::Create("Second", face);
  auto third = FontAsset::Create("Third", face);
  // The list is compared whole, so a font asset left alive by earlier code in the same process
  // would fail this.
  EXPECT_EQ(NamesOf(FontAsset::LoadedFontAssets()),
            (std::vector<std::string>{"First", "Second", "Third"}));
  // Two ways off the list: second is destroyed while its shared pointer still holds it, first goes
  // when its owner lets go.
  Engine::Object::DestroyImmediate(Ref<FontAsset>(second));
  first.reset();
  EXPECT_EQ(NamesOf(FontAsset::LoadedFontAssets()), (std::vector<std::string>{"Third"}));

  // The option starts on; there is no fallback table until one is set.
  EXPECT_TRUE(third->FontFeatures());
  EXPECT_TRUE(third->FallbackFontAssetTable().empty());
  EXPECT_EQ(third->Face(), Ref<Engine::Font>(face));
  EXPECT_FALSE(third->BoldFace());
  EXPECT_THROW(FontAsset::Create("NoFace", nullptr), Engine::ArgumentNullError);
}

TEST(TextSpriteAssetTest, NamesItsSpritesOnceAndDrawsFromOneTexture) {
  auto texture = Engine::Texture2D::Create(32, 16, "icons");
  auto other = Engine::Texture2D::Create(8, 8, "other");
  auto left = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 16, 16));
  auto right = Engine::Sprite::Create(texture, Engine::Rect(16, 0, 16, 16));
  auto asset = Engine::TextSpriteAsset::Create("Icons", {{"left", left}, {"right", right}});
  // The index is the position in the list given to Create, so "right" is 1. Names match by case,
  // and a miss gives -1 where GetSprite throws.
  EXPECT_EQ(asset->FindSprite("right"), 1);
  EXPECT_EQ(asset->FindSprite("Right"), -1);
  EXPECT_EQ(asset->GetSprite(0), Ref<Engine::Sprite>(left));
  EXPECT_EQ(asset->Texture(), Ref<Engine::Texture2D>(texture));
  EXPECT_THROW(asset->GetSprite(2), Engine::IndexOutOfRangeError);

  using Named = Engine::TextSpriteAsset::NamedSprite;
  // A valid sprite by itself; only pairing it with one cut from the other texture makes the list
  // fail.
  auto elsewhere = Engine::Sprite::Create(other, Engine::Rect(0, 0, 8, 8));
  EXPECT_THROW(Engine::TextSpriteAsset::Create("Twice", {{"a", left}, {"a", right}}),
               Engine::ArgumentError);
  EXPECT_THROW(Engine::TextSpriteAsset::Create("Unnamed", {Named{"", left}}),
               Engine::ArgumentError);
  EXPECT_THROW(Engine::TextSpriteAsset::Create("Mixed", {{"a", left}, {"b", elsewhere}}),
               Engine::ArgumentError);
  EXPECT_THROW(Engine::TextSpriteAsset::Create("Missing", {Named{"a", nullptr}}),
               Engine::ArgumentNullError);
}

}  // namespace
