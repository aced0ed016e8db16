// The group panels' routes, on the shared group model (DemoAccountGroups.h): raising the energy
// cap (Post578) and refilling the energy (Post579), a facility upgrade (Post585), the two
// deposits (Post586, Post587), the notice (Post588), the requests to join with their admit,
// decline and clear (Get590 to Post593) and the two logs (Get598, Get599). Each action changes
// the entry's state so a re-read agrees with the client: the group's slots and levels, the
// member's energy and cap, the balance and the wallets, the logs. The request list is topped up
// to ten the first time it is read, so it fills two pages. Refusals: 400 with the group codes
// the screens know (the energy's three, the group panel's table for the rest).
// Thread: the routes run on the backend's thread, one at a time.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord578.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord585.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord586.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord587.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord590.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord598.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord599.h"
#include "Tarv.Dto/MenuActionsRequest579.h"
#include "Tarv.Dto/MenuActionsRequest585.h"
#include "Tarv.Dto/MenuActionsRequest586.h"
#include "Tarv.Dto/MenuActionsRequest587.h"
#include "Tarv.Dto/MenuActionsRequest588.h"
#include "Tarv.Dto/MenuActionsRequest591.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/runtime/Utf8.h"
#include "tests/support/demo/DemoAccountGroups.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Protocol = Tarv::Config::ProtocolTexts;
namespace Texts = DemoTexts;
namespace GroupTexts = Tarv::UI::GroupTexts;

// The part of the entry's state only these routes keep.
struct GroupPanelsState {
  // Starts false and is set once by OwnRequests. No code here sets it back, so a list emptied by
  // ClearRequests stays empty instead of being filled again.
  bool requestsToppedUp = false;
};

SessionAnswer NotMember() { return Refused(400, "GROUP_NOT_MEMBER", "the player has no group"); }
SessionAnswer NotLeader() { return Refused(400, "GROUP_NOT_LEADER", "only the owner may do that"); }
// Both wallets share one refusal code, and only the message text tells which of them ran short.
SessionAnswer FundsLow(std::string_view what) {
  return Refused(400, Keys::kGroupEnergyFundsCode, "too little " + std::string(what));
}

// Without a group the left side is false, so the group is not dereferenced. The request routes
// test only this, so a player with no group gets NotLeader there, while Upgrade and SaveNotice
// test for the group first and answer NotMember.
bool IsOwner(const GroupsState& state, Entry& entry) {
  return state.group && state.group->ownerId == entry.PlayerNumber();
}

// Writes one event to both lists, so the two log routes stay in step, with the newest line last.
// The amount goes to both, while the detail, the second amount and the player's name go only to
// the history. The time is a fixed text and not the clock, so lines written here all carry the
// same time. A profile without a name logs an empty one.
void Log(DemoGroup& group, Entry& entry, std::string kind, std::int64_t amount, std::string detail,
         std::int64_t secondAmount) {
  const std::string name = entry.Profile().name.value_or(std::string());
  group.contributions.push_back(DemoGroupContribution{std::move(kind), std::string(Texts::kGroupLogTime), amount});
  group.history.push_back(DemoGroupHistoryLine{group.id, group.name, std::move(detail), amount, name, secondAmount,
                                               std::string(Texts::kGroupLogTime)});
}

// Shared by RaiseCap and Refill, which call it after their change, so the client gets the new
// numbers without a second read.
Dto::MenuActionsRecord578 Energy(const GroupsState& state) {
  Dto::MenuActionsRecord578 answer;
  answer.current = state.energy;
  answer.cap = state.energyCap;
  return answer;
}

// The top is tested before Pay, so a player already there is refused without being charged. Only
// the cap moves; the current energy stays as it was and no log line is written.
SessionAnswer RaiseCap(Account& account, Entry& entry) {
  GroupsState& state = Groups(account, entry);
  if (!state.group) return NotMember();
  if (state.energyCap >= Texts::kGroupTopCap) {
    return Refused(400, Keys::kGroupEnergyCapCode, "the limit is at its top");
  }
  if (!account.Pay(Texts::kGroupRaiseCost)) return FundsLow("balance");
  // The last step may be a short one: with a step of 10 and a top of 100, a cap of 95 becomes 100
  // and not 105. The price is the same for a short step.
  state.energyCap = std::min(state.energyCap + Texts::kGroupCapStep, Texts::kGroupTopCap);
  return Answer(Energy(state));
}

