#include "Tarv.Game/Battle/EffectResolver.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Game {

// Placeholder bodies until this group is built; each says which operation is missing.

std::int64_t EffectResolver::ApplyPercentHeal(Unit&, std::int64_t) {
  throw Engine::NotSupportedError("EffectResolver::ApplyPercentHeal is not built yet");
}

void EffectResolver::ApplyDamageLeech(Unit&, Unit&, const EffectList&, std::int64_t, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::ApplyDamageLeech is not built yet");
}

void EffectResolver::ApplySelfEffects(Unit&, Unit*, const EffectList&) {
  throw Engine::NotSupportedError("EffectResolver::ApplySelfEffects is not built yet");
}

void EffectResolver::ApplyEnergyDrainEffects(Unit&, Unit&, const EffectList&, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::ApplyEnergyDrainEffects is not built yet");
}

void EffectResolver::ApplyPercentDamageEffects(Unit&, Unit&, const EffectList&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyPercentDamageEffects is not built yet");
}

std::int64_t EffectResolver::Detonate(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::Detonate is not built yet");
}

void EffectResolver::ApplySkillTypeDebuff(Unit&, Unit&, const Data::SkillRecord&) {
  throw Engine::NotSupportedError("EffectResolver::ApplySkillTypeDebuff is not built yet");
}

void EffectResolver::ApplyCounterStatuses(Unit&, Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyCounterStatuses is not built yet");
}

std::int64_t EffectResolver::ApplyTurnStartBurn(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyTurnStartBurn is not built yet");
}

void EffectResolver::ApplyGuardReduction(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyGuardReduction is not built yet");
}

void EffectResolver::ApplyGuardStance(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyGuardStance is not built yet");
}

}  // namespace Tarv::Game
