#pragma once
// The operations screens call at the edges of a flow (the sign-out that ends the whole session
// is SettingsScreen::SignOut). ScreenShortcuts puts the player's context back to the guided
// first battle's key and opens its battle scene (ReloadTarget); recognises the backend error after which a screen does
// that instead of showing the error; and guards the entry into the checked scene
// (EntryChecked) behind a level and a profile flag.
// Owned by: static functions (the context they write lives in ScreenStateStore and
// SessionValues). Thread: main thread.

#include <cstdint>
#include <exception>
#include <string_view>

#include "Tarv.UI/Kit/Scenes/SceneLinkTexts.h"

namespace Tarv::UI {

class ScreenShortcuts {
 public:
  ScreenShortcuts() = delete;

  // The context key the reset writes: the guided first battle's, which the command panel
  // and the catalogue battle scene recognise.
  static constexpr std::string_view kResetContextKey = SceneLinkTexts::kTutorialContextKey;
  // The backend's error code for "the player's context is stale: start again from the hub".
  static constexpr std::string_view kStateResetErrorCode = "context_reset_required";
  // The checked scene needs a level above this and the first profile flag record's third
  // flag.
  static constexpr std::int64_t kRequiredLevel = 20;
  // The alert texts of a refused entry; the locked title is the candidate list's.
  static constexpr std::string_view kLockedTitle = "Locked";
  static constexpr std::string_view kLevelFormat = "Reach level {0} to enter.";
  static constexpr std::string_view kFlagTitle = "Not unlocked yet";
  static constexpr std::string_view kFlagMessage = "Finish the guided first battle to enter.";

  // ---- The context reset
  // The context key and value of ScreenStateStore and the selection key and number of
  // SessionValues become the reset key and 1; then the battle scene (ReloadTarget) opens.
  static void ResetStateAndOpen();
  // True for a backend failure (Http::ApiException) whose error record carries the reset
  // code, unless the context already is the reset key (that scene is where the player goes,
  // so its own failures are shown). False for anything else, none included.
  static bool IsStateResetError(const std::exception_ptr& error);
  static bool IsStateResetError(const std::exception* error);
  static void Warn(std::string_view text);

  // ---- The gated entry
  // The player state manager's level (its first 64-bit profile value). A missing manager or
  // profile is the caller's fault (NullReferenceError).
  static std::int64_t GetPlayerLevel();
  static bool HasRequiredLevel();
  // False when the profile has no first flag record.
  static bool HasRequiredFlag();
  // The level, and only when it holds, the flag.
  static bool CanEnter();
  // Explains the first condition that fails in the alert popup and answers false; with both
  // met, shows the loading overlay and opens the checked scene and answers true.
  static bool TryEnter();
  static void ShowAlert(std::string_view title, std::string_view message);
};

}  // namespace Tarv::UI
