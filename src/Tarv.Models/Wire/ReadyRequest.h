#pragma once
// Payload of the room-ready request.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ReadyRequest {
  bool Ready = false;
};
ENGINE_RECORD(ReadyRequest, (Ready, 0));

}  // namespace Tarv::Models
