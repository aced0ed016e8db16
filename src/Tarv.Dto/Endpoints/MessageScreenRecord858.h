#pragma once
// The answer of MessageScreenApi.Post858 (find an opponent): the counters after the find, two
// values the lobby view shows, the opponent found and the requirement of the next find.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MessageScreenRecord857.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRecord858 {
  std::shared_ptr<PlayerCounts857> Counts;
  std::int32_t First = 0;
  std::int32_t Second = 0;
  std::shared_ptr<LobbyOpponent857> Opponent;
  std::shared_ptr<LobbyRequirement857> Requirement;
};
ENGINE_RECORD(MessageScreenRecord858, (Counts, "Y291bnRzODU4" /* counts858 */),
              (First, "Zmlyc3Q4NTg=" /* first858 */),
              (Second, "c2Vjb25kODU4" /* second858 */),
              (Opponent, "b3Bwb25lbnQ4NTg=" /* opponent858 */),
              (Requirement, "cmVxdWlyZW1lbnQ4NTg=" /* requirement858 */));

}  // namespace Tarv::Dto
