#pragma once
// The answer of MenuActionsApi.Post587: the group's slot B total after the deposit.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord587 {
  std::int64_t total = 0;
};
ENGINE_RECORD(MenuActionsRecord587, (total, "dG90YWw1ODc=" /* total587 */));

}  // namespace Tarv::Dto
