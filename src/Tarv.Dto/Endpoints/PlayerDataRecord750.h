#pragma once
// The answer of PlayerDataApi.Get750 and Get756 and PooledListApi.Get1212: three lists of
// granted-entry records (kind, id, amount), each may be absent. A reward table's three
// sections; a pick pool's header and its pools A and B.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord750 {
  std::optional<std::vector<PlayerDataRecord751>> listA;
  std::optional<std::vector<PlayerDataRecord751>> listB;
  std::optional<std::vector<PlayerDataRecord751>> listC;
};
ENGINE_RECORD(PlayerDataRecord750, (listA, "bGlzdEE3NTA=" /* listA750 */),
              (listB, "bGlzdEI3NTA=" /* listB750 */), (listC, "bGlzdEM3NTA=" /* listC750 */));

}  // namespace Tarv::Dto
