#pragma once
// Progress of one participant, pushed with the progress message (named keys).
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ProgressNotice {
  std::int64_t CharId = 0;
  TextOrNil State;       // one of four fixed state texts
  std::int32_t Pct = 0;  // clamped to 0..100 by the client
};
ENGINE_RECORD(ProgressNotice, (CharId, Engine::MsgPackKey("charId")),
              (State, Engine::MsgPackKey("state")), (Pct, Engine::MsgPackKey("pct")));

}  // namespace Tarv::Models
