#pragma once
// The body of a menu action endpoint with one member, a 64-bit value.
// Owned by: the endpoint call that builds it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRequest586 {
  std::int64_t value = 0;
};
ENGINE_RECORD(MenuActionsRequest586, (value, "dmFsdWU1ODY=" /* value586 */));

}  // namespace Tarv::Dto
