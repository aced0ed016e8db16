#pragma once
// An element of the lists of PlayerDataApi.Get745 and PooledListApi.Get1214; the calling screens
// read members that no one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord745 {};
ENGINE_RECORD(PlayerDataRecord745);

}  // namespace Tarv::Dto
