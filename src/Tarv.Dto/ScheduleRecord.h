#pragma once
// A scheduled entry of a menu panel: two values, five numbers and a date text (ISO 8601).
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ScheduleRecord {
  std::optional<std::string> name;
  std::optional<std::string> detail;
  std::int32_t number1 = 0;
  std::int32_t number2 = 0;
  std::int32_t number3 = 0;
  std::int32_t number4 = 0;
  std::int32_t number5 = 0;
  std::optional<std::string> date;
};
ENGINE_RECORD(ScheduleRecord, (name), (detail), (number1), (number2), (number3), (number4),
              (number5), (date));

}  // namespace Tarv::Dto
