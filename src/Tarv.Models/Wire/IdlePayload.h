#pragma once
// Payload of the idle message.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct IdlePayload {
  std::int64_t Value = 0;
};
ENGINE_RECORD(IdlePayload, (Value, 0));

}  // namespace Tarv::Models
