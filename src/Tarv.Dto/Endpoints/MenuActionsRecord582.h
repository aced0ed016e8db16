#pragma once
// The answer of MenuActionsApi.Post582, Post583 and Post584: the outcome of a group battle. The
// kind tells a battle the backend settled; the two group names with their numbers and a third
// number are what the result panel shows; the member's energy, the group's numbers 1 and 2, its
// slot F and flag are the group state after the action; a started battle carries its id, both
// sides' units and the eight facility levels (the player's four, then the opponent's four).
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
  // Carried along; no screen reads it.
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
              (number1, "bnVtYmVyMTU4Mg==" /* number1582 */),
              (number2, "bnVtYmVyMjU4Mg==" /* number2582 */), (slotF, "c2xvdEY1ODI=" /* slotF582 */),
              (flag, "ZmxhZzU4Mg==" /* flag582 */), (battleId, "YmF0dGxlSWQ1ODI=" /* battleId582 */),
              (party, "cGFydHk1ODI=" /* party582 */),
              (opponents, "b3Bwb25lbnRzNTgy" /* opponents582 */),
              (facilityLevels, "ZmFjaWxpdHlMZXZlbHM1ODI=" /* facilityLevels582 */));

}  // namespace Tarv::Dto
