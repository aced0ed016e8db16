#pragma once
// The interface kit's own fixed texts: log lines of the action runner, the grant applier and
// the popups, and the literals the popups show by default. Formats use composite formatting
// ({0}, {1}).
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

namespace Tarv::UI::UiKitTexts {

// ---- screen actions
inline constexpr std::string_view kUnknownFailure = "unknown failure";
inline constexpr std::string_view kActionFailedLog = "ScreenAction {0}: the action failed: {1}";
inline constexpr std::string_view kActionFailedForLog =
    "ScreenAction: the action for {0} failed: {1}";
// A refusal the screen said it takes (its status or code filter matched): a state the screen
// shows, such as "not in a group", and no error.
inline constexpr std::string_view kActionRefusalTakenLog =
    "ScreenAction {0}: the screen takes the refusal: {1}";

// ---- grants
inline constexpr std::string_view kMissingItemErrorLog =
    "GrantApplier: no item definition of kind {0} with id {1}; the entry is skipped";
inline constexpr std::string_view kMissingItemWarningLog =
    "GrantApplier: no item definition for {0} / {1}; the entry is skipped";
inline constexpr std::string_view kMissingItemFailure =
    "GrantApplier: no item definition of kind {0} with id {1}";
inline constexpr std::string_view kNoRewardDialogLog =
    "GrantApplier: no reward list dialog; the rewards are not shown";
inline constexpr std::int32_t kRewardDialogSortingOrder = 20;

// ---- popup registry
inline constexpr std::string_view kRegistryNoTypeLog =
    "PopupRegistry: no prefab with a {0} among the prefabs and named entries of scene {1}.";
inline constexpr std::string_view kRegistryNoListsLog =
    "PopupRegistry: no prefab with a {0} among the prefabs of scene {1} (no named entries).";
inline constexpr std::string_view kRegistryNoEntriesLog =
    "PopupRegistry: no named entries to look up ";
inline constexpr std::string_view kRegistryUnknownNameLog = "PopupRegistry: no entry named ";
inline constexpr std::string_view kRegistryEntryLacksTypeLog =
    "PopupRegistry: the prefab of entry {0} has no {1}; nothing is made";
inline constexpr std::string_view kRegistryPrefabMissingLog =
    "PopupRegistry: the popup prefab {0} did not load";
inline constexpr std::string_view kMissingChild =
    "popup {0}: the required child {1} is missing or lacks its {2}";

// ---- reward list dialog
inline constexpr std::string_view kRewardCellPrefix = "RewardCell";

// ---- alert popup title colours (HTML literals; white when they do not parse)
inline constexpr std::string_view kAlertTitleColourA = "#FFE08A";
inline constexpr std::string_view kAlertTitleColourB = "#8AF0FF";
inline constexpr float kAlertExtraButtonHeight = 110.0f;

// ---- input dialog
inline constexpr std::string_view kInputDefault = "";

// ---- link popups
inline constexpr std::string_view kExternalAddress = "https://orlith.example/community";
inline constexpr std::string_view kCaptionMarker = "[link]";
inline constexpr std::string_view kNoLinkCaption = "Links are not available in this build.";
inline constexpr std::string_view kNoCaptionLog = "LinkPopup: no caption carries the link marker";
inline constexpr float kNoLinkShift = 60.0f;

// ---- choice and typed confirmation popups
inline constexpr std::array<std::string_view, 5> kChoices = {"Attack", "Defend", "Support", "Scout",
                                                             "Rest"};
inline constexpr std::string_view kConfirmKeyword = "DELETE";
inline constexpr std::string_view kConfirmDefaultInput = "";

// ---- reward popup
inline constexpr std::string_view kRewardKindA = "level";
inline constexpr std::string_view kRewardKindB = "battle";
inline constexpr std::string_view kRewardKindC = "stage";
inline constexpr std::string_view kRewardTitleA = "Level up!";
inline constexpr std::string_view kRewardTitleB = "Victory";
inline constexpr std::string_view kRewardTitleC = "Stage clear";
// A lost and a left battle: titles only, no values.
inline constexpr std::string_view kRewardKindLost = "lost";
inline constexpr std::string_view kRewardKindLeft = "left";
inline constexpr std::string_view kRewardTitleLost = "Defeat";
inline constexpr std::string_view kRewardTitleLeft = "Retreated";
inline constexpr std::string_view kRewardTitleDefault = "Rewards";
inline constexpr std::string_view kRewardPlaceholder = "-";
inline constexpr std::string_view kRewardSlotsLog =
    "RewardPopup: {0} slots for {1} items; the rest are not shown";
inline constexpr std::string_view kRewardTupleLog = "RewardPopup: no cell for key {0}";

// What the player is told when a button leads to a scene that is not in the build.
inline constexpr std::string_view kUnavailableSceneTitle = "Not open yet";
inline constexpr std::string_view kUnavailableSceneMessage =
    "This part of the game is not open yet.";

// The title of the notices the popups show.
inline constexpr std::string_view kNoticeTitle = "Notice";

// The popups' show-hide animation cannot show a panel under an inactive parent.
inline constexpr std::string_view kShowUnderInactiveParent =
    "AnimatedShowHide: the panel cannot be shown while a parent object is inactive";

// The game's four outside addresses, link 1 to link 4: the hub's links panel opens them all,
// the roster's rename popup the first (where tickets are earned).
inline constexpr std::array<std::string_view, 4> kLinkAddresses = {
    "https://orlith.example/video", "https://orlith.example/forum",
    "https://orlith.example/news", "https://orlith.example/social"};

}  // namespace Tarv::UI::UiKitTexts
