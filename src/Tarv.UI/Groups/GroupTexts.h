#pragma once
// The group panel's fixed texts: the activity key its requests name, the pending entry kind
// that the backend's accept path tells apart, the two row action texts, the dialog texts, the
// log prefixes and the 26 error codes of a refused group action with their messages.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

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
// The deposit panel's two modes.
inline constexpr std::string_view kDepositModeA = "slotA";
inline constexpr std::string_view kDepositModeB = "slotB";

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
    {"slotA", " to the treasury"},
    {"slotB", " to the stores"},
    {"energy", " for an energy refill"},
    {"upgrade", " for a facility upgrade"},
    {"battle", " in a group battle"},
}};
}  // namespace Logs

}  // namespace Tarv::UI::GroupTexts
