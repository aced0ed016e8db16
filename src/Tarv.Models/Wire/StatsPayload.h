#pragma once
// Payload of the stats reply.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct StatsPayload {
  std::int64_t Int0 = 0;
  std::int64_t Int1 = 0;
  std::int64_t Int2 = 0;
  double Double3 = 0.0;
  std::int64_t Int4 = 0;
};
ENGINE_RECORD(StatsPayload, (Int0, 0), (Int1, 1), (Int2, 2), (Double3, 3), (Int4, 4));

}  // namespace Tarv::Models
