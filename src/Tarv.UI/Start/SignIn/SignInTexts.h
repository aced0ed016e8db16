#pragma once
// The fixed texts of the sign-in panel: the two preference keys of the remembered name and
// password (the remembered token's key is SessionTokens::PrefsKeyB), the presence texts, the
// alert titles and messages (their wording is ours), the backend statuses the panel tells
// apart, the two web addresses and the shipped prefab.
// Owned by: constants. Thread: any.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tarv::UI::SignInTexts {

// ---- remembered values (Engine::ProtectedPrefs only, never PlayerPrefs)
inline constexpr std::string_view kNamePrefsKey = "orlith.signin.name";
inline constexpr std::string_view kPasswordPrefsKey = "orlith.signin.password";

inline constexpr std::string_view kPresenceDetails = "Signing in";
inline constexpr std::string_view kPresenceState = "At the sign-in screen";

// ---- the alerts
inline constexpr std::string_view kAlertTitle = "Sign in";
inline constexpr std::string_view kEmptyFieldMessage = "Please enter your user name and password.";
inline constexpr std::string_view kNameTooShortMessage =
    "The user name must be at least 4 characters long.";
inline constexpr std::string_view kPasswordTooShortMessage =
    "The password must be at least 4 characters long.";
inline constexpr std::string_view kRejectedMessage = "The user name or the password is wrong.";
inline constexpr std::string_view kLockedTitle = "Account locked";
inline constexpr std::string_view kLockedMessage =
    "This account is locked. The support page tells you how to unlock it.";
inline constexpr std::string_view kLockedButtonLabel = "Support page";
// Shown when the sign-in scene opens because the backend refused the session token.
inline constexpr std::string_view kSignInEndedTitle = "Signed out";
inline constexpr std::string_view kSignInEndedMessage =
    "Your sign-in has ended. Please sign in again.";

// The shortest name (after the trim) and password the panel sends, in UTF-16 units.
inline constexpr std::size_t kMinimumNameLength = 4;
inline constexpr std::size_t kMinimumPasswordLength = 4;

// ---- the backend's refusals the panel tells apart
inline constexpr std::int32_t kRejectedStatus = 401;
inline constexpr std::int32_t kForbiddenStatus = 403;
inline constexpr std::int32_t kLockedStatus = 423;

// ---- the web pages: A behind the panel's page button, B behind the locked alert's button
inline constexpr std::string_view kPageAddressA = "https://orlith.example/help/sign-in";
inline constexpr std::string_view kPageAddressB = "https://orlith.example/support/unlock";

// ---- log names of the two actions, and why an answer is refused before anything is kept
inline constexpr std::string_view kSignInActionId = "sign-in";
inline constexpr std::string_view kTokenSignInActionId = "remembered-token sign-in";
inline constexpr std::string_view kIncompleteAnswer =
    "the sign-in answer carries no account or no session token";

// The shipped prefab document (built-in resources, without the extension).
inline constexpr std::string_view kPrefab = "UI/SignIn/SignInPanel";

}  // namespace Tarv::UI::SignInTexts
