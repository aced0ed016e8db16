/*
 * Builds the option lists, shows the current choices and puts a changed choice into effect. Awake
 * builds the lists and Start connects cyclers and buttons to their handlers. Show leads to
 * Refresh, which looks up ScreenStateStore's texts in the lists by option id; a cycler's change
 * comes back through ApplyOption, which writes the same id to the preferences and the store, so
 * the next Refresh finds it. The sign-out, return and link actions use no instance state.
 */
#include "Tarv.UI/Settings/SettingsScreen.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Lifetime/SignOut.h"
#include "Tarv.Game/Session/DeviceTierProbe.h"
#include "Tarv.Libs/DisplaySettings.h"
#include "Tarv.Libs/LibsTexts.h"
#include "Tarv.Libs/Platform.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Settings/SettingsTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/scene/Application.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Screen.h"

namespace Tarv::UI::DataScreens {

namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = SettingsTexts;
using Store = Managers::ScreenStateStore;

// For options whose displayed text is also the stored value: frame rates, resolutions and volumes.
// Qualities have separate labels.
CyclerOption Same(std::string_view text) { return CyclerOption{std::string(text), std::string(text)}; }

// Returns none when the value is not in the list, for example a stored "120" where the frame rates
// end at "60". The cycler is then given no selection, and the stored value stays as it is.
std::optional<CyclerOption> FirstWithValue(const std::vector<CyclerOption>& list,
                                           const std::string& value) {
  for (const CyclerOption& option : list) {
    if (option.id == value) return option;
  }
  return std::nullopt;
}

// "1280x720" as width and height; none for a text of another form.
std::optional<std::pair<std::int32_t, std::int32_t>> SizeOf(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = Engine::NumberFormat::TryParseInt32(text.substr(0, x));
  const auto height = Engine::NumberFormat::TryParseInt32(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return std::make_pair(*width, *height);
}

// Turns a required field left unassigned into an error that names it. Optional fields are tested
// with a plain if instead, and their features are left out when absent.
template <class T>
T& Required(Engine::Ref<T>& field, std::string_view name) {
  if (!field) throw Engine::NullReferenceError("SettingsScreen: " + std::string(name) + " is not assigned");
  return *field;
}

void OpenWithToken(std::string_view address) {
  // The token goes only to the browser: never into a log line.
  std::string url(address);
  // Without a session token the address is opened as it stands.
  if (const std::optional<std::string>& token = Config::SessionTokens::Token()) url += *token;
  Engine::Application::OpenURL(url);
}

}  // namespace

void SettingsScreen::Awake() {
  PopupScreen::Awake();
  // The window's close takes the whole screen down, not only the window.
  PopupWindow::HostWindow(*this);
  BuildOptions();
}

// Clears the lists first, so a second call rebuilds them instead of doubling the entries. The
// order of insertion is the order given to the cyclers; nothing is sorted.
void SettingsScreen::BuildOptions() {
  frameRates_.clear();
  resolutions_.clear();
  qualities_.clear();
  volumes_.clear();
  for (std::string_view rate : Texts::kFrameRates) frameRates_.push_back(Same(rate));
  if (Libs::Platform::IsDesktop()) {
    frameRates_.push_back(Same(Texts::kDesktopFrameRate));
    std::unordered_set<std::string> seen;
    const Engine::Resolution screen = Engine::Screen::CurrentResolution();
    for (std::string_view preset : Texts::kResolutionPresets) {
      const auto size = SizeOf(preset);
      // Both sides must fit. On a 1920x1080 screen seven of the ten presets pass, while 2560x1440,
      // 3840x2160 and 2048x1152 fall out. Only listed presets enter seen, so one that did not fit
      // can still come in below as a display mode.
      if (size && size->first <= screen.width && size->second <= screen.height) {
        seen.insert(std::string(preset));
        resolutions_.push_back(Same(preset));
      }
    }
    for (const Engine::Resolution& mode : Engine::Screen::Resolutions()) {
      // Guards the division below against a mode without a height.
      if (mode.height <= 0) continue;
      const float ratio = static_cast<float>(mode.width) / static_cast<float>(mode.height);
      // 1360x768 gives about 1.7708, some 0.007 from the wide ratio, and is kept; 1920x1200 gives
      // 1.6 and is skipped.
      if (std::fabs(ratio - Texts::kWideRatio) >= Texts::kWideTolerance) continue;
      std::string text = Engine::Format(Texts::kModeFormat, mode.width, mode.height);
      // insert reports false for a text already present, which drops modes equal to a listed
      // preset as well as modes reported more than once with the same size.
      if (seen.insert(text).second) resolutions_.push_back(Same(text));
    }
  } else {
    resolutions_.push_back(Same(Texts::kResolutionPresets[Texts::kMobilePresetA]));
    resolutions_.push_back(Same(Texts::kResolutionPresets[Texts::kMobilePresetB]));
  }
  // Pairs the label the player reads with the quality name that is stored and applied; both arrays
  // are indexed by level, so their order must match.
  const auto addQuality = [this](std::size_t level) {
    qualities_.push_back(CyclerOption{std::string(Texts::kQualityLabels[level]),
                                      std::string(Libs::LibsTexts::kQualityNames[level])});
  };
  for (std::size_t level = 0; level <= 2; ++level) addQuality(level);
  // Levels 3 and 4 are decided separately, so a list may run 0, 1, 2, 4. A position in qualities_
  // is therefore not a quality level.
  if (Game::DeviceTierProbe::CanUseHighPreset()) addQuality(3);
  if (!Engine::Application::IsMobilePlatform()) addQuality(4);
  for (std::string_view volume : Texts::kVolumes) volumes_.push_back(Same(volume));
}

void SettingsScreen::Start() {
  // The table refers to the member fields themselves and lives only during Start. The name serves
  // the error text, the kind tells ApplyOption which setting changed.
  const struct {
    Engine::Ref<OptionCycler>& cycler;
    std::string_view name;
    std::string_view kind;
  } cyclers[] = {{frameRateCycler_, "frame rate cycler", Texts::kKindFrameRate},
                 {resolutionCycler_, "resolution cycler", Texts::kKindResolution},
                 {qualityCycler_, "quality cycler", Texts::kKindQuality},
                 {volumeCycler_, "volume cycler", Texts::kKindVolume}};
  Engine::Ref<SettingsScreen> self(this);
  for (const auto& c : cyclers) {
    // Copied out of the table because the handler outlives it; the view stays valid, as it points
    // at a constant text.
    const std::string_view kind = c.kind;
    Required(c.cycler, c.name).changed.Add([self, kind](const CyclerOption& entry) {
      if (self) self->ApplyOption(kind, entry);
    });
  }
  Required(fullscreenButton_, "fullscreen button")
      .OnClick()
      .AddListener(Engine::Delegate<>::Bind(this, &SettingsScreen::ToggleFullscreen));
  // Bound to a member function because the action itself is static, and the delegate here takes an
  // object with one of its methods. The link and return buttons follow the same pattern.
  Required(signOutButton_, "sign-out button")
      .OnClick()
      .AddListener(Engine::Delegate<>::Bind(this, &SettingsScreen::OnSignOutClicked));
  Required(tokenLinkAButton_, "first token link button")
      .OnClick()
      .AddListener(Engine::Delegate<>::Bind(this, &SettingsScreen::OnTokenLinkAClicked));
  Required(fixedLinkButton_, "fixed link button")
      .OnClick()
      .AddListener(Engine::Delegate<>::Bind(this, &SettingsScreen::OnFixedLinkClicked));
  if (tokenLinkBButton_) {
    tokenLinkBButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &SettingsScreen::OnTokenLinkBClicked));
  }
  if (returnButton_) {
    returnButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &SettingsScreen::OnReturnClicked));
  }
}

