#pragma once
// The answer of PlayerDataApi.Get755: a pick screen's state. The featured reward (a granted-
// entry record), the step progress and the free picks left.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>

#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord755 {
  std::optional<PlayerDataRecord751> featured;
  std::int32_t stepProgress = 0;
  std::int32_t freeCount = 0;
};
ENGINE_RECORD(PlayerDataRecord755, (featured, "ZmVhdHVyZWQ3NTU=" /* featured755 */),
              (stepProgress, "c3RlcFByb2dyZXNzNzU1" /* stepProgress755 */),
              (freeCount, "ZnJlZUNvdW50NzU1" /* freeCount755 */));

}  // namespace Tarv::Dto
