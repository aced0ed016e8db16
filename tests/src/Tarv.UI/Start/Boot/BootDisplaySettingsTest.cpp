// The boot screen's display step: the first run stores the device's quality preset and saves
// once; later runs apply what the settings screen stored (resolution and fullscreen only on
// a desktop); a mobile device is kept inside what it can carry, a desktop never; stored
// texts that do not parse are ignored with a warning; the platform texts reach header
// values 4 and 5 on every run.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Libs/LibsTexts.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Application.h"
#include "engine/scene/QualitySettings.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SystemInfo.h"
#include "tests/src/Tarv.UI/Start/Boot/BootScreenSupport.h"

namespace Tarv::UI::Testing {
namespace {

namespace Keys = Config::KeyTexts;
using Engine::PlayerPrefs;
using Store = Managers::ScreenStateStore;

std::string Preset(int level) { return std::string(Libs::LibsTexts::kQualityNames[level]); }

// The header a request would carry now (none when its value is empty).
std::optional<std::string> HeaderOf(std::string_view name) {
  Http::ApiClient::Initialize();
  Engine::HttpRequest request =
      Http::ApiClient::CreateRequest("http://127.0.0.1:1/x", Engine::HttpMethod::Get, "");
  for (const Engine::HttpHeader& header : request.Headers) {
    if (header.Name == name) return header.Value;
  }
  return std::nullopt;
}

class BootDisplaySettingsTest : public ::testing::Test {
 protected:
  // The run's display values start from their defaults in every case.
  BootDisplaySettingsTest() { Store::ResetStatics(); }

  void Apply() { views_.screen->ApplySavedDisplaySettings(); }
  void Simulate(Engine::RuntimePlatform platform, std::int32_t memory, std::int32_t shader,
                std::string model = "Pixel") {
    Engine::Application::SetPlatformForTesting(platform);
    Engine::SystemInfo::Overrides overrides;
    overrides.systemMemorySize = memory;
    overrides.graphicsShaderLevel = shader;
    overrides.deviceModel = std::move(model);
    overrides.deviceType = Engine::DeviceType::Handheld;
    Engine::SystemInfo::SetOverrides(overrides);
  }

  Orlith::Testing::TestWorld world_;
  BootViews views_ = MakeBootScreen(world_);
  SaveCounter saves_;
};

TEST_F(BootDisplaySettingsTest, TheFirstDesktopLaunchStoresTheLevelTwoPresetAndSavesOnce) {
  Engine::Screen::SetResolution(800, 600, true);
  Apply();

  EXPECT_EQ(PlayerPrefs::GetString(Keys::kPrefFirstRun), Keys::kFirstRunMarker);
  EXPECT_EQ(PlayerPrefs::GetString(Keys::kPrefQuality), Preset(2));
  EXPECT_EQ(saves_.Count(), 1);
  // The rest comes from the run's defaults, none of it stored.
  for (std::string_view key :
       {Keys::kPrefFrameRate, Keys::kPrefFullscreen, Keys::kPrefResolution, Keys::kPrefVolume}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(Engine::QualitySettings::VSyncCount(), 0);
  EXPECT_EQ(Engine::Screen::Width(), 1920);
  EXPECT_EQ(Engine::Screen::Height(), 1080);
  EXPECT_FALSE(Engine::Screen::FullScreen());
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 1.0f);
  EXPECT_EQ(HeaderOf(Config::ProtocolTexts::kPlatformHeader),
            std::string(Libs::LibsTexts::kPlatformLabelDesktop));
  EXPECT_EQ(HeaderOf(Config::ProtocolTexts::kOperatingSystemHeader),
            Engine::SystemInfo::OperatingSystem());

  // A second run changes nothing in the store and saves nothing.
  saves_.Clear();
  Apply();
  EXPECT_EQ(saves_.Count(), 0);
  EXPECT_EQ(PlayerPrefs::GetString(Keys::kPrefQuality), Preset(2));
}

TEST_F(BootDisplaySettingsTest, StoredSettingsAreAppliedAndADesktopIsNeverClamped) {
  PlayerPrefs::SetString(Keys::kPrefFirstRun, Keys::kFirstRunMarker);
  PlayerPrefs::SetString(Keys::kPrefFrameRate, "144");
  PlayerPrefs::SetInt(Keys::kPrefFullscreen, 1);
  PlayerPrefs::SetString(Keys::kPrefResolution, "2560x1440");
  PlayerPrefs::SetString(Keys::kPrefQuality, Preset(4));
  PlayerPrefs::SetString(Keys::kPrefVolume, "35");
  PlayerPrefs::Save();
  saves_.Clear();
  Apply();

  EXPECT_EQ(Engine::Application::TargetFrameRate(), 144);
  EXPECT_EQ(Engine::Screen::Width(), 2560);
  EXPECT_EQ(Engine::Screen::Height(), 1440);
  EXPECT_TRUE(Engine::Screen::FullScreen());
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 4);
  EXPECT_EQ(Store::QualityText, Preset(4));
  EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.35f);
  EXPECT_EQ(PlayerPrefs::GetString(Keys::kPrefQuality), Preset(4));
  EXPECT_EQ(saves_.Count(), 0);
}

