#pragma once
// An element of the list of WidgetDataApi.Get497: one timed entry of the player (the timed
// entry list of the UI kit): which entry, its level, when its limit began and ends, and the
// seconds left when the backend answered. The times are ISO 8601 texts.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct WidgetDataRecord497 {
  std::optional<std::string> key;
  std::int32_t level = 0;
  std::optional<std::string> start;
  std::optional<std::string> end;
  std::int64_t remainingSeconds = 0;
};
ENGINE_RECORD(WidgetDataRecord497, (key), (level), (start), (end), (remainingSeconds));

}  // namespace Tarv::Dto
