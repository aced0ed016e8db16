#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Addressables.h"
#include "engine/content/BuiltinFonts.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextSettings.h"
#include "engine/render/text/TextSpriteAsset.h"
#include "engine/scene/Application.h"
#include "tests/engine/content/ContentTestSupport.h"
#include "tests/engine/render/text/TestFonts.h"

namespace {

namespace fs = std::filesystem;
using ContentTesting::Await;
using Engine::Addressables;
using Engine::AsyncOperationStatus;
using Engine::ContentPackager;
using Engine::Ref;

ContentPackager::File FontFile(std::string path, std::string address, std::string_view dejaVu) {
  ContentPackager::File file;
  file.path = std::move(path);
  file.bytes = Orlith::Testing::DejaVuBytes(dejaVu);
  file.address = std::move(address);
  return file;
}

class TextAssetFilesTest : public ::testing::Test {
 protected:
  void Serve(const ContentPackager::Output& output) {
    ContentPackager::PutInto(output, *source_);
    Addressables::SetContentSource(source_);
  }
  template <class T>
  Ref<T> Load(const std::string& key) {
    auto handle = Addressables::LoadAssetAsync<T>(key);
    EXPECT_TRUE(Await(world_, handle));
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationExceptionText();
    return handle.Status() == AsyncOperationStatus::Succeeded ? handle.Result() : Ref<T>();
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
};

TEST_F(TextAssetFilesTest, FontsFontAssetsSpriteAssetsAndTextSettingsLoadFromBundles) {
  ContentPackager packager;
  packager.AddBundle("fonts");
  packager.AddBundle("text");
  packager.AddFile("fonts", FontFile("sans.ttf", "Fonts/Sans", "DejaVuSans.ttf"));
  packager.AddFile("fonts", FontFile("sans-bold.ttf", "Fonts/SansBold", "DejaVuSans-Bold.ttf"));
  packager.AddFile("fonts", FontFile("mono.ttf", "Fonts/Mono", "DejaVuSansMono.ttf"));
  packager.AddFile("text", ContentTesting::PngFile("icons.png", "Art/Icons", 16));
  packager.AddTextFile("text", "Mono.font.json", R"({"face": {"guid": "@Fonts/Mono"}})",
                       "Text/Mono");
  packager.AddTextFile(
      "text", "Title.font.json",
      R"({"face": {"guid": "@Fonts/Sans"}, "boldFace": {"guid": "@Fonts/SansBold"},)"
      R"( "fallback": [{"guid": "@Text/Mono"}], "fontFeatures": false})",
      "Text/Title");
  packager.AddTextFile("text", "coin.sprite.json",
                       R"({"texture": {"guid": "@Art/Icons"}, "rect": [0, 0, 8, 8]})", "Art/Coin");
  packager.AddTextFile("text", "Icons.textsprites.json",
                       R"({"sprites": [{"name": "coin", "sprite": {"guid": "@Art/Coin"}}]})",
                       "Text/Icons");
  packager.AddTextFile("text", "Main.textsettings.json",
                       R"({"fallback": [{"guid": "@Text/Mono"}],)"
                       R"( "defaultSpriteAsset": {"guid": "@Text/Icons"}})",
                       "Text/Settings");
  const ContentPackager::Output output = packager.Build("1.0.0");
  Serve(output);
  EXPECT_EQ(output.catalog.Locate("Text/Title").at(0)->type, "FontAsset");
  EXPECT_EQ(output.catalog.Locate("Fonts/Sans").at(0)->type, "Font");

  Ref<Engine::FontAsset> title = Load<Engine::FontAsset>("Text/Title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->Name(), "Title");
  EXPECT_EQ(title->Face()->FamilyName(), "DejaVu Sans");
  EXPECT_EQ(title->BoldFace()->StyleName(), "Bold");
  EXPECT_FALSE(title->FontFeatures());
  ASSERT_EQ(title->FallbackFontAssetTable().size(), 1u);
  EXPECT_EQ(title->FallbackFontAssetTable()[0]->Name(), "Mono");

  Ref<Engine::TextSettings> settings = Load<Engine::TextSettings>("Text/Settings");
  ASSERT_TRUE(settings);
  ASSERT_EQ(settings->FallbackFontAssets().size(), 1u);
  EXPECT_EQ(settings->FallbackFontAssets()[0]->Name(), "Mono");
  Ref<Engine::TextSpriteAsset> icons = settings->DefaultSpriteAsset();
  ASSERT_TRUE(icons);
  EXPECT_EQ(icons->FindSprite("coin"), 0);
  EXPECT_EQ(icons->GetSprite(0)->Rect().Width(), 8.0f);
}

TEST(TextAssetFileErrorsTest, AFontFileThatCannotBeReadFailsItsLoadNamingTheFile) {
  Orlith::Testing::TestWorld world;
  ContentPackager packager;
  packager.AddBundle("fonts");
  packager.AddTextFile("fonts", "broken.ttf", "this is not a font", "Fonts/Broken");
  packager.AddTextFile("fonts", "Title.font.json", R"({"face": {"guid": "@Fonts/Broken"}})",
                       "Text/Title");
  packager.AddTextFile("fonts", "Wrong.font.json", R"({"face": null})", "Text/Wrong");
  packager.AddFile("fonts", ContentTesting::PngFile("picture.png", "Art/Picture"));
  packager.AddTextFile("fonts", "Picture.font.json", R"({"face": {"guid": "@Art/Picture"}})",
                       "Text/Picture");
  auto source = std::make_shared<Engine::MemoryContentSource>();
  ContentPackager::PutInto(packager.Build("1.0.0"), *source);
  Addressables::SetContentSource(source);

  for (const char* key : {"Fonts/Broken", "Text/Title"}) {
    auto handle = Addressables::LoadAssetAsync<Engine::Object>(key);
    ASSERT_TRUE(Await(world, handle));
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed) << key;
    EXPECT_NE(handle.OperationExceptionText().find("broken.ttf"), std::string::npos)
        << handle.OperationExceptionText();
  }
  // A face that is missing or not a font: the error names the file and the member.
  for (const char* key : {"Text/Wrong", "Text/Picture"}) {
    auto wrong = Addressables::LoadAssetAsync<Engine::Object>(key);
    ASSERT_TRUE(Await(world, wrong));
    EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Failed);
    const std::string text = wrong.OperationExceptionText();
    EXPECT_NE(text.find(".font.json"), std::string::npos) << text;
    EXPECT_NE(text.find("\"face\""), std::string::npos) << text;
  }
}

// A built-in resources folder holding the given DejaVu files under Fonts/.
fs::path BuiltinFolderWith(std::initializer_list<const char*> files) {
  const fs::path root = fs::path(Engine::Application::TemporaryCachePath()) / "Resources";
  fs::create_directories(root / "Fonts");
  for (const char* file : files) {
    const std::vector<std::uint8_t> bytes = Orlith::Testing::DejaVuBytes(file);
    std::ofstream(root / "Fonts" / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  return root;
}

TEST(BuiltinFontsTest, TheDefaultFontIsDejaVuSansFromTheBuiltInResources) {
  Orlith::Testing::TestWorld world;
  Engine::Resources::SetRoot(BuiltinFolderWith({"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}));
  Ref<Engine::FontAsset> font = Engine::BuiltinFonts::Default();
  ASSERT_TRUE(font);
  EXPECT_EQ(font->Name(), "DejaVuSans");
  EXPECT_EQ(font->Face()->FamilyName(), "DejaVu Sans");
  EXPECT_EQ(font->BoldFace()->StyleName(), "Bold");
  EXPECT_EQ(Engine::BuiltinFonts::Default(), font);  // made once
}

TEST(BuiltinFontsTest, AMissingBuiltInFontIsReportedOnceAndGivesNoFont) {
  Orlith::Testing::TestWorld world;
  Engine::Resources::SetRoot(BuiltinFolderWith({}));
  EXPECT_FALSE(Engine::BuiltinFonts::Default());
  EXPECT_FALSE(Engine::BuiltinFonts::Default());
  EXPECT_EQ(world.LogCount(Engine::LogType::Error), 1u);
  EXPECT_TRUE(world.Logged(Engine::LogType::Error, "Fonts/DejaVuSans.ttf"));
}

}  // namespace
