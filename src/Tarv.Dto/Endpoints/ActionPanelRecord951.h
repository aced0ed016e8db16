#pragma once
// The answer of ActionPanelApi.Post951: how many summaries the confirmation of all confirmed.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPanelRecord951 {
  std::int32_t count = 0;
};
ENGINE_RECORD(ActionPanelRecord951, (count, "Y291bnQ5NTE=" /* count951 */));

}  // namespace Tarv::Dto
