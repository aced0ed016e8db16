#pragma once
// The body of BattleRulesApi.Post1047.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BattleRulesRequest1047 {
  std::optional<std::string> first;
  std::optional<std::string> second;
  std::int64_t amount = 0;
  std::optional<std::string> text;
};
ENGINE_RECORD(BattleRulesRequest1047, (first, "Zmlyc3QxMDQ3" /* first1047 */),
              (second, "c2Vjb25kMTA0Nw==" /* second1047 */),
              (amount, "YW1vdW50MTA0Nw==" /* amount1047 */), (text, "dGV4dDEwNDc=" /* text1047 */));

}  // namespace Tarv::Dto
