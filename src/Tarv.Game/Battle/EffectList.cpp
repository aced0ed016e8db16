#include "Tarv.Game/Battle/EffectResolver.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Game {

// Placeholder bodies until this group is built; each says which operation is missing.

void EffectResolver::ApplyEffectList(Unit&, Unit*, const EffectList&, const std::string&, const UnitList*) {
  throw Engine::NotSupportedError("EffectResolver::ApplyEffectList is not built yet");
}

void EffectResolver::ApplyPurifyHeal(Unit&, const Data::EffectRecord&, const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyPurifyHeal is not built yet");
}

void EffectResolver::ApplyStatusBundle(Unit&, const Data::EffectRecord&, const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyStatusBundle is not built yet");
}

void EffectResolver::ApplyDefinitionRecovery(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ApplyDefinitionRecovery is not built yet");
}

}  // namespace Tarv::Game
