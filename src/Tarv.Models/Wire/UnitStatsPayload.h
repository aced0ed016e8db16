#pragma once
// Payload of the reply to the unit stat query (a probe with a fresh request id): one entry per
// unit with its two value pairs and its skill keys.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct UnitStatEntry {
  TextOrNil UnitId;
  std::int32_t A = 0;
  std::int32_t B = 0;
  std::int32_t C = 0;
  std::int32_t D = 0;
  TextList SkillKeys;
};
ENGINE_RECORD(UnitStatEntry, (UnitId, 0), (A, 1), (B, 2), (C, 3), (D, 4), (SkillKeys, 5));

struct UnitStatsPayload {
  RecordList<UnitStatEntry> Entries;
};
ENGINE_RECORD(UnitStatsPayload, (Entries, 0));

}  // namespace Tarv::Models
