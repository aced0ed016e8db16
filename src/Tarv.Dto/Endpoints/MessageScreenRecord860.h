#pragma once
// The answer of MessageScreenApi.Post860 (buy special items): the counters after the purchase.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerCounts857.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRecord860 {
  std::shared_ptr<PlayerCounts857> Counts;
};
ENGINE_RECORD(MessageScreenRecord860, (Counts, "Y291bnRzODYw" /* counts860 */));

}  // namespace Tarv::Dto
