// The settings screen from its prefab document: the option lists a desktop builds from its
// screen and display modes (presets that fit, then the 16:9 modes once each), the lists of
// other platforms, every move applied to the engine, the run's display texts and the stored
// preferences at once, the fullscreen switch, the boot screen's restart applying what was
// stored, the sign-out and the return to the entry select.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Libs/LibsTexts.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/ManagerTexts.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Kit/Popups/DataScreenPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Settings/SettingsScreen.h"
#include "Tarv.UI/Settings/SettingsTexts.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/scene/Application.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/QualitySettings.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SystemInfo.h"
#include "engine/scene/UrlOpener.h"
#include "tests/src/Tarv.UI/Start/Boot/BootScreenSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Testing {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = DataScreens::SettingsTexts;
using DataScreens::SettingsScreen;
using Engine::PlayerPrefs;
using Engine::Resolution;
using Store = Managers::ScreenStateStore;

// Reduces an option list to its ids in list order, so a comparison checks content and order and
// leaves the labels out.
std::vector<std::string> Values(const std::vector<CyclerOption>& options) {
  std::vector<std::string> values;
  for (const CyclerOption& option : options) values.push_back(option.id);
  return values;
}

// Copies the views into owning strings through the iterator range constructor, since a string_view
// does not convert to std::string implicitly.
std::vector<std::string> Strings(std::initializer_list<std::string_view> texts) {
  return {texts.begin(), texts.end()};
}

// Much of what these tests change is static (the store of display texts, the engine's screen and
// application settings, the scene handler) and outlives a test object, so the fixture sets or
// clears it around each test.
class SettingsScreenTest : public ::testing::Test {
 protected:
  SettingsScreenTest() {
    Store::ResetStatics();
    UseKitResources();
    registry_ = MakeKitRegistry(world_);
    DataScreens::AddDataScreenPopupEntries(*registry_);
    Engine::Application::SetUrlOpener(urls_);
    // Records the requested scene names in scenes_, so the leaving tests can check which scene was
    // asked for and when.
    Core::ScreenNavigator::SetUnavailableSceneHandler(
        [this](const std::string& scene) { scenes_.push_back(scene); });
  }
  ~SettingsScreenTest() override {
    // The handler captures this fixture and is held statically; left in place, it would write to
    // scenes_ after the fixture is gone.
    Core::ScreenNavigator::SetUnavailableSceneHandler(nullptr);
    // Drops the mode list that a test may have injected, so it does not reach the next test's
    // screen.
    Engine::Screen::SetResolutionsForTesting(std::nullopt);
  }

  // The screen as the hub opens it; its lists are built from the platform of its first wake.
  Engine::Ref<SettingsScreen> Open() {
    Engine::Ref<SettingsScreen> screen = registry_->GetByName<SettingsScreen>(PopupNames::kSettingsScreen);
    EXPECT_TRUE(screen);
    // A fatal assertion cannot be used in a function that returns a value, so the null goes back
    // to the caller, whose ASSERT_TRUE ends the test.
    if (!screen) return screen;
    screen->Show();
    // Half a second at the 60 frames per second the tests count with.
    world_.StepFrames(30);
    return screen;
  }
  // The field name must match a field of exactly this type on the screen, because the lookup
  // result is dereferenced without a check.
  Engine::Ref<OptionCycler> Cycler(const Engine::Ref<SettingsScreen>& screen, const char* field) {
    return *screen->FindField<Engine::Ref<OptionCycler>>(field);
  }
  Engine::Ref<Engine::GameObject> Object(const Engine::Ref<SettingsScreen>& screen, const char* field) {
    return *screen->FindField<Engine::Ref<Engine::GameObject>>(field);
  }
  // Call this before the screen first wakes, because the option lists are not built again
  // afterwards. The memory is in MB.
  void SimulateMobile(std::int32_t memory, std::int32_t shader) {
    Engine::Application::SetPlatformForTesting(Engine::RuntimePlatform::Android);
    Engine::SystemInfo::Overrides overrides;
    overrides.systemMemorySize = memory;
    overrides.graphicsShaderLevel = shader;
    overrides.deviceType = Engine::DeviceType::Handheld;
    Engine::SystemInfo::SetOverrides(overrides);
  }
  // The stored text of key as the next run reads it.
  static std::string StoredAfterRestart(std::string_view key) {
    // Reloading drops values that were only set in memory, so a setting that was applied but not
    // saved fails the comparison.
    PlayerPrefs::Reload();
    return PlayerPrefs::GetString(key);
  }

