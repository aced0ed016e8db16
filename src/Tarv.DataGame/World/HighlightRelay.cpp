#include "Tarv.DataGame/World/HighlightRelay.h"

#include "Tarv.DataGame/World/UnitHighlight.h"

namespace Tarv::DataGame {

void HighlightRelay::Set(bool selected, bool targeted) {
  UnitHighlight::Set(GetGameObject(), selected, targeted);
}

}  // namespace Tarv::DataGame
