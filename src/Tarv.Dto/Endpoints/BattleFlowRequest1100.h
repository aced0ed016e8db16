#pragma once
// The key body of BattleFlowApi.Post1098, Post1099 and Post1100.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BattleFlowRequest1100 {
  std::optional<std::string> key;
};
ENGINE_RECORD(BattleFlowRequest1100, (key, "a2V5MTEwMA==" /* key1100 */));

}  // namespace Tarv::Dto
