#pragma once
// Payload of the room-slot request and of its alternative.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct RoomSlotRequest {
  TextOrNil TextA;
  TextOrNil TextB;
};
ENGINE_RECORD(RoomSlotRequest, (TextA, 0), (TextB, 1));

}  // namespace Tarv::Models
