// The group home's info tab, member list and battle lobby on the demo group model: the
// battle list (the groups to fight, an eight-frame banner strip, the event key), the
// candidates, a battle settled at once or started (both taking the battle's energy), the
// banner frame picked (Post600), leaving and dissolving, the member list, removing a member
// and handing the group over. Every action changes the entry's state, so a re-read agrees with
// what the client applied. Refusals answer 400 with a code: no group, a stale event key, too
// little energy, an unknown group or member, an action only the owner may take.
// Thread: the routes run on the backend's thread, one at a time.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Dto/Endpoints/AccountRequest397.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord580.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord581.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord582.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord596.h"
#include "Tarv.Dto/Endpoints/MenuActionsRequest600.h"
#include "Tarv.Dto/MenuActionsRequest580.h"
#include "Tarv.Dto/MenuActionsRequest581.h"
#include "Tarv.Dto/MenuActionsRequest582.h"
#include "Tarv.Dto/MenuActionsRequest583.h"
#include "Tarv.Dto/MenuActionsRequest591.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountGroups.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::EndpointPaths;
namespace Texts = DemoTexts;

// The lobby's own record of the entry's battles.
struct LobbyState {
  // Settled and started battles share this count. It numbers the ids of started battles, so
  // lowering it would repeat an id.
  std::int32_t battles = 0;
  // Running total of the entries sent along with the list, candidates and settle requests.
  std::int32_t samples = 0;
  // One digit from 0 to 7, empty until the first pick.
  std::string bannerFrame;
};

SessionAnswer NoGroup() { return Refused(400, Keys::kGroupHomeCode1, "the player has no group"); }
SessionAnswer Stale() {
  return Refused(400, Texts::kGroupBattleStaleCode, "the battle list is not the current one");
}
SessionAnswer NotOwner() {
  return Refused(400, Texts::kGroupNotOwnerCode, "only the group's owner may do that");
}

// The result points into state.targets and holds only while that container is unchanged; null
// means no target has this id.
const DemoBattleTarget* FindTarget(const GroupsState& state, std::int64_t id) {
  for (const DemoBattleTarget& target : state.targets) {
    if (target.id == id) return &target;
  }
  return nullptr;
}

// Ownership is decided by the group's ownerId against the player number, not by the members' owner
// flags, so a handover has to update both. Without a group the answer is false.
bool IsOwner(const GroupsState& state, const Entry& entry) {
  return state.group && state.group->ownerId == entry.PlayerNumber();
}

// An absent list adds nothing, the same as an empty one.
void CountSamples(LobbyState& lobby, const std::optional<std::vector<Dto::MenuActionsEntry>>& list) {
  if (list) lobby.samples += static_cast<std::int32_t>(list->size());
}

// Answers the event key that the candidates, settle and start requests must send back, along with
// the targets whose ids the two battle requests name.
SessionAnswer List(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::MenuActionsRequest580>(request);
  GroupsState& state = Groups(account, entry);
  if (!state.group) return NoGroup();
  CountSamples(entry.Family<LobbyState>(), body.entries);
  Dto::MenuActionsRecord580 answer;
  answer.Id = state.eventKey;
  answer.groups.emplace();
  for (const DemoBattleTarget& target : state.targets) {
    answer.groups->push_back(Dto::BattleTargetPart580{target.id, target.name, target.text,
                                                      target.valueA, target.valueB,
                                                      target.valueC});
  }
  answer.banner.emplace().image = std::string(Texts::kGroupBattleBannerStrip);
  return Answer(answer);
}

SessionAnswer Candidates(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::MenuActionsRequest581>(request);
  GroupsState& state = Groups(account, entry);
  if (!state.group) return NoGroup();
  // Candidates are tied to the event key: a request holding another key gets a refusal instead of
  // a list.
  if (body.key != state.eventKey) return Stale();
  CountSamples(entry.Family<LobbyState>(), body.entries);
  std::vector<Dto::MenuActionsRecord581> list;
  for (const DemoBattleCandidate& candidate : state.candidates) {
    list.push_back(Dto::MenuActionsRecord581{candidate.id, candidate.name, candidate.valueA,
                                             candidate.valueB, candidate.valueC});
  }
  return Answer(list);
}

