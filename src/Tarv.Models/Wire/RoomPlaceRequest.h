#pragma once
// Payload of the room-place request.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct RoomPlaceRequest {
  std::int64_t ParticipantId = 0;
  TextOrNil Side;
  std::int64_t SecondId = 0;
  std::int32_t SlotIndex = 0;
};
ENGINE_RECORD(RoomPlaceRequest, (ParticipantId, 0), (Side, 1), (SecondId, 2), (SlotIndex, 3));

}  // namespace Tarv::Models