void SettingsScreen::Show() {
  GetGameObject()->SetActive(true);
  // This check covers popup_ for the next line too, which uses it directly.
  Required(popup_, "popup window").Panel()->SetActive(true);
  popup_->Show();
  Required(caption_, "caption").SetText(std::string(Texts::kCaption));
  Refresh();
}

// Reads the store's texts, not the preferences, so it shows what is in effect in this run. Safe to
// repeat: it replaces the cyclers' options and selections and adds no handlers.
void SettingsScreen::Refresh() {
  selectedFrameRate_ = FirstWithValue(frameRates_, Store::FrameRateText);
  selectedVolume_ = FirstWithValue(volumes_, Store::VolumeText);
  selectedQuality_ = FirstWithValue(qualities_, Store::QualityText);
  // Off the desktop the resolution row is hidden and its cycler gets no options here, though Start
  // still requires the cycler to be assigned.
  if (Libs::Platform::IsDesktop()) {
    selectedResolution_ = FirstWithValue(resolutions_, Store::ResolutionText);
    Required(resolutionCycler_, "resolution cycler").SetOptions(resolutions_, selectedResolution_);
    if (resolutionRow_) resolutionRow_->SetActive(true);
  } else if (resolutionRow_) {
    resolutionRow_->SetActive(false);
  }
  Required(frameRateCycler_, "frame rate cycler").SetOptions(frameRates_, selectedFrameRate_);
  Required(qualityCycler_, "quality cycler").SetOptions(qualities_, selectedQuality_);
  Required(volumeCycler_, "volume cycler").SetOptions(volumes_, selectedVolume_);
  if (extraSection_) extraSection_->SetActive(showExtraSection_);
  if (linkedAccountLabel_) {
    // The label is hidden both when there is no account manager and when the account has no linked
    // text.
    Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
    if (account && account->HasLinkedText()) {
      linkedAccountLabel_->SetText(LinkedAccountText());
    } else {
      linkedAccountLabel_->GetGameObject()->SetActive(false);
    }
  }
}

