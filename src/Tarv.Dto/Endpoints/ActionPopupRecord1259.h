#pragma once
// The answer of ActionPopupApiF.Get1259: the tickets the player holds and a second number the
// screens do not show.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRecord1259 {
  std::int32_t count = 0;
  std::int32_t second = 0;
};
ENGINE_RECORD(ActionPopupRecord1259, (count, "Y291bnQxMjU5" /* count1259 */),
              (second, "c2Vjb25kMTI1OQ==" /* second1259 */));

}  // namespace Tarv::Dto