  // Declared before registry_, which is made from it, so it is constructed earlier and destroyed
  // later.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<PopupRegistry> registry_;
  // Shared with the application as its URL opener; the fixture keeps its own reference to read
  // back what was opened.
  std::shared_ptr<Engine::RecordingUrlOpener> urls_ = std::make_shared<Engine::RecordingUrlOpener>();
  std::vector<std::string> scenes_;
};

// ---- the lists ---------------------------------------------------------------------------------

TEST_F(SettingsScreenTest, ADesktopListsTheFittingPresetsThenTheWideModesOnce) {
  // The desktop size limits the presets only, not the modes: at 800x600 no preset fits, yet
  // 1280x720 and 1920x1080 are listed as modes, while 640x480 is dropped for its 4:3 shape.
  // Nothing is sorted: presets keep their own order (1024x576 comes after 1920x1080) and the
  // remaining modes keep theirs (2560x1440 before 1920x1080). In the last case 16:9 is 1.778, so
  // 1360x768 at 1.771 passes and 1280x768 at 1.667 does not.
  const struct {
    const char* name;
    Resolution desktop;
    std::vector<Resolution> modes;
    std::vector<std::string> expected;
  } cases[] = {
      {"a screen smaller than every preset lists only its wide modes",
       {800, 600, 60},
       {{640, 480, 60}, {1280, 720, 60}, {1920, 1080, 60}},
       Strings({"1280x720", "1920x1080"})},
      {"one size at three refresh rates is listed once, at its preset's place",
       {1920, 1080, 60},
       {{1280, 720, 60}, {1920, 1080, 50}, {1920, 1080, 60}, {1920, 1080, 144}},
       Strings({"1280x720", "1366x768", "1600x900", "1920x1080", "1024x576", "1152x648", "1440x810"})},
      {"a preset too large is left out but its mode follows the presets",
       {1600, 900, 60},
       {{1600, 900, 60}, {2560, 1440, 60}, {1920, 1080, 60}},
       Strings({"1280x720", "1366x768", "1600x900", "1024x576", "1152x648", "1440x810", "2560x1440",
                "1920x1080"})},
      {"near 16:9 is in, other shapes are out",
       {800, 600, 60},
       {{1366, 768, 60}, {1360, 768, 60}, {1280, 768, 60}, {1920, 1200, 60}, {2560, 1080, 60}},
       Strings({"1366x768", "1360x768"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both values must be in place before the copy below wakes.
    Engine::Screen::SetDesktopResolution(c.desktop);
    Engine::Screen::SetResolutionsForTesting(c.modes);
    // A fresh screen for every case: the lists are built once, when it wakes.
    Engine::Ref<SettingsScreen> screen = Engine::Object::Instantiate(
        registry_->GetByName<SettingsScreen>(PopupNames::kSettingsScreen));
    screen->Show();
    EXPECT_EQ(Values(screen->Resolutions()), c.expected);
    // Destroys the whole game object at once, not only the screen component, so no earlier copy is
    // alive when the next case starts.
    Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(screen->GetGameObject()));
  }
}

TEST_F(SettingsScreenTest, EachPlatformGetsItsRatesQualitiesAndResolutionRow) {
  // The fourth mobile quality needs both limits, each inclusive: 5999 MB fails even at shader
  // level 50, 6000 MB passes at level 45 and fails at 44. The zeros in the desktop row are not
  // used.
  const struct {
    const char* name;
    bool mobile;
    std::int32_t memory;
    std::int32_t shader;
    std::size_t rates;
    std::size_t qualities;
  } cases[] = {
      {"desktop", false, 0, 0, 4, 5},
      {"mobile under 6000 MB", true, 5999, 50, 3, 3},
      {"mobile of 6000 MB at shader level 45", true, 6000, 45, 3, 4},
      {"mobile of 6000 MB at shader level 44", true, 6000, 44, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing in the loop switches back to the desktop platform, so the desktop row has to stay
    // first.
    if (c.mobile) SimulateMobile(c.memory, c.shader);
    Engine::Ref<SettingsScreen> screen = Engine::Object::Instantiate(
        registry_->GetByName<SettingsScreen>(PopupNames::kSettingsScreen));
    screen->Show();
    EXPECT_EQ(screen->FrameRates().size(), c.rates);
    // Fatal, because the loop below indexes the list up to this count.
    ASSERT_EQ(screen->Qualities().size(), c.qualities);
    for (std::size_t level = 0; level < c.qualities; ++level) {
      // A shorter list is a prefix of the quality names: it loses the highest levels, and the
      // index of an entry remains its engine quality level.
      EXPECT_EQ(screen->Qualities()[level].id, Libs::LibsTexts::kQualityNames[level]);
      EXPECT_NE(screen->Qualities()[level].label, screen->Qualities()[level].id);
    }
    // On mobile only the row is hidden; its list is still filled, with two entries.
    EXPECT_EQ(Object(screen, "resolutionRow")->ActiveSelf(), !c.mobile);
    if (c.mobile) {
      EXPECT_EQ(Values(screen->Resolutions()), Strings({"1280x720", "1600x900"}));
    }
    Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(screen->GetGameObject()));
  }
}

TEST_F(SettingsScreenTest, TheRunsStartValuesAreOptionsAndAreSelectedAtFirstShow) {
  // Selection works by matching the run's text to an option id, so a default missing from its list
  // would leave nothing selected. The positions also matter to the tests below, which step to the
  // neighbours of these defaults.
  EXPECT_EQ(Texts::kFrameRates[2], Managers::ManagerTexts::kDefaultFrameRate);
  EXPECT_EQ(Texts::kResolutionPresets[3], Managers::ManagerTexts::kDefaultResolution);
  EXPECT_EQ(Texts::kVolumes[3], Managers::ManagerTexts::kDefaultVolume);
  EXPECT_EQ(Libs::LibsTexts::kQualityNames[2], Managers::ManagerTexts::kDefaultQuality);

  Engine::Ref<SettingsScreen> screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->GetGameObject()->ActiveSelf());
  EXPECT_EQ(screen->SelectedFrameRate()->id, "60");
  EXPECT_EQ(screen->SelectedResolution()->id, "1920x1080");
  EXPECT_EQ(screen->SelectedVolume()->id, "100");
  EXPECT_EQ(screen->SelectedQuality()->id, Managers::ManagerTexts::kDefaultQuality);
  // The cycler holds its own position, which can differ from the screen's selection, so both are
  // checked.
  EXPECT_EQ(Cycler(screen, "resolutionCycler")->Current()->id, "1920x1080");
  // Showing applies and stores nothing.
  EXPECT_FALSE(PlayerPrefs::HasKey(Keys::kPrefResolution));
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

TEST_F(SettingsScreenTest, AStoredValueOutsideTheListSelectsNothingAndTheCyclerShowsTheFirst) {
  // Set before the screen opens, because Show takes its selection from these texts.
  Store::VolumeText = "55";
  Engine::Ref<SettingsScreen> screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->SelectedVolume());
  EXPECT_EQ(Cycler(screen, "volumeCycler")->Current()->id, Texts::kVolumes[0]);
  // The cycler's fallback to the first entry is display only; storing it would overwrite the
  // player's value just by opening the screen.
  EXPECT_FALSE(PlayerPrefs::HasKey(Keys::kPrefVolume));
}

// ---- applying ----------------------------------------------------------------------------------

TEST_F(SettingsScreenTest, EveryMoveAgreesInTheEngineTheRunAndTheStoredFile) {
  Engine::Ref<SettingsScreen> screen = Open();
  ASSERT_TRUE(screen);

  // Each block checks the engine first, then the run's text, and reloads the preferences last. The
  // reload does not change the first two, so the next block goes on from the same state.
  Cycler(screen, "frameRateCycler")->Next();  // 60 -> 120
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 120);
  EXPECT_EQ(Store::FrameRateText, "120");
  EXPECT_EQ(StoredAfterRestart(Keys::kPrefFrameRate), "120");

  Cycler(screen, "resolutionCycler")->Previous();  // 1920x1080 -> 1600x900
  EXPECT_EQ(Engine::Screen::Width(), 1600);
  EXPECT_EQ(Engine::Screen::Height(), 900);
  // A resolution change also passes the run's fullscreen flag, which is still off here.
  EXPECT_FALSE(Engine::Screen::FullScreen());
  EXPECT_EQ(Store::ResolutionText, "1600x900");
  EXPECT_EQ(StoredAfterRestart(Keys::kPrefResolution), "1600x900");

  Cycler(screen, "qualityCycler")->Next();  // level 2 -> 3
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(Store::QualityText, Libs::LibsTexts::kQualityNames[3]);
  EXPECT_EQ(StoredAfterRestart(Keys::kPrefQuality), Libs::LibsTexts::kQualityNames[3]);

  Cycler(screen, "volumeCycler")->Next();  // 100 -> 0
  // The option text is a percentage and the engine takes a fraction: "100" is 1.0, "80" is 0.8 and
  // "0" is silence.
  EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.0f);
  EXPECT_EQ(Store::VolumeText, "0");
  EXPECT_EQ(StoredAfterRestart(Keys::kPrefVolume), "0");

  // Opened again, the screen shows what was chosen.
  screen->Close();
  // Show selects again from the run's texts, so the choices appear although the lists are not
  // rebuilt.
  screen->Show();
  EXPECT_EQ(screen->SelectedResolution()->id, "1600x900");
  EXPECT_EQ(Cycler(screen, "volumeCycler")->Current()->id, "0");
  EXPECT_EQ(Cycler(screen, "frameRateCycler")->Current()->id, "120");
}