// A free pass is used up first, and only when none is left does the refill cost anything. The
// refusals come before the energy and the logs change.
SessionAnswer Refill(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::MenuActionsRequest579>(request);
  GroupsState& state = Groups(account, entry);
  if (!state.group) return NotMember();
  if (!body.text || body.text->empty()) return Refused(400, Texts::kBadRequest, "no request id");
  // A reference into the profile, so the decrement below is what later reads of the profile see.
  std::int64_t& passes = entry.Profile().amount3;
  // Stays 0 when a pass is used, so the log then shows a refill with amount 0.
  std::int64_t paid = 0;
  if (passes > 0) {
    --passes;
  } else {
    // A stored price below 1 gives way to the default. Otherwise a negative price would pass the
    // balance test below and add to the wallet when subtracted.
    const std::int64_t price =
        state.refillPrice < 1 ? Texts::kGroupDefaultRefillPrice : static_cast<std::int64_t>(state.refillPrice);
    // Kind B is paid from amount1 in the profile, and any other kind falls through to the
    // account's balance.
    if (state.refillKind == Protocol::kGrantKindB) {
      std::int64_t& walletB = entry.Profile().amount1;
      if (walletB < price) return FundsLow("gems");
      walletB -= price;
    } else if (!account.Pay(price)) {
      return FundsLow("balance");
    }
    paid = price;
  }
  // Sets the energy to the cap and does not add to it: 30 of 100 becomes 100, and the result
  // cannot pass the cap.
  state.energy = state.energyCap;
  Log(*state.group, entry, "energy", paid, "energy", 0);
  return Answer(Energy(state));
}

// Turns the facility's key into an index, picks the fund by the step to be taken, then pays and
// raises the level. The tests all come before the first change, so a refusal leaves funds, level
// and logs untouched.
SessionAnswer Upgrade(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::MenuActionsRequest585>(request);
  GroupsState& state = Groups(account, entry);
  if (!state.group) return NotMember();
  if (!IsOwner(state, entry)) return NotLeader();
  const std::string key = body.text.value_or(std::string());
  // The key's position in kFacilityKeys is used as the index into the group's levels, so both must
  // keep the same order. Moving a key would upgrade another facility. A body without a key is
  // looked up as an empty one.
  const auto found = std::find(GroupTexts::kFacilityKeys.begin(), GroupTexts::kFacilityKeys.end(), key);
  if (found == GroupTexts::kFacilityKeys.end()) return Refused(400, "GROUP_ACTION_UNKNOWN", "no such facility");
  DemoGroup& group = *state.group;
  // A reference, so the increment below changes the group itself.
  std::int64_t& level = group.levels[static_cast<std::size_t>(found - GroupTexts::kFacilityKeys.begin())];
  if (level >= 3) return Refused(400, "GROUP_ACTION_UNKNOWN", "the facility is at its top level");
  // The step from 2 to 3 is paid from slotA, and the earlier ones, such as 0 to 1 and 1 to 2, from
  // slotB, each with its own cost.
  const bool lastStep = level + 1 == 3;
  std::int64_t& slot = lastStep ? group.slotA : group.slotB;
  const std::int64_t cost = lastStep ? Texts::kGroupUpgradeCostSlotA : Texts::kGroupUpgradeCostSlotB;
  if (slot < cost) return Refused(400, "GROUP_LEVEL_TOO_LOW", "the group's funds are too low");
  slot -= cost;
  ++level;
  // Comes after the increment because the history's second amount is the level reached: an upgrade
  // from 2 logs the cost and 3.
  Log(group, entry, "upgrade", cost, std::string(Texts::kGroupUpgradeDetail), level);
  Dto::MenuActionsRecord585 answer;
  answer.level = level;
  return Answer(answer);
}

// Request is the type the body is read as and Total the type of the answer. The slotA flag chooses
// both the wallet that pays and the group fund that grows, so the template types and the flag must
// be picked together, as the routes below do.
template <class Total, class Request>
SessionAnswer Deposit(Account& account, const SessionRequest& request, Entry& entry, bool slotA) {
  const auto body = Body<Request>(request);
  GroupsState& state = Groups(account, entry);
  if (!state.group) return NotMember();
  // Needed for the arithmetic below too: with -5 and a wallet of 10, the test 10 < -5 fails, the
  // wallet would grow to 15 and the group's fund would lose 5.
  if (body.value < 1) return Refused(400, Texts::kBadRequest, "the amount must be 1 or more");
  DemoGroup& group = *state.group;
  if (slotA) {
    if (!account.Pay(body.value)) return FundsLow("balance");
    group.slotA += body.value;
  } else {
    std::int64_t& walletB = entry.Profile().amount1;
    // Tested before either side changes, so what leaves the wallet is exactly what enters the
    // fund.
    if (walletB < body.value) return FundsLow("gems");
    walletB -= body.value;
    group.slotB += body.value;
  }
  Log(group, entry, std::string(slotA ? Protocol::kGrantKindA : Protocol::kGrantKindB), body.value,
      std::string(slotA ? Texts::kGroupDepositDetailA : Texts::kGroupDepositDetailB), 0);
  Total answer;
  // The answer is the fund's new total and not the sum paid in: a fund of 40 after a deposit of 10
  // answers 50.
  answer.total = slotA ? group.slotA : group.slotB;
  return Answer(answer);
}

