/*
 * Builds a widget set from the scene references on this component and hands it to the unit on the
 * same object. The set starts out headless, and each reference that is present replaces one null
 * widget. The HP bar also keeps a pointer to its unit, so the unit is looked up before the widgets
 * are made.
 */
#include "Tarv.Game/BattleView/StageUnitWidgets.h"

#include <memory>
#include <string>
#include <utility>

#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Battle/UnitWidgets.h"

namespace Tarv::Game::BattleView {
namespace {

// The bar with its number: the unit redraws its bar after every change of its HP, so the
// number read from the unit then is the HP the bar shows.
class StageHpBar final : public DataGame::UnitBar {
 public:
  StageHpBar(Engine::Ref<Engine::Image> fill, Engine::Ref<Engine::Text> text,
             const DataGame::BattleUnit* unit)
      : fill_(std::move(fill)), text_(std::move(text)), unit_(unit) {}
  // The text ignores the amount and reads the unit, so the unit's HP must already be changed when
  // this is called.
  void SetFill(float amount) override {
    fill_.SetFill(amount);
    if (text_ && unit_ != nullptr)
      text_->SetText(std::to_string(unit_->GetHp()) + "/" + std::to_string(unit_->GetMaxHp()));
  }

 private:
  DataGame::GroupUnitBar fill_;
  Engine::Ref<Engine::Text> text_;
  // Not owned: the unit must outlive each call to SetFill. Null leaves the text untouched.
  const DataGame::BattleUnit* unit_;
};

}  // namespace

bool StageUnitWidgets::Apply() {
  DataGame::UnitWidgets widgets = DataGame::UnitWidgets::Headless();
  auto party = GetComponent<DataGame::PartyUnit>();
  // The party unit wins: with one present, no enemy is looked up and only one unit gets the
  // widgets.
  auto enemy = party ? Engine::Ref<DataGame::EnemyUnit>() : GetComponent<DataGame::EnemyUnit>();
  const DataGame::BattleUnit* unit = nullptr;
  if (party) unit = party.Get();
  if (enemy) unit = enemy.Get();
  if (label_) widgets.NameLabel = std::make_shared<DataGame::GroupUnitLabel>(label_);
  // The HP text is driven through the bar, so without a fill image it gets no updates.
  if (hpFill_) widgets.HpBar = std::make_shared<StageHpBar>(hpFill_, hpText_, unit);
  if (targetMarker_) widgets.TargetMarker = std::make_shared<DataGame::GroupUnitToggle>(targetMarker_);
  if (timerObject_)
    widgets.Timer = std::make_shared<DataGame::GroupUnitTimerDisplay>(timerObject_, timerText_);
  if (party) {
    party->SetWidgets(std::move(widgets));
    return true;
  }
  if (enemy) {
    enemy->SetWidgets(std::move(widgets));
    return true;
  }
  return false;
}

}  // namespace Tarv::Game::BattleView

ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::StageUnitWidgets)
