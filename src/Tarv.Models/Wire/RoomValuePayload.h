#pragma once
// Payload of the room-value message.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct RoomValuePayload {
  std::int32_t Value = 0;
};
ENGINE_RECORD(RoomValuePayload, (Value, 0));

}  // namespace Tarv::Models