TEST_F(SettingsScreenTest, AnUnknownKindOnlySaves) {
  Engine::Ref<SettingsScreen> screen = Open();
  ASSERT_TRUE(screen);
  SaveCounter saves;
  // The id is a plain number that a numeric setting could take, so the checks below show that an
  // unknown kind does not fall through to one of the known settings.
  screen->ApplyOption("brightness", CyclerOption{"30", "30"});
  EXPECT_EQ(Store::FrameRateText, "60");
  for (std::string_view key : {Keys::kPrefFrameRate, Keys::kPrefResolution, Keys::kPrefQuality, Keys::kPrefVolume}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
}

TEST_F(SettingsScreenTest, TheToggleStoresTheFlagAndTheNextResolutionPassesIt) {
  Engine::Ref<SettingsScreen> screen = Open();
  ASSERT_TRUE(screen);
  Cycler(screen, "resolutionCycler")->Previous();
  EXPECT_FALSE(Engine::Screen::FullScreen());

  screen->ToggleFullscreen();
  EXPECT_TRUE(Store::Fullscreen);
  EXPECT_TRUE(Engine::Screen::FullScreen());
  PlayerPrefs::Reload();
  // The fallback of -1 is neither flag value, so a missing key cannot pass for on or off.
  EXPECT_EQ(PlayerPrefs::GetInt(Keys::kPrefFullscreen, -1), 1);

  // Back to windowed by hand: the next resolution change passes the kept flag again.
  Engine::Screen::SetFullScreen(false);
  // The flag comes from the store, not from the engine's current mode: the engine is windowed at
  // this point, yet the change to 1920x1080 turns fullscreen on again.
  Cycler(screen, "resolutionCycler")->Next();
  EXPECT_TRUE(Engine::Screen::FullScreen());
  EXPECT_EQ(Engine::Screen::Width(), 1920);

  screen->ToggleFullscreen();
  EXPECT_FALSE(Engine::Screen::FullScreen());
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt(Keys::kPrefFullscreen, -1), 0);
}

