#pragma once
// The answer of MessageScreenApi.Post859 (use special items): the counters after the use and
// two values the lobby view shows.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerCounts857.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRecord859 {
  std::shared_ptr<PlayerCounts857> Counts;
  std::int32_t First = 0;
  std::int32_t Second = 0;
};
ENGINE_RECORD(MessageScreenRecord859, (Counts, "Y291bnRzODU5" /* counts859 */),
              (First, "Zmlyc3Q4NTk=" /* first859 */),
              (Second, "c2Vjb25kODU5" /* second859 */));

}  // namespace Tarv::Dto
