#pragma once
// The fixed texts and numbers of the share code popup and its entry rows: the code pattern, the
// copied toast, the refusal and submit texts, the count and date formats, the action names and
// the log line.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::ShareCodeTexts {

// ---- the share code popup
// The share code: eight letters (upper case) or digits.
inline constexpr std::string_view kShareCodePattern = "^[A-Z0-9]{8}$";
inline constexpr std::string_view kCopiedToast = "Code copied";
inline constexpr float kCopiedToastSeconds = 1.3f;
inline constexpr std::string_view kBadCodeTitle = "Invalid code";
inline constexpr std::string_view kBadCodeMessage = "A code has eight letters or digits.";
inline constexpr std::string_view kSubmitTitle = "Code accepted";
inline constexpr std::string_view kSubmitLastFormat = "Code {0} accepted. You cannot enter more codes.";
inline constexpr std::string_view kSubmitFormat = "Code {0} accepted. You can enter {1} more.";
inline constexpr std::string_view kTotalSuffix = " invited";
inline constexpr std::string_view kCountFormat = "{0:0.#}";
inline constexpr std::string_view kThousandsSuffix = "K";
inline constexpr std::string_view kMillionsSuffix = "M";
inline constexpr std::string_view kFallbackName = "Player";
inline constexpr std::string_view kStatusA = "active";
inline constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm";
inline constexpr std::string_view kLoadAction = "share-code-load";
inline constexpr std::string_view kPageAction = "share-code-page";
inline constexpr std::string_view kSubmitAction = "share-code-submit";
inline constexpr std::string_view kNoToastLog = "share code: no toast panel to confirm the copy";

}  // namespace Tarv::UI::ShareCodeTexts
