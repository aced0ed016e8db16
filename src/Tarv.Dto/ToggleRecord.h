#pragma once
// A toggle entry: two values, a number, two flags and its id.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ToggleRecord {
  std::optional<std::string> refA;
  std::optional<std::string> refB;
  std::int32_t number = 0;
  bool flag1 = false;
  bool flag2 = false;
  std::int32_t id = 0;
};
ENGINE_RECORD(ToggleRecord, (refA), (refB), (number), (flag1), (flag2), (id));

}  // namespace Tarv::Dto
