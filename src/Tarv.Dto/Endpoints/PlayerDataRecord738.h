#pragma once
// The answer of PlayerDataApi.Get738 (the reward an activity reveals): kind, id and amount. The
// same record is the nested reward of an activity's state part (PlayerDataRecord735).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord738 {
  std::optional<std::string> kind;
  std::optional<std::string> id;
  std::int32_t amount = 0;
};
ENGINE_RECORD(PlayerDataRecord738, (kind, "a2luZDczOA==" /* kind738 */),
              (id, "aWQ3Mzg=" /* id738 */), (amount, "YW1vdW50NzM4" /* amount738 */));

}  // namespace Tarv::Dto
