#pragma once
// The body of BattleFlowApi.Post1102.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BattleFlowRequest1102 {
  std::optional<std::string> key;
  std::optional<std::string> second;
  std::optional<std::string> third;
};
ENGINE_RECORD(BattleFlowRequest1102, (key, "a2V5MTEwMg==" /* key1102 */),
              (second, "c2Vjb25kMTEwMg==" /* second1102 */),
              (third, "dGhpcmQxMTAy" /* third1102 */));

}  // namespace Tarv::Dto
