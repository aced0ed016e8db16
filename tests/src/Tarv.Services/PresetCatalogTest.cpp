// Preset icons: the preview captured off-screen on the renderer (compared with the golden
// under tests/data/presets/), the cache by id, what gives no icon, and that a capture leaves
// nothing of its own behind. The golden is rewritten only on purpose: ORLITH_PRESET_REWRITE=1
// and the test, then look at the picture.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Tarv.Services/PresetCatalog.h"
#include "engine/content/Resources.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/render/Pipelines.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Services {
namespace {

namespace fs = std::filesystem;
using Engine::Ref;

fs::path GoldenPath(const std::string& name) {
  // The build's own path to the checkout: __FILE__ may be relative to the build folder.
  return fs::path(ORLITH_PRESET_DATA) / name;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PresetCatalogTest : public ::testing::Test {
 protected:
  PresetCatalogTest() {
    // The engine's default font, as the program ships it among its built-in resources.
    const fs::path root = fs::path(Engine::Application::TemporaryCachePath()) / "Resources";
    fs::create_directories(root / "Fonts");
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
      const std::vector<std::uint8_t> bytes = Orlith::Testing::DejaVuBytes(file);
      std::ofstream(root / "Fonts" / file, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    }
    Engine::Resources::SetRoot(root);
    catalog_ = Engine::ScriptableObject::CreateInstance<PresetCatalog>();
    catalog_->Entries = {{"res_knight", "Knight"},
                         {"res_nameless", std::nullopt},
                         {"res_long", "Wandering Lantern Keeper of the Northern Marsh"}};
  }

  Ref<Engine::Sprite> Icon(std::optional<std::string_view> id) {
    return PresetCatalog::GetIcon(Ref<PresetCatalog>(catalog_), id);
  }
  // The icon's pixels, bottom row first (its texture is no longer readable: the level's
  // bytes are what the renderer samples).
  static std::vector<Engine::Color32> Pixels(const Ref<Engine::Sprite>& icon) {
    const std::span<const std::uint8_t> bytes = icon->GetTexture()->LevelData(0);
    std::vector<Engine::Color32> pixels;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
      pixels.emplace_back(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]);
    return pixels;
  }
  static std::vector<std::uint8_t> Png(const Ref<Engine::Sprite>& icon) {
    const auto copy = Engine::Texture2D::Create(256, 256, Engine::TextureFormat::RGBA32, false);
    copy->SetPixels32(Pixels(icon));
    return Engine::ImageConversion::EncodeToPNG(*copy);
  }
  std::size_t SceneObjects() const {
    return static_cast<std::size_t>(Engine::SceneManager::GetActiveScene().RootCount());
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<PresetCatalog> catalog_;
};

TEST_F(PresetCatalogTest, TheIconIsThePresetsPreviewAsTheRendererDrawsIt) {
  const std::size_t objectsBefore = SceneObjects();
  const Ref<Engine::Sprite> icon = Icon("res_knight");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Rect().Width(), 256.0f);
  EXPECT_EQ(icon->Rect().Height(), 256.0f);
  ASSERT_TRUE(icon->GetTexture());
  EXPECT_EQ(icon->GetTexture()->Width(), 256);
  EXPECT_EQ(icon->GetTexture()->Height(), 256);
  EXPECT_FALSE(icon->GetTexture()->IsReadable());
  EXPECT_EQ(icon->GetTexture()->Name(), "PresetIcon res_knight");
  world_.Step();  // the deferred destroys: the root took the camera, canvas, tile and name
  EXPECT_EQ(SceneObjects(), objectsBefore);
  EXPECT_EQ(world_.FailureCount(), 0u);

  // The icon drawn in fixed point (the default) lies within 2 levels of the float reference
  // at every channel and within half a level on average.
  const std::vector<Engine::Color32> got = Pixels(icon);
  const std::vector<std::uint8_t> png = Png(icon);
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(icon.Get()));
  {
    const Orlith::Testing::PipelineScope floats(false);
    const Ref<Engine::Sprite> reference = Icon("res_knight");
    ASSERT_TRUE(reference);
    const Orlith::Testing::PixelDifference d = Orlith::Testing::Difference(got, Pixels(reference));
    std::printf("res_knight-icon.png against the float reference: largest %d, mean %.4f, %lld "
                "pixels differ\n",
                d.largest, d.mean, static_cast<long long>(d.differing));
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.largest, 2);
    EXPECT_LE(d.mean, 0.5);
  }
  world_.Step();
  EXPECT_EQ(SceneObjects(), objectsBefore);

  const fs::path golden = GoldenPath("res_knight-icon.png");
  if (const char* rewrite = std::getenv("ORLITH_PRESET_REWRITE"); rewrite && *rewrite == '1') {
    std::ofstream(golden, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return;
  }
  const std::vector<std::uint8_t> expected = ReadBytes(golden);
  ASSERT_FALSE(expected.empty()) << golden << " is missing (ORLITH_PRESET_REWRITE=1 writes it)";
  const Engine::DecodedImage want = Engine::ImageConversion::Decode(expected);
  ASSERT_EQ(want.width, 256);
  ASSERT_EQ(want.height, 256);
  ASSERT_EQ(got.size(), want.pixels.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < got.size(); ++i) differing += !(got[i] == want.pixels[i]);
  EXPECT_EQ(differing, 0u) << "pixels differ from " << golden
                           << " (rewrite it with ORLITH_PRESET_REWRITE=1 only when meant)";
}

