/*
 * Checks the static Screen state that stands in for a headless desktop: the window size, the
 * full-screen mode, the display resolution, the safe area and the DPI. Values are set through the
 * static setters and read back through the getters, so the order of calls within a test matters.
 * The expected numbers start from a 1920 x 1080 desktop at 60 Hz.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/scene/Screen.h"

namespace Engine {
namespace {

TEST(ScreenTest, HeadlessDesktopDefaults) {
  EXPECT_EQ(Screen::Width(), 1920);
  EXPECT_EQ(Screen::Height(), 1080);
  EXPECT_EQ(Screen::Dpi(), 96.0f);
  EXPECT_FALSE(Screen::FullScreen());
  EXPECT_EQ(Screen::FullScreenMode(), FullScreenMode::Windowed);
  EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1920, 1080, 60}));
  EXPECT_EQ(Screen::CurrentResolution().ToString(), "1920 x 1080 @ 60Hz");
}

// The bool overload maps true to FullScreenWindow, which resizes the window to 800 x 600 but
// leaves the display at 1920 x 1080. ExclusiveFullScreen does switch the display, and keeps its 60
// Hz.
TEST(ScreenTest, SetResolutionResizesTheWindowAndOnlyExclusiveModeChangesTheDisplay) {
  Screen::SetResolution(800, 600, true);
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Screen::Height(), 600);
  EXPECT_TRUE(Screen::FullScreen());
  EXPECT_EQ(Screen::FullScreenMode(), FullScreenMode::FullScreenWindow);
  EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1920, 1080, 60}));
  Screen::SetResolution(1280, 720, FullScreenMode::ExclusiveFullScreen);
  EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1280, 720, 60}));
  Screen::SetResolution(1024, 768, false);
  EXPECT_FALSE(Screen::FullScreen());
  // Turning full screen on by itself changes the mode only: the width stays at the 1024 set just
  // before.
  Screen::SetFullScreen(true);
  EXPECT_EQ(Screen::FullScreenMode(), FullScreenMode::FullScreenWindow);
  EXPECT_EQ(Screen::Width(), 1024);
}

TEST(ScreenTest, ANonPositiveSizeIsRefused) {
  EXPECT_THROW(Screen::SetResolution(0, 600, false), ArgumentOutOfRangeError);
  EXPECT_THROW(Screen::SetResolution(800, -1, true), ArgumentOutOfRangeError);
  // A refused call must leave the old size in place, here the default width.
  EXPECT_EQ(Screen::Width(), 1920);
}

TEST(ScreenTest, ResolutionsAreTheCommonModesUpToTheDesktop) {
  const auto modes = Screen::Resolutions();
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes.front(), (Resolution{800, 600, 60}));
  EXPECT_EQ(modes.back(), (Resolution{1920, 1080, 60}));
  for (std::size_t i = 1; i < modes.size(); ++i) {
    // Modes are ordered by pixel count, and equal counts may stand side by side.
    EXPECT_LE(modes[i - 1].width * modes[i - 1].height, modes[i].width * modes[i].height);
  }
  // The desktop's own size closes the list even when it is an unusual one, and its refresh rate is
  // carried by the smaller modes too.
  Screen::SetDesktopResolution({1700, 1000, 75});
  const auto odd = Screen::Resolutions();
  EXPECT_EQ(odd.back(), (Resolution{1700, 1000, 75}));
  EXPECT_EQ(odd.front().refreshRate, 75);
}

TEST(ScreenTest, TheSafeAreaIsTheWholeScreenOnADesktopUnlessATestSetsOne) {
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1920, 1080));
  Screen::SetResolution(1280, 720, false);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1280, 720));
  // A safe area that was set stays fixed through later resizes, even where it is wider than the
  // 1000-pixel window; nullopt makes it follow the window again.
  Screen::SetSafeArea(Rect(44, 0, 1192, 700));
  Screen::SetResolution(1000, 800, false);
  EXPECT_EQ(Screen::SafeArea(), Rect(44, 0, 1192, 700));
  Screen::SetSafeArea(std::nullopt);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1000, 800));
}

TEST(ScreenTest, DpiIsFedByTheWindow) {
  // Zero is accepted and reported as it is, unlike a zero width.
  Screen::SetDpi(0.0f);
  EXPECT_EQ(Screen::Dpi(), 0.0f);
}

}  // namespace
}  // namespace Engine