// Any member may read the notice through the group state, but only the owner may write it. A body
// without text saves an empty notice, which clears the old one.
SessionAnswer SaveNotice(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::MenuActionsRequest588>(request);
  GroupsState& state = Groups(account, entry);
  if (!state.group) return NotMember();
  if (!IsOwner(state, entry)) return NotLeader();
  const std::string text = body.text.value_or(std::string());
  // Validity is tested first, so the length is measured only on well-formed text. The length is in
  // UTF-16 units, where a character outside the basic plane, such as most emoji, counts as 2. Both
  // failures give the same refusal.
  if (!Engine::Utf8::IsValid(text) ||
      Engine::Utf8::Utf16Length(text) > static_cast<std::size_t>(Texts::kGroupNoticeMaxUnits)) {
    return Refused(400, Texts::kBadRequest, "the notice is too long");
  }
  state.group->notice = text;
  return SessionAnswer::Empty();
}

// The single way to the request list for the list, admit, decline and clear routes. It returns
// null unless the entry owns a group, so a non-null result also promises that state.group is set.
// The pointer leads into the entry's own state, so changes made through it last. The top-up runs
// on whichever of these routes comes first, even a clear.
std::vector<DemoGroupRequest>* OwnRequests(Account& account, Entry& entry) {
  GroupsState& state = Groups(account, entry);
  if (!IsOwner(state, entry)) return nullptr;
  GroupPanelsState& mine = entry.Family<GroupPanelsState>();
  if (!mine.requestsToppedUp) {
    mine.requestsToppedUp = true;
    for (const Texts::GroupMemberText& more : Texts::kGroupMoreRequests) {
      // The flag depends on the level: 10 gives false and 11 gives true.
      state.group->requests.push_back(DemoGroupRequest{more.id, std::string(more.name), more.level,
                                                       more.level > 10, "", "", ""});
    }
  }
  return &state.group->requests;
}

// Rows keep the stored order, so the requests made with the group come before the topped-up ones.
SessionAnswer ListRequests(Account& account, Entry& entry) {
  std::vector<DemoGroupRequest>* requests = OwnRequests(account, entry);
  if (!requests) return NotLeader();
  std::vector<Dto::MenuActionsRecord590> list;
  for (const DemoGroupRequest& r : *requests) {
    Dto::MenuActionsRecord590 row;
    row.id = r.id;
    row.name = r.name;
    row.value = r.level;
    row.flag = r.flag;
    row.tagA = r.tagA;
    row.tagB = r.tagB;
    row.tagC = r.tagC;
    list.push_back(std::move(row));
  }
  return Answer(list);
}

// Admit and decline differ only in the member added; both take the request off the list, so
// answering the same id again finds nothing and is refused.
SessionAnswer Answer591(Account& account, const SessionRequest& request, Entry& entry, bool admit) {
  const auto body = Body<Dto::MenuActionsRequest591>(request);
  std::vector<DemoGroupRequest>* requests = OwnRequests(account, entry);
  if (!requests) return NotLeader();
  const auto found = std::find_if(requests->begin(), requests->end(),
                                  [&](const DemoGroupRequest& r) { return r.id == body.value; });
  if (found == requests->end()) return Refused(400, "GROUP_REQUEST_NOT_FOUND", "no such request");
  // Dereferenced without a test because OwnRequests returned a list, which it does only for an
  // entry with a group.
  DemoGroup& group = *Groups(account, entry).group;
  if (admit) {
    // Must come before the erase, which makes the iterator invalid. Adding to members leaves the
    // request vector alone, so found still holds here. The new member starts with zeros and is not
    // marked as owner.
    group.members.push_back(DemoGroupMember{found->id, found->name, found->level, 0, 0, 0, 0, false});
    // slotC is sent in the group state, so it has to rise together with the member list.
    ++group.slotC;
  }
  requests->erase(found);
  return SessionAnswer::Empty();
}

