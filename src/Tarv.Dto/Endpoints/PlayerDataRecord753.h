#pragma once
// The answer of PlayerDataApi.Get753; the calling screens read members that no one has named yet,
// so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord753 {};
ENGINE_RECORD(PlayerDataRecord753);

}  // namespace Tarv::Dto
