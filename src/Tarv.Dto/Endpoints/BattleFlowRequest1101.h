#pragma once
// The body of BattleFlowApi.Post1101.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BattleFlowRequest1101 {
  std::optional<std::string> key;
  std::optional<std::string> text;
};
ENGINE_RECORD(BattleFlowRequest1101, (key, "a2V5MTEwMQ==" /* key1101 */),
              (text, "dGV4dDExMDE=" /* text1101 */));

}  // namespace Tarv::Dto
