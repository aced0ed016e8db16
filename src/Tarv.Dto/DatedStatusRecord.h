#pragma once
// A status between two date texts (ISO 8601); the second may be absent.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct DatedStatusRecord {
  std::optional<std::string> refA;
  std::optional<std::string> refB;
  bool flag = false;
  std::optional<std::string> start;
  std::optional<std::string> end;
  std::optional<std::string> extra;
};
ENGINE_RECORD(DatedStatusRecord, (refA), (refB), (flag), (start), (end), (extra));

}  // namespace Tarv::Dto
