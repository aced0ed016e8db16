#pragma once
// The answer of MenuActionsApi.Post586: the group's slot A total after the deposit.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord586 {
  std::int64_t total = 0;
};
ENGINE_RECORD(MenuActionsRecord586, (total, "dG90YWw1ODY=" /* total586 */));

}  // namespace Tarv::Dto