TEST_F(SettingsScreenTest, TheBootScreenAppliesWhatTheScreenStoredAtTheNextStart) {
  // Only set in memory here; the saves made by the moves below write it to the file too, so it is
  // still there after the reload.
  PlayerPrefs::SetString(Keys::kPrefFirstRun, Keys::kFirstRunMarker);
  Engine::Ref<SettingsScreen> screen = Open();
  ASSERT_TRUE(screen);
  Cycler(screen, "frameRateCycler")->Previous();   // 45
  Cycler(screen, "resolutionCycler")->Previous();  // 1600x900
  Cycler(screen, "qualityCycler")->Previous();     // level 1
  Cycler(screen, "volumeCycler")->Previous();      // 80
  screen->ToggleFullscreen();

  // The restart: the run's values and the engine's back to their start, the file read again.
  PlayerPrefs::Reload();
  Store::ResetStatics();
  // These start values all differ from the choices made above. Without them the engine would still
  // hold those choices, and the checks would pass even if the boot screen applied nothing.
  Engine::Screen::SetResolution(1920, 1080, false);
  Engine::Application::SetTargetFrameRate(60);
  Engine::QualitySettings::SetQualityLevel(2, true);
  Engine::AudioListener::SetVolume(1.0f);
  BootViews boot = MakeBootScreen(world_);
  boot.screen->ApplySavedDisplaySettings();

  EXPECT_EQ(Engine::Application::TargetFrameRate(), 45);
  EXPECT_EQ(Engine::Screen::Width(), 1600);
  EXPECT_EQ(Engine::Screen::Height(), 900);
  EXPECT_TRUE(Engine::Screen::FullScreen());
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.8f);
  EXPECT_EQ(Store::FrameRateText, "45");
  EXPECT_EQ(Store::ResolutionText, "1600x900");
  EXPECT_EQ(Store::QualityText, Libs::LibsTexts::kQualityNames[1]);
  EXPECT_EQ(Store::VolumeText, "80");
  EXPECT_TRUE(Store::Fullscreen);
}

