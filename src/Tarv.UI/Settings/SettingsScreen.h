#pragma once
// The settings screen: four option cyclers (frame rate, resolution, quality, volume), a
// fullscreen switch, sign-out, three web links and the return to the entry select. Every move
// of a cycler applies its choice at once (Libs::DisplaySettings), keeps it in ScreenStateStore's
// display texts and stores it under the boot screen's preference key, saving every time; the
// boot screen applies the stored values at the next start. The option lists are built once when
// the screen wakes: the resolution row (a desktop only) lists the presets that fit the screen,
// then the display modes of about 16:9 not listed yet; qualities 0 to 2, then 3 where the device
// allows the high preset, then 4 off mobile platforms.
// SignOut and ResetAndReturn are static: the hub and the entry select call them without a
// screen, and the sign-in scene opens 0.4 s of game time after a sign-out on the coroutine host,
// when the screen may be gone.
// Owned by: its GameObject (a registry popup of Home, hidden until shown). Thread: main thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Controls/StepperControls.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "Tarv.UI/Kit/Widgets/DisplayWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::DataScreens {

class SettingsScreen final : public PopupScreen {
  ENGINE_COMPONENT(SettingsScreen, PopupScreen)
  ENGINE_FIELDS(frameRateCycler_, resolutionCycler_, qualityCycler_, volumeCycler_,
                fullscreenButton_, signOutButton_, tokenLinkAButton_, fixedLinkButton_,
                tokenLinkBButton_, returnButton_, resolutionRow_, extraSection_,
                showExtraSection_, caption_, linkedAccountLabel_)
  ENGINE_INVOKABLE(Show, Close)

 public:
  SettingsScreen() = default;

  // Opens the screen with the pop-in and shows the current value of every option.
  void Show();
  void Refresh();
  // kind is one of SettingsTexts' four kinds; any other only saves the preferences.
  void ApplyOption(std::string_view kind, const CyclerOption& entry);
  void ToggleFullscreen();
  void Close() override;

  // Forgets the stored sign-in (both preference stores, saved), clears the account, publishes
  // the session reset (its clean-ups run on it), resets the screen state (the display texts
  // stay) and opens the sign-in scene 0.4 s of game time later.
  static void SignOut();
  // The session's values and the screen state go back to their start (the sign-in and the
  // display settings stay); the entry select opens behind the overlay.
  static void ResetAndReturn();
  static void OpenTokenLinkA();
  static void OpenTokenLinkB();
  static void OpenFixedLink();
  // The account's second linked text when it is not empty, else the first.
  static std::string LinkedAccountText();

  const std::vector<CyclerOption>& FrameRates() const { return frameRates_; }
  const std::vector<CyclerOption>& Resolutions() const { return resolutions_; }
  const std::vector<CyclerOption>& Qualities() const { return qualities_; }
  const std::vector<CyclerOption>& Volumes() const { return volumes_; }
  const std::optional<CyclerOption>& SelectedFrameRate() const { return selectedFrameRate_; }
  const std::optional<CyclerOption>& SelectedResolution() const { return selectedResolution_; }
  const std::optional<CyclerOption>& SelectedQuality() const { return selectedQuality_; }
  const std::optional<CyclerOption>& SelectedVolume() const { return selectedVolume_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BuildOptions();
  void OnSignOutClicked() { SignOut(); }
  void OnReturnClicked() { ResetAndReturn(); }
  void OnTokenLinkAClicked() { OpenTokenLinkA(); }
  void OnTokenLinkBClicked() { OpenTokenLinkB(); }
  void OnFixedLinkClicked() { OpenFixedLink(); }

  Engine::Ref<OptionCycler> frameRateCycler_;
  Engine::Ref<OptionCycler> resolutionCycler_;
  Engine::Ref<OptionCycler> qualityCycler_;
  Engine::Ref<OptionCycler> volumeCycler_;
  Engine::Ref<Engine::Button> fullscreenButton_;
  Engine::Ref<Engine::Button> signOutButton_;
  Engine::Ref<Engine::Button> tokenLinkAButton_;
  Engine::Ref<Engine::Button> fixedLinkButton_;
  Engine::Ref<Engine::Button> tokenLinkBButton_;  // optional
  Engine::Ref<Engine::Button> returnButton_;      // optional
  Engine::Ref<Engine::GameObject> resolutionRow_;
  Engine::Ref<Engine::GameObject> extraSection_;
  bool showExtraSection_ = true;
  Engine::Ref<Engine::Text> caption_;
  Engine::Ref<OptionalLabel> linkedAccountLabel_;  // optional

  std::vector<CyclerOption> frameRates_;
  std::vector<CyclerOption> qualities_;
  std::vector<CyclerOption> resolutions_;
  std::vector<CyclerOption> volumes_;
  std::optional<CyclerOption> selectedFrameRate_;
  std::optional<CyclerOption> selectedQuality_;
  std::optional<CyclerOption> selectedResolution_;
  std::optional<CyclerOption> selectedVolume_;
};

}  // namespace Tarv::UI::DataScreens
