#pragma once
// Payload of the progress-reset message.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ProgressResetPayload {
  TextOrNil Text0;
};
ENGINE_RECORD(ProgressResetPayload, (Text0, 0));

}  // namespace Tarv::Models
