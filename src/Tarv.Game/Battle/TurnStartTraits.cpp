#include "Tarv.Game/Battle/EffectResolver.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Game {

// Placeholder bodies until this group is built; each says which operation is missing.

void EffectResolver::ApplyRegeneration(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyRegeneration is not built yet");
}

void EffectResolver::ApplyAuraHeal(Unit&, const UnitList&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyAuraHeal is not built yet");
}

void EffectResolver::ApplyTurnStartTraits(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyTurnStartTraits is not built yet");
}

void EffectResolver::LastBreathHeal(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::LastBreathHeal is not built yet");
}

}  // namespace Tarv::Game
