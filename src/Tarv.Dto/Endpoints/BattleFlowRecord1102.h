#pragma once
// The answer of BattleFlowApi.Post1102: the key of the state and its new first list.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/TextArray.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BattleFlowRecord1102 {
  std::optional<std::string> Key;
  TextArray List;
};
ENGINE_RECORD(BattleFlowRecord1102, (Key, "a2V5MTEwMg==" /* key1102 */),
              (List, "bGlzdDExMDI=" /* list1102 */));

}  // namespace Tarv::Dto
