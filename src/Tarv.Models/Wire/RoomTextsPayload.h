#pragma once
// Payload of the room-texts message: the room's text list, replaced whole.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct RoomTextsPayload {
  TextList Texts;  // an absent list gives an empty list
};
ENGINE_RECORD(RoomTextsPayload, (Texts, 0));

}  // namespace Tarv::Models
