#pragma once
// How the battle rules put a popup on a unit: a (text, style) pair from the popup builders, or a
// plain notice in the default style. Kept as pairs all the way, so no text is ever split.
// Thread: main thread.

#include <string>

#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"

namespace Tarv::Game::UnitPopups {

inline void Show(DataGame::BattleUnit& unit, const EffectKeys::Popup& popup) {
  unit.ShowPopup(popup[0], popup[1]);
}

inline void ShowDefault(DataGame::BattleUnit& unit, const std::string& text) {
  static const std::string style(EffectKeys::StyleDefault);
  unit.ShowPopup(text, style);
}

}  // namespace Tarv::Game::UnitPopups
