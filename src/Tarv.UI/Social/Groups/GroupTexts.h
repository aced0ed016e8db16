#pragma once
// The group panel's fixed texts: the activity key its requests name, the pending entry kind
// that the backend's accept path tells apart, the two row action texts, the dialog texts, the
// log prefixes and the 26 error codes of a refused group action with their messages; then the
// group home scene's: facility keys, separators, the no-group view's dialog texts and limits;
// and the group activity's menu bar and link setup.
// Owned by: constants. Thread: any.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"

namespace Tarv::UI::GroupTexts {

// The activity of the group panel (the first argument of every group request).
inline constexpr std::string_view kActivityKey = "guild";
// Kind K of a pending entry: the kind whose accept path is the primary one.
inline constexpr std::string_view kEntryKindK = Http::EndpointPaths::kPlayerData767Kind;
inline constexpr std::string_view kAcceptAction = "accept";
inline constexpr std::string_view kDeclineAction = "decline";
// Member count at which a group is full (an equality test).
inline constexpr std::int32_t kDefaultCapacity = 2;

inline constexpr std::string_view kCreateTitle = "New group";
inline constexpr std::string_view kCreateMessage = "Choose a name for your group.";
inline constexpr std::string_view kCreateLabel = "Group name";
inline constexpr std::string_view kCreateDoneTitle = "Group created";
inline constexpr std::string_view kCreateDoneText = "Your group is ready.";
inline constexpr std::string_view kPlayerIdTitle = "Invite a player";
inline constexpr std::string_view kPlayerIdMessage = "Enter the player's number.";
inline constexpr std::string_view kPlayerIdLabel = "Player number";
inline constexpr std::string_view kPlayerIdDoneTitle = "Invitation sent";
inline constexpr std::string_view kPlayerIdDoneText = "The player has been invited.";
inline constexpr std::string_view kLeaderActionTitle = "Disband the group";
inline constexpr std::string_view kLeaderActionText = "Disband the group for every member?";
inline constexpr std::string_view kLeaderActionDoneTitle = "Group disbanded";
inline constexpr std::string_view kLeaderActionDoneText = "The group no longer exists.";
inline constexpr std::string_view kLeaveTitle = "Leave the group";
inline constexpr std::string_view kLeaveTextLast = "You are the last member: the group ends.";
inline constexpr std::string_view kLeaveText = "Leave the group?";
inline constexpr std::string_view kLeaveDoneTitle = "Group left";
inline constexpr std::string_view kLeaveDoneText = "You left the group.";
inline constexpr std::string_view kJoinSentTitle = "Request sent";
inline constexpr std::string_view kJoinSentText = "The group's leader will answer your request.";
inline constexpr std::string_view kAcceptTitleK = "Member accepted";
inline constexpr std::string_view kAcceptTextK = "The player joined your group.";
inline constexpr std::string_view kAcceptTitleO = "Invitation accepted";
inline constexpr std::string_view kAcceptTextO = "You joined the group.";
inline constexpr std::string_view kDeclineTitleK = "Request declined";
inline constexpr std::string_view kDeclineTextK = "The player's request was declined.";
inline constexpr std::string_view kDeclineTitleO = "Invitation declined";
inline constexpr std::string_view kDeclineTextO = "The invitation was declined.";
// The other members' names, joined; the placeholder when the player is alone.
inline constexpr std::string_view kOtherMembersSeparator = ", ";
inline constexpr std::string_view kNoOtherMembers = "-";
// Also the start of the error log line of a failed refresh.
inline constexpr std::string_view kErrorTitle = "Group error";
inline constexpr std::string_view kListFailurePrefix = "GroupPanel: a list did not load: ";
inline constexpr std::string_view kCloseLinkWithoutPanel =
    "GroupPanelCloseLink: its slot placed no group panel; the close keeps its own way";

// The error codes of a refused group action (a 400 answer) and what the player is told.
inline constexpr std::array<std::array<std::string_view, 2>, 26> kErrorMessages = {{
    {"GROUP_NAME_EMPTY", "The group needs a name."},
    {"GROUP_NAME_TOO_SHORT", "That name is too short."},
    {"GROUP_NAME_TOO_LONG", "That name is too long."},
    {"GROUP_NAME_INVALID", "That name has characters a group name cannot have."},
    {"GROUP_NAME_TAKEN", "Another group already has that name."},
    {"GROUP_ALREADY_MEMBER", "You already belong to a group."},
    {"GROUP_NOT_MEMBER", "You do not belong to a group."},
    {"GROUP_NOT_FOUND", "That group does not exist any more."},
    {"GROUP_FULL", "That group is full."},
    {"GROUP_NOT_LEADER", "Only the group's leader can do that."},
    {"GROUP_LEADER_CANNOT_LEAVE", "The leader cannot leave while others remain."},
    {"GROUP_PLAYER_NOT_FOUND", "No player has that number."},
    {"GROUP_PLAYER_IN_GROUP", "That player already belongs to a group."},
    {"GROUP_PLAYER_IS_SELF", "You cannot invite yourself."},
    {"GROUP_INVITE_EXISTS", "That player has been invited already."},
    {"GROUP_INVITE_NOT_FOUND", "That invitation is no longer open."},
    {"GROUP_INVITE_EXPIRED", "That invitation has expired."},
    {"GROUP_REQUEST_EXISTS", "You have asked that group already."},
    {"GROUP_REQUEST_NOT_FOUND", "That request is no longer open."},
    {"GROUP_REQUEST_LIMIT", "You have too many open requests."},
    {"GROUP_COOLDOWN", "You left a group recently; try again later."},
    {"GROUP_LEVEL_TOO_LOW", "Your level is too low for that."},
    {"GROUP_CREATE_COST", "You cannot afford to found a group."},
    {"GROUP_BANNED", "You cannot join that group."},
    {"GROUP_CLOSED", "That group takes no new members."},
    {"GROUP_ACTION_UNKNOWN", "That action is not known."},
}};

// ---- the group home scene and its panels

// The four facility keys, in their order (key k is facility level k of the group record).
inline constexpr std::array<std::string_view, 4> kFacilityKeys = {
    Config::ProtocolTexts::kModeValueKey1, Config::ProtocolTexts::kModeValueKey2,
    Config::ProtocolTexts::kModeValueKey3, Config::ProtocolTexts::kModeValueKey4};
// A unit name tagged with its group: the opening text, the group's tag, the closing text, the name.
inline constexpr std::string_view kTagOpen = "[";
inline constexpr std::string_view kTagClose = "] ";
// Between a current value and its maximum, and between the group's name and its number.
inline constexpr std::string_view kFractionSeparator = "/";
inline constexpr std::string_view kNameSeparator = "  No. ";
// The regeneration bonus line: prefix, amount, suffix.
inline constexpr std::string_view kRegenPrefix = "+";
inline constexpr std::string_view kRegenSuffix = " energy every half hour";
// What the group home scene is called (its scene loader requests name it) and its presence.
inline constexpr std::string_view kHomeSceneName = "DataList";
inline constexpr std::string_view kPresenceDetails = "In the group hall";
inline constexpr std::string_view kPresenceState = "Looking after the group";

// The no-group view: creating (400 of the balance, names of 3 to 20 characters) and joining.
inline constexpr std::int64_t kCreationCost = 400;
inline constexpr std::size_t kNameMinLength = 3;
inline constexpr std::size_t kNameMaxLength = 20;
inline constexpr std::string_view kCreateGroupTitle = "Found a group";
inline constexpr std::string_view kCreateFundsText = "Founding a group costs 400 coins.";
inline constexpr std::string_view kCreateShortText = "The name needs at least 3 characters.";
inline constexpr std::string_view kCreateLongText = "The name may have at most 20 characters.";
inline constexpr std::string_view kCreateRefusedText =
    "That name cannot be used; try another one.";
inline constexpr std::string_view kJoinGroupTitle = "Join a group";
inline constexpr std::string_view kJoinDoneText =
    "Your request was sent; the group's owner will answer it.";
inline constexpr std::string_view kJoinRefusedText = "That group does not take your request.";
// The group list's mode when the no-group view browses it.
inline constexpr std::string_view kBrowseMode = "browse";

// What the runner's error lines name.
inline constexpr std::string_view kLoadActionId = "group-home-load";
inline constexpr std::string_view kCreateActionId = "group-create";
inline constexpr std::string_view kBrowseActionId = "group-browse";
inline constexpr std::string_view kJoinActionId = "group-join";
inline constexpr std::string_view kValueActionId = "group-value";
inline constexpr std::string_view kNoticeAckActionId = "group-notice-ack";
inline constexpr std::string_view kLoadFailurePrefix = "GroupHomeScreen: the group did not load: ";
// ---- The group home's info tab, member list and battle lobby.

// The two input kinds of a pointer activity sample: no finger down, at least one.
inline constexpr std::string_view kInputKindPointer = "pointer";
inline constexpr std::string_view kInputKindTouch = "touch";

// The info tab.
inline constexpr std::string_view kLevelPrefix = "Level ";
inline constexpr std::string_view kMembersSeparator = " / ";
inline constexpr std::string_view kInfoLeaveTitle = "Leave the group";
inline constexpr std::string_view kInfoLeaveQuestion = "Leave your group? You can join another later.";
inline constexpr std::string_view kInfoLeftText = "You left the group.";
inline constexpr std::string_view kDissolveTitle = "Dissolve the group";
inline constexpr std::string_view kDissolveQuestion =
    "Dissolve the group for every member? This cannot be undone.";
inline constexpr std::string_view kDissolvedText = "The group has been dissolved.";
// The group's web page; the session token is appended, percent-encoded.
inline constexpr std::string_view kWebPageAddress = "https://orlith.example/group?token=";

// The member list.
inline constexpr std::string_view kMemberCountPrefix = "Members: ";
inline constexpr std::string_view kRemoveTitle = "Remove a member";
inline constexpr std::string_view kRemoveSelectText = "Pick the member to remove first.";
inline constexpr std::string_view kRemoveQuestion = "Remove this member from the group?";
inline constexpr std::string_view kRemovedText = "The member has left the group.";
inline constexpr std::string_view kTransferTitle = "Hand over the group";
inline constexpr std::string_view kTransferSelectText = "Pick the member who takes over first.";
inline constexpr std::string_view kTransferQuestionPrefix = "Make ";
inline constexpr std::string_view kTransferQuestionSuffix =
    " the group's owner? You become an ordinary member.";
inline constexpr std::string_view kTransferredText = "The group has a new owner.";

// The battle lobby.
// The kind of a battle the backend settled at once (nothing left to fight).
inline constexpr std::string_view kBattleFinishedKind = "finished";
inline constexpr std::string_view kLowEnergyTitle = "Not enough energy";
inline constexpr std::string_view kLowEnergyText =
    "A group battle takes 10 energy. Wait for it to refill, or refill it now.";
// A member needs this much energy to challenge a group.
inline constexpr std::int64_t kBattleEnergy = 10;

// ---- Pickers, result panels, log cells and tab buttons ----
namespace Pickers {
// The candidate picker's count of selected cells.
inline constexpr std::string_view kDualSelectCountFormat = "{0} of 2 chosen";
// The group picker's two modes: handing out the picked group's id (joining) or the group itself
// (choosing an opponent).
inline constexpr std::string_view kIdMode = "join";
inline constexpr std::string_view kRecordMode = "opponent";
inline constexpr std::string_view kIdModeTitle = "Join a group";
inline constexpr std::string_view kRecordModeTitle = "Choose a group to fight";
inline constexpr std::string_view kNoticeTitle = "Groups";
inline constexpr std::string_view kNotFound = "No group has that number.";
inline constexpr std::string_view kNothingSelected = "Choose a group first.";
inline constexpr std::string_view kRatioSeparator = " / ";
}  // namespace Pickers

namespace Logs {
inline constexpr std::string_view kTabSelectedColour = "#F2C14E";
inline constexpr std::string_view kTabNormalColour = "#FFFFFF";
// Lines about another group, and about the own group with a second amount.
inline constexpr std::string_view kHistoryColourA = "#9EC5FF";
inline constexpr std::string_view kHistoryColourB = "#FFD27F";
inline constexpr std::string_view kTimeFormat = "yyyy-MM-dd HH:mm";
inline constexpr std::string_view kNumberJoiner = ": ";
// Another group: 1 name 2 group joiner id 3.
inline constexpr std::string_view kHistory1 = "";
inline constexpr std::string_view kHistory2 = " fought the group ";
inline constexpr std::string_view kHistory3 = "";
// The own group with a second amount: 4 name 5 detail joiner amount 6 second 7.
inline constexpr std::string_view kHistory4 = "";
inline constexpr std::string_view kHistory5 = " raised ";
inline constexpr std::string_view kHistory6 = " for ";
inline constexpr std::string_view kHistory7 = " funds";
// The own group without one: 1 name 8 detail joiner amount 9.
inline constexpr std::string_view kHistory8 = " gave to ";
inline constexpr std::string_view kHistory9 = "";
inline constexpr std::string_view kContributionPrefix = "Gave ";
// The five contribution kinds, each with its line's ending.
inline constexpr std::array<std::array<std::string_view, 2>, 5> kContributionKinds = {{
    {Config::ProtocolTexts::kGrantKindA, " to the treasury"},
    {Config::ProtocolTexts::kGrantKindB, " to the stores"},
    {"energy", " for an energy refill"},
    {"upgrade", " for a facility upgrade"},
    {"battle", " in a group battle"},
}};
}  // namespace Logs

// ---- The facility upgrade, energy refill, deposit, notice editor and request list panels ----
namespace Upgrade {
inline constexpr std::int64_t kCostSlotB = 375000;
inline constexpr std::int64_t kCostSlotA = 1500;
inline constexpr std::int64_t kTopLevel = 3;
// The titles of facilities 1 to 4, in the order of the four facility keys.
inline constexpr std::array<std::string_view, 4> kFacilityTitles = {"Training hall", "Workshop",
                                                                    "Treasury", "Watchtower"};
inline constexpr std::string_view kLevelFormat = "Level {0}";
inline constexpr std::string_view kTitle = "Upgrade";
inline constexpr std::string_view kQuestion = "Upgrade this facility with the group's funds?";
inline constexpr std::string_view kShortageSlotA = "The group's treasury is too low for this step.";
inline constexpr std::string_view kShortageSlotB = "The group's stores are too low for this step.";
inline constexpr std::string_view kDone = "The facility has been upgraded.";
inline constexpr std::string_view kActionId = "group-upgrade";
}  // namespace Upgrade

namespace Energy {
inline constexpr std::int64_t kRaiseCost = 500;
inline constexpr std::int64_t kCapStep = 50;
inline constexpr std::int64_t kFirstCap = 100;
inline constexpr std::int64_t kTopCap = 200;
inline constexpr float kBannerSeconds = 1.0f;
inline constexpr std::string_view kSeparator = " / ";
inline constexpr std::string_view kRaiseLabelFirst = "Raise the limit";
inline constexpr std::string_view kRaiseLabelNext = "Raise it again";
inline constexpr std::string_view kFreePassOffer = "one free pass";
inline constexpr std::string_view kWalletBUnit = " gems";
inline constexpr std::string_view kBalanceUnit = " coins";
inline constexpr std::string_view kQuestionPrefix = "Refill your energy for ";
inline constexpr std::string_view kQuestionSuffix = "?";
inline constexpr std::string_view kRaiseQuestionPrefix = "Raise your energy limit to ";
inline constexpr std::string_view kRaiseQuestionSuffix = " for 500 coins?";
inline constexpr std::string_view kShortageTitle = "Not enough";
inline constexpr std::string_view kRaiseTitle = "Energy limit";
inline constexpr std::string_view kShortageWalletB = "You do not have enough gems for a refill.";
inline constexpr std::string_view kShortageBalance = "You do not have enough coins for a refill.";
inline constexpr std::string_view kRaiseShortage = "Raising the limit costs 500 coins.";
inline constexpr std::string_view kMaxCap = "Your energy limit is as high as it goes.";
inline constexpr std::string_view kRaisedPrefix = "Your energy limit is now ";
inline constexpr std::string_view kRefilled = "Energy refilled";
// What the refill was doing, for its error line.
inline constexpr std::string_view kStepStart = "starting";
inline constexpr std::string_view kStepCalled = "asking the backend";
inline constexpr std::string_view kStepAnswered = "storing the answer";
inline constexpr std::string_view kStepStored = "paying";
inline constexpr std::string_view kStepPaid = "showing the banner";
inline constexpr std::string_view kLogStart = "EnergyRefillPanel: refilling";
inline constexpr std::string_view kLogAnswerFormat = "EnergyRefillPanel: answer {0}, current {1}";
inline constexpr std::string_view kLogNoBanner = "EnergyRefillPanel: no banner to show the refill on";
inline constexpr std::string_view kLogDone = "EnergyRefillPanel: refilled";
inline constexpr std::string_view kLogFailureFormat = "EnergyRefillPanel: the refill failed while {0}: {1}";
inline constexpr std::string_view kRefillActionId = "group-refill";
inline constexpr std::string_view kRaiseActionId = "group-raise-cap";
}  // namespace Energy

namespace Deposit {
// The two modes: the account balance into slot A, wallet B into slot B. The mode-B key is also
// the refill kind that pays from wallet B.
inline constexpr std::string_view kModeAKey = Config::ProtocolTexts::kGrantKindA;
inline constexpr std::string_view kModeBKey = Config::ProtocolTexts::kGrantKindB;
// Label 1 to 4, mode A then mode B.
inline constexpr std::array<std::array<std::string_view, 2>, 4> kLabels = {{
    {"Give coins to the treasury", "Give gems to the stores"},
    {"Treasury", "Stores"},
    {"Your coins", "Your gems"},
    {"Coins to give", "Gems to give"},
}};
inline constexpr std::string_view kNoticeTitle = "Give to the group";
inline constexpr std::string_view kInvalidAmount = "Enter an amount of 1 or more.";
inline constexpr std::string_view kBalanceShortage = "You do not have that many coins.";
inline constexpr std::string_view kWalletBShortage = "You do not have that many gems.";
inline constexpr std::string_view kActionIdA = "group-deposit-a";
inline constexpr std::string_view kActionIdB = "group-deposit-b";
}  // namespace Deposit

namespace Notice {
inline constexpr std::size_t kMaxUnits = 2000;
inline constexpr std::string_view kTitle = "Group notice";
inline constexpr std::string_view kTooLong = "The notice can be at most 2000 characters long.";
inline constexpr std::string_view kSaved = "The notice has been saved.";
inline constexpr std::string_view kActionId = "group-notice";
}  // namespace Notice

namespace Requests {
inline constexpr std::int32_t kPageSize = 8;
inline constexpr std::string_view kAdmitTitle = "Admit";
inline constexpr std::string_view kDeclineTitle = "Decline";
inline constexpr std::string_view kClearTitle = "Clear the list";
inline constexpr std::string_view kNothingSelectedA = "Choose the request to admit first.";
inline constexpr std::string_view kNothingSelectedB = "Choose the request to decline first.";
inline constexpr std::string_view kAdmitted = "The player has joined the group.";
inline constexpr std::string_view kDeclined = "The request has been declined.";
inline constexpr std::string_view kCleared = "Every request has been declined.";
inline constexpr std::string_view kLoadActionId = "group-requests";
inline constexpr std::string_view kAdmitActionId = "group-request-admit";
inline constexpr std::string_view kDeclineActionId = "group-request-decline";
inline constexpr std::string_view kClearActionId = "group-requests-clear";
}  // namespace Requests

namespace LogPanels {
inline constexpr std::string_view kHistoryActionId = "group-history";
inline constexpr std::string_view kContributionActionId = "group-contributions";
}  // namespace LogPanels

// ---- The group activity's menu bar and link setup: the bar's prefix, bundle keys and scene
// exits, the link key and count
inline void OpenLinkExitScene() { Core::ScreenNavigator::OpenHubSectionScene5(); }
inline void OpenSubPanelScene() { Core::ScreenNavigator::OpenHubSectionScene6(); }

inline void OpenBarAThirdScene() { Core::ScreenNavigator::OpenStartupLinkScene2(); }
inline void OpenBarAEighthScene() { Core::ScreenNavigator::OpenStartupLinkScene3(); }

inline constexpr std::string_view kBarAPrefix = "guild-bar";
inline constexpr std::string_view kBarABalanceBundle[5] = {"guild-news", "guild-news-body",
                                                           "guild-rules", "guild-rules-body", ""};
inline constexpr std::string_view kBarAAlternateOutfit = "guild-more";
inline constexpr std::string_view kLinkSecondKey = "guild-members";
inline constexpr std::int32_t kLinkCount = 20;

}  // namespace Tarv::UI::GroupTexts
