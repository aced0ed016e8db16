#pragma once
// The answer of PlayerDataApi.Get734: when an exchange shop closes, as a date-time text (read
// with the invariant culture by the screen's countdown); absent when the shop has no end.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord734 {
  std::optional<std::string> endTime;
};
ENGINE_RECORD(PlayerDataRecord734, (endTime, "ZW5kVGltZTczNA==" /* endTime734 */));

}  // namespace Tarv::Dto
