#pragma once
// The body of a menu action endpoint with one member, a 64-bit value.
// Owned by: the endpoint call that builds it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRequest591 {
  std::int64_t value = 0;
};
ENGINE_RECORD(MenuActionsRequest591, (value, "dmFsdWU1OTE=" /* value591 */));

}  // namespace Tarv::Dto
