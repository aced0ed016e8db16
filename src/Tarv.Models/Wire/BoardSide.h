#pragma once
// One side of the battle board with its units.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/BoardUnit.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct BoardSide {
  TextOrNil Text0;
  TextOrNil Text1;
  RecordList<BoardUnit> Units;
  TextOrNil Text3;
  TextOrNil Text4;
};
ENGINE_RECORD(BoardSide, (Text0, 0), (Text1, 1), (Units, 2), (Text3, 3), (Text4, 4));

}  // namespace Tarv::Models
