#pragma once
// The answer of PlayerDataApi.Get737: the player's own rank and score on one board.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord737 {
  std::int32_t rank = 0;
  std::int32_t score = 0;
};
ENGINE_RECORD(PlayerDataRecord737, (rank), (score));

}  // namespace Tarv::Dto
