#pragma once
// A link: two values and a number.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct LinkRecord {
  std::optional<std::string> first;
  std::optional<std::string> second;
  std::int32_t number = 0;
};
ENGINE_RECORD(LinkRecord, (first), (second), (number));

}  // namespace Tarv::Dto
