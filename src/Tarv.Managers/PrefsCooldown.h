#pragma once
// Remembers one moment in the player preferences and answers whether ThresholdDays days
// have passed since then; survives restarts because the moment is stored as text (UTC,
// the round-trip form). NotifyA and NotifyB are calls without effect that screens make.
// Owned by: its GameObject (a single-instance component; callers use Instance()).
// Thread: main thread.

#include <cstdint>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"

namespace Tarv::Managers {

class PrefsCooldown final : public Core::SingletonBehaviour<PrefsCooldown> {
  ENGINE_COMPONENT(PrefsCooldown, Core::SingletonBehaviour<PrefsCooldown>)

 public:
  PrefsCooldown() = default;

  std::int32_t ThresholdDays = 15;

  // True without a stored moment, with one that does not read back, and once at least
  // ThresholdDays days (as a fraction) have passed since it; a moment in the future gives
  // a negative difference and false.
  bool IsElapsed() const;
  // Stores the current UTC time and saves the preferences.
  void MarkNow();
  void NotifyA() {}
  void NotifyB() {}
};

}  // namespace Tarv::Managers