// The checks a challenge passes before it costs anything.
std::optional<SessionAnswer> Refusal(GroupsState& state, const std::optional<std::string>& key,
                                     std::int64_t groupId) {
  // This check comes first because Settle and Start dereference state.group without testing it
  // again.
  if (!state.group) return NoGroup();
  // An absent key never equals the current one, so a request without a key is refused as stale
  // too.
  if (key != state.eventKey) return Stale();
  // Passing here is what lets Resolve and Start dereference FindTarget's result for the same id.
  if (!FindTarget(state, groupId)) {
    return Refused(400, Texts::kGroupBattleUnknownCode, "no such group to fight");
  }
  // Energy equal to the cost is enough and leaves exactly 0.
  if (state.energy < Texts::kGroupBattleEnergy) {
    return Refused(400, Texts::kGroupBattleEnergyCode, "not enough energy");
  }
  return std::nullopt;
}

// A battle the backend settles: the player's group wins, its battle points (slot E) rise, the
// member pays the energy, numbers 1 and slot F count the battle.
Dto::MenuActionsRecord582 Settle(GroupsState& state, const DemoBattleTarget& target,
                                 LobbyState& lobby) {
  // Call this only after Refusal has passed: it relies on the group being there and on the energy
  // covering the cost.
  DemoGroup& group = *state.group;
  state.energy -= Texts::kGroupBattleEnergy;
  group.slotE += Texts::kGroupBattlePoints;
  group.number1 += 1;
  group.slotF += 1;
  group.flag = true;
  ++lobby.battles;
  Dto::MenuActionsRecord582 result;
  result.kind = std::string(Texts::kGroupBattleFinishedKind);
  result.ownName = group.name;
  result.ownValue = Texts::kGroupBattleRoundsWon;
  // slotE has already been raised above, so this is the new total, while extraValue carries the
  // gain alone.
  result.otherValue = group.slotE;
  result.otherName = target.name;
  result.extraValue = Texts::kGroupBattlePoints;
  result.energy = state.energy;
  // The count includes this battle, as it was incremented before the answer is filled.
  result.spareValue = lobby.battles;
  result.number1 = group.number1;
  result.number2 = group.number2;
  result.slotF = group.slotF;
  result.flag = group.flag;
  return result;
}

SessionAnswer Resolve(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::MenuActionsRequest582>(request);
  GroupsState& state = Groups(account, entry);
  // A refusal returns before the samples are counted and before any energy is taken, so a refused
  // request leaves the entry's counts and energy alone.
  if (auto refused = Refusal(state, body.key, body.value)) return *refused;
  LobbyState& lobby = entry.Family<LobbyState>();
  CountSamples(lobby, body.entries);
  return Answer(Settle(state, *FindTarget(state, body.value), lobby));
}

// Builds a fighter of the player's side whose attributes grow with the level: level 5 gives 15,
// 13, 11, 10 and 9.
Dto::AccountRecord395 Unit(std::string name, std::int32_t level) {
  Dto::AccountRecord395 unit;
  unit.name = std::move(name);
  unit.level = level;
  unit.attribute0 = 10 + level;
  unit.attribute1 = 8 + level;
  unit.attribute2 = 6 + level;
  unit.attribute3 = 5 + level;
  unit.attribute4 = 4 + level;
  return unit;
}

// The opposing group's members: young fighters of few points, so that the player's leader
// wins a group battle in a few turns (their HP, 30 x the fifth attribute + 40 x the level +
// 60, is 100 to 180).
Dto::AccountRecord395 OpposingUnit(std::string name, std::int32_t level) {
  Dto::AccountRecord395 unit;
  unit.name = std::move(name);
  unit.level = level;
  unit.attribute0 = 2;
  unit.attribute1 = 2;
  unit.attribute2 = 2;
  unit.attribute3 = 2;
  // Zero drops the 30 x term of the HP formula: level 1 has 40 + 60 = 100, level 3 has 120 + 60 =
  // 180.
  unit.attribute4 = 0;
  return unit;
}

