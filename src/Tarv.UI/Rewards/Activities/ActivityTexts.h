#pragma once
// The fixed texts and numbers of the activity hub panels (attempt hubs, reward reveal, reward
// track) and of the menu bars: titles, messages, formats, log prefixes, the refill price, the
// web address the link button opens, and which navigator entry each panel button leaves
// through.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

#include "Tarv.Core/Content/ScreenNavigator.h"

namespace Tarv::UI::ActivityTexts {

// ---- Attempt hubs
inline constexpr std::int64_t kRefillPrice = 30;
inline constexpr std::int32_t kRefilledCount = 8;
inline constexpr std::string_view kDefaultFirstId = "attempt-1";
inline constexpr std::string_view kNoAttemptsTitle = "No attempts left";
inline constexpr std::string_view kNoAttemptsMessage =
    "You have used every attempt. Refill them to play again.";
inline constexpr std::string_view kRefillTitle = "Refill attempts";
inline constexpr std::string_view kRefillPrefix = "Refill all attempts for ";
inline constexpr std::string_view kRefillSuffix = "?";
// Minutes and seconds left until the next half hour.
inline constexpr std::string_view kTimerFormat = "{0}:{1:00}";
inline constexpr std::string_view kAttemptLoadLog = "AttemptHub: loading the activity failed: ";
inline constexpr std::string_view kLinkAddress = "https://orlith.example/activities";

// ---- Reward track
inline constexpr std::string_view kProgressFormat = "{0}";
inline constexpr std::string_view kTrackClaimedTitle = "Reward claimed";
inline constexpr std::string_view kTrackClaimedMessage = "The reward was added to your account.";

// ---- Scene exits of the hub panels (docs/activities.md keeps the table, docs/scenes.md the
// numbered names behind it; the home scene's is the menu bars' MenuTexts::OpenMainScene).
inline void OpenThirdScene() { Core::ScreenNavigator::OpenHubSectionScene1(); }
inline void OpenHubBarScene() { Core::ScreenNavigator::OpenHubSectionScene2(); }
inline void OpenSecondScene() { Core::ScreenNavigator::OpenHubLinkScene1(); }
inline void OpenActivityScene() { Core::ScreenNavigator::OpenHubSectionScene3(); }
inline void OpenActivityViewScene() { Core::ScreenNavigator::OpenHubLinkScene3(); }

}  // namespace Tarv::UI::ActivityTexts

namespace Tarv::UI::ActivityTexts {

// ---- Entry detail keys
// The three keys the first sub-panel builds from the bar's prefix.
inline constexpr std::string_view kPrefixSuffixes[3] = {"-title", "-body", "-action"};

}  // namespace Tarv::UI::ActivityTexts
