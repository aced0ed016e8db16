#pragma once
// Payload of the room-ready message: the room's ready participant ids.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ReadyListPayload {
  Int64List ParticipantIds;  // an absent list gives an empty list
};
ENGINE_RECORD(ReadyListPayload, (ParticipantIds, 0));

}  // namespace Tarv::Models
