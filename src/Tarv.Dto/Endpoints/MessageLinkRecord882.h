#pragma once
// The answer of MessageLinkApi.Get882: the player's own status in the current event. The mode
// (1, 2 or 3) picks the own status screen's layout; the id (also the key of the player's icon)
// and the name are the player's own, which the spot detail panel also reads; seven numbers, a
// named value, progress rows with two ratios each, and two counts that are sent only when the
// event has them (the win percentage needs both).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// One progress row: its key, its name and two ratios (current of target).
struct OwnStatusRow882 {
  std::optional<std::string> Key;
  std::optional<std::string> Name;
  std::int32_t FirstCurrent = 0;
  std::int32_t FirstTarget = 0;
  std::int32_t SecondCurrent = 0;
  std::int32_t SecondTarget = 0;
};
ENGINE_RECORD(OwnStatusRow882, (Key, "a2V5ODgy" /* key882 */), (Name, "bmFtZTg4Mg==" /* name882 */),
              (FirstCurrent, "Zmlyc3RDdXJyZW50ODgy" /* firstCurrent882 */),
              (FirstTarget, "Zmlyc3RUYXJnZXQ4ODI=" /* firstTarget882 */),
              (SecondCurrent, "c2Vjb25kQ3VycmVudDg4Mg==" /* secondCurrent882 */),
              (SecondTarget, "c2Vjb25kVGFyZ2V0ODgy" /* secondTarget882 */));

struct MessageLinkRecord882 {
  std::int32_t Mode = 0;
  std::optional<std::string> Id;
  std::optional<std::string> Name;
  std::int32_t NumberA = 0;
  std::int32_t NumberB = 0;
  std::int32_t NumberC = 0;
  std::optional<std::string> ValueName;
  std::int32_t Value = 0;
  std::int32_t NumberD = 0;
  std::int32_t NumberE = 0;
  std::int32_t NumberF = 0;
  std::optional<std::vector<std::shared_ptr<OwnStatusRow882>>> Rows;
  std::int32_t NumberG = 0;
  std::optional<std::int32_t> CountA;
  std::optional<std::int32_t> CountB;
};
ENGINE_RECORD(MessageLinkRecord882, (Mode, "bW9kZTg4Mg==" /* mode882 */), (Id, "aWQ4ODI=" /* id882 */),
              (Name, "bmFtZTg4Mg==" /* name882 */), (NumberA, "bnVtYmVyQTg4Mg==" /* numberA882 */),
              (NumberB, "bnVtYmVyQjg4Mg==" /* numberB882 */),
              (NumberC, "bnVtYmVyQzg4Mg==" /* numberC882 */),
              (ValueName, "dmFsdWVOYW1lODgy" /* valueName882 */), (Value, "dmFsdWU4ODI=" /* value882 */),
              (NumberD, "bnVtYmVyRDg4Mg==" /* numberD882 */),
              (NumberE, "bnVtYmVyRTg4Mg==" /* numberE882 */),
              (NumberF, "bnVtYmVyRjg4Mg==" /* numberF882 */), (Rows, "cm93czg4Mg==" /* rows882 */),
              (NumberG, "bnVtYmVyRzg4Mg==" /* numberG882 */), (CountA, "Y291bnRBODgy" /* countA882 */),
              (CountB, "Y291bnRCODgy" /* countB882 */));

}  // namespace Tarv::Dto
