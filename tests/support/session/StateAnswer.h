#pragma once
// The loopback backend's answer to the player-state endpoint: a state record with every part
// present, and one made of the cases the client must take as they come (absent arrays, an
// owned-id list that repeats the default id, a loadout list longer than the client keeps,
// time texts that are no time, amounts at the 64-bit limits).
// Owned by: stateless helpers. Thread: the test's thread (the route runs on the backend's).

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/records/Record.h"
#include "tests/support/session/SessionBackend.h"

namespace TestSupport {

class StateAnswer {
 public:
  StateAnswer() = delete;

  // Every part present and empty (the id arrays and lists present, the inventory's arrays
  // absent).
  static Tarv::Dto::StateRecord Minimal() {
    Tarv::Dto::StateRecord state;
    state.profile.emplace();
    state.counters.emplace();
    state.totals.emplace();
    state.loadout.emplace();
    state.loadout->ids.emplace();
    state.roster.emplace();
    state.flags.emplace();
    state.pickList.emplace();
    state.inventory.emplace();
    return state;
  }

  static Tarv::Dto::StateRecord EdgeCases() {
    namespace Keys = Tarv::Config::BattleKeys;
    const std::string prefix(Keys::OwnedIdPrefix);
    Tarv::Dto::StateRecord state = Minimal();
    Tarv::Dto::ProfilePartRecord& profile = *state.profile;
    profile.name = "pat";
    profile.value1 = 10;
    profile.amount5 = 77;
    profile.ownedIds = std::vector<std::string>{std::string(Keys::DefaultOwnedId), prefix + "a",
                                                std::string(Keys::DefaultOwnedId)};
    profile.selectedB = "part";
    Tarv::Dto::LoadoutPartRecord& loadout = *state.loadout;
    loadout.shortList.emplace();
    for (std::int64_t i = 0; i < 12; ++i) loadout.shortList->push_back({"l" + std::to_string(i), i});
    loadout.ids = std::vector<std::string>{"u1", "u2"};
    loadout.commitKey = "commit";
    Tarv::Dto::InventoryPartRecord& inventory = *state.inventory;
    inventory.categoryA = std::vector<Tarv::Dto::InventoryEntryRecord>{
        {"a1", 1, "2026-03-04 12:00:00"}, {"a2", 1, "not a time"}};
    inventory.stackables = std::vector<Tarv::Dto::InventoryEntryRecord>{
        {"s1", std::numeric_limits<std::int64_t>::max(), "2026-03-04T14:00:00+02:00"},
        {"s2", -4, ""}};
    inventory.unlocks = std::vector<Tarv::Dto::InventoryEntryRecord>{{"u1", 1, std::nullopt}};
    return state;
  }

  // GET of the state endpoint answers the record.
  static void Serve(SessionBackend& backend, const Tarv::Dto::StateRecord& state) {
    backend.Route("GET", std::string(Tarv::Http::EndpointPaths::kAccountState),
                  SessionAnswer::Json(Engine::ToJson(state)));
  }
};

}  // namespace TestSupport
