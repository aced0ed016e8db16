/*
 * Checks that text work done once is remembered, bounded and open to inspection. The tests drive
 * TextGenerator with settings from the fixture, then read what this left behind through the static
 * TextCaches calls. Measuring fills the caches and generating reuses them, so each test does its
 * text work first and looks at sizes or members afterwards. The exact counts need caches that hold
 * nothing from earlier work.
 */
#include <gtest/gtest.h>

#include "engine/render/text/TextCaches.h"
#include "engine/render/text/TextGenerator.h"
#include "engine/render/text/TextSettings.h"
#include "tests/engine/render/text/TestFonts.h"

namespace {

using Engine::TextCaches;
using Engine::TextGenerationSettings;
using Engine::TextGenerator;

class TextCachesTest : public testing::Test {
 protected:
  TextGenerationSettings Settings(std::string text) const {
    TextGenerationSettings settings;
    settings.text = std::move(text);
    settings.fontAsset = sans_;
    settings.fontSize = 20;
    return settings;
  }
  std::shared_ptr<Engine::FontAsset> sans_ = Orlith::Testing::DejaVuAsset("DejaVuSans");
};

TEST_F(TextCachesTest, RememberedWorkGivesTheSameAnswersAndCanBeCleared) {
  const Engine::Vector2 first = TextGenerator::GetPreferredValues(Settings("Apply"), 0, 0);
  TextGenerator::GetPreferredValues(Settings("Cancel"), 0, 0);
  Engine::TextCacheSizes sizes = TextCaches::Sizes();
  EXPECT_EQ(sizes.fontCaches, 1);
  EXPECT_EQ(sizes.shapedRuns, 2);
  // Shaped characters add up over the distinct runs: "Apply" has 5 and "Cancel" 6, both shaped
  // with the one font asset.
  EXPECT_EQ(sizes.shapedCharacters, 11);
  EXPECT_EQ(sizes.measurements, 2);
  EXPECT_EQ(TextGenerator::GetPreferredValues(Settings("Apply"), 0, 0), first);
  EXPECT_EQ(TextCaches::Sizes().measurements, 2);
  // A generation reuses the shaped run of the measurement.
  TextGenerator::Generate(Settings("Apply"), Engine::Rect(0, 0, 100, 30));
  EXPECT_EQ(TextCaches::Sizes().shapedRuns, 2);

  TextCaches::Clear();
  sizes = TextCaches::Sizes();
  EXPECT_EQ(sizes.fontCaches + sizes.shapedRuns + sizes.measurements + sizes.fallbackChoices, 0);
  // The same answer must come back when nothing is remembered, so clearing costs time but changes
  // no result.
  EXPECT_EQ(TextGenerator::GetPreferredValues(Settings("Apply"), 0, 0), first);
}

TEST_F(TextCachesTest, StayBoundedHoweverManyTextsAreMeasured) {
  constexpr int kTexts = 17000;
  // The number makes each text distinct, so no measurement can be answered from an earlier one.
  for (int i = 0; i < kTexts; ++i) {
    TextGenerator::GetPreferredValues(Settings("label " + std::to_string(i)), 0, 0);
  }
  const Engine::TextCacheSizes sizes = TextCaches::Sizes();
  EXPECT_LT(sizes.measurements, kTexts);
  EXPECT_LT(sizes.shapedRuns, kTexts);
  EXPECT_GT(sizes.measurements, kTexts / 2);  // bounded, not emptied
}

TEST_F(TextCachesTest, MembersExposeTheFontListAndTheCachesOfEachFontAsset) {
  auto mono = Orlith::Testing::DejaVuAsset("DejaVuSansMono");
  auto serif = Orlith::Testing::DejaVuAsset("DejaVuSerif");
  serif->SetFallbackFontAssetTable({mono});
  Engine::TextSettings::Instance()->SetFallbackFontAssets({sans_});
  TextGenerationSettings settings = Settings("\u2605\u05d0");  // from Mono's table, then global
  settings.fontAsset = serif;
  TextGenerator::Generate(settings, Engine::Rect(0, 0, 100, 30));

  Engine::TextCacheMembers members = TextCaches::Members();
  ASSERT_NE(members.loadedFontAssets, nullptr);
  EXPECT_EQ(members.loadedFontAssets->size(), 3u);
  ASSERT_NE(members.fontCaches, nullptr);
  EXPECT_EQ(members.fontCaches->size(), 3u);  // Serif's, Mono's and Sans's runs
  for (const auto& [id, entry] : *members.fontCaches) {
    EXPECT_EQ(members.fontOfCache(entry)->GetInstanceID(), id);
  }
  // Both characters leave a choice for the table walk, though only the star is found there, in
  // Mono. Alef goes on to the global list, which therefore holds a single choice, Sans.
  EXPECT_EQ(members.tableFallbackChoices->size(), 2u);
  ASSERT_EQ(members.globalFallbackChoices->size(), 1u);
  EXPECT_EQ(members.globalFallbackChoices->begin()->second, Engine::Ref<Engine::Object>(sans_));
}

}  // namespace
