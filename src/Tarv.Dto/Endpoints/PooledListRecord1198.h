#pragma once
// The answer of PooledListApi.Get1198 (the event status the hub's link router keeps): the
// player's points, which the points shop spends, and the current event when there is one (its
// name, key, end time and number: the own status screen's mode-3 header, the event screens'
// event).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct EventInfo1198 {
  std::optional<std::string> Name;
  std::optional<std::string> Key;
  std::optional<std::string> EndTime;
  std::int32_t Number = 0;
};
ENGINE_RECORD(EventInfo1198, (Name, "bmFtZTExOTg=" /* name1198 */),
              (Key, "a2V5MTE5OA==" /* key1198 */),
              (EndTime, "ZW5kVGltZTExOTg=" /* endTime1198 */),
              (Number, "bnVtYmVyMTE5OA==" /* number1198 */));

struct PooledListRecord1198 {
  std::int32_t Points = 0;
  std::shared_ptr<EventInfo1198> Event;
};
ENGINE_RECORD(PooledListRecord1198, (Points, "cG9pbnRzMTE5OA==" /* points1198 */),
              (Event, "ZXZlbnQxMTk4" /* event1198 */));

}  // namespace Tarv::Dto
