#pragma once
// The account's unit list as the backend sends it (AccountApi::GetEntries, Get396) turned into
// the unit entries battle preparation builds profiles from (BattlePrep::BuildUnitsAsync).
// Owned by: stateless. Thread: any.

#include <memory>
#include <optional>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Game/BattlePrep/BattleRecords.h"

namespace Tarv::Game::BattlePrep {

UnitEntryPtr UnitEntryFromWire(const Dto::AccountRecord395& record);
// One entry per element, in order; an absent list gives no entries, a null element stays an
// absent entry (the profile builder refuses it).
std::vector<UnitEntryPtr> UnitEntriesFromWire(
    const std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>>& records);

}  // namespace Tarv::Game::BattlePrep
