#pragma once
// StagePreparation: the battle preparation as a scripted stage's flow asks for it, in free
// functions whose header names neither the preparation's namespace nor the stage flow's
// interface of the same name, so that the one source adapting the two can include this and
// the stage flow's header. The leader is the player's own unit, the team the pick list, the
// encounter's content the account's profiles, the team (affixed opponents) and the opponents.
// Owned by: stateless. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Content/ContentKeySet.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Tarv::DataGame {
class EnemyUnit;
class PartyUnit;
}  // namespace Tarv::DataGame

namespace Tarv::Managers {
struct UnitProfile;
}

namespace Tarv::Game::StagePreparation {

// The stage's party slots by number from 1 and its team slots (2 and 3); null where none.
struct SlotLookup {
  std::function<DataGame::PartyUnit*(std::int32_t)> Party;
  std::function<DataGame::EnemyUnit*(std::int32_t)> Team;
};

Engine::Task<std::shared_ptr<Managers::UnitProfile>> BuildLeaderAsync();
// Gives a unit without one of its three effect sources (a record naming no equipment) an empty
// source instead, so that it fights without those effects rather than stopping the battle.
void FillMissingSources(Managers::UnitProfile& profile);
std::vector<std::string> TeamList();
Engine::Task<void> ShowPartyAsync(SlotLookup slots);
Engine::Task<void> ShowFixedPartyAsync(SlotLookup slots, std::vector<std::string> unitKeys);
Engine::Task<Core::ContentKeySet> PrepareEncounterAsync(
    std::vector<std::shared_ptr<Managers::UnitProfile>> profiles,
    std::vector<std::string> teamKeys, std::vector<std::string> opponentKeys,
    Engine::CancellationToken cancellation);

}  // namespace Tarv::Game::StagePreparation
