/*
 * Turns an action's start and end cues into showing and hiding the unit's turn highlight, keeping
 * no state.
 */
#include "Tarv.Game/BattleView/UnitCueRelay.h"

#include "Tarv.DataGame/Battle/BattleUnit.h"

namespace Tarv::Game::BattleView {

void UnitCueRelay::CueStart(DataGame::BattleUnit* unit) {
  if (unit != nullptr) unit->ShowTurnHighlight();
}

void UnitCueRelay::CueEnd(DataGame::BattleUnit* unit) {
  if (unit != nullptr) unit->HideTurnHighlight();
}

}  // namespace Tarv::Game::BattleView
