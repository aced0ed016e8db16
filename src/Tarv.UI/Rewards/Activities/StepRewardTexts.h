#pragma once
// The step reward screen's fixed texts and values: the pointer's five places, the colours of
// the cells and markers (HTML colour texts; one that does not parse is white), the percent sign,
// the pop-in delay, the log lines; and the state the stat result panel plays. The reward kinds
// are Config::KeyTexts' (balance, wallet B and kStepRewardPercentKind); the popup names are
// PopupNames'.
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

namespace Tarv::UI::DataScreens::StepRewardTexts {

inline constexpr std::int32_t kStepCount = 5;
// The pointer's anchored position under steps 1 to 5 (the row is not symmetric).
inline constexpr std::array<std::array<float, 2>, 5> kPointerPositions{
    {{-564.0f, -506.0f}, {-278.4f, -506.0f}, {4.0f, -506.0f}, {278.0f, -506.0f}, {566.0f, -506.0f}}};

// Parts 1, 2 and 3 of a cell, by scheme.
inline constexpr std::array<std::string_view, 3> kReachedColours{"#F2C14E", "#FFF3C4", "#8A5A12"};
inline constexpr std::array<std::string_view, 3> kPendingColours{"#3A4660", "#5B6A8A", "#1E2636"};
inline constexpr std::array<std::string_view, 3> kFeaturedColours{"#5E3A8C", "#A98BD6", "#2E1C47"};
// The amount label by kind, and of a pending cell.
inline constexpr std::string_view kBalanceLabelColour = "#FFD54A";
inline constexpr std::string_view kWalletBLabelColour = "#7FD4FF";
inline constexpr std::string_view kPercentLabelColour = "#9CFF8A";
inline constexpr std::string_view kPendingLabelColour = "#C8CCD4";
inline constexpr std::string_view kMarkerColour = "#F2C14E";

inline constexpr std::string_view kPercentSign = "%";
// Game-time seconds between the shown track and its pop-in (which takes the overlay down).
inline constexpr float kPopInDelaySeconds = 0.5f;

inline constexpr std::string_view kNoCellLog = "StepRewardTrack: no cell for the entry of step '{0}'";
inline constexpr std::string_view kMissingEntryLog = "StepRewardCell: no entry to show";
inline constexpr std::string_view kNoItemIdLog = "StepRewardCell: step {0} of kind '{1}' names no item";
inline constexpr std::string_view kMissingItemLog = "StepRewardCell: no item '{0}' for step {1}";
inline constexpr std::string_view kItemFailureLog = "StepRewardCell: item '{0}' of step {1} failed: {2}";
inline constexpr std::string_view kStepOutOfRange = "StepRewardTrack: step {0} is not one of 1 to 5";

// ---- stat result panel
inline constexpr std::string_view kStatResultState = "Show";

}  // namespace Tarv::UI::DataScreens::StepRewardTexts
