#include "Tarv.Game/Battle/EffectResolver.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Game {

// Placeholder bodies until this group is built; each says which operation is missing.

void EffectResolver::HealOnCritical(Unit&, std::int64_t, bool, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::HealOnCritical is not built yet");
}

void EffectResolver::ApplyThorns(Unit&, Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyThorns is not built yet");
}

void EffectResolver::LifeStealFromBuffs(Unit&, std::int64_t) {
  throw Engine::NotSupportedError("EffectResolver::LifeStealFromBuffs is not built yet");
}

void EffectResolver::SiphonFromDebuff(Unit&, Unit&, std::int64_t) {
  throw Engine::NotSupportedError("EffectResolver::SiphonFromDebuff is not built yet");
}

void EffectResolver::LifeStealOnSkill(Unit&, std::int64_t, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::LifeStealOnSkill is not built yet");
}

void EffectResolver::DrainStrike(Unit&, Unit&, std::int64_t, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::DrainStrike is not built yet");
}

void EffectResolver::LifeStealHeal(Unit&, std::int64_t, float) {
  throw Engine::NotSupportedError("EffectResolver::LifeStealHeal is not built yet");
}

void EffectResolver::RetaliationHeal(Unit&, Unit&) {
  throw Engine::NotSupportedError("EffectResolver::RetaliationHeal is not built yet");
}

void EffectResolver::EnergyOnHit(Unit&, std::int64_t) {
  throw Engine::NotSupportedError("EffectResolver::EnergyOnHit is not built yet");
}

void EffectResolver::GrantStance(Unit&, std::int64_t) {
  throw Engine::NotSupportedError("EffectResolver::GrantStance is not built yet");
}

void EffectResolver::ConsumeStance(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ConsumeStance is not built yet");
}

void EffectResolver::HealFromDamageTaken(Unit&, std::int64_t) {
  throw Engine::NotSupportedError("EffectResolver::HealFromDamageTaken is not built yet");
}

void EffectResolver::ReflectDamage(Unit&, Unit&, std::int64_t) {
  throw Engine::NotSupportedError("EffectResolver::ReflectDamage is not built yet");
}

void EffectResolver::FireStatusTriggers(Unit&, Unit&, const Data::SkillRecord*) {
  throw Engine::NotSupportedError("EffectResolver::FireStatusTriggers is not built yet");
}

void EffectResolver::ApplyBackfire(Unit&, Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyBackfire is not built yet");
}

void EffectResolver::CheckEndurance(Unit&, std::int64_t) {
  throw Engine::NotSupportedError("EffectResolver::CheckEndurance is not built yet");
}

void EffectResolver::AfterAction(Unit&, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::AfterAction is not built yet");
}

void EffectResolver::OnBuffsStripped(Unit&, Unit&, std::int32_t) {
  throw Engine::NotSupportedError("EffectResolver::OnBuffsStripped is not built yet");
}

}  // namespace Tarv::Game
