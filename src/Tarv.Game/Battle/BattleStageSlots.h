#pragma once
// BattleStageSlots: the stage's unit slots, as the stage flow reads them. Kept in a header of
// its own so that the stage's layout can implement it without the stage flow's header (whose
// preparation interface shares its name with the battle preparation's namespace).

#include <cstdint>
#include <string>
#include <string_view>

#include "Tarv.DataGame/Battle/BattleUnit.h"

namespace Tarv::Game {

// The stage's layout implements it (BattleView's BattleSetup).
class BattleStageSlots {
 public:
  // The anchors the stage flow places its units at: the leader's side and the opponents'.
  static constexpr std::string_view kLeaderAnchor = "LeaderAnchor";
  static constexpr std::string_view kOpponentAnchor = "OpponentAnchor";

  virtual ~BattleStageSlots() = default;
  virtual DataGame::BattleUnitList GetPartyUnits() = 0;
  virtual DataGame::BattleUnitList GetAltOpponentUnits() = 0;
  // The extra party slots whose include flag is set.
  virtual DataGame::BattleUnitList GetExtraPartyUnits() = 0;
  // The unit placed at the anchor, index from 1; null when none.
  virtual DataGame::BattleUnit* GetPartyUnitAt(const std::string& anchor, std::int32_t index) = 0;
  virtual DataGame::BattleUnit* GetOpponentUnitAt(const std::string& anchor,
                                                  std::int32_t index) = 0;
  // Clears the opponent slots before new opponent visuals load.
  virtual void ResetOpponentSlots() = 0;
};

}  // namespace Tarv::Game
