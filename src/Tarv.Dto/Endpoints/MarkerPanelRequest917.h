#pragma once
// The body of MarkerPanelApiA.Post917.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MarkerPanelRequest917 {
  std::int64_t value = 0;
};
ENGINE_RECORD(MarkerPanelRequest917, (value, "dmFsdWU5MTc=" /* value917 */));

}  // namespace Tarv::Dto
