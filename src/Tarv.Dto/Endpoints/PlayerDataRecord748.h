#pragma once
// An element of the list of PlayerDataApi.Get748; the calling screens read members that no one has
// named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord748 {};
ENGINE_RECORD(PlayerDataRecord748);

}  // namespace Tarv::Dto
