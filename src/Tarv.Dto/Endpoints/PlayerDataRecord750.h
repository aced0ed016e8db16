#pragma once
// The answer of PlayerDataApi.Get750 and Get756 and PooledListApi.Get1212; the calling screens read
// members that no one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord750 {};
ENGINE_RECORD(PlayerDataRecord750);

}  // namespace Tarv::Dto
