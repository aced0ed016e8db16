/*
 * Checks a ModeLobbySettings object made two ways: created in memory, where the built-in defaults
 * show, and loaded through Resources from a JSON document that the test writes to a temporary
 * folder. Both tests hold a TestWorld for their whole run. The second must write the file and
 * point the resource root at its folder before it loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Tarv.UI/Battle/Modes/ModeLobbySettings.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyTexts.h"
#include "engine/content/Resources.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Tarv::UI::ModeLobbySettings;

TEST(ModeLobbySettingsTest, ANewAssetHasTheDefaults) {
  Orlith::Testing::TestWorld world;
  auto settings = Engine::ScriptableObject::CreateInstance<ModeLobbySettings>();
  EXPECT_EQ(settings->RefillAmount(), 8);
  EXPECT_EQ(settings->RefillCost(), 30);
  EXPECT_EQ(settings->ModeKey(), Tarv::UI::ModeLobbyTexts::kDefaultModeKey);
  EXPECT_EQ(settings->HandoffKey(), Tarv::UI::ModeLobbyTexts::kDefaultHandoffKey);
  ASSERT_EQ(settings->PreviewEntries().size(), 3u);
  EXPECT_NE(settings->PreviewEntries()[0].id, settings->PreviewEntries()[1].id);
  EXPECT_NE(settings->PreviewEntries()[1].id, settings->PreviewEntries()[2].id);
  // The three entries differ in id but share one kind and an amount of 1.
  for (const ModeLobbySettings::PreviewEntry& entry : settings->PreviewEntries()) {
    EXPECT_EQ(entry.kind, settings->PreviewEntries()[0].kind);
    EXPECT_EQ(entry.amount, 1);
  }
  EXPECT_TRUE(settings->MaterialOn());
  EXPECT_TRUE(settings->BehaviourEnabled());
  EXPECT_FALSE(settings->Music());
}

// A content document sets what it names; everything else keeps its default.
TEST(ModeLobbySettingsTest, AContentDocumentSetsTheFieldsItNames) {
  Orlith::Testing::TestWorld world;
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("orlith-lobby-settings-" +
       std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       std::to_string(reinterpret_cast<std::uintptr_t>(&world)));
  std::filesystem::create_directories(root / "Modes");
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // Load reads it.
  std::ofstream(root / "Modes" / "Trial.asset.json") << R"({"type": "ModeLobbySettings",
    "fields": {"modeKey": "trial", "refillCost": 45, "materialOn": false,
               "previewEntries": [{"kind": "unit", "id": "u7"}]}})";
  Engine::Resources::SetRoot(root);
  Engine::Ref<ModeLobbySettings> settings =
      Engine::Resources::Load<ModeLobbySettings>("Modes/Trial");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->ModeKey(), "trial");
  EXPECT_EQ(settings->RefillCost(), 45);
  EXPECT_EQ(settings->RefillAmount(), 8);
  EXPECT_FALSE(settings->MaterialOn());
  EXPECT_TRUE(settings->BehaviourEnabled());
  // A list the document names replaces the default one: one entry remains, not three plus one. The
  // entry leaves out its amount and still gets 1.
  ASSERT_EQ(settings->PreviewEntries().size(), 1u);
  EXPECT_EQ(settings->PreviewEntries()[0].id, "u7");
  EXPECT_EQ(settings->PreviewEntries()[0].amount, 1);
  // With an error code passed in, a failed clean-up is ignored instead of throwing and failing the
  // test.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

}  // namespace
