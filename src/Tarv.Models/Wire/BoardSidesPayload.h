#pragma once
// Payload of the board-sides message (keys "0", "1" and "6" only).
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>
#include <memory>

#include "Tarv.Models/Wire/BoardSide.h"
#include "Tarv.Models/Wire/SharedStatus.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct BoardSidesPayload {
  RecordList<BoardSide> Sides;
  TextOrNil Text1;
  std::shared_ptr<SharedStatus> Status;
};
ENGINE_RECORD(BoardSidesPayload, (Sides, 0), (Text1, 1), (Status, 6));

}  // namespace Tarv::Models
