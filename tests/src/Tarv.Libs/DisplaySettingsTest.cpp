#include <gtest/gtest.h>

#include "Tarv.Libs/DisplaySettings.h"
#include "Tarv.Libs/LibsTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/QualitySettings.h"
#include "engine/scene/Screen.h"

namespace Tarv::Libs {
namespace {

using Engine::QualitySettings;
using Engine::Screen;

TEST(DisplaySettingsTest, QualityByExactNameThenVerticalSyncOff) {
  for (std::size_t level = 0; level < LibsTexts::kQualityNames.size(); ++level) {
    QualitySettings::SetVSyncCount(1);
    DisplaySettings::SetQuality(LibsTexts::kQualityNames[level]);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<std::int32_t>(level));
    EXPECT_EQ(QualitySettings::VSyncCount(), 0);
  }
  QualitySettings::SetQualityLevel(2);
  QualitySettings::SetVSyncCount(1);
  for (const char* name : {"very low", "HIGH", "Ultra", ""}) {
    DisplaySettings::SetQuality(name);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << name;
    EXPECT_EQ(QualitySettings::VSyncCount(), 1) << name;
  }
}

TEST(DisplaySettingsTest, ResolutionFromWidthXHeightIgnoringFurtherParts) {
  DisplaySettings::SetResolution("800x600", true);
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Screen::Height(), 600);
  EXPECT_TRUE(Screen::FullScreen());
  DisplaySettings::SetResolution("1024x768x60", false);
  EXPECT_EQ(Screen::Width(), 1024);
  EXPECT_EQ(Screen::Height(), 768);
  EXPECT_FALSE(Screen::FullScreen());

  EXPECT_THROW(DisplaySettings::SetResolution("800", false), Engine::IndexOutOfRangeError);
  EXPECT_THROW(DisplaySettings::SetResolution("800X600", false), Engine::IndexOutOfRangeError);
  EXPECT_THROW(DisplaySettings::SetResolution("800xabc", false), Engine::FormatError);
  EXPECT_THROW(DisplaySettings::SetResolution("x600", false), Engine::FormatError);
  EXPECT_EQ(Screen::Width(), 1024);
}

TEST(DisplaySettingsTest, FrameRateTurnsVerticalSyncOffEvenWhenTheTextIsBad) {
  QualitySettings::SetVSyncCount(1);
  DisplaySettings::SetFrameRate("144");
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 144);
  EXPECT_EQ(QualitySettings::VSyncCount(), 0);

  QualitySettings::SetVSyncCount(1);
  EXPECT_THROW(DisplaySettings::SetFrameRate("fast"), Engine::FormatError);
  EXPECT_EQ(QualitySettings::VSyncCount(), 0);
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 144);

  DisplaySettings::SetFullScreen(true);
  EXPECT_TRUE(Screen::FullScreen());
  DisplaySettings::SetFullScreen(false);
  EXPECT_FALSE(Screen::FullScreen());
}

}  // namespace
}  // namespace Tarv::Libs
