#pragma once
// Payload of the room-slot message: one participant put into a slot of one side.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>
#include <memory>

#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct RoomSlotPayload {
  TextOrNil Side;
  // Negative leaves the slots unchanged; Realtime::kMaxRoomSlots or more is undecodable.
  std::int32_t SlotIndex = 0;
  std::shared_ptr<ParticipantRecord> Participant;
};
ENGINE_RECORD(RoomSlotPayload, (Side, 0), (SlotIndex, 1), (Participant, 2));

}  // namespace Tarv::Models
