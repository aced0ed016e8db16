#pragma once
// The fixed texts of the entry select screen and its limit notice (their wording is ours).
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::EntrySelectTexts {

// ---- rich presence
inline constexpr std::string_view kPresenceDetails = "Choosing an entry";
inline constexpr std::string_view kPresenceState = "At the entry select screen";

// ---- log lines: a fixed prefix, then the failure's full text
inline constexpr std::string_view kFailureLogPrefix = "Entry select: the request failed: ";
// The action ids the kit's runner names in its own lines.
inline constexpr std::string_view kListAction = "entry-list";
inline constexpr std::string_view kDeleteAction = "entry-delete";
inline constexpr std::string_view kSignInAction = "entry-sign-in";
inline constexpr std::string_view kEnterAction = "entry-enter";
inline constexpr std::string_view kNoTokenAnswer = "the entry sign-in answered no token";

// ---- the content prepared before the game opens: prefix + id + separator + id
inline constexpr std::string_view kContentKeySeparator = "/";
inline constexpr std::string_view kContentLabel = "entry-equipment";

// ---- the limit notice's panel
inline constexpr std::string_view kLinkPanelParameter = "Shown";
inline constexpr float kLinkPanelHideSeconds = 0.4f;
inline constexpr std::string_view kLinkPanelAddress = "https://orlith.example/entries";

// ---- the slot cell's pointer feedback
inline constexpr float kPressedScale = 0.97f;
inline constexpr float kHoverScaleX = 1.04f;
inline constexpr float kHoverScaleY = 1.06f;
inline constexpr float kHoverScaleZ = 1.04f;

}  // namespace Tarv::UI::EntrySelectTexts
