// The group scenes' first routes: the group state (Get573), the value popup's value (Get574),
// founding a group (Post575), the list of groups to join (Get576), a join request (Post577) and
// the notice's acknowledgement (Post589). The entry starts without a group: the state answers
// 400 with home code 1 until the entry founds one (creation code 1 when the balance does not
// pay the creation price, code 2 for a name that is blank, shorter than 3 or longer than 20
// UTF-16 units once trimmed, holds control characters or is another group's, and for an entry
// already in a group). A join request is recorded (code 1 for a group asked before, or while
// in a group; 404 for an unknown group). The settings' group faults answer instead.
// Thread: the routes run on the backend's thread, one at a time.

#include "tests/support/demo/DemoAccountGroups.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord574.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord576.h"
#include "Tarv.Dto/MenuActionsRequest575.h"
#include "Tarv.Dto/MenuActionsRequest577.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/runtime/Utf8.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Texts = DemoTexts;
using Fault = DemoAccountSettings::GroupFault;

// Gives a moment the asked number of seconds ahead, as UTC text: 86400 gives this time tomorrow.
// The written offset of +00:00 is true only because gmtime_r fills the fields; local time would
// need another offset. A four-digit year makes 25 characters plus the ending zero, which fits the
// buffer.
std::string EndTimeFromNow(std::int64_t seconds) {
  const std::time_t end = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) +
                          static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&end, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+00:00", &utc);
  return text;
}

// Runs once per entry, from Groups. It appends to targets and candidates, so a second run would
// double them. The battle levels must already be set, since the rival's levels are copied from
// them.
void FillBattle(GroupsState& state) {
  const Texts::ListedGroup& rival = Texts::kListedGroups[0];
  state.rival.id = rival.id;
  state.rival.name = std::string(rival.name);
  state.rival.ownerName = std::string(rival.owner);
  // The rival takes the second four of the battle levels, indexes 4 to 7, so the table needs at
  // least eight.
  state.rival.levels = {state.battleLevels[4], state.battleLevels[5], state.battleLevels[6],
                        state.battleLevels[7]};
  for (const Texts::ListedGroup& listed : Texts::kListedGroups) {
    state.targets.push_back(DemoBattleTarget{listed.id, std::string(listed.name),
                                             std::string(listed.owner), listed.members,
                                             listed.capacity, listed.level});
  }
  state.banner = std::string(Texts::kGroupBattleBanner);
  state.eventKey = std::string(Texts::kGroupBattleEventKey);
  for (const Texts::GroupMemberText& member : Texts::kGroupMembers) {
    // Only the id, name and level come from the texts; the two last numbers start at 0.
    state.candidates.push_back(
        DemoBattleCandidate{member.id, std::string(member.name), member.level, 0, 0});
  }
}

