#pragma once
// The fixed texts of the group activity's menu bar and link setup: the bar's prefix and bundle
// pair, the link setup's second key and count, and the navigator entries they leave through
// (docs/activities.md keeps the table). The activity key is the group panel's
// (GroupTexts::kActivityKey).
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

#include "Tarv.Core/Content/ScreenNavigator.h"

namespace Tarv::UI::GroupMenuBarTexts {

inline constexpr std::string_view kBarAPrefix = "guild-bar";
inline constexpr std::string_view kBarABalanceBundle[5] = {"guild-news", "guild-news-body",
                                                           "guild-rules", "guild-rules-body", ""};
inline constexpr std::string_view kBarAAlternateOutfit = "guild-more";
inline constexpr std::string_view kLinkSecondKey = "guild-members";
inline constexpr std::int32_t kLinkCount = 20;

inline void OpenLinkExitScene() { Core::ScreenNavigator::OpenHubSectionScene5(); }
inline void OpenSubPanelScene() { Core::ScreenNavigator::OpenHubSectionScene6(); }
inline void OpenBarAThirdScene() { Core::ScreenNavigator::OpenStartupLinkScene2(); }
inline void OpenBarAEighthScene() { Core::ScreenNavigator::OpenStartupLinkScene3(); }

}  // namespace Tarv::UI::GroupMenuBarTexts
