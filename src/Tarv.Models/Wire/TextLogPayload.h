#pragma once
// Payload of the text-log message: the session's whole text log.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct TextLogPayload {
  TextList Lines;  // an absent list gives an empty log
};
ENGINE_RECORD(TextLogPayload, (Lines, 0));

}  // namespace Tarv::Models
