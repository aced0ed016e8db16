#pragma once
// The answer that one endpoint converts into its model record before returning it.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct EndpointResultRecord {
  std::int32_t id = 0;
  std::optional<std::string> ref;
  bool flagA = false;
  bool flagB = false;
  bool flagC = false;
  bool flagD = false;
  std::int32_t number = 0;
  std::optional<std::string> refB;
  std::optional<std::string> refC;
};
ENGINE_RECORD(EndpointResultRecord, (id), (ref), (flagA), (flagB), (flagC), (flagD), (number),
              (refB), (refC));

}  // namespace Tarv::Dto
