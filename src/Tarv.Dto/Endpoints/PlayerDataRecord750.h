#pragma once
// The answer of PlayerDataApi.Get750 and Get756 and PooledListApi.Get1212: a reward table's
// three lists of granted entries (kind, id, amount): the top list and two paged lists, each
// absent when the table has none.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord750 {
  std::optional<std::vector<PlayerDataRecord751>> top;
  std::optional<std::vector<PlayerDataRecord751>> first;
  std::optional<std::vector<PlayerDataRecord751>> second;
};
ENGINE_RECORD(PlayerDataRecord750, (top, "dG9wNzUw" /* top750 */),
              (first, "Zmlyc3Q3NTA=" /* first750 */), (second, "c2Vjb25kNzUw" /* second750 */));

}  // namespace Tarv::Dto
