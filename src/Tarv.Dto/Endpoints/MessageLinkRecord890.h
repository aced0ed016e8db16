#pragma once
// The answer of MessageLinkApi.Post890 (special items bought): the player's counts after it.
// PlayerCounts890 is also the counts of a spot action's answer (MessageLinkRecord891): the
// attempts left and the special items held.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerCounts890 {
  std::int32_t AttemptsLeft = 0;
  std::int32_t SpecialItems = 0;
};
ENGINE_RECORD(PlayerCounts890, (AttemptsLeft, "YXR0ZW1wdHNMZWZ0ODkw" /* attemptsLeft890 */),
              (SpecialItems, "c3BlY2lhbEl0ZW1zODkw" /* specialItems890 */));

struct MessageLinkRecord890 {
  std::shared_ptr<PlayerCounts890> Counts;
};
ENGINE_RECORD(MessageLinkRecord890, (Counts, "Y291bnRzODkw" /* counts890 */));

}  // namespace Tarv::Dto