// What each preset shows tells the icons apart: its name, else its id; a long name still
// fits on the tile.
TEST_F(PresetCatalogTest, EveryPresetGetsItsOwnPicture) {
  const Ref<Engine::Sprite> knight = Icon("res_knight");
  const Ref<Engine::Sprite> nameless = Icon("res_nameless");
  const Ref<Engine::Sprite> longName = Icon("res_long");
  ASSERT_TRUE(knight && nameless && longName);
  EXPECT_NE(Pixels(knight), Pixels(nameless));
  EXPECT_NE(Pixels(knight), Pixels(longName));
  for (const Ref<Engine::Sprite>& icon : {knight, nameless, longName}) {
    // Corners are the tile; the name's colour shows somewhere, never cut off at an edge.
    const std::vector<Engine::Color32> pixels = Pixels(icon);
    const Engine::Color32 tile = Engine::Color32(PresetCatalog::kTileColor);
    EXPECT_EQ(pixels.front(), tile);
    EXPECT_EQ(pixels.back(), tile);
    std::size_t lit = 0, litAtEdge = 0;
    for (std::int32_t y = 0; y < 256; ++y) {
      for (std::int32_t x = 0; x < 256; ++x) {
        const Engine::Color32 p = pixels[static_cast<std::size_t>(y * 256 + x)];
        if (p.r <= tile.r + 40) continue;
        ++lit;
        if (x < 8 || y < 8 || x > 247 || y > 247) ++litAtEdge;
      }
    }
    EXPECT_GT(lit, 200u) << icon->Name();
    EXPECT_EQ(litAtEdge, 0u) << icon->Name();
  }
}

TEST_F(PresetCatalogTest, IconsAreCapturedOncePerIdAndAgainWhenDestroyed) {
  const Ref<Engine::Sprite> first = Icon("res_knight");
  ASSERT_TRUE(first);
  EXPECT_TRUE(Icon("res_knight") == first);
  // Another catalogue listing the id shares the icon.
  auto other = Engine::ScriptableObject::CreateInstance<PresetCatalog>();
  other->Entries = {{"res_knight", "Someone else"}};
  EXPECT_TRUE(PresetCatalog::GetIcon(Ref<PresetCatalog>(other), "res_knight") == first);

  const std::vector<Engine::Color32> before = Pixels(first);
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(first.Get()));
  const Ref<Engine::Sprite> again = Icon("res_knight");
  ASSERT_TRUE(again);
  EXPECT_FALSE(again == first);
  EXPECT_EQ(Pixels(again), before);
}

TEST_F(PresetCatalogTest, NoCatalogueNoIdOrAnUnlistedIdGiveNoIcon) {
  const std::size_t objectsBefore = SceneObjects();
  EXPECT_FALSE(PresetCatalog::GetIcon(nullptr, std::string_view("res_knight")));
  auto destroyed = Engine::ScriptableObject::CreateInstance<PresetCatalog>();
  destroyed->Entries = catalog_->Entries;
  const Ref<PresetCatalog> gone(destroyed);
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(destroyed.get()));
  EXPECT_FALSE(PresetCatalog::GetIcon(gone, std::string_view("res_knight")));
  EXPECT_FALSE(Icon(std::nullopt));
  EXPECT_FALSE(Icon(std::string_view()));
  EXPECT_FALSE(Icon("res_unlisted"));
  EXPECT_EQ(SceneObjects(), objectsBefore);
  // Nothing of the unlisted id was cached: once listed, it gets its picture.
  catalog_->Entries.push_back({"res_unlisted", "Late"});
  EXPECT_TRUE(Icon("res_unlisted"));
}

}  // namespace
}  // namespace Tarv::Services
