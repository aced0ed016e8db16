#pragma once
// The body of a menu action endpoint with one member, a 64-bit value.
// Owned by: the endpoint call that builds it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRequest577 {
  std::int64_t value = 0;
};
ENGINE_RECORD(MenuActionsRequest577, (value, "dmFsdWU1Nzc=" /* value577 */));

}  // namespace Tarv::Dto
