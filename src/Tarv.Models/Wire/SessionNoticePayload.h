#pragma once
// Payload of the session-notice message.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct SessionNoticePayload {
  TextOrNil Notice;
};
ENGINE_RECORD(SessionNoticePayload, (Notice, 0));

}  // namespace Tarv::Models
