#pragma once
// The body of PopupFrameworkApiC.Post1157.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PopupFrameworkRequest1157 {
  std::int32_t number = 0;
};
ENGINE_RECORD(PopupFrameworkRequest1157, (number, "bnVtYmVyMTE1Nw==" /* number1157 */));

}  // namespace Tarv::Dto
