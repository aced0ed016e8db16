#pragma once
// The answer of PlayerScreenApi.Get1002; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerScreenRecord1002 {};
ENGINE_RECORD(PlayerScreenRecord1002);

}  // namespace Tarv::Dto
