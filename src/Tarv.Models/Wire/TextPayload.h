#pragma once
// One line of text, both directions (text-line message).
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct TextPayload {
  TextOrNil Text;
};
ENGINE_RECORD(TextPayload, (Text, 0));

}  // namespace Tarv::Models
