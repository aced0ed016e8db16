#pragma once
// Payload of a session text message: one text of at most 128 UTF-16 code units
// (RealtimeMessage::Create checks it).
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct SessionTextPayload {
  TextOrNil Text;
};
ENGINE_RECORD(SessionTextPayload, (Text, 0));

}  // namespace Tarv::Models
