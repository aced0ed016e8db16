#pragma once
// The info screens' fixed texts: the three tabs' keys and titles, the profile summary's
// status texts and the kind labels.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::Panels::InfoTexts {

// ---- the tabbed info screen
inline constexpr std::string_view kTabKeyA = "rules";
inline constexpr std::string_view kTabKeyB = "rewards";
inline constexpr std::string_view kTabKeyC = "history";
inline constexpr std::string_view kTabTitleA = "How battles work";
inline constexpr std::string_view kTabTitleB = "Rewards";
inline constexpr std::string_view kTabTitleC = "Your history";

// ---- the profile summary
inline constexpr std::string_view kStatusTextS0 = "Standard account";
inline constexpr std::string_view kStatusTextS1 = "Supporter account";

// ---- the kind labels (index 1 to 8; any other index takes the default)
inline constexpr std::string_view kKindLabels[8] = {"Wanderer", "Guardian", "Ranger", "Sage",
                                                    "Warden",   "Seeker",   "Herald", "Champion"};
inline constexpr std::string_view kKindLabelDefault = "Newcomer";

}  // namespace Tarv::UI::Panels::InfoTexts
