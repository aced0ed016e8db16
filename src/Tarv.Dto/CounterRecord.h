#pragma once
// A counter with its reference and limit (menu panel and player data answers).
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct CounterRecord {
  std::int32_t count = 0;
  std::optional<std::string> ref;
  std::int32_t limit = 0;
};
ENGINE_RECORD(CounterRecord, (count), (ref), (limit));

}  // namespace Tarv::Dto
