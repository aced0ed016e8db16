#include "Tarv.Game/Battle/EffectResolver.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Game {

// Placeholder bodies until this group is built; each says which operation is missing.

bool EffectResolver::NullifiesHit(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::NullifiesHit is not built yet");
}

bool EffectResolver::TraitNullifiesHit(Unit&, Unit&) {
  throw Engine::NotSupportedError("EffectResolver::TraitNullifiesHit is not built yet");
}

bool EffectResolver::IsExecutable(Unit&, Unit&) {
  throw Engine::NotSupportedError("EffectResolver::IsExecutable is not built yet");
}

bool EffectResolver::RollsInstantKill(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::RollsInstantKill is not built yet");
}

std::int64_t EffectResolver::IncomingDamage(Unit&, std::int64_t, bool) {
  throw Engine::NotSupportedError("EffectResolver::IncomingDamage is not built yet");
}

std::int64_t EffectResolver::AbsorbAsHeal(Unit&, std::int64_t) {
  throw Engine::NotSupportedError("EffectResolver::AbsorbAsHeal is not built yet");
}

std::int64_t EffectResolver::ApplyManaShield(Unit*, Unit&, std::int64_t, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::ApplyManaShield is not built yet");
}

std::int64_t EffectResolver::ApplyManaGuard(Unit*, Unit&, std::int64_t, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::ApplyManaGuard is not built yet");
}

std::int64_t EffectResolver::ApplyGuardStanceAbsorb(Unit*, Unit&, std::int64_t, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::ApplyGuardStanceAbsorb is not built yet");
}

}  // namespace Tarv::Game