// Opens a battle without deciding it: energy is taken and the battle counted, but the group's
// points and battle numbers stay as they are, unlike in Settle.
SessionAnswer Start(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::MenuActionsRequest583>(request);
  GroupsState& state = Groups(account, entry);
  if (auto refused = Refusal(state, body.key, body.value)) return *refused;
  // An absent list of ids is treated as an empty one.
  const std::vector<std::int64_t> ids = body.ids.value_or(std::vector<std::int64_t>{});
  if (ids.size() > 2) return Refused(400, Texts::kGroupBattleUnknownCode, "at most two fighters");
  Dto::MenuActionsRecord582 result;
  for (std::int64_t id : ids) {
    // Fighters are looked up while the answer is still a local value. An unknown second id
    // therefore refuses the whole request with no energy spent, which is why the debit stands
    // after this loop.
    const auto found = std::find_if(state.candidates.begin(), state.candidates.end(),
                                    [&](const DemoBattleCandidate& c) { return c.id == id; });
    if (found == state.candidates.end()) {
      return Refused(400, Texts::kGroupBattleUnknownCode, "no such fighter");
    }
    // The candidate's valueA becomes the unit's level, and through it all five attributes.
    result.party.push_back(Unit(found->name, static_cast<std::int32_t>(found->valueA)));
  }
  const DemoBattleTarget& target = *FindTarget(state, body.value);
  LobbyState& lobby = entry.Family<LobbyState>();
  state.energy -= Texts::kGroupBattleEnergy;
  ++lobby.battles;
  result.kind = std::string(Texts::kGroupBattleStartedKind);
  result.ownName = state.group->name;
  result.otherName = target.name;
  result.energy = state.energy;
  // Uses the count just incremented. One settled battle followed by one started battle gives
  // "group-battle-2", so ids of started battles may skip numbers but do not repeat within the
  // entry's state.
  result.battleId = "group-battle-" + std::to_string(lobby.battles);
  for (std::size_t i = 0; i < Texts::kGroupBattleOpponents.size(); ++i) {
    // Levels follow the position in the name list, starting at 1 for the first opponent.
    result.opponents.push_back(OpposingUnit(std::string(Texts::kGroupBattleOpponents[i]),
                                            static_cast<std::int32_t>(1 + i)));
  }
  result.facilityLevels.assign(state.battleLevels.begin(), state.battleLevels.end());
  return Answer(result);
}

// Needs no group and no account: the pick is kept in the entry's lobby state alone.
SessionAnswer PickBanner(const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::MenuActionsRequest600>(request);
  const std::string frame = body.text.value_or("");
  // The length is tested first, so frame[0] is read only when there is exactly one character. An
  // absent text, "8" and "10" are all refused; "0" to "7" match the eight frames of the strip.
  if (frame.size() != 1 || frame[0] < '0' || frame[0] > '7') {
    return Refused(400, Texts::kGroupBattleUnknownCode, "no such banner frame");
  }
  entry.Family<LobbyState>().bannerFrame = frame;
  return SessionAnswer::Json("{}");
}

// Serves both leaving and dissolving; the flag only adds the owner check.
SessionAnswer Leave(Account& account, Entry& entry, bool dissolve) {
  GroupsState& state = Groups(account, entry);
  if (!state.group) return NoGroup();
  if (dissolve && !IsOwner(state, entry)) return NotOwner();
  // The group is dropped from this entry's state, so later list, member and battle requests answer
  // NoGroup.
  state.group.reset();
  return SessionAnswer::Empty();
}

SessionAnswer Members(Account& account, Entry& entry) {
  GroupsState& state = Groups(account, entry);
  if (!state.group) return NoGroup();
  std::vector<Dto::MenuActionsRecord596> list;
  for (const DemoGroupMember& member : state.group->members) {
    // The last field is derived, not stored: it is true exactly when valueD is 0.
    list.push_back(Dto::MenuActionsRecord596{member.id, member.name, member.level, member.valueA,
                                             member.valueB, member.valueC, member.valueD,
                                             member.valueD == 0});
  }
  return Answer(list);
}

