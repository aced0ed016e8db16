#pragma once
// The status record that the session-joined, board-sides and board snapshot payloads share.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct SharedStatus {
  TextOrNil Text0;
  bool Flag1 = false;
  std::int32_t Int2 = 0;
  bool Flag3 = false;
};
ENGINE_RECORD(SharedStatus, (Text0, 0), (Flag1, 1), (Int2, 2), (Flag3, 3));

}  // namespace Tarv::Models
