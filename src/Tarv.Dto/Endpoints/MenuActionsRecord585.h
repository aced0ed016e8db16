#pragma once
// The answer of MenuActionsApi.Post585: the upgraded facility's new level.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord585 {
  std::int64_t level = 0;
};
ENGINE_RECORD(MenuActionsRecord585, (level, "bGV2ZWw1ODU=" /* level585 */));

}  // namespace Tarv::Dto
