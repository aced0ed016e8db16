#pragma once
// The answer of MenuActionsApi.Get574: the one 64-bit value the group's value popup shows.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord574 {
  std::int64_t value = 0;
};
ENGINE_RECORD(MenuActionsRecord574, (value, "dmFsdWU1NzQ=" /* value574 */));

}  // namespace Tarv::Dto