// Expects a name already trimmed, as Create passes it, because spaces at the ends would count
// towards the length. Bad UTF-8 is turned away first, so the steps below work on well-formed text.
bool UsableGroupName(const std::string& name) {
  if (!Engine::Utf8::IsValid(name)) return false;
  const std::size_t units = Engine::Utf8::Utf16Length(name);
  // Both ends are allowed, so 3 and 20 pass. The count is in UTF-16 units: one emoji of two units
  // and one letter make 3 and are accepted.
  if (units < 3 || units > 20) return false;
  for (char32_t c : Engine::Utf8::ToCodePoints(name)) {
    // Refuses the control ranges below 0x20 and from 0x7F to 0x9F. A space inside the name is 0x20
    // and passes.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  }
  // Both sides are lowered before comparing, so a listed name typed in other letter case still
  // counts as taken.
  const std::string folded = Engine::Utf8::ToLowerInvariant(name);
  return std::none_of(Texts::kListedGroups.begin(), Texts::kListedGroups.end(),
                      [&](const Texts::ListedGroup& listed) {
                        return Engine::Utf8::ToLowerInvariant(listed.name) == folded;
                      });
}

// The faults set for a test answer before Groups is called, so they neither fill nor change the
// entry's state and win even when the entry has a group.
SessionAnswer State(Account& account, Entry& entry) {
  switch (account.settings.GroupFaults) {
    case Fault::HomeGone:
      return Refused(400, Keys::kGroupHomeCode2, "the group has gone");
    case Fault::HomeUnknownCode:
      return Refused(400, "GROUP_SOMETHING_ELSE", "a refusal no screen knows");
    case Fault::HomeServerError:
      return Refused(500, "SERVER_ERROR", "the group service is down");
    // Sends a body that is not JSON with status 400, so the client's reading of a refusal meets
    // text it cannot parse.
    case Fault::HomeNotJson:
      return SessionAnswer::Json("<html>group service down</html>", 400);
    // The remaining fault values, such as those for Create and Join, have no effect on this route.
    default:
      break;
  }
  GroupsState& state = Groups(account, entry);
  if (!state.group) return Refused(400, Keys::kGroupHomeCode1, "the player has no group");
  return Answer(GroupStateAnswer(state));
}

// The set faults answer first, whatever the name or balance. Then the name is judged, then the
// price is paid, and only then is the group made.
SessionAnswer Create(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::MenuActionsRequest575>(request);
  GroupsState& state = Groups(account, entry);
  const Fault fault = account.settings.GroupFaults;
  if (fault == Fault::CreateFunds) return Refused(400, Keys::kGroupCreateCode1, "funds");
  if (fault == Fault::CreateRefused) return Refused(400, Keys::kGroupCreateCode2, "refused");
  // The trimmed name is both the one tested and the one kept, so spaces round it are neither
  // counted nor stored.
  const std::string name = Engine::Utf8::Trim(body.text.value_or(std::string()));
  if (state.group || !UsableGroupName(name)) {
    return Refused(400, Keys::kGroupCreateCode2, "the group cannot be founded with that name");
  }
  // Stands after the name test so that a refused name costs nothing, and before MakeOwnGroup so
  // that an unpaid group is not made.
  if (!account.Pay(Texts::kGroupCreationCost)) {
    return Refused(400, Keys::kGroupCreateCode1, "the balance does not pay the creation");
  }
  MakeOwnGroup(entry, state, name);
  return SessionAnswer::Json("{}");
}

// Built from the fixed texts alone, so the answer is the same for every entry, and a group founded
// by the player does not show up in it.
SessionAnswer Listed() {
  std::vector<Dto::MenuActionsRecord576> list;
  for (const Texts::ListedGroup& listed : Texts::kListedGroups) {
    Dto::MenuActionsRecord576 row;
    row.id = listed.id;
    row.name = std::string(listed.name);
    row.text = std::string(listed.owner);
    row.valueA = listed.members;
    row.valueB = listed.capacity;
    row.valueC = listed.level;
    list.push_back(std::move(row));
  }
  return SessionAnswer::Json(Engine::ToJson(list));
}

// The order of the tests decides the answer: an unknown id gives 404 even for a player already in
// a group, and only a known id can be refused as asked before.
SessionAnswer Join(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::MenuActionsRequest577>(request);
  GroupsState& state = Groups(account, entry);
  if (account.settings.GroupFaults == Fault::JoinRefused) {
    return Refused(400, Keys::kGroupJoinCode1, "the group takes no requests");
  }
  const bool known = std::any_of(Texts::kListedGroups.begin(), Texts::kListedGroups.end(),
                                 [&](const Texts::ListedGroup& g) { return g.id == body.value; });
  if (!known) return NotFound("GROUP_NOT_FOUND", "group");
  const bool asked = std::find(state.joinRequests.begin(), state.joinRequests.end(), body.value) !=
                     state.joinRequests.end();
  if (state.group || asked) {
    return Refused(400, Keys::kGroupJoinCode1, "the request cannot be sent");
  }
  // Reached only for an id not yet in the list, so each group is recorded at most once and a
  // second request meets the refusal above.
  state.joinRequests.push_back(body.value);
  return SessionAnswer::Json("{}");
}

}  // namespace

