#pragma once
// A player data entry: two names, a kind and pair texts ("key:value").
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct NamedPairsRecord {
  std::optional<std::string> name;
  std::optional<std::string> kind;
  std::optional<std::string> altName;
  std::optional<std::vector<std::optional<std::string>>> pairs;
};
ENGINE_RECORD(NamedPairsRecord, (name), (kind), (altName), (pairs));

}  // namespace Tarv::Dto
