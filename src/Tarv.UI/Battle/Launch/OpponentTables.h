#pragma once
// The opponent tables a battle scene hands its stage's script (ChoiceScript::EnemyOverrides)
// from the opponents of a start answer: one definition per opponent id, the first entry of an
// id kept (a later one is reported in duplicates). The two battle kinds read the stats apart:
//   Team       first value = value1, max HP = value2, the value after it = value3, the last
//              value = value4, the speed only when the entry has one
//   Encounter  max HP and the value after it = value3, the last value = value4; value1,
//              value2 and the speed change nothing
// Every other value keeps the definition's default. An entry without an id is left out.
// Pending holds the table of the last enter of an entry screen until its battle scene takes it.
// Owned by: stateless, but for Pending (static state, emptied by the static reset). Thread: any;
// Pending on the main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"

namespace Tarv::UI::OpponentTables {

using Table = DataGame::ChoiceScript::EnemyOverrideMap;
using Entries = std::optional<std::vector<Dto::OpponentStatEntry>>;

std::shared_ptr<Table> Team(const Entries& entries, std::vector<std::string>* duplicates = nullptr);
std::shared_ptr<Table> Encounter(const Entries& entries,
                                 std::vector<std::string>* duplicates = nullptr);

// The opponents of the last enter, keyed by their key, for the battle scene to take.
std::shared_ptr<Table>& Pending();

}  // namespace Tarv::UI::OpponentTables
