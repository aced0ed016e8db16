#include "Tarv.Game/Battle/EffectResolver.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Game {

// Placeholder bodies until this group is built; each says which operation is missing.

bool EffectResolver::ResolveFollowUpEffects(Unit&, Unit&, const Data::EffectRecord&, const std::string&, Unit*, ActionContext*, bool&) {
  throw Engine::NotSupportedError("EffectResolver::ResolveFollowUpEffects is not built yet");
}

void EffectResolver::AddDerivedEntry(EffectList&, const Data::EffectRecord&, const std::string&, std::int32_t, float) {
  throw Engine::NotSupportedError("EffectResolver::AddDerivedEntry is not built yet");
}

}  // namespace Tarv::Game
