#pragma once
// The body of ActionPanelApi.Post954.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPanelRequest954 {
  std::int64_t id = 0;
};
ENGINE_RECORD(ActionPanelRequest954, (id, "aWQ5NTQ=" /* id954 */));

}  // namespace Tarv::Dto
