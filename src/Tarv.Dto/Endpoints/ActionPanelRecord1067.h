#pragma once
// The answer of ActionPanelApiB.Get1067, converted into ActionPanelModel1067 before it is returned;
// the calling panel gives the members their meaning.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPanelRecord1067 {
  std::int32_t Id = 0;
  std::optional<std::string> Ref;
  bool FlagA = false;
  bool FlagB = false;
  bool FlagC = false;
  bool FlagD = false;
  std::int32_t Number = 0;
  std::optional<std::string> RefB;
  std::optional<std::string> RefC;
};
ENGINE_RECORD(ActionPanelRecord1067, (Id, "aWQxMDY3" /* id1067 */),
              (Ref, "cmVmMTA2Nw==" /* ref1067 */), (FlagA, "ZmxhZ0ExMDY3" /* flagA1067 */),
              (FlagB, "ZmxhZ0IxMDY3" /* flagB1067 */), (FlagC, "ZmxhZ0MxMDY3" /* flagC1067 */),
              (FlagD, "ZmxhZ0QxMDY3" /* flagD1067 */),
              (Number, "bnVtYmVyMTA2Nw==" /* number1067 */), (RefB, "cmVmQjEwNjc=" /* refB1067 */),
              (RefC, "cmVmQzEwNjc=" /* refC1067 */));

}  // namespace Tarv::Dto
