#pragma once
// An element of the list of PlayerDataApi.Get746; the calling screens read members that no one has
// named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord746 {};
ENGINE_RECORD(PlayerDataRecord746);

}  // namespace Tarv::Dto
