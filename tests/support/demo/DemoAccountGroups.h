#pragma once
// The demo account's group model, shared by the group scenes' route files: each entry's own
// GroupsState (reached with Groups(account, entry), which fills it on first use): the group
// the entry belongs to (none at start, unless the account's settings start every entry in
// one), the entry's member part (energy, cap, counter, the notice and popup flags), the two
// session values, the refill terms, the value the value popup shows, the groups the entry has
// asked to join, and the group battle's data (targets with a banner strip, the event key,
// candidates, the eight levels of a battle).
//
// Other route files add their fields at the end of the structs below and their routes in a
// file of their own (DemoAccount<Family>.cpp, registered in DemoAccount.cpp's kFamilies); they
// read and change the same state through Groups(), so one file's action shows in the others'
// reads. MakeOwnGroup founds a group for the entry (the same group the creation route makes).
// Thread: the routes run on the backend's thread, one at a time, under the account's lock.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuActionsRecord573.h"
#include "tests/support/demo/DemoAccountFamilies.h"

namespace TestSupport::Demo {

struct DemoGroupMember {
  std::int64_t id = 0;
  std::string name;
  std::int32_t level = 0;
  std::int64_t valueA = 0;  // contributed
  std::int64_t valueB = 0;  // battles
  std::int64_t valueC = 0;  // energy
  std::int64_t valueD = 0;  // last seen, days ago
  bool owner = false;
};

struct DemoGroupRequest {
  std::int64_t id = 0;
  std::string name;
  std::int32_t level = 0;
  bool flag = false;
  std::string tagA;
  std::string tagB;
  std::string tagC;
};

struct DemoGroupHistoryLine {
  std::int64_t groupId = 0;
  std::string groupText;
  std::string detail;
  std::int64_t amount = 0;
  std::string memberName;
  std::int64_t secondAmount = 0;
  std::string time;
};

struct DemoGroupContribution {
  std::string kind;
  std::string time;
  std::int64_t amount = 0;
};

struct DemoGroup {
  std::int64_t id = 0;
  std::string name;
  std::int64_t ownerId = 0;
  std::string ownerName;
  std::string notice;
  std::string picture;
  // Slots E, C, D, A, B and F.
  std::int64_t slotE = 0;
  std::int64_t slotC = 0;
  std::int64_t slotD = 0;
  std::int64_t slotA = 0;
  std::int64_t slotB = 0;
  std::int64_t slotF = 0;
  bool flag = false;
  // The four facility levels, by the facility keys' order.
  std::array<std::int64_t, 4> levels{};
  std::int32_t number1 = 0;
  std::int32_t number2 = 0;
  // The end of the group's timed entry, ISO 8601 in UTC.
  std::string endTime;
  std::vector<DemoGroupMember> members;
  std::vector<DemoGroupRequest> requests;
  std::vector<DemoGroupHistoryLine> history;
  std::vector<DemoGroupContribution> contributions;
};

// A group the battle lobby may fight, and a member who may fight in it.
struct DemoBattleTarget {
  std::int64_t id = 0;
  std::string name;
  std::string text;
  std::int64_t valueA = 0;
  std::int64_t valueB = 0;
  std::int64_t valueC = 0;
};
struct DemoBattleCandidate {
  std::int64_t id = 0;
  std::string name;
  std::int64_t valueA = 0;
  std::int64_t valueB = 0;
  std::int64_t valueC = 0;
};

struct GroupsState {
  bool filled = false;
  std::optional<DemoGroup> group;
  // The entry's member part.
  std::int64_t energy = 0;
  std::int64_t energyCap = 0;
  std::int64_t counter = 0;
  bool noticePending = false;
  bool popupPending = false;
  std::int64_t sessionValueA = 0;
  std::int64_t sessionValueB = 0;
  std::string refillKind;
  std::int32_t refillPrice = 0;
  std::int64_t displayValue = 0;
  std::int32_t noticeAcknowledgements = 0;
  // The ids of the groups the entry asked to join.
  std::vector<std::int64_t> joinRequests;
  // The group battle.
  DemoGroup rival;
  std::vector<DemoBattleTarget> targets;
  std::string banner;
  std::string eventKey;
  std::vector<DemoBattleCandidate> candidates;
  std::array<std::int32_t, 8> battleLevels{};
};

// The entry's group state, filled on first use.
GroupsState& Groups(Account& account, Entry& entry);
// Makes the entry the owner of a new group of this name, with the demo members, requests and
// logs; its member part starts with the demo energy and the notice pending.
void MakeOwnGroup(Entry& entry, GroupsState& state, std::string name);
// The group state answer the client reads (Get573) for an entry in a group.
Tarv::Dto::MenuActionsRecord573 GroupStateAnswer(const GroupsState& state);

}  // namespace TestSupport::Demo
