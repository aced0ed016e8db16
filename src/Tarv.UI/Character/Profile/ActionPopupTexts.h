#pragma once
// The profile's action popups' own display texts and log lines: rename, code entry and link
// notice (the key texts they compare are in Tarv.Config/KeyTexts.h, their names and child paths
// in PopupNames.h).
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::ActionPopupTexts {

// ---- rename
inline constexpr std::string_view kDefaultInput = "";
inline constexpr std::string_view kRenameErrorTitle = "Name not accepted";
inline constexpr std::string_view kNameEmpty = "Please enter a name.";
inline constexpr std::string_view kNameTooShort = "The name must have at least 4 characters.";
inline constexpr std::string_view kNameTooLong = "The name may have at most 20 characters.";
inline constexpr std::string_view kNameBadCharacters = "The name may not hold control characters.";
inline constexpr std::string_view kSuccessTitle = "Done";
inline constexpr std::string_view kRenameSuccess = "Your name has been changed.";
inline constexpr std::size_t kNameMinUnits = 4;   // UTF-16 code units, inclusive
inline constexpr std::size_t kNameMaxUnits = 20;  // UTF-16 code units, inclusive
inline constexpr std::int64_t kRenameFeeStatusA = 3;
inline constexpr std::int64_t kRenameFee = 5;
inline constexpr std::string_view kPreviewFailedLog = "RenamePopup: the preview did not load: {0}";

// ---- code entry
inline constexpr std::size_t kCodeMinLength = 4;
inline constexpr std::string_view kCodeTooShort = "The code must have at least 4 characters.";
inline constexpr std::string_view kCodeTooManyAttempts = "Too many attempts. Please try later.";
inline constexpr std::string_view kCodeK1Message = "This code does not exist.";
inline constexpr std::string_view kCodeK2Message = "This code has expired.";
inline constexpr std::string_view kCodeK3Message = "This code has already been used.";
inline constexpr std::string_view kCodeSuccess = "The code was accepted.";

// ---- link notice
inline constexpr std::string_view kNoticeFailedLog =
    "LinkNoticePopup: the notice did not load: {0}";
inline constexpr std::string_view kNoticeShownFailedLog =
    "LinkNoticePopup: the shown notification failed: {0}";

}  // namespace Tarv::UI::ActionPopupTexts
