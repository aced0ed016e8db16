#pragma once
// The answer of PlayerDataApi.Get758 and Post762, and an element of the list of Get759; the calling
// screens read members that no one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord758 {};
ENGINE_RECORD(PlayerDataRecord758);

}  // namespace Tarv::Dto