// The four branches take the same steps: preference, selected option, live setting, store text.
// Picking "45" as the frame rate writes "45" to the preference, passes it to DisplaySettings and
// leaves it in Store::FrameRateText, where Refresh looks for it.
void SettingsScreen::ApplyOption(std::string_view kind, const CyclerOption& entry) {
  if (kind == Texts::kKindFrameRate) {
    Engine::PlayerPrefs::SetString(Keys::kPrefFrameRate, entry.id);
    selectedFrameRate_ = entry;
    Libs::DisplaySettings::SetFrameRate(entry.id);
    Store::FrameRateText = entry.id;
  } else if (kind == Texts::kKindResolution) {
    Engine::PlayerPrefs::SetString(Keys::kPrefResolution, entry.id);
    selectedResolution_ = entry;
    // Passes the current fullscreen flag along, so a new size is applied with the window mode the
    // player last chose.
    Libs::DisplaySettings::SetResolution(entry.id, Store::Fullscreen);
    Store::ResolutionText = entry.id;
  } else if (kind == Texts::kKindQuality) {
    Engine::PlayerPrefs::SetString(Keys::kPrefQuality, entry.id);
    selectedQuality_ = entry;
    Libs::DisplaySettings::SetQuality(entry.id);
    Store::QualityText = entry.id;
  } else if (kind == Texts::kKindVolume) {
    Engine::PlayerPrefs::SetString(Keys::kPrefVolume, entry.id);
    selectedVolume_ = entry;
    Libs::DisplaySettings::SetVolume(entry.id);
    Store::VolumeText = entry.id;
  }
  // One save serves whichever branch ran.
  Engine::PlayerPrefs::Save();
}

// The store's flag is the source of the current state: true becomes false and is saved as 0. It is
// updated here because a later resolution change reads it.
void SettingsScreen::ToggleFullscreen() {
  const bool flag = !Store::Fullscreen;
  Store::Fullscreen = flag;
  // The boot screen reads the flag as a whole number, 0 for windowed.
  Engine::PlayerPrefs::SetInt(Keys::kPrefFullscreen, flag ? 1 : 0);
  Engine::PlayerPrefs::Save();
  Libs::DisplaySettings::SetFullScreen(flag);
}

void SettingsScreen::Close() { PopupScreen::Close(); }

void SettingsScreen::SignOut() { Game::SignOut::Run(); }

void SettingsScreen::ResetAndReturn() {
  // Both resets come before the navigation, so the scene that opens starts from the reset values.
  Managers::SessionValues::Reset();
  Store::Reset();
  Core::ScreenNavigator::OpenSessionStartScene();
}

void SettingsScreen::OpenTokenLinkA() { OpenWithToken(Texts::kTokenLinkA); }
void SettingsScreen::OpenTokenLinkB() { OpenWithToken(Texts::kTokenLinkB); }
// Goes straight to OpenURL instead of through OpenWithToken, so this page receives no token.
void SettingsScreen::OpenFixedLink() { Engine::Application::OpenURL(Texts::kFixedLink); }

// Gives an empty text without an account manager, and also when both linked texts are empty;
// Refresh asks HasLinkedText before using the result.
std::string SettingsScreen::LinkedAccountText() {
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  if (!account) return {};
  return account->LinkedTextB.empty() ? account->LinkedTextA : account->LinkedTextB;
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::SettingsScreen)
