#pragma once
// The weapon the demo content files under an item id (the definition the battle preparation
// loads for a unit's weapon slot, content/content.json), as a scenario weapon: the local
// stage arms the demo's units with what the program would equip them with, not with numbers
// of its own.

#include <string_view>

#include "tests/support/battle/BattleScenario.h"

namespace Orlith::Testing::Board {

// Throws ScenarioError when the content files no weapon under the id.
ScenarioWeapon DemoContentWeapon(std::string_view itemId);

}  // namespace Orlith::Testing::Board
