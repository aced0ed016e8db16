#pragma once
// Set 108's boost visual: when its unit's boost fires (or an animation event asks), the
// unit's companion switches on, its effect objects show, the Animator plays the boost state,
// and three seconds of scaled time later the shared coroutine host switches the companion
// off again if it is still on. Without an Animator the visual steps are skipped; the
// companion and the effect objects are content of the unit prefab.
// Owned by: its GameObject (the unit object). Thread: main thread.

#include <vector>

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame::ActionSets {

// The unit's companion: a component of the unit object that shows something while on.
class CompanionSwitch : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(CompanionSwitch, Engine::Behaviour)

 public:
  virtual bool IsOn() const = 0;
  virtual void SetOn(bool on) = 0;
};

// The base of a set with a boost visual: its prefab's effect objects and the parts its
// builder looks up.
class BoostVisualSet : public ActionSetBase {
  ENGINE_ABSTRACT_COMPONENT(BoostVisualSet, ActionSetBase)
  ENGINE_FIELDS(EffectObjects)

 public:
  // Set in the prefab; hidden by every build, shown by the visual.
  std::vector<Engine::Ref<Engine::GameObject>> EffectObjects;

  // Either may be empty (looked up by the builder).
  const Engine::Ref<Engine::Animator>& BoostAnimator() const { return boostAnimator_; }
  const Engine::Ref<CompanionSwitch>& Companion() const { return companion_; }

  // The builder's look-ups: the unit object's Animator and companion.
  void LookUpBoostParts();
  // Every effect object deactivated, in order; NullReferenceError at an empty one (those
  // before it stay hidden).
  void HideEffectObjects();
  // Without an Animator nothing; else companion on, effect objects shown, the boost state
  // played from its start, and the release scheduled. Changes no stat, publishes nothing.
  // NullReferenceError at an empty companion or effect object (the steps before stay).
  void PlayBoostVisual();
  // The default state played (with an Animator), then the companion off, with or without.
  void EndBoostVisual();
  // The companion off if it is still on. NullReferenceError without a companion.
  static void ReleaseCompanion(const Engine::Ref<CompanionSwitch>& companion);

 protected:
  BoostVisualSet() = default;

 private:
  Engine::Ref<Engine::Animator> boostAnimator_;
  Engine::Ref<CompanionSwitch> companion_;
};

// ---- what the declaration of a boost-visual set names
void LookUpBoostParts(ActionSetBase& set);
void HideEffectObjects(ActionSetBase& set);
void PlayBoostVisualMember(ActionSetBase& set, const MemberDecl& member,
                           const Engine::InvokeArgument& argument);
void EndBoostVisualMember(ActionSetBase& set, const MemberDecl& member,
                          const Engine::InvokeArgument& argument);
// The visual that follows the boost itself (the trigger behaviour calls it).
void ShowBoostVisualAfterBoost(ActionSetBase& set);

}  // namespace Tarv::DataGame::ActionSets
