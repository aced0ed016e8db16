#pragma once
// The full description of a room: payload of the room-open, room-joined and
// room-refresh messages.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct RoomPayload {
  TextOrNil RoomId;
  TextOrNil Label;
  std::int64_t OwnerId = 0;
  RecordList<ParticipantRecord> SideA;  // participants by slot; nil elements are empty slots
  RecordList<ParticipantRecord> SideB;
  TextList Texts;
  TextOrNil Detail;
  bool FlagA = false;
  bool FlagB = false;
  std::int64_t Value = 0;
  Int64List ReadyIds;  // absent gives an empty list
  bool RoomFlag = false;
};
ENGINE_RECORD(RoomPayload, (RoomId, 0), (Label, 1), (OwnerId, 2), (SideA, 3), (SideB, 4),
              (Texts, 5), (Detail, 6), (FlagA, 7), (FlagB, 8), (Value, 9), (ReadyIds, 10),
              (RoomFlag, 11));

}  // namespace Tarv::Models
