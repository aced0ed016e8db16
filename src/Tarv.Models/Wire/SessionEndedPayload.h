#pragma once
// Payload of the session-ended message.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct SessionEndedPayload {
  TextOrNil Text0;
  TextOrNil Text1;
  std::int32_t Int2 = 0;
};
ENGINE_RECORD(SessionEndedPayload, (Text0, 0), (Text1, 1), (Int2, 2));

}  // namespace Tarv::Models
