#pragma once
// A period of a feature panel: start and end as date texts (ISO 8601).
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PeriodRecord {
  std::optional<std::string> name;
  std::optional<std::string> start;
  std::optional<std::string> end;
  bool flag = false;
  std::optional<std::string> extra;
};
ENGINE_RECORD(PeriodRecord, (name), (start), (end), (flag), (extra));

}  // namespace Tarv::Dto