// Empties the list after the top-up has been marked as done, so the next read shows no requests.
SessionAnswer ClearRequests(Account& account, Entry& entry) {
  std::vector<DemoGroupRequest>* requests = OwnRequests(account, entry);
  if (!requests) return NotLeader();
  requests->clear();
  return SessionAnswer::Empty();
}

// Open to any member, not only the owner. Lines go out in stored order, oldest first, starting
// with the one MakeOwnGroup puts in.
SessionAnswer Contributions(Account& account, Entry& entry) {
  GroupsState& state = Groups(account, entry);
  if (!state.group) return NotMember();
  std::vector<Dto::MenuActionsRecord598> list;
  for (const DemoGroupContribution& c : state.group->contributions) {
    Dto::MenuActionsRecord598 row;
    row.kind = c.kind;
    row.amount = Dto::ContributionAmount598{c.amount};
    row.time = c.time;
    list.push_back(std::move(row));
  }
  return Answer(list);
}

// Each line carries the group and member names as they were copied when it was written. The second
// amount is 0 except for upgrades, where it is the level reached.
SessionAnswer History(Account& account, Entry& entry) {
  GroupsState& state = Groups(account, entry);
  if (!state.group) return NotMember();
  std::vector<Dto::MenuActionsRecord599> list;
  for (const DemoGroupHistoryLine& h : state.group->history) {
    Dto::MenuActionsRecord599 row;
    row.groupId = h.groupId;
    row.groupText = h.groupText;
    row.detailText = h.detail;
    row.amount = h.amount;
    row.memberName = h.memberName;
    row.secondAmount = h.secondAmount;
    row.time = h.time;
    list.push_back(std::move(row));
  }
  return Answer(list);
}

}  // namespace

// The routes are registered as Takes::Entry, and the handlers dereference the entry without a
// test, so they rely on that choice.
void AddGroupPanelsRoutes(Routes& routes) {
  namespace Paths = Tarv::Http::EndpointPaths;
  // Holds routes by reference, which is enough because the lambda is used only during this call
  // and is not stored.
  const auto on = [&routes](const char* method, std::string_view path, Handler handler) {
    routes.On(method, std::string(path), Takes::Entry, std::move(handler));
  };
  on("POST", Paths::kMenuActions578,
     [](Account& account, const SessionRequest&, Entry* entry) { return RaiseCap(account, *entry); });
  on("POST", Paths::kMenuActions579,
     [](Account& account, const SessionRequest& request, Entry* entry) { return Refill(account, request, *entry); });
  on("POST", Paths::kMenuActions585,
     [](Account& account, const SessionRequest& request, Entry* entry) { return Upgrade(account, request, *entry); });
  on("POST", Paths::kMenuActions586, [](Account& account, const SessionRequest& request, Entry* entry) {
    // True selects the balance and slotA; the next route passes false for the other wallet and
    // slotB.
    return Deposit<Dto::MenuActionsRecord586, Dto::MenuActionsRequest586>(account, request, *entry, true);
  });
  on("POST", Paths::kMenuActions587, [](Account& account, const SessionRequest& request, Entry* entry) {
    return Deposit<Dto::MenuActionsRecord587, Dto::MenuActionsRequest587>(account, request, *entry, false);
  });
  on("POST", Paths::kMenuActions588,
     [](Account& account, const SessionRequest& request, Entry* entry) { return SaveNotice(account, request, *entry); });
  on("GET", Paths::kMenuActions590,
     [](Account& account, const SessionRequest&, Entry* entry) { return ListRequests(account, *entry); });
  // Admit and decline read the same body type, so the path alone decides, through the last
  // argument.
  on("POST", Paths::kMenuActions591, [](Account& account, const SessionRequest& request, Entry* entry) {
    return Answer591(account, request, *entry, true);
  });
  on("POST", Paths::kMenuActions592, [](Account& account, const SessionRequest& request, Entry* entry) {
    return Answer591(account, request, *entry, false);
  });
  on("POST", Paths::kMenuActions593,
     [](Account& account, const SessionRequest&, Entry* entry) { return ClearRequests(account, *entry); });
  on("GET", Paths::kMenuActions598,
     [](Account& account, const SessionRequest&, Entry* entry) { return Contributions(account, *entry); });
  on("GET", Paths::kMenuActions599,
     [](Account& account, const SessionRequest&, Entry* entry) { return History(account, *entry); });
}

}  // namespace TestSupport::Demo
