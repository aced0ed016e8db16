#include "Tarv.Game/Battle/EffectResolver.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Game {

// Placeholder bodies until this group is built; each says which operation is missing.

void EffectResolver::ApplyHitRegen(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyHitRegen is not built yet");
}

void EffectResolver::ApplyHitGuard(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyHitGuard is not built yet");
}

void EffectResolver::ApplyOnHitDebuffs(Unit&, Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyOnHitDebuffs is not built yet");
}

void EffectResolver::ApplyOnHitDamage(Unit&, Unit&, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::ApplyOnHitDamage is not built yet");
}

void EffectResolver::ApplyEvadeGuard(Unit&, Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyEvadeGuard is not built yet");
}

void EffectResolver::ApplyDefenderReactions(Unit&, Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyDefenderReactions is not built yet");
}

}  // namespace Tarv::Game
