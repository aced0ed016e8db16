#pragma once
// The fixed texts of the hub's menus, menu bars, links panel, entry view and arrival (their
// wording is ours).
// Owned by: constants. Thread: any.

#include <string_view>

#include "Tarv.Core/Content/ScreenNavigator.h"

namespace Tarv::UI::HubMenuTexts {

// A menu target that is not part of this build; {0} is its class name.
inline constexpr std::string_view kTargetNotAvailable = "{0} is not available";
// The key router's web address (its web-link key).
inline constexpr std::string_view kMenuWebAddress = "https://orlith.example/community";
// The links panel's alert for a reward that was claimed already.
inline constexpr std::string_view kLinkClaimedTitle = "Already claimed";
inline constexpr std::string_view kLinkClaimedText = "You have already received this link's reward.";

// The hub's and the arena's menu bars: their entry keys, prefixes and the arena bar's exit.
inline void OpenBarBScene() { Core::ScreenNavigator::OpenHubSectionScene4(); }

inline constexpr std::string_view kHubActivityKey = "hub";
// The hub event's three stages (the detail panel's keys: this prefix and the key suffixes),
// each played as a team battle.
inline constexpr std::string_view kHubStagePrefix = "event-stage";
// The hub bar's bundle pair is BundleOfferTable.h's (the content builder writes its items).
inline constexpr std::string_view kBarBActivityKey = "arena";

inline constexpr std::string_view kBarBPrefix = "arena-bar";

}  // namespace Tarv::UI::HubMenuTexts
