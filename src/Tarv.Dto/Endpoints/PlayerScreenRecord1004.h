#pragma once
// The answer of PlayerScreenApi.Get1004; the calling screens read members that no one has named
// yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerScreenRecord1004 {};
ENGINE_RECORD(PlayerScreenRecord1004);

}  // namespace Tarv::Dto
