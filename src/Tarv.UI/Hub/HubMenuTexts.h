#pragma once
// The fixed texts of the hub's menus, links panel, entry view and arrival (their wording is ours).
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::HubMenuTexts {

// A menu target that is not part of this build; {0} is its class name.
inline constexpr std::string_view kTargetNotAvailable = "{0} is not available";
// The key router's web address (its web-link key).
inline constexpr std::string_view kMenuWebAddress = "https://orlith.example/community";
// The links panel's alert for a reward that was claimed already.
inline constexpr std::string_view kLinkClaimedTitle = "Already claimed";
inline constexpr std::string_view kLinkClaimedText = "You have already received this link's reward.";

}  // namespace Tarv::UI::HubMenuTexts
