#pragma once
// The answer of MenuActionsApi.Post582, Post583 and Post584: a group battle's outcome. A battle
// the backend settled carries the finished kind, both groups' names and numbers, the member's
// energy and the group's numbers 1 and 2, slot F and flag; a started one its battle id, both
// sides' units and the eight facility levels (the player's group's four, then the opponent's).
// The three lists start empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord582 {
  std::optional<std::string> kind;
  std::optional<std::string> ownName;
  std::int64_t ownValue = 0;
  std::int64_t otherValue = 0;
  std::optional<std::string> otherName;
  std::int64_t extraValue = 0;
  std::int64_t energy = 0;
  std::int64_t spareValue = 0;
  std::int32_t number1 = 0;
  std::int32_t number2 = 0;
  std::int64_t slotF = 0;
  bool flag = false;
  std::optional<std::string> battleId;
  std::vector<AccountRecord395> party;
  std::vector<AccountRecord395> opponents;
  std::vector<std::int32_t> facilityLevels;
};
ENGINE_RECORD(MenuActionsRecord582, (kind, "a2luZDU4Mg==" /* kind582 */),
              (ownName, "b3duTmFtZTU4Mg==" /* ownName582 */),
              (ownValue, "b3duVmFsdWU1ODI=" /* ownValue582 */),
              (otherValue, "b3RoZXJWYWx1ZTU4Mg==" /* otherValue582 */),
              (otherName, "b3RoZXJOYW1lNTgy" /* otherName582 */),
              (extraValue, "ZXh0cmFWYWx1ZTU4Mg==" /* extraValue582 */),
              (energy, "ZW5lcmd5NTgy" /* energy582 */),
              (spareValue, "c3BhcmVWYWx1ZTU4Mg==" /* spareValue582 */),
              (number1, "bnVtYmVyMV81ODI=" /* number1_582 */),
              (number2, "bnVtYmVyMl81ODI=" /* number2_582 */),
              (slotF, "c2xvdEY1ODI=" /* slotF582 */), (flag, "ZmxhZzU4Mg==" /* flag582 */),
              (battleId, "YmF0dGxlSWQ1ODI=" /* battleId582 */),
              (party, "cGFydHk1ODI=" /* party582 */),
              (opponents, "b3Bwb25lbnRzNTgy" /* opponents582 */),
              (facilityLevels, "ZmFjaWxpdHlMZXZlbHM1ODI=" /* facilityLevels582 */));

}  // namespace Tarv::Dto
