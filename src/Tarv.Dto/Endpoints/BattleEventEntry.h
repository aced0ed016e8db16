#pragma once
// One entry of a BattleEventRecord: a unit's hit record (unit id, the final amount, the
// critical-hit flag, the unit's HP after it and the amount lost). The turn-start summary sends
// the amount and the flag as zero.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BattleEventEntry {
  std::optional<std::string> unitId;
  // 64-bit like every battle amount: a large hit is reported as it was, not truncated.
  std::int64_t amount = 0;
  bool critical = false;
  std::int64_t hp = 0;
  std::int64_t loss = 0;
};
ENGINE_RECORD(BattleEventEntry, (unitId, "dW5pdElk" /* unitId */),
              (amount, "YW1vdW50" /* amount */), (critical, "Y3JpdGljYWw=" /* critical */),
              (hp, "aHA=" /* hp */), (loss, "bG9zcw==" /* loss */));

}  // namespace Tarv::Dto
