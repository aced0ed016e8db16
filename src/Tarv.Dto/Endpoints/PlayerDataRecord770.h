#pragma once
// The answer of PlayerDataApi.Post770 and PooledListApi.Post1209; the calling screens read members
// that no one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord770 {};
ENGINE_RECORD(PlayerDataRecord770);

}  // namespace Tarv::Dto
