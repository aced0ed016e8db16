#pragma once
// The answer of MenuActionsApi.Post578 and Post579: the member's group energy after raising its
// cap or refilling it, the current value first, then the cap.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord578 {
  std::int64_t current = 0;
  std::int64_t cap = 0;
};
ENGINE_RECORD(MenuActionsRecord578, (current, "Y3VycmVudDU3OA==" /* current578 */),
              (cap, "Y2FwNTc4" /* cap578 */));

}  // namespace Tarv::Dto
