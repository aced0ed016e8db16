#pragma once
// The battle event that the status table reports through BattleRulesApi.Post1048, sent unchanged:
// battle id, event id (20 lower-case hex digits), the sender's sequence number, kind, a second
// text, two 64-bit values and the entries (an empty list when there are none).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/BattleEventEntry.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BattleEventRecord {
  std::optional<std::string> battleId;
  std::optional<std::string> eventId;
  std::int32_t sequence = 0;
  std::optional<std::string> kind;
  std::optional<std::string> text;
  std::int64_t valueA = 0;
  std::int64_t valueB = 0;
  std::vector<BattleEventEntry> entries;
};
ENGINE_RECORD(BattleEventRecord, (battleId, "YmF0dGxlSWQ=" /* battleId */),
              (eventId, "ZXZlbnRJZA==" /* eventId */), (sequence, "c2VxdWVuY2U=" /* sequence */),
              (kind, "a2luZA==" /* kind */), (text, "dGV4dA==" /* text */),
              (valueA, "dmFsdWVB" /* valueA */), (valueB, "dmFsdWVC" /* valueB */),
              (entries, "ZW50cmllcw==" /* entries */));

}  // namespace Tarv::Dto
