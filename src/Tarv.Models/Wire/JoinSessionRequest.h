#pragma once
// Payload of the join-session request.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct JoinSessionRequest {
  TextOrNil SessionId;
};
ENGINE_RECORD(JoinSessionRequest, (SessionId, 0));

}  // namespace Tarv::Models