// Gives the entry's group state and fills it on first use, whichever route comes first. Handlers
// that need the state should take it from here, or they may see it unfilled.
GroupsState& Groups(Account& account, Entry& entry) {
  GroupsState& state = entry.Family<GroupsState>();
  if (!state.filled) {
    state.filled = true;
    state.displayValue = Texts::kGroupDisplayValue;
    state.sessionValueA = Texts::kGroupSessionValueA;
    state.sessionValueB = Texts::kGroupSessionValueB;
    state.refillKind = std::string(Texts::kGroupRefillKind);
    state.refillPrice = Texts::kGroupRefillPrice;
    // Must be set before FillBattle, which copies part of it into the rival.
    state.battleLevels = Texts::kGroupBattleLevels;
    FillBattle(state);
    // Read only during the first fill, so changing the setting later does not put this entry into
    // a group.
    if (account.settings.StartInGroup) {
      // This group is given directly: nothing is paid and the name does not go through
      // UsableGroupName.
      MakeOwnGroup(entry, state, std::string(Texts::kListedGroups[1].name) + " Hall");
    }
  }
  return state;
}

// Makes the group with its owner, members, requests and first log lines, then resets the player's
// energy, cap and counter to their starting values. It does not test for an existing group and
// would replace one; Create refuses that case beforehand, and Groups calls it only during the
// first fill.
void MakeOwnGroup(Entry& entry, GroupsState& state, std::string name) {
  DemoGroup group;
  group.id = Texts::kOwnGroupId;
  group.name = std::move(name);
  group.ownerId = entry.PlayerNumber();
  group.ownerName = entry.Profile().name.value_or(std::string());
  group.notice = std::string(Texts::kOwnGroupNotice);
  group.picture = std::string(Texts::kOwnGroupPicture);
  group.slotE = Texts::kOwnGroupSlotE;
  group.slotC = Texts::kOwnGroupSlotC;
  group.slotD = Texts::kOwnGroupSlotD;
  group.slotA = Texts::kOwnGroupSlotA;
  group.slotB = Texts::kOwnGroupSlotB;
  group.slotF = Texts::kOwnGroupSlotF;
  group.levels = Texts::kOwnGroupLevels;
  group.number1 = Texts::kOwnGroupNumber1;
  group.number2 = Texts::kOwnGroupNumber2;
  // Worked out once, when the group is made, so later reads return the same end time and do not
  // push it forward.
  group.endTime = EndTimeFromNow(Texts::kOwnGroupSeasonSeconds);
  // The owner is the first member and the only one made with the last flag true. The energy in
  // this row starts from the same constant as state.energy below.
  group.members.push_back(DemoGroupMember{group.ownerId, group.ownerName, 1, 0, 0,
                                          Texts::kGroupEnergy, 0, true});
  for (const Texts::GroupMemberText& member : Texts::kGroupMembers) {
    group.members.push_back(
        DemoGroupMember{member.id, std::string(member.name), member.level, 0, 0, 0, 1, false});
  }
  // These requests are there from the start with the flag false at any level, unlike the ones
  // OwnRequests adds later.
  for (const Texts::GroupMemberText& request : Texts::kGroupRequests) {
    group.requests.push_back(DemoGroupRequest{request.id, std::string(request.name),
                                              request.level, false, "", "", ""});
  }
  // One line in each log, credited to the first of the fixed members, so the log routes have
  // something to show before the player acts.
  group.history.push_back(DemoGroupHistoryLine{
      group.id, group.name, std::string(Texts::kGroupHistoryDetail),
      Texts::kGroupContributionAmount, std::string(Texts::kGroupMembers[0].name), 0,
      std::string(Texts::kGroupHistoryTime)});
  group.contributions.push_back(DemoGroupContribution{std::string(Texts::kGroupContributionKind),
                                                      std::string(Texts::kGroupHistoryTime),
                                                      Texts::kGroupContributionAmount});
  // The finished group is moved in whole; the local is empty of use after this line, so anything
  // that needs its fields has to come earlier.
  state.group = std::move(group);
  state.energy = Texts::kGroupEnergy;
  state.energyCap = Texts::kGroupEnergyCap;
  state.counter = Texts::kGroupMemberCounter;
  // Stays true until the acknowledgement route below clears it, so the state keeps reporting the
  // notice as unread.
  state.noticePending = true;
  state.popupPending = false;
}

