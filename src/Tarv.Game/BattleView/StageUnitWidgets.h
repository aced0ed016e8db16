#pragma once
// StageUnitWidgets: hands a stage unit (the party unit or the opponent on the same object) the
// widgets its prefab places: the level-and-name label, the HP bar's filled image with the HP
// it stands for as a number ("96/120", redrawn with the bar), the target marker and the
// leader's command countdown. A widget the prefab leaves out stays the null
// one. The units take their widgets in code only, so a stage prefab carries one of these
// beside each unit.
// Owned by: its GameObject (beside the unit). Thread: main thread.

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::Game::BattleView {

class StageUnitWidgets final : public Engine::Behaviour {
  ENGINE_COMPONENT(StageUnitWidgets, Engine::Behaviour)
  ENGINE_FIELDS(label_, hpFill_, hpText_, targetMarker_, timerObject_, timerText_)

 public:
  StageUnitWidgets() = default;

  // Hands the widgets to the unit beside this component; false when there is none.
  bool Apply();

 protected:
  void Awake() override { Apply(); }

 private:
  Engine::Ref<Engine::Text> label_;
  Engine::Ref<Engine::Image> hpFill_;
  Engine::Ref<Engine::Text> hpText_;
  Engine::Ref<Engine::GameObject> targetMarker_;
  Engine::Ref<Engine::GameObject> timerObject_;
  Engine::Ref<Engine::Text> timerText_;
};

}  // namespace Tarv::Game::BattleView
