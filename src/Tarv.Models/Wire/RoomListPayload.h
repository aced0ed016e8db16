#pragma once
// Payload of the room-list message: the entries of the room list.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

// An item of the two item lists of a room list entry.
struct RoomListItem {
  TextOrNil Text0;
  std::int32_t Int1 = 0;
  TextOrNil Text2;
};
ENGINE_RECORD(RoomListItem, (Text0, 0), (Int1, 1), (Text2, 2));

// One entry of the room list.
struct RoomListEntry {
  TextOrNil Text0;
  RecordList<RoomListItem> ItemsA;
  RecordList<RoomListItem> ItemsB;
  TextOrNil Text3;
  std::int32_t Int4 = 0;
  bool Flag5 = false;
};
ENGINE_RECORD(RoomListEntry, (Text0, 0), (ItemsA, 1), (ItemsB, 2), (Text3, 3), (Int4, 4),
              (Flag5, 5));

struct RoomListPayload {
  RecordList<RoomListEntry> Entries;  // an absent list is handed on as an empty one
};
ENGINE_RECORD(RoomListPayload, (Entries, 0));

}  // namespace Tarv::Models