// Works with or without a group. Without one, status and entry are left unset and only the
// member's part, the refill cost and the linked values are filled. State refuses before calling it
// in that case.
Dto::MenuActionsRecord573 GroupStateAnswer(const GroupsState& state) {
  Dto::MenuActionsRecord573 answer;
  if (state.group) {
    const DemoGroup& g = *state.group;
    Dto::ModeStatusPartRecord& part = answer.status.emplace();
    part.value1 = g.id;
    part.text1 = g.name;
    part.value2 = g.ownerId;
    part.text2 = g.ownerName;
    part.text3 = g.notice;
    part.counter1 = g.slotE;
    part.counter2 = g.slotC;
    part.counter3 = g.slotD;
    part.counter4 = g.slotA;
    part.counter5 = g.slotB;
    part.counter6 = g.slotF;
    part.flag = g.flag;
    // The four levels go out by position, in the same order Upgrade indexes them, so the client's
    // keyed fields depend on that order.
    part.keyed1 = g.levels[0];
    part.keyed2 = g.levels[1];
    part.keyed3 = g.levels[2];
    part.keyed4 = g.levels[3];
    part.small1 = g.number1;
    part.small2 = g.number2;
    // An empty picture leaves the field unset, so a group without a picture differs from one with
    // an empty text.
    if (!g.picture.empty()) part.picture = g.picture;
    Dto::ModeEntryRecord& timed = answer.entry.emplace();
    // The same id goes out as text here and as a number in the status part above.
    timed.id = std::to_string(g.id);
    timed.timestamp = g.endTime;
  }
  // Filled outside the group test, so the answer carries the member's numbers even when there is
  // no group.
  Dto::ModeCapacityPartRecord& member = answer.capacity.emplace();
  member.current = state.energy;
  member.maximum = state.energyCap;
  member.value1 = state.counter;
  member.flagA = state.noticePending;
  member.flagB = state.popupPending;
  answer.costKind = state.refillKind;
  answer.costAmount = state.refillPrice;
  answer.linkedA = state.sessionValueA;
  answer.linkedB = state.sessionValueB;
  return answer;
}

void AddGroupsRoutes(Routes& routes) {
  namespace Paths = Tarv::Http::EndpointPaths;
  routes.On("GET", std::string(Paths::kMenuActions573), Takes::Entry,
            [](Account& account, const SessionRequest&, Entry* entry) {
              return State(account, *entry);
            });
  // Needs no group: the value is set by the first fill, so this route may also be the one that
  // creates the state.
  routes.On("GET", std::string(Paths::kMenuActions574), Takes::Entry,
            [](Account& account, const SessionRequest&, Entry* entry) {
              Dto::MenuActionsRecord574 answer;
              answer.value = Groups(account, *entry).displayValue;
              return Answer(answer);
            });
  routes.On("POST", std::string(Paths::kMenuActions575), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return Create(account, request, *entry);
            });
  routes.On("GET", std::string(Paths::kMenuActions576), Takes::Entry,
            [](Account&, const SessionRequest&, Entry*) { return Listed(); });
  routes.On("POST", std::string(Paths::kMenuActions577), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return Join(account, request, *entry);
            });
  // Also answers without a group. Repeated calls leave the flag false but still raise the count,
  // so the count tells how many acknowledgements came in.
  routes.On("POST", std::string(Paths::kMenuActions589), Takes::Entry,
            [](Account& account, const SessionRequest&, Entry* entry) {
              GroupsState& state = Groups(account, *entry);
              state.noticePending = false;
              ++state.noticeAcknowledgements;
              return SessionAnswer::Json("{}");
            });
}

}  // namespace TestSupport::Demo
