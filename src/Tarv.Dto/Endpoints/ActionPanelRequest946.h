#pragma once
// The body of ActionPanelApi.Post946.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPanelRequest946 {
  std::int64_t amount = 0;
};
ENGINE_RECORD(ActionPanelRequest946, (amount, "YW1vdW50OTQ2" /* amount946 */));

}  // namespace Tarv::Dto
