#pragma once
// The answer of PlayerDataApi.Get733; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord733 {};
ENGINE_RECORD(PlayerDataRecord733);

}  // namespace Tarv::Dto
