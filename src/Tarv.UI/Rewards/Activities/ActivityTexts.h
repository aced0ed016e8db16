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
// numbered names behind it).
inline void OpenMainScene() { Core::ScreenNavigator::OpenHomeScene(); }
inline void OpenThirdScene() { Core::ScreenNavigator::OpenHubSectionScene1(); }
inline void OpenHubBarScene() { Core::ScreenNavigator::OpenHubSectionScene2(); }
inline void OpenSecondScene() { Core::ScreenNavigator::OpenHubLinkScene1(); }
inline void OpenActivityScene() { Core::ScreenNavigator::OpenHubSectionScene3(); }
inline void OpenBarBScene() { Core::ScreenNavigator::OpenHubSectionScene4(); }
inline void OpenLinkExitScene() { Core::ScreenNavigator::OpenHubSectionScene5(); }
inline void OpenSubPanelScene() { Core::ScreenNavigator::OpenHubSectionScene6(); }
inline void OpenActivityViewScene() { Core::ScreenNavigator::OpenHubLinkScene3(); }
inline void OpenBarAThirdScene() { Core::ScreenNavigator::OpenStartupLinkScene2(); }
inline void OpenBarAEighthScene() { Core::ScreenNavigator::OpenStartupLinkScene3(); }

}  // namespace Tarv::UI::ActivityTexts

namespace Tarv::UI::ActivityTexts {

// ---- Menu bars
// The state the bars' animators play when the bar's load has ended.
inline constexpr std::string_view kHighlightState = "Highlight";
// The three keys the first sub-panel builds from the bar's prefix.
inline constexpr std::string_view kPrefixSuffixes[3] = {"-title", "-body", "-action"};
inline constexpr std::string_view kHubActivityKey = "hub";
// The hub event's three stages (the detail panel's keys: this prefix and the key suffixes),
// each played as a team battle.
inline constexpr std::string_view kHubStagePrefix = "event-stage";
// The hub bar's bundle pair is Menus/BundleOfferTable.h's (the content builder writes its items).
inline constexpr std::string_view kBarBActivityKey = "arena";
inline constexpr std::string_view kBarAPrefix = "guild-bar";
inline constexpr std::string_view kBarBPrefix = "arena-bar";
inline constexpr std::string_view kBarABalanceBundle[5] = {"guild-news", "guild-news-body",
                                                           "guild-rules", "guild-rules-body", ""};
inline constexpr std::string_view kBarAAlternateOutfit = "guild-more";
inline constexpr std::string_view kLinkSecondKey = "guild-members";
inline constexpr std::int32_t kLinkCount = 20;
inline constexpr std::string_view kMenuBarClosedTitle = "Not open yet";
inline constexpr std::string_view kMenuBarClosedMessage =
    "This event has not started yet. Come back when it opens.";
inline constexpr std::string_view kMenuBarLoadId = "menu bar load";
inline constexpr std::string_view kMenuBarMissingPanelLog =
    "MenuButtonBar: this scene has no panel for the button: ";
inline constexpr std::string_view kMenuBarDetailPanel = "detail";
inline constexpr std::string_view kMenuBarOfferPanel = "bundle offer";
inline constexpr std::string_view kMenuBarGiftPanel = "gift";
inline constexpr std::string_view kMenuBarRankingPanel = "ranking";
inline constexpr std::string_view kMenuBarClaimTrackPanel = "claim track";

}  // namespace Tarv::UI::ActivityTexts
