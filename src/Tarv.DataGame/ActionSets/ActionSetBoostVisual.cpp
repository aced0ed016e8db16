/*
 * Drives the effect shown with a unit's boost. The builder's hooks cache the Animator and
 * companion and hide the effect objects; playing then switches the companion on, shows the
 * effects, starts the animation and schedules the companion's release. The look-ups have to come
 * before playing, because with no Animator cached the visual returns before its first step. The
 * free functions at the end fit these methods to the hook signatures of a declaration by casting
 * the set first.
 */
#include "Tarv.DataGame/ActionSets/ActionSetBoostVisual.h"

#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "engine/runtime/Errors.h"

namespace Tarv::DataGame::ActionSets {

namespace {

BoostVisualSet& AsBoostVisualSet(ActionSetBase& set) {
  // Hooks take the common base type, so a declaration can pair them with a set of another class;
  // the cast turns that mismatch into an error on the first call.
  auto* boost = dynamic_cast<BoostVisualSet*>(&set);
  if (!boost) throw Engine::InvalidOperationError("ActionSet: the set has no boost visual");
  return *boost;
}

CompanionSwitch& RequireCompanion(const Engine::Ref<CompanionSwitch>& companion) {
  if (!companion) throw Engine::NullReferenceError("ActionSet boost visual: no companion");
  return *companion;
}

}  // namespace

void BoostVisualSet::LookUpBoostParts() {
  boostAnimator_ = GetComponent<Engine::Animator>();
  companion_ = GetComponent<CompanionSwitch>();
}

void BoostVisualSet::HideEffectObjects() {
  for (const auto& effect : EffectObjects) {
    if (!effect) throw Engine::NullReferenceError("ActionSet boost visual: empty effect object");
    effect->SetActive(false);
  }
}

void BoostVisualSet::PlayBoostVisual() {
  // Tested before the companion: a unit with neither part returns quietly, while one with an
  // Animator but no companion throws on the next line.
  if (!boostAnimator_) return;
  RequireCompanion(companion_).SetOn(true);
  for (const auto& effect : EffectObjects) {
    if (!effect) throw Engine::NullReferenceError("ActionSet boost visual: empty effect object");
    effect->SetActive(true);
  }
  const BoostVisualDecl& visual = Declaration().BoostVisual;
  boostAnimator_->Play(visual.Anim, 0, 0.0f);
  // The release does not depend on the unit object: it runs on the shared host even when
  // the unit is gone by then, and reads the companion this visual switched on.
  Core::CoroutineHost::RunAfter([companion = companion_] { ReleaseCompanion(companion); },
                                visual.ReleaseSeconds);
}

void BoostVisualSet::EndBoostVisual() {
  if (boostAnimator_) boostAnimator_->Play(ActionSetKeys::AnimDefault, 0, 0.0f);
  // A release scheduled by PlayBoostVisual is not cancelled here. If the companion is still off
  // when it runs, ReleaseCompanion changes nothing.
  RequireCompanion(companion_).SetOn(false);
}

void BoostVisualSet::ReleaseCompanion(const Engine::Ref<CompanionSwitch>& companion) {
  CompanionSwitch& target = RequireCompanion(companion);
  if (target.IsOn()) target.SetOn(false);
}

void LookUpBoostParts(ActionSetBase& set) { AsBoostVisualSet(set).LookUpBoostParts(); }

void HideEffectObjects(ActionSetBase& set) { AsBoostVisualSet(set).HideEffectObjects(); }

void PlayBoostVisualMember(ActionSetBase& set, const MemberDecl&, const Engine::InvokeArgument&) {
  AsBoostVisualSet(set).PlayBoostVisual();
}

void EndBoostVisualMember(ActionSetBase& set, const MemberDecl&, const Engine::InvokeArgument&) {
  AsBoostVisualSet(set).EndBoostVisual();
}

void ShowBoostVisualAfterBoost(ActionSetBase& set) { AsBoostVisualSet(set).PlayBoostVisual(); }

}  // namespace Tarv::DataGame::ActionSets

ENGINE_DEFINE_FIELDS(Tarv::DataGame::ActionSets::BoostVisualSet)
