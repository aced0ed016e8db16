#pragma once
// A flag with a link part.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/LinkRecord.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct FlagLinkRecord {
  bool flag = false;
  std::optional<LinkRecord> link;
};
ENGINE_RECORD(FlagLinkRecord, (flag), (link));

}  // namespace Tarv::Dto
