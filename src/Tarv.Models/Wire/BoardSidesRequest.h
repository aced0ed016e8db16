#pragma once
// Payload of the board-sides request.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct BoardSidesRequest {
  TextOrNil TextA;
  TextOrNil TextB;
};
ENGINE_RECORD(BoardSidesRequest, (TextA, 0), (TextB, 1));

}  // namespace Tarv::Models
