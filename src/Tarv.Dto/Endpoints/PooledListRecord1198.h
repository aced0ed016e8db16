#pragma once
// The answer of PooledListApi.Get1198 (the event status the hub's link router keeps): the
// player's points, which the points shop spends, the current event when there is one (its
// name, key, end time and number: the own status screen's mode-3 header, the event screens'
// event), the event's status (its number, the notice flag and a second number) and the grant
// notice the flag announces (its key and the granted item, which the backend has granted).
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

struct EventStatus1198 {
  std::int32_t Number = 0;
  bool Notice = false;
  std::int32_t Second = 0;
};
ENGINE_RECORD(EventStatus1198, (Number, "c3RhdHVzTnVtYmVyMTE5OA==" /* statusNumber1198 */),
              (Notice, "bm90aWNlMTE5OA==" /* notice1198 */),
              (Second, "c2Vjb25kMTE5OA==" /* second1198 */));

struct GrantedItem1198 {
  std::optional<std::string> Kind;
  std::optional<std::string> Id;
  std::int32_t Amount = 0;
};
ENGINE_RECORD(GrantedItem1198, (Kind, "a2luZDExOTg=" /* kind1198 */),
              (Id, "aWQxMTk4" /* id1198 */),
              (Amount, "YW1vdW50MTE5OA==" /* amount1198 */));

struct GrantNotice1198 {
  std::optional<std::string> Key;
  std::shared_ptr<GrantedItem1198> Granted;
};
ENGINE_RECORD(GrantNotice1198, (Key, "bm90aWNlS2V5MTE5OA==" /* noticeKey1198 */),
              (Granted, "Z3JhbnRlZDExOTg=" /* granted1198 */));

struct PooledListRecord1198 {
  std::int32_t Points = 0;
  std::shared_ptr<EventInfo1198> Event;
  std::shared_ptr<EventStatus1198> Status;
  std::shared_ptr<GrantNotice1198> GrantNotice;
};
ENGINE_RECORD(PooledListRecord1198, (Points, "cG9pbnRzMTE5OA==" /* points1198 */),
              (Event, "ZXZlbnQxMTk4" /* event1198 */),
              (Status, "c3RhdHVzMTE5OA==" /* status1198 */),
              (GrantNotice, "Z3JhbnROb3RpY2UxMTk4" /* grantNotice1198 */));

}  // namespace Tarv::Dto
