#pragma once
// One unit on the battle board, found by its unit id text.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct BoardUnit {
  TextOrNil UnitId;
  float Float1 = 0.0f;
  bool Flag2 = false;
  bool Flag3 = false;
  bool Flag4 = false;
  bool Flag5 = false;
  TextList Texts6;
  std::int32_t Int7 = 0;
  std::int32_t Int8 = 0;
  TextOrNil Text9;
};
ENGINE_RECORD(BoardUnit, (UnitId, 0), (Float1, 1), (Flag2, 2), (Flag3, 3), (Flag4, 4), (Flag5, 5),
              (Texts6, 6), (Int7, 7), (Int8, 8), (Text9, 9));

}  // namespace Tarv::Models
