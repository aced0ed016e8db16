#include "Tarv.Game/Battle/EffectResolver.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Game {

// Placeholder bodies until this group is built; each says which operation is missing.

bool EffectResolver::HealSkill(Unit&, const Data::SkillRecord&) {
  throw Engine::NotSupportedError("EffectResolver::HealSkill is not built yet");
}

void EffectResolver::ApplySkillTraits(Unit&, Unit*, const Data::SkillRecord&) {
  throw Engine::NotSupportedError("EffectResolver::ApplySkillTraits is not built yet");
}

bool EffectResolver::DrainEnergySkill(Unit&, Unit&, const Data::SkillRecord&, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::DrainEnergySkill is not built yet");
}

void EffectResolver::DrainHpSkill(Unit&, Unit&, const Data::SkillRecord&) {
  throw Engine::NotSupportedError("EffectResolver::DrainHpSkill is not built yet");
}

bool EffectResolver::DrainBothSkill(Unit&, Unit&, const Data::SkillRecord&, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::DrainBothSkill is not built yet");
}

void EffectResolver::ApplyShieldEffects(Unit&, const EffectList&, std::int64_t) {
  throw Engine::NotSupportedError("EffectResolver::ApplyShieldEffects is not built yet");
}

void EffectResolver::ApplyThirdRetaliation(Unit&, Unit&, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::ApplyThirdRetaliation is not built yet");
}

void EffectResolver::RegenLeaderEnergy(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::RegenLeaderEnergy is not built yet");
}

void EffectResolver::OnAttackHit(Unit&, Unit&, ActionContext*, const UnitList&) {
  throw Engine::NotSupportedError("EffectResolver::OnAttackHit is not built yet");
}

void EffectResolver::TransfuseToWeakest(Unit&, Unit&, const UnitList&) {
  throw Engine::NotSupportedError("EffectResolver::TransfuseToWeakest is not built yet");
}

void EffectResolver::ApplyStrikeTraits(Unit&, Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyStrikeTraits is not built yet");
}

}  // namespace Tarv::Game
