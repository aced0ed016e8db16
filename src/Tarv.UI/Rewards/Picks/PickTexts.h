#pragma once
// The fixed texts and numbers of the progress, pick and grant track screens: the one track id
// that the progress track, the pick screen and its pool share, the pick's price and mode
// texts, the labels, the sorting layer the pick screen raises its popups to, the slide and
// reveal constants, the child names the cells look up and the log texts.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::PickTexts {

// The progress track's id, the pick screen's pick id and the pick pool's pool id: one text.
inline constexpr std::string_view kTrackId = "lucky-draw";

// ---- Progress reward panel
inline constexpr std::string_view kProgressLoadLog =
    "ProgressRewardPanel: loading the track failed: ";

// ---- Pick slot screen
// The kind A price of a pick made without a free pick.
inline constexpr std::int32_t kPickCost = 10;
// The mode text of a free pick (a paid one sends the kind A text).
inline constexpr std::string_view kFreePickMode = "free";
inline constexpr std::string_view kFreeCountPrefix = "Free picks: ";
inline constexpr std::string_view kFreeCountSuffix = "";
// Before the status flag ("1" or "0") and before each step marker's value.
inline constexpr std::string_view kCountPrefix = "x";
inline constexpr std::string_view kStatusOn = "1";
inline constexpr std::string_view kStatusOff = "0";
// The canvas sorting layer of the popups the screen raises (the pool and the rewards dialog).
inline constexpr std::string_view kPopupSortingLayer = "Default";
inline constexpr std::int32_t kPopupSortingOrder = 20;
inline constexpr std::string_view kRevealState = "Reveal";
// Shown again at every setup, under the slot image.
inline constexpr std::string_view kSlotImageChild = "Mark";
inline constexpr float kResultDelaySeconds = 1.6f;
inline constexpr float kSlideSeconds = 0.5f;
inline constexpr float kSlideRestX = -178.0f;
inline constexpr std::int32_t kSlideSortingOrder = 107;
inline constexpr std::int32_t kRestSortingOrder = 100;
inline constexpr std::int32_t kStepCount = 3;
inline constexpr std::string_view kMissingItemLog1 = "PickSlotScreen: no definition for kind ";
inline constexpr std::string_view kMissingItemLog2 = ", id ";

// ---- Pick pool popup
inline constexpr std::int32_t kPoolPageSize = 10;
// A kind A header entry from this amount on is drawn with the picture.
inline constexpr std::int32_t kLargeBalanceAmount = 1000;
inline constexpr std::string_view kPoolMissingItemLog1 = "PickPoolPopup: no definition for kind ";
inline constexpr std::string_view kPoolMissingItemLog2 = ", id ";
inline constexpr std::string_view kPoolHeaderBeyondCellsLog =
    "PickPoolPopup: the header has more entries than cells; shown: ";

// ---- Grant track panel
inline constexpr float kTrackOffScreenMargin = 200.0f;
inline constexpr float kTrackSlideInSeconds = 0.8f;
inline constexpr float kTrackSlideOutSeconds = 0.4f;
inline constexpr float kTrackSlideInDelaySeconds = 0.2f;
// Where the close leads unless the document names another entry: the pooled list's scene.
inline constexpr std::string_view kTrackCloseEntry = "OpenPooledListScene";
inline constexpr std::string_view kTrackTiersBeyondCellsLog =
    "GrantTrackPanel: the track has more tiers than cells; shown: ";

}  // namespace Tarv::UI::PickTexts
