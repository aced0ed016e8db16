#pragma once
// Payload of a chat message: the trimmed text (blank texts are not sent).
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ChatTextPayload {
  TextOrNil Text;
};
ENGINE_RECORD(ChatTextPayload, (Text, 0));

}  // namespace Tarv::Models
