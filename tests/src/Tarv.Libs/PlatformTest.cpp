#include <gtest/gtest.h>

#include <set>

#include "Tarv.Libs/LibsTexts.h"
#include "Tarv.Libs/Platform.h"
#include "engine/runtime/Guid.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SystemInfo.h"

namespace Tarv::Libs {
namespace {

using Engine::Application;
using Engine::DeviceType;
using Engine::RuntimePlatform;

void SetDevice(RuntimePlatform platform, DeviceType type, bool touch) {
  Application::SetPlatformForTesting(platform);
  Engine::SystemInfo::Overrides overrides;
  overrides.deviceType = type;
  Engine::SystemInfo::SetOverrides(overrides);
  Engine::Input::SetTouchSupported(touch);
}

TEST(PlatformTest, ATouchHandheldIsMobileAndNotDesktopWithoutAMobilePlatform) {
  SetDevice(RuntimePlatform::LinuxPlayer, DeviceType::Handheld, true);
  EXPECT_TRUE(Platform::IsMobile());
  EXPECT_FALSE(Platform::IsDesktop());
  EXPECT_EQ(Platform::GetPlatformLabel(), LibsTexts::kPlatformLabelMobile);

  SetDevice(RuntimePlatform::LinuxPlayer, DeviceType::Handheld, false);
  EXPECT_FALSE(Platform::IsMobile());
  EXPECT_FALSE(Platform::IsDesktop());
  EXPECT_EQ(Platform::GetPlatformLabel(), "linuxplayer");

  SetDevice(RuntimePlatform::LinuxPlayer, DeviceType::Desktop, true);
  EXPECT_FALSE(Platform::IsMobile());
  EXPECT_TRUE(Platform::IsDesktop());
  EXPECT_EQ(Platform::GetPlatformLabel(), LibsTexts::kPlatformLabelDesktop);
}

TEST(PlatformTest, PlatformTestsAndLabelsFollowTheRunningPlatform) {
  SetDevice(RuntimePlatform::Android, DeviceType::Handheld, true);
  EXPECT_TRUE(Platform::IsAndroid());
  EXPECT_TRUE(Platform::IsMobile());
  EXPECT_FALSE(Platform::IsIPhone());
  EXPECT_EQ(Platform::GetPlatformLabel(), LibsTexts::kPlatformLabelAndroid);
  SetDevice(RuntimePlatform::IPhonePlayer, DeviceType::Handheld, true);
  EXPECT_TRUE(Platform::IsIPhone());
  EXPECT_EQ(Platform::GetPlatformLabel(), LibsTexts::kPlatformLabelIPhone);
  for (auto windows : {RuntimePlatform::WindowsPlayer, RuntimePlatform::WindowsEditor}) {
    SetDevice(windows, DeviceType::Desktop, false);
    EXPECT_TRUE(Platform::IsWindows());
  }
  SetDevice(RuntimePlatform::LinuxPlayer, DeviceType::Desktop, false);
  EXPECT_FALSE(Platform::IsWindows());
}

TEST(PlatformTest, PlatformNamesBySevenFixedTexts) {
  struct Case {
    RuntimePlatform platform;
    std::string_view name;
  };
  const std::string_view windows =
      Platform::Is64Bit() ? LibsTexts::kPlatformNameWindows64 : LibsTexts::kPlatformNameWindows32;
  for (const Case& c : {Case{RuntimePlatform::OSXEditor, LibsTexts::kPlatformNameMac},
                        Case{RuntimePlatform::OSXPlayer, LibsTexts::kPlatformNameMac},
                        Case{RuntimePlatform::WindowsPlayer, windows},
                        Case{RuntimePlatform::WindowsEditor, windows},
                        Case{RuntimePlatform::IPhonePlayer, LibsTexts::kPlatformNameIPhone},
                        Case{RuntimePlatform::Android, LibsTexts::kPlatformNameAndroid},
                        Case{RuntimePlatform::LinuxPlayer, LibsTexts::kPlatformNameLinux},
                        Case{RuntimePlatform::LinuxEditor, LibsTexts::kPlatformNameOther},
                        Case{RuntimePlatform::WebGLPlayer, LibsTexts::kPlatformNameOther}}) {
    Application::SetPlatformForTesting(c.platform);
    EXPECT_EQ(Platform::GetPlatformName(), c.name) << static_cast<int>(c.platform);
  }
  EXPECT_TRUE(Platform::Is64Bit()) << "this machine runs a 64-bit kernel";
}

TEST(PlatformTest, TabletsAreMobileScreensOfAtLeastSixAndAHalfInches) {
  SetDevice(RuntimePlatform::Android, DeviceType::Handheld, true);
  Engine::Screen::SetResolution(960, 720, false);
  Engine::Screen::SetDpi(0.0f);  // no dpi reported: 160 -> 6 x 4.5 inches, diagonal 7.5
  EXPECT_TRUE(Platform::IsTablet());
  Engine::Screen::SetResolution(480, 800, false);
  Engine::Screen::SetDpi(160.0f);  // 3 x 5 inches, diagonal about 5.83
  EXPECT_FALSE(Platform::IsTablet());

  SetDevice(RuntimePlatform::LinuxPlayer, DeviceType::Desktop, false);
  Engine::Screen::SetResolution(1920, 1080, false);
  EXPECT_FALSE(Platform::IsTablet());  // large, but not mobile
}

TEST(PlatformTest, TheDeviceIdIsMadeOnceAndKeptAcrossRestarts) {
  int saves = 0;
  Engine::PlayerPrefs::SetSaveHookForTesting([&saves](Engine::PlayerPrefs::SaveStep step) {
    if (step == Engine::PlayerPrefs::SaveStep::TempFileWritten) ++saves;
  });
  const std::string id = Platform::GetDeviceId();
  EXPECT_TRUE(Engine::Guid::TryParse(id).has_value()) << id;
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Platform::GetDeviceId(), id);
  Engine::PlayerPrefs::Reload();  // what a restart sees
  EXPECT_EQ(Platform::GetDeviceId(), id);
  EXPECT_EQ(saves, 1);
  Engine::PlayerPrefs::SetSaveHookForTesting({});
}

TEST(PlatformTest, IdentityTextsComeFromTheEngine) {
  Application::SetPlatformForTesting(RuntimePlatform::LinuxPlayer);
  Application::SetSystemLanguageForTesting(Engine::SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Platform::GetSystemLanguage(), "chinesesimplified");
  EXPECT_EQ(Platform::GetBuildId(), Application::BuildGuid());
  EXPECT_EQ(Platform::GetOperatingSystem(), Engine::SystemInfo::OperatingSystem());
  Application::SetVersion("1.2.3");
  EXPECT_EQ(Platform::GetAppVersion(), "1.2.3");
  EXPECT_EQ(Platform::GetSystemSummary(), "[Orlith 1.2.3 engine " + Application::EngineVersion() +
                                              " | LinuxPlayer | " +
                                              Engine::SystemInfo::DeviceModel() + " | " +
                                              Engine::SystemInfo::OperatingSystem() + "]");
}

}  // namespace
}  // namespace Tarv::Libs
