#pragma once
// A set of amounts of a menu panel: two values, two numbers and the amounts as pair
// texts ("key:value").
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AmountSetRecord {
  std::optional<std::string> name;
  std::int32_t first = 0;
  std::optional<std::vector<std::optional<std::string>>> pairs;
  std::int32_t second = 0;
  std::optional<std::string> extra;
};
ENGINE_RECORD(AmountSetRecord, (name), (first), (pairs), (second), (extra));

}  // namespace Tarv::Dto
