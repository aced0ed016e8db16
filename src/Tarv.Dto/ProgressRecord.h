#pragma once
// A progress entry with its points.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// One point of a progress entry.
struct ProgressPointRecord {
  std::int64_t at = 0;
  std::optional<std::string> label;
  std::int32_t amount = 0;
};
ENGINE_RECORD(ProgressPointRecord, (at), (label), (amount));

struct ProgressRecord {
  std::optional<std::string> refA;
  std::int64_t total = 0;
  std::optional<std::string> refB;
  std::optional<std::vector<ProgressPointRecord>> points;
  std::int32_t step = 0;
  std::int32_t limit = 0;
};
ENGINE_RECORD(ProgressRecord, (refA), (total), (refB), (points), (step), (limit));

}  // namespace Tarv::Dto