// ---- leaving -----------------------------------------------------------------------------------

TEST_F(SettingsScreenTest, SignOutForgetsTheSignInAndOpensSignInAfterFourTenthsOfASecond) {
  const std::string key = *Config::SessionTokens::PrefsKeyB();
  // The same key is filled and saved in both stores, so the reload at the end can tell a removal
  // that reached storage from one made only in memory.
  Engine::ProtectedPrefs::SetString(key, "remembered");
  Engine::ProtectedPrefs::Save();
  PlayerPrefs::SetString(key, "remembered");
  PlayerPrefs::Save();
  Config::SessionTokens::SetSignInToken(std::string("sign-in"));
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  account->LoginName = "demo";
  account->SetBalance(30);
  Store::PendingIdB = 77;
  // Differs from the default of 100, so a sign-out that reset the whole store, instead of only the
  // session's part, would be noticed.
  Store::VolumeText = "40";

  SettingsScreen::SignOut();
  // No frame has been stepped yet: the sign-in and the account are cleared within the call, and
  // only the scene change waits.
  EXPECT_FALSE(Config::SessionTokens::SignInToken());
  EXPECT_TRUE(account->LoginName.empty());
  EXPECT_EQ(account->Balance, 0);
  EXPECT_EQ(Store::PendingIdB, 0);
  EXPECT_EQ(Store::VolumeText, "40");

  world_.StepFrames(20);  // 0.33 s
  EXPECT_TRUE(scenes_.empty());
  // 30 frames in all, 0.5 s, which is past the delay of 0.4 s (24 frames).
  world_.StepFrames(10);
  EXPECT_EQ(scenes_, std::vector<std::string>{"Startup"});

  Engine::ProtectedPrefs::Reload();
  PlayerPrefs::Reload();
  EXPECT_FALSE(Engine::ProtectedPrefs::HasKey(key));
  EXPECT_FALSE(PlayerPrefs::HasKey(key));
}

