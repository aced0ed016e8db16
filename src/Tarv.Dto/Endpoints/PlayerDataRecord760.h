#pragma once
// An element of the lists of PlayerDataApi.Get760, Get761 and Get769; the calling screens read
// members that no one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord760 {};
ENGINE_RECORD(PlayerDataRecord760);

}  // namespace Tarv::Dto
