#include "Tarv.Game/Battle/EffectResolver.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Game {

// Placeholder bodies until this group is built; each says which operation is missing.

bool EffectResolver::ResolveActionEffects(Unit&, Unit&, const EffectList&, const std::string&, Unit*, ActionContext*, bool) {
  throw Engine::NotSupportedError("EffectResolver::ResolveActionEffects is not built yet");
}

bool EffectResolver::ResolveWithRecovery(Unit&, Unit&, const EffectList&, const std::string&, Unit*, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::ResolveWithRecovery is not built yet");
}

void EffectResolver::ResolveSelfHealBlocks(Unit&, const EffectList&) {
  throw Engine::NotSupportedError("EffectResolver::ResolveSelfHealBlocks is not built yet");
}

void EffectResolver::ResolveSingleDebuff(Unit&, Unit&, const std::string&, std::int32_t, float) {
  throw Engine::NotSupportedError("EffectResolver::ResolveSingleDebuff is not built yet");
}

void EffectResolver::ApplyReceiveRecovery(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyReceiveRecovery is not built yet");
}

void EffectResolver::DrainPercent(Unit&, Unit*, bool, float, ActionContext*) {
  throw Engine::NotSupportedError("EffectResolver::DrainPercent is not built yet");
}

}  // namespace Tarv::Game