TEST_F(SettingsScreenTest, ResetAndReturnKeepsTheDisplayAndTheSignInAndOpensTheEntrySelect) {
  Config::SessionTokens::SetSignInToken(std::string("sign-in"));
  Store::PendingIdB = 9;
  Store::StageKey = "stage-x";
  // Neither this size nor the flag below is a start value, so a reset that included the display
  // settings would show.
  Store::ResolutionText = "1600x900";
  Store::Fullscreen = true;
  Managers::SessionValues::SetSelectionNumber(4);

  SettingsScreen::ResetAndReturn();
  EXPECT_EQ(Store::PendingIdB, 0);
  EXPECT_EQ(Store::StageKey, Managers::ManagerTexts::kDefaultStageKey);
  EXPECT_EQ(Store::ResolutionText, "1600x900");
  EXPECT_TRUE(Store::Fullscreen);
  EXPECT_EQ(Managers::SessionValues::SelectionNumber(), 0);
  EXPECT_EQ(Config::SessionTokens::SignInToken(), "sign-in");
  // Three frames are enough because this way out has no 0.4 s wait, unlike the sign-out.
  world_.StepFrames(3);
  EXPECT_EQ(scenes_, std::vector<std::string>{"SessionStart"});
}

TEST_F(SettingsScreenTest, TheLinksCarryTheTokenAndTheLabelTheLinkedText) {
  Config::SessionTokens::SetToken(std::string("tok123"));
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  // An empty second text counts as absent, so the first is shown; once the second has content it
  // takes precedence, as checked below.
  account->SetLinkedTexts(std::string("first@linked"), std::string(""));
  Engine::Ref<SettingsScreen> screen = Open();
  ASSERT_TRUE(screen);
  Engine::Ref<OptionalLabel> label = *screen->FindField<Engine::Ref<OptionalLabel>>("linkedAccountLabel");
  EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
  EXPECT_EQ(SettingsScreen::LinkedAccountText(), "first@linked");
  account->SetLinkedTexts(std::string("first@linked"), std::string("second@linked"));
  EXPECT_EQ(SettingsScreen::LinkedAccountText(), "second@linked");

  // Clicks go through the buttons' own events, so the wiring is tested along with the addresses.
  // The click order is the order expected in the opener's record.
  for (const char* field : {"tokenLinkAButton", "tokenLinkBButton", "fixedLinkButton"}) {
    (*screen->FindField<Engine::Ref<Engine::Button>>(field))->OnClick().Invoke();
  }
  // The session token is appended to the first two links; the third opens unchanged.
  EXPECT_EQ(urls_->Opened(),
            (std::vector<std::string>{std::string(Texts::kTokenLinkA) + "tok123",
                                      std::string(Texts::kTokenLinkB) + "tok123",
                                      std::string(Texts::kFixedLink)}));

  // With neither text present the label is hidden altogether, not shown empty.
  account->SetLinkedTexts(std::nullopt, std::nullopt);
  screen->Refresh();
  EXPECT_FALSE(label->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI::Testing
