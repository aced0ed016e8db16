#pragma once
// Payload of the room-leave message: the participant that left.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ParticipantLeftPayload {
  std::int64_t ParticipantId = 0;
};
ENGINE_RECORD(ParticipantLeftPayload, (ParticipantId, 0));

}  // namespace Tarv::Models
