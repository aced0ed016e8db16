#pragma once
// The body of PlayerDataApi.Post766.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRequest766 {
  std::int64_t amount = 0;
};
ENGINE_RECORD(PlayerDataRequest766, (amount, "YW1vdW50NzY2" /* amount766 */));

}  // namespace Tarv::Dto
