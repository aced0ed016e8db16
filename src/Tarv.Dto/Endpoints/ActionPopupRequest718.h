#pragma once
// The one-int32 body shared by ActionPopupApiC.Post718 and ActionPanelApi.Post943/949.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRequest718 {
  std::int32_t number = 0;
};
ENGINE_RECORD(ActionPopupRequest718, (number, "bnVtYmVyNzE4" /* number718 */));

}  // namespace Tarv::Dto
