#pragma once
// The player's counters as the lobby and spot answers carry them: attempts left first, then
// the special item count. The lobby's answers and the spot actions share this one shape.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerCounts857 {
  std::int32_t AttemptsLeft = 0;
  std::int32_t SpecialItems = 0;
};
ENGINE_RECORD(PlayerCounts857, (AttemptsLeft, "YXR0ZW1wdHNMZWZ0ODU3" /* attemptsLeft857 */),
              (SpecialItems, "c3BlY2lhbEl0ZW1zODU3" /* specialItems857 */));

}  // namespace Tarv::Dto
