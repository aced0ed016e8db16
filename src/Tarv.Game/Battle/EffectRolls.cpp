#include "Tarv.Game/Battle/EffectResolver.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Game {

// Placeholder bodies until this group is built; each says which operation is missing.

bool EffectResolver::EvaluateSkill(Unit&, Unit&, const Data::SkillRecord*) {
  throw Engine::NotSupportedError("EffectResolver::EvaluateSkill is not built yet");
}

bool EffectResolver::RollCritical(Unit&, const Data::SkillRecord*) {
  throw Engine::NotSupportedError("EffectResolver::RollCritical is not built yet");
}

bool EffectResolver::RollCounter(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::RollCounter is not built yet");
}

bool EffectResolver::RollRecovery(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::RollRecovery is not built yet");
}

void EffectResolver::ApplyRecoveryHeal(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyRecoveryHeal is not built yet");
}

bool EffectResolver::RollLeaderFollowUp(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::RollLeaderFollowUp is not built yet");
}

bool EffectResolver::RollTraitChance(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::RollTraitChance is not built yet");
}

}  // namespace Tarv::Game
