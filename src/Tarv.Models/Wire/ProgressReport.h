#pragma once
// The player's own progress, sent with the progress message (named keys).
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ProgressReport {
  TextOrNil State;
  std::int32_t Pct = 0;
};
ENGINE_RECORD(ProgressReport, (State, Engine::MsgPackKey("state")),
              (Pct, Engine::MsgPackKey("pct")));

}  // namespace Tarv::Models
