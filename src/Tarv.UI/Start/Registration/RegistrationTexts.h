#pragma once
// The fixed texts of the registration panel: titles and messages (their wording is ours), the
// backend's refusal codes, the mail pattern, the presence texts and the terms address.
// Owned by: constants. Thread: any.

#include <cstddef>
#include <string_view>

namespace Tarv::UI::RegistrationTexts {

inline constexpr std::string_view kPresenceDetails = "Creating an account";
inline constexpr std::string_view kPresenceState = "Filling in the form";

inline constexpr std::string_view kErrorTitle = "Registration";
inline constexpr std::string_view kSuccessTitle = "Welcome";
inline constexpr std::string_view kSuccessText =
    "Your account was created. You can sign in with it now.";

// Local checks, in the order they run.
inline constexpr std::string_view kMissingInput = "Please fill in every field.";
inline constexpr std::string_view kNameTooShort = "The name must be at least 4 characters long.";
inline constexpr std::string_view kInvalidMail = "Please enter a valid e-mail address.";
inline constexpr std::string_view kPasswordTooShort =
    "The password must be at least 4 characters long.";
inline constexpr std::string_view kPasswordMismatch = "The two passwords do not match.";

// The shortest name and password the form sends, in UTF-16 units after the name's trim.
inline constexpr std::size_t kMinimumNameLength = 4;
inline constexpr std::size_t kMinimumPasswordLength = 4;

// A mail address: something, one '@', something with a dot inside, no blanks anywhere.
inline constexpr std::string_view kMailPattern = R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)";

// The backend's refusals: status 409 with one of two codes, 400 with one of three.
inline constexpr int kConflictStatus = 409;
inline constexpr int kBadRequestStatus = 400;
inline constexpr std::string_view kCodeNameTaken = "name_taken";
inline constexpr std::string_view kCodeMailTaken = "mail_taken";
inline constexpr std::string_view kCodeNameInvalid = "name_invalid";
inline constexpr std::string_view kCodeMailInvalid = "mail_invalid";
inline constexpr std::string_view kCodeCodeInvalid = "code_invalid";

inline constexpr std::string_view kNameTaken = "This name is already taken.";
inline constexpr std::string_view kMailTaken = "This e-mail address is already registered.";
inline constexpr std::string_view kNameInvalid = "The server did not accept this name.";
inline constexpr std::string_view kMailInvalid = "The server did not accept this e-mail address.";
inline constexpr std::string_view kCodeInvalid = "This code is not valid.";

inline constexpr std::string_view kTermsAddress = "https://orlith.example/terms";

// The code section's arrow, in degrees about z.
inline constexpr float kArrowExpandedDegrees = 90.0f;
inline constexpr float kArrowCollapsedDegrees = -90.0f;
inline constexpr float kExpandSeconds = 0.25f;
inline constexpr float kScrollSeconds = 0.25f;

inline constexpr std::string_view kActionId = "registration";

// The shipped prefab document (built-in resources, without the extension).
inline constexpr std::string_view kPrefab = "UI/Registration/RegistrationPanel";

}  // namespace Tarv::UI::RegistrationTexts