TEST_F(BootDisplaySettingsTest, AStoredNameThatIsNoPresetStaysAndChangesNothing) {
  PlayerPrefs::SetString(Keys::kPrefFirstRun, Keys::kFirstRunMarker);
  PlayerPrefs::SetString(Keys::kPrefQuality, "Cinematic");
  Engine::QualitySettings::SetQualityLevel(1);
  Apply();
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(PlayerPrefs::GetString(Keys::kPrefQuality), "Cinematic");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
}

// Only edited preferences hold these: each is ignored with a warning, and the run's default
// applies in its place.
TEST_F(BootDisplaySettingsTest, StoredTextsThatDoNotParseAreIgnoredWithAWarning) {
  PlayerPrefs::SetString(Keys::kPrefFirstRun, Keys::kFirstRunMarker);
  PlayerPrefs::SetString(Keys::kPrefFrameRate, "fast");
  PlayerPrefs::SetString(Keys::kPrefResolution, "1280by720");
  PlayerPrefs::SetString(Keys::kPrefVolume, "loud");
  PlayerPrefs::SetString(Keys::kPrefFullscreen, "yes");  // not a flag: reads as off
  Engine::Screen::SetResolution(800, 600, true);
  Apply();

  EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(Engine::Screen::Width(), 1920);
  EXPECT_FALSE(Engine::Screen::FullScreen());
  EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 1.0f);
  EXPECT_EQ(Store::FrameRateText, "60");
  EXPECT_EQ(Store::ResolutionText, "1920x1080");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 3u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "'fast'"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "'1280by720'"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "'loud'"));
  // The stored texts are the settings screen's to replace.
  EXPECT_EQ(PlayerPrefs::GetString(Keys::kPrefFrameRate), "fast");
}

struct TierCase {
  const char* name;
  std::int32_t memory;
  std::int32_t shader;
  const char* model;
  int firstRunLevel;  // the preset the first run stores
  int storedLevel;    // a preset stored before the run ...
  int keptLevel;      // ... and what the run keeps of it
};

void PrintTo(const TierCase& c, std::ostream* out) { *out << c.name; }

class BootMobileTierTest : public BootDisplaySettingsTest,
                           public ::testing::WithParamInterface<TierCase> {};

TEST_P(BootMobileTierTest, AMobileDeviceGetsItsTierAndIsKeptWithinIt) {
  const TierCase& c = GetParam();
  Simulate(Engine::RuntimePlatform::Android, c.memory, c.shader, c.model);
  Engine::Screen::SetResolution(800, 600, false);
  PlayerPrefs::SetInt(Keys::kPrefFullscreen, 1);
  PlayerPrefs::SetString(Keys::kPrefResolution, "1280x720");
  Apply();
  EXPECT_EQ(PlayerPrefs::GetString(Keys::kPrefQuality), Preset(c.firstRunLevel));
  EXPECT_EQ(saves_.Count(), 1);
  // Not a desktop: resolution and fullscreen are neither read nor applied.
  EXPECT_EQ(Engine::Screen::Width(), 800);
  EXPECT_FALSE(Engine::Screen::FullScreen());
  EXPECT_EQ(HeaderOf(Config::ProtocolTexts::kPlatformHeader),
            std::string(Libs::LibsTexts::kPlatformLabelAndroid));

  saves_.Clear();
  PlayerPrefs::SetString(Keys::kPrefQuality, Preset(c.storedLevel));
  PlayerPrefs::Save();
  saves_.Clear();
  Apply();
  EXPECT_EQ(PlayerPrefs::GetString(Keys::kPrefQuality), Preset(c.keptLevel));
  EXPECT_EQ(Store::QualityText, Preset(c.keptLevel));
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), c.keptLevel);
  EXPECT_EQ(saves_.Count(), c.keptLevel == c.storedLevel ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, BootMobileTierTest,
    ::testing::Values(
        // The listed models only pick the first preset; the clamp looks at memory and shader.
        TierCase{"ListedModel", 8000, 50, "ARM Mali-400 MP", 0, 4, 3},
        TierCase{"Memory2999", 2999, 50, "Pixel", 0, 3, 2},
        TierCase{"Shader34", 8000, 34, "Pixel", 0, 3, 2},
        TierCase{"Memory3000", 3000, 50, "Pixel", 1, 4, 2},
        TierCase{"Shader44", 8000, 44, "Pixel", 1, 3, 2},
        TierCase{"Memory4000Shader45", 4000, 45, "Pixel", 2, 4, 2},
        TierCase{"HighEnd", 6000, 45, "Pixel", 2, 4, 3},
        TierCase{"HighEndKeepsHigh", 6000, 45, "Pixel", 2, 3, 3},
        TierCase{"Memory5999", 5999, 50, "Pixel", 2, 3, 2},
        TierCase{"LowPresetsStay", 1000, 20, "Pixel", 0, 1, 1}),
    [](const ::testing::TestParamInfo<TierCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarv::UI::Testing
