#pragma once
// A player stat entry: four numbers, three flags and a link part.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/LinkRecord.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerStatRecord {
  std::int32_t a = 0;
  std::int32_t b = 0;
  bool flagA = false;
  bool flagB = false;
  std::int32_t c = 0;
  std::int32_t d = 0;
  bool flagC = false;
  std::optional<LinkRecord> link;
};
ENGINE_RECORD(PlayerStatRecord, (a), (b), (flagA), (flagB), (c), (d), (flagC), (link));

}  // namespace Tarv::Dto
