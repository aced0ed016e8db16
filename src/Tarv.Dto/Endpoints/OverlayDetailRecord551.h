#pragma once
// The answer of OverlayDetailApi.Get551: the player's timed entries, each with its end time
// (a date-time text, empty while the timer has not started), its id and its stored duration in
// seconds (shown while there is no end time).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct TimedEntryRecord551 {
  std::optional<std::string> endTime;
  std::optional<std::string> id;
  std::int64_t duration = 0;
};
ENGINE_RECORD(TimedEntryRecord551, (endTime, "ZW5kVGltZTU1MQ==" /* endTime551 */),
              (id, "ZW50cnlJZDU1MQ==" /* entryId551 */),
              (duration, "ZHVyYXRpb241NTE=" /* duration551 */));

struct OverlayDetailRecord551 {
  std::optional<std::vector<TimedEntryRecord551>> entries;
};
ENGINE_RECORD(OverlayDetailRecord551, (entries, "ZW50cmllczU1MQ==" /* entries551 */));

}  // namespace Tarv::Dto
