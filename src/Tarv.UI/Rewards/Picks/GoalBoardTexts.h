#pragma once
// The goal board's own texts: the overview key, the percent format, the claim texts, the
// action names and the goals' picture folder.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::GoalBoardTexts {

// The goal board.
inline constexpr std::string_view kOverviewKey = "overview";
inline constexpr std::string_view kPercentFormat = "{0:0}%";
inline constexpr std::string_view kClaimTitle = "Goal reached";
inline constexpr std::string_view kClaimPrefix = "You claimed the reward of ";
inline constexpr std::string_view kGoalLoadAction = "goal-board-load";
inline constexpr std::string_view kGoalClaimAction = "goal-board-claim";
inline constexpr std::string_view kGoalPicturesFolder = "UI/KindShop/Goals/";

}  // namespace Tarv::UI::GoalBoardTexts
