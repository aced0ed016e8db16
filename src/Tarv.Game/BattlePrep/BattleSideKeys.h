#pragma once
// The three side and kind texts that battle code compares against: the side the battle
// controller passes for the player's party, the side (and encounter kind) of opponents, and
// the kind of an encounter unit shown through a model prefab (also an item category).
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Game::BattlePrep {

struct BattleSideKeys {
  static constexpr std::string_view PlayerSideKey = "party";
  static constexpr std::string_view OpponentSideKey = "opponent";
  static constexpr std::string_view ModelKindKey = "model";
  // The second kind text that marks an encounter unit as an opponent-type unit.
  static constexpr std::string_view FurtherOpponentKind = "rival";
};

}  // namespace Tarv::Game::BattlePrep
