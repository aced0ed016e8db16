/*
 * Adds one bus subscription to a declared stage script, taken on enable and dropped on disable, so
 * that boosts play the animator state only in between.
 */
#include "Tarv.DataGame/StageScripts/ChoiceScript47.h"

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.DataGame/StageScripts/StageScriptDeclarations.h"
#include "Tarv.DataGame/StageScripts/StageScriptTexts.h"

namespace Tarv::DataGame {

namespace {

using BoostHandler = Core::TypeEventBus::Handler<ActionSets::LowHpBoostEvent>;

}  // namespace

const StageScriptDeclaration& ChoiceScript47::Declaration() const {
  return StageScriptDeclarations::kChoiceScript47;
}

void ChoiceScript47::OnEnable() {
  Core::TypeEventBus::Subscribe(BoostHandler::Bind(this, &ChoiceScript47::OnBoost));
}

void ChoiceScript47::OnDisable() {
  // This second Bind stands for the handler added in OnEnable, so both calls must name the same
  // object and method.
  Core::TypeEventBus::Unsubscribe(BoostHandler::Bind(this, &ChoiceScript47::OnBoost));
}

void ChoiceScript47::OnBoost(const ActionSets::LowHpBoostEvent&) {
  BoostAnimator->Play(StageScriptTexts::kChoiceScript47BoostState);
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::ChoiceScript47)
