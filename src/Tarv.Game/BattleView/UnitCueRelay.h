#pragma once
// Forwards the two presentation cues of an action (its start and its end) to a unit. The
// battle rules call the static operations directly; an absent unit is ignored.
// Owned by: its GameObject (single instance; the operations need none). Thread: main thread.

#include "Tarv.Core/Singletons/SingletonBehaviour.h"

namespace Tarv::DataGame {
class BattleUnit;
}

namespace Tarv::Game::BattleView {

class UnitCueRelay final : public Core::SingletonBehaviour<UnitCueRelay> {
  ENGINE_COMPONENT(UnitCueRelay, Core::SingletonBehaviour<UnitCueRelay>)

 public:
  UnitCueRelay() = default;

  // The unit's action-start cue (its turn highlight shown).
  static void CueStart(DataGame::BattleUnit* unit);
  // The unit's action-end cue (its turn highlight hidden).
  static void CueEnd(DataGame::BattleUnit* unit);
};

}  // namespace Tarv::Game::BattleView
