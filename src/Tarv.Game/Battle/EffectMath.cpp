#include "Tarv.Game/Battle/EffectMath.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Game {

// Placeholder bodies until the arithmetic is built.

std::int32_t EffectMath::CappedGain(std::string_view, float, std::int64_t, std::int64_t) {
  throw Engine::NotSupportedError("EffectMath::CappedGain is not built yet");
}

std::int32_t EffectMath::CappedGainRounded(std::string_view, float, std::int64_t, std::int64_t) {
  throw Engine::NotSupportedError("EffectMath::CappedGainRounded is not built yet");
}

std::int32_t EffectMath::CappedLoss(std::string_view, float, std::int64_t, std::int64_t) {
  throw Engine::NotSupportedError("EffectMath::CappedLoss is not built yet");
}

}  // namespace Tarv::Game
