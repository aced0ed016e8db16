#pragma once
// Payload of a successful session-text reply: sender and line.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct SessionTextLine {
  TextOrNil Sender;
  TextOrNil Line;
};
ENGINE_RECORD(SessionTextLine, (Sender, 0), (Line, 1));

}  // namespace Tarv::Models
