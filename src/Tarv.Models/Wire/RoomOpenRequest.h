#pragma once
// Payload of the room-open request.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct RoomOpenRequest {
  TextOrNil TextA;
  TextOrNil TextB;
};
ENGINE_RECORD(RoomOpenRequest, (TextA, 0), (TextB, 1));

}  // namespace Tarv::Models