// The member an owner's action names; none (with the answer) when it may not be taken.
DemoGroupMember* Member(GroupsState& state, Entry& entry, std::int64_t id, SessionAnswer& refusal) {
  // The group is tested before the owner because IsOwner is also false without a group, and the
  // caller would then get the wrong refusal.
  if (!state.group) {
    refusal = NoGroup();
    return nullptr;
  }
  if (!IsOwner(state, entry)) {
    refusal = NotOwner();
    return nullptr;
  }
  for (DemoGroupMember& member : state.group->members) {
    // The player's own id is skipped even though it may be in the list, so an owner cannot remove
    // themselves or hand the group to themselves; both end in the unknown member refusal.
    if (member.id == id && id != entry.PlayerNumber()) return &member;
  }
  refusal = Refused(400, Texts::kGroupMemberUnknownCode, "no such member");
  return nullptr;
}

SessionAnswer Remove(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::MenuActionsRequest591>(request);
  GroupsState& state = Groups(account, entry);
  // A starting value only: Member overwrites it whenever it returns null.
  SessionAnswer refusal = SessionAnswer::Empty();
  if (!Member(state, entry, body.value, refusal)) return refusal;
  // Member's pointer served just as a check. The erase goes by id, and it may shift the members,
  // so no pointer into the list should be kept across it.
  std::erase_if(state.group->members,
                [&](const DemoGroupMember& member) { return member.id == body.value; });
  return SessionAnswer::Empty();
}

SessionAnswer Transfer(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::AccountRequest397>(request);
  GroupsState& state = Groups(account, entry);
  SessionAnswer refusal = SessionAnswer::Empty();
  // Points into the member list. It stays valid below because the loop changes flags and does not
  // resize the list.
  DemoGroupMember* heir = Member(state, entry, body.value, refusal);
  if (!heir) return refusal;
  // Clearing every flag before setting the heir's leaves exactly one owner; in the reverse order
  // the loop would wipe the new flag as well.
  for (DemoGroupMember& member : state.group->members) member.owner = false;
  heir->owner = true;
  // IsOwner reads this id, so from here on the previous owner's dissolve, remove and handover
  // requests are refused.
  state.group->ownerId = heir->id;
  state.group->ownerName = heir->name;
  return SessionAnswer::Empty();
}

}  // namespace

// Each route asks for an entry token. The lambdas fit the handlers to the common signature,
// passing the entry as a reference and leaving out arguments a handler does not use.
void AddGroupLobbyRoutes(Routes& routes) {
  routes.On("POST", std::string(Paths::kMenuActions580), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return List(account, request, *entry);
            });
  routes.On("POST", std::string(Paths::kMenuActions581), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return Candidates(account, request, *entry);
            });
  routes.On("POST", std::string(Paths::kMenuActions582), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return Resolve(account, request, *entry);
            });
  routes.On("POST", std::string(Paths::kMenuActions583), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return Start(account, request, *entry);
            });
  routes.On("POST", std::string(Paths::kMenuActions594), Takes::Entry,
            [](Account& account, const SessionRequest&, Entry* entry) {
              return Leave(account, *entry, false);
            });
  // Same handler as the leave route, with the owner check switched on.
  routes.On("POST", std::string(Paths::kMenuActions595), Takes::Entry,
            [](Account& account, const SessionRequest&, Entry* entry) {
              return Leave(account, *entry, true);
            });
  routes.On("GET", std::string(Paths::kMenuActions596), Takes::Entry,
            [](Account& account, const SessionRequest&, Entry* entry) {
              return Members(account, *entry);
            });
  routes.On("POST", std::string(Paths::kMenuActions597), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return Remove(account, request, *entry);
            });
  // The account is left unnamed here because picking a frame does not touch the group model.
  routes.On("POST", std::string(Paths::kMenuActions600), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) {
              return PickBanner(request, *entry);
            });
  routes.On("POST", std::string(Paths::kMenuActions601), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return Transfer(account, request, *entry);
            });
}

}  // namespace TestSupport::Demo
