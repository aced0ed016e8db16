#include "Tarv.Game/BattleView/StageUnitWidgets.h"

#include <memory>

#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Battle/UnitWidgets.h"

namespace Tarv::Game::BattleView {

bool StageUnitWidgets::Apply() {
  DataGame::UnitWidgets widgets = DataGame::UnitWidgets::Headless();
  if (label_) widgets.NameLabel = std::make_shared<DataGame::GroupUnitLabel>(label_);
  if (hpFill_) widgets.HpBar = std::make_shared<DataGame::GroupUnitBar>(hpFill_);
  if (targetMarker_) widgets.TargetMarker = std::make_shared<DataGame::GroupUnitToggle>(targetMarker_);
  if (timerObject_)
    widgets.Timer = std::make_shared<DataGame::GroupUnitTimerDisplay>(timerObject_, timerText_);
  if (auto party = GetComponent<DataGame::PartyUnit>()) {
    party->SetWidgets(std::move(widgets));
    return true;
  }
  if (auto enemy = GetComponent<DataGame::EnemyUnit>()) {
    enemy->SetWidgets(std::move(widgets));
    return true;
  }
  return false;
}

}  // namespace Tarv::Game::BattleView

ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::StageUnitWidgets)
