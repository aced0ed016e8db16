/*
 * Runs a three-tab screen and the static entry point that brings it up from elsewhere. FocusOrOpen
 * switches a live screen in place; otherwise it sets pending_, shows the loading overlay and
 * changes scene. The new screen reads that flag in ApplyStartTab and hides the overlay in Start. A
 * start-up hook hands FocusOrOpen to the screen link popups before a scene loads.
 */
#include "Tarv.UI/Character/Profile/TabbedInfoScreen.h"

#include <string>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Character/Profile/InfoTexts.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::Panels {

namespace TabTexts = InfoTexts;

// pending_ is static and outlives scenes, so it needs an explicit reset.
ENGINE_STATIC_RESET("Tarv::UI::Panels::TabbedInfoScreen", { TabbedInfoScreen::ClearPending(); })
ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad, &TabbedInfoScreen::InstallAsScreenLink)

void TabbedInfoScreen::InstallAsScreenLink() {
  ScreenLinkPopup::FocusOrOpen() = &TabbedInfoScreen::FocusOrOpen;
}

void TabbedInfoScreen::FocusOrOpen() {
  if (HasInstance()) {
    if (auto screen = TryGetInstance()) {
      screen->ShowTabB();
      return;
    }
  }
  // Set before the scene change, because the screen that reads it is created by that change.
  pending_ = true;
  Core::LoadingOverlay::Instance()->Show();
  Core::ScreenNavigator::OpenFocusTargetScene();
}

void TabbedInfoScreen::ExitToHub() {
  Core::LoadingOverlay::Instance()->Show();
  Core::ScreenNavigator::OpenHomeScene();
}

void TabbedInfoScreen::Start() {
  if (backButton_) backButton_->OnClick().AddListener(Engine::Delegate<>(&TabbedInfoScreen::ExitToHub));
  auto wire = [this](const Engine::Ref<Engine::Button>& button, void (TabbedInfoScreen::*show)()) {
    if (button) button->OnClick().AddListener(Engine::Delegate<>::Bind(this, show));
  };
  wire(tabAButton_, &TabbedInfoScreen::ShowTabA);
  wire(tabBButton_, &TabbedInfoScreen::ShowTabB);
  wire(tabCButton_, &TabbedInfoScreen::ShowTabC);
  // The overlay the opening step showed.
  if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
}

void TabbedInfoScreen::OnEnable() { ApplyStartTab(); }

void TabbedInfoScreen::ApplyStartTab() {
  if (pending_) {
    // Cleared as it is used, so the next call selects the first tab.
    pending_ = false;
    ShowTabB();
    return;
  }
  SelectTab(TabTexts::kTabKeyA);
  if (titleText_) titleText_->SetText(std::string(TabTexts::kTabTitleA));
}

// Switches content only; the title is left to the callers. A key that matches none of the three
// hides all the content objects.
void TabbedInfoScreen::SelectTab(std::string_view key) {
  if (tabAContent_) tabAContent_->SetActive(key == TabTexts::kTabKeyA);
  if (tabBContent_) tabBContent_->SetActive(key == TabTexts::kTabKeyB);
  if (tabCContent_) tabCContent_->SetActive(key == TabTexts::kTabKeyC);
}

void TabbedInfoScreen::ShowTabA() {
  SelectTab(TabTexts::kTabKeyA);
  if (titleText_) titleText_->SetText(std::string(TabTexts::kTabTitleA));
}

void TabbedInfoScreen::ShowTabB() {
  SelectTab(TabTexts::kTabKeyB);
  if (titleText_) titleText_->SetText(std::string(TabTexts::kTabTitleB));
}

void TabbedInfoScreen::ShowTabC() {
  SelectTab(TabTexts::kTabKeyC);
  if (titleText_) titleText_->SetText(std::string(TabTexts::kTabTitleC));
}

void TabbedInfoScreenStarter::Start() { TabbedInfoScreen::Instance()->ApplyStartTab(); }

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::TabbedInfoScreen)
