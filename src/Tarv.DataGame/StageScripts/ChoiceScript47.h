#pragma once
// ChoiceScript47: a declared stage script that also follows the action sets' low-health
// boost: while it is enabled, every LowHpBoostEvent plays one fixed state on its animator.
// Owned by: its GameObject (the stage prefab). Thread: main thread.

#include "Tarv.DataGame/ActionSets/ActionSetTriggers.h"
#include "Tarv.DataGame/StageScripts/DeclaredChoiceScript.h"
#include "engine/anim/Animator.h"

namespace Tarv::DataGame {

class ChoiceScript47 final : public DeclaredChoiceScript {
  ENGINE_COMPONENT(ChoiceScript47, DeclaredChoiceScript)
  ENGINE_FIELDS(BoostAnimator)

 public:
  ChoiceScript47() = default;

  Engine::Ref<Engine::Animator> BoostAnimator;

  const StageScriptDeclaration& Declaration() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // NullReferenceError when the animator field is empty (it reaches the publisher).
  void OnBoost(const ActionSets::LowHpBoostEvent& event);
};

}  // namespace Tarv::DataGame
